/*
 * Keeps a reference to the row's user node from loading on, so that the setters need no lookup of
 * their own.
 */
#pragma once

#include <string>

#include "Widget/List/ListItemButtonNode.h"
#include "Widget/Kit/RetainedRef.h"

class CardData;
class UserBaseInfoNode;

// A friend row.
class FriendListItemButtonNode : public ListItemButtonNode {
 public:
  CREATE_FUNC(FriendListItemButtonNode);

  void onLoaded() override;
  void setPlayerName(const std::string& name);
  void setPlayerRank(int rank);
  // Loaded in the background.
  void setFavoriteCard(const CardData& card);
  // Null before onLoaded() has run, and when the row has no "User" part of this type.
  UserBaseInfoNode* getUserInfo() const { return m_user.get(); }

 protected:
  FriendListItemButtonNode() = default;

 private:
  RetainedRef<UserBaseInfoNode> m_user;
};
