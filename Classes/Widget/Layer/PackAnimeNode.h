#pragma once

#include "Widget/Kit/BaseWidgetNode.h"

class CardData;

// The card node of the pack opening: shows a card in its "CardImageView"; its owner plays it.
class PackAnimeNode : public BaseWidgetNode {
 public:
  CREATE_FUNC(PackAnimeNode);

  // Loads the picture at once.
  void setCardImage(const CardData& card);

 protected:
  PackAnimeNode() = default;
};
