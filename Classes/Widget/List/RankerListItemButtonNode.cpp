/*
 * Fills a ranking row: the rank and points go to the row's own text parts, the player's details to
 * the nested user node looked up at load. Until that lookup has succeeded, the setters for the
 * user node do nothing.
 */
#include "Widget/List/RankerListItemButtonNode.h"

#include "Core/MoneyString.h"
#include "Widget/Card/UserBaseInfoNode.h"

void RankerListItemButtonNode::onLoaded() {
  ListItemButtonNode::onLoaded();
  disableTouch();
  m_user.reset(dynamic_cast<UserBaseInfoNode*>(getButtonPart("User")));
}

void RankerListItemButtonNode::setPlayerName(const std::string& name) {
  if (m_user) m_user->setPlayerName(name);
}

void RankerListItemButtonNode::setPlayerRank(int rank) {
  if (m_user) m_user->setPlayerRank(rank);
}

void RankerListItemButtonNode::setFavoriteCard(const CardData& card) {
  if (m_user) m_user->setFavoriteCard(card, true);
}

void RankerListItemButtonNode::setRank(int rank) { setPartText("Rank", std::to_string(rank)); }

void RankerListItemButtonNode::setPoint(int point) { setPartText("Point", MoneyString(point).getString() + "pts."); }
