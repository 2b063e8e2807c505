#pragma once

#include <string>

#include "Widget/List/ListItemButtonNode.h"
#include "Widget/Kit/RetainedRef.h"

class CardData;
class UserBaseInfoNode;

// A ranking row; it only shows data.
class RankerListItemButtonNode : public ListItemButtonNode {
 public:
  CREATE_FUNC(RankerListItemButtonNode);

  void onLoaded() override;
  void setPlayerName(const std::string& name);
  void setPlayerRank(int rank);
  // Loaded in the background.
  void setFavoriteCard(const CardData& card);
  void setRank(int rank);
  // With thousands separators and "pts.".
  void setPoint(int point);
  UserBaseInfoNode* getUserInfo() const { return m_user.get(); }

 protected:
  RankerListItemButtonNode() = default;

 private:
  RetainedRef<UserBaseInfoNode> m_user;
};
