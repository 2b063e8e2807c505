#pragma once

#include "Widget/Card/CardImageViewNode.h"

// The enlarged card picture, with its own blanks.
class ZoomCardImageViewNode : public CardImageViewNode {
 public:
  CREATE_FUNC(ZoomCardImageViewNode);

  void clearCardImage() override;

 protected:
  ZoomCardImageViewNode() = default;

  CardData::ResourceType getResourceType() const override { return CardData::RESOURCE_TYPE_CARD_ZOOM; }
};
