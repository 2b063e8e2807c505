/*
 * Looks up the parts of a user panel once in onLoaded and fills them through setters. The setters
 * work on the stored references, so they have an effect only after loading.
 */
#include "Widget/Card/UserBaseInfoNode.h"

#include "Widget/Kit/BaseSerialNode.h"
#include "Widget/Card/CardImageViewNode.h"
#include "Widget/Text/LabelUtil.h"

void UserBaseInfoNode::onLoaded() {
  BaseWidgetNode::onLoaded();
  m_nameText.reset(getChildByName("NameText"));
  // A child of another type is stored as null, and the setter for it then does nothing.
  m_playerRank.reset(dynamic_cast<BaseSerialNode*>(getChildByName("SerialPlayerRank")));
  m_favoriteCard.reset(dynamic_cast<CardImageViewNode*>(getChildByName("FavoriteCardImageView")));
  m_result.reset(dynamic_cast<BaseSerialNode*>(getChildByName("ResultSerial")));
}

void UserBaseInfoNode::setPlayerName(const std::string& name) { setLabelString(m_nameText.get(), name); }

void UserBaseInfoNode::setPlayerRank(int rank) {
  if (m_playerRank) m_playerRank->setNumber(rank);
}

void UserBaseInfoNode::setFavoriteCard(const CardData& card, bool async) {
  if (m_favoriteCard) m_favoriteCard->setCardData(card, async);
}

void UserBaseInfoNode::clearFavoriteCard() {
  if (m_favoriteCard) m_favoriteCard->clearCardImage();
}

void UserBaseInfoNode::setWinLose(int value) {
  if (!m_result) return;
  // -1 means no result and hides the mark; other values, 0 included, are shown.
  if (value == -1) {
    m_result->setVisible(false);
    return;
  }
  // Needed because an earlier -1 may have hidden the mark.
  m_result->setVisible(true);
  m_result->setNumber(value);
}
