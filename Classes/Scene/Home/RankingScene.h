#pragma once

#include <string>
#include <vector>

#include "Engine/CreateFunc.h"
#include "GameData/Record/RankingResponseItemData.h"
#include "Scene/Home/UserFavoriteCards.h"
#include "Scene/BaseCsdScene.h"
#include "Scene/SceneLifeToken.h"
#include "Widget/Kit/RetainedRef.h"
#include "Widget/List/ListRowBuilder.h"

class CardData;
class MessageWindowLayer;
class ScrollViewNode;
namespace engine {
class Node;
}

// The ranked-battle standings: the player's own points and position, the date of the count and one
// row per ranked player with the favourite card. Opened from the duel mode selection and back there.
class RankingScene : public BaseCsdScene {
 public:
  static const char* const CONTENTS_CSB_FILE_PATH;
  static const char* const ROW_CSB_FILE_PATH;
  static constexpr float CELL_WIDTH = 550;
  static constexpr float CELL_HEIGHT = 100;

  CREATE_FUNC(RankingScene);

  bool init() override;
  void onEnterTransitionDidFinish() override;
  void doReplaceScene() override;
  // The scene base's frame work, then the next rows of the list.
  void update(float dt) override;

  void setDate(const std::string& summaryDate);
  void setRankPoint(int points);
  void setRanking(int position);
  // Null for a card id of 0 or less and for a card not among the favourites.
  const CardData* getCardData(int cardId, int subspeciesNo) const;
  void getRankingList();
  void startDownload();
  void setupList();
  void clearCardList();

  const std::vector<RankingResponseItemData>& getRankers() const { return m_rankers; }
  ScrollViewNode* getListView() const { return m_listView.get(); }
  // Rows are built over frames (a ranking may list thousands of players).
  bool isBuildingList() const { return m_rows.isBuilding(); }
  engine::Node* getContentsLayer() const { return m_contentsLayer.get(); }
  MessageWindowLayer* getMessageWindow() const { return m_messageWindow.get(); }

 protected:
  RankingScene() = default;
  ~RankingScene() override;

 private:
  void backToModeSelect();
  void addRow(size_t i);

  RetainedRef<ScrollViewNode> m_listView;
  RetainedRef<engine::Node> m_contentsLayer;
  RetainedRef<MessageWindowLayer> m_messageWindow;
  std::vector<RankingResponseItemData> m_rankers;
  UserFavoriteCards m_favoriteCards;
  ListRowBuilder m_rows;
  SceneLifeToken m_life;
};
