/*
 * Starts the looping background animation on load and passes the favourite card on to a nested
 * card view.
 */
#include "Widget/Layer/BgMainLayer.h"

#include "Widget/Card/ZoomCardImageViewNode.h"

const char* const BgMainLayer::CSB_FILE_PATH = "layer/bg/LayerBgMain.csb";

void BgMainLayer::onLoaded() {
  BaseWidgetNode::onLoaded();
  // The timeline is added before the loop is played from it.
  addActionTimeLine(CSB_FILE_PATH, true);
  playAnimation("loop", true);
}

// Looked up afresh on each call; null without the sprite or the view, and the setters then do
// nothing.
ZoomCardImageViewNode* BgMainLayer::getFavoriteCardView() const {
  engine::Node* sprite = getChildByName("bgSprite");
  return sprite ? dynamic_cast<ZoomCardImageViewNode*>(sprite->getChildByName("CardZoomImageView")) : nullptr;
}

void BgMainLayer::setFavoriteCard(const CardData& card) {
  if (ZoomCardImageViewNode* view = getFavoriteCardView()) view->setCardData(card, false);
}

void BgMainLayer::setFavoriteCardImage(const std::string& cardNo) {
  if (ZoomCardImageViewNode* view = getFavoriteCardView()) view->setCardImage(cardNo, false);
}
