/*
 * Passes a friend's name, rank and favourite card on to the "User" part, which is looked up once
 * on load; setters called earlier, or without that part, do nothing.
 */
#include "Widget/List/FriendListItemButtonNode.h"

#include "Widget/Card/UserBaseInfoNode.h"

void FriendListItemButtonNode::onLoaded() {
  ListItemButtonNode::onLoaded();
  m_user.reset(dynamic_cast<UserBaseInfoNode*>(getButtonPart("User")));
}

void FriendListItemButtonNode::setPlayerName(const std::string& name) {
  if (m_user) m_user->setPlayerName(name);
}

void FriendListItemButtonNode::setPlayerRank(int rank) {
  if (m_user) m_user->setPlayerRank(rank);
}

void FriendListItemButtonNode::setFavoriteCard(const CardData& card) {
  if (m_user) m_user->setFavoriteCard(card, true);
}
