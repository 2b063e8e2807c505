#pragma once

#include <string>

#include "Widget/Kit/BaseWidgetNode.h"

class CardData;
class ZoomCardImageViewNode;

// The home background with its looping animation and the player's favourite card.
class BgMainLayer : public BaseWidgetNode {
 public:
  CREATE_FUNC(BgMainLayer);

  static const char* const CSB_FILE_PATH;

  void onLoaded() override;
  // Both load the picture at once.
  void setFavoriteCard(const CardData& card);
  void setFavoriteCardImage(const std::string& cardNo);
  ZoomCardImageViewNode* getFavoriteCardView() const;

 protected:
  BgMainLayer() = default;
};
