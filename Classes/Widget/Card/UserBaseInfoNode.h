#pragma once

#include <string>

#include "Widget/Kit/BaseWidgetNode.h"
#include "Widget/Kit/RetainedRef.h"

class BaseSerialNode;
class CardData;
class CardImageViewNode;

// A player's name, rank, favourite card and, in result lists, a win or loss mark.
class UserBaseInfoNode : public BaseWidgetNode {
 public:
  CREATE_FUNC(UserBaseInfoNode);

  void onLoaded() override;
  void setPlayerName(const std::string& name);
  void setPlayerRank(int rank);
  void setFavoriteCard(const CardData& card, bool async);
  void clearFavoriteCard();
  // -1 hides the mark.
  void setWinLose(int value);

 protected:
  UserBaseInfoNode() = default;

 private:
  RetainedRef<engine::Node> m_nameText;
  RetainedRef<BaseSerialNode> m_playerRank;
  RetainedRef<CardImageViewNode> m_favoriteCard;
  RetainedRef<BaseSerialNode> m_result;
};
