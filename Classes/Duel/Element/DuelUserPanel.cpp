/*
 * Fills a player's panel by child name: the name always, the rank and card image only where the
 * child exists and has the expected type, so a layout may leave them out.
 */
#include "Duel/Element/DuelUserPanel.h"

#include "Engine/Node.h"
#include "GameData/UserDataLite.h"
#include "Widget/Kit/BaseSerialNode.h"
#include "Widget/Card/CardImageViewNode.h"
#include "Widget/Text/LabelUtil.h"

void DuelUserPanel::fill(engine::Node* panel, const UserDataLite* user) {
  if (!panel || !user) return;
  setLabelString(panel->getChildByName("NameText"), user->getUserName());
  if (auto* rank = dynamic_cast<BaseSerialNode*>(panel->getChildByName("SerialPlayerRank"))) {
    rank->setNumber(user->getRank());
  }
  const std::string cardNo = user->getFavoriteCardNo();
  // Name and rank are already set here; without a card number the image stays as the layout made
  // it.
  if (cardNo.empty()) return;
  if (auto* image = dynamic_cast<CardImageViewNode*>(panel->getChildByName("FavoriteCardImageView"))) {
    image->setCardImage(cardNo, false);
  }
}
