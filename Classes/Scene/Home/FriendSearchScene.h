/*
 * Holds the state of a player search: the last results, the favorite cards loaded for them and the
 * builder of their rows. searchUser, startDownload and setupListFriend pass the work on in that
 * order, and the windows then hand a user id along until friendRequest sends it. Layouts are kept
 * in RetainedRef members that stay empty when a layout does not load.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/CreateFunc.h"
#include "GameData/Record/FriendResponseBaseFriendData.h"
#include "Scene/BaseCsdScene.h"
#include "Scene/Home/UserFavoriteCards.h"
#include "Scene/SceneLifeToken.h"
#include "Widget/Kit/RetainedRef.h"
#include "Widget/List/ListRowBuilder.h"

class CardData;
class CheckWindowLayer;
class FriendSearchResultWindowLayer;
class MessageWindowLayer;
class ScrollViewNode;
class UserSearchSettingWindowLayer;
namespace engine {
class Node;
}

// Players searched by a word, listed like friends; one of them can be sent a friend request.
class FriendSearchScene : public BaseCsdScene {
 public:
  static const char* const CONTENTS_CSB_FILE_PATH;

  CREATE_FUNC(FriendSearchScene);

  bool init() override;
  void doReplaceScene() override;
  // The scene base's frame work, then the next rows of the list.
  void update(float dt) override;

  void openUserSearchSettingWindow();
  void searchUser();
  void startDownload();
  // Rebuilds all rows from the current results; needed after any change to them that should be
  // seen.
  void setupListFriend();
  void openFriendSearchResultWindow(const std::string& userId, const std::string& name, int rank,
                                    const CardData* card);
  void openFriendRequestCheckWindow(const std::string& userId);
  void friendRequest(const std::string& userId);
  // Changes the data only; the rows on screen stay until setupListFriend runs.
  void eraseSearchList(const std::string& userId);
  const CardData* getCardData(int cardId, int subspeciesNo) const;
  void clearCardList();

  // The reference follows the scene's own vector, so its content changes with each search and each
  // request that succeeds.
  const std::vector<FriendResponseBaseFriendData>& getSearchResults() const { return m_searchResults; }
  ScrollViewNode* getListView() const { return m_listView.get(); }
  // Rows are built over frames (a list may hold thousands of players).
  bool isBuildingList() const { return m_rows.isBuilding(); }
  engine::Node* getDisplayMessage() const { return m_displayMessage.get(); }
  // Like the other window getters, gives null when the layout did not load.
  UserSearchSettingWindowLayer* getSearchSettingWindow() const { return m_searchSettingWindow.get(); }
  FriendSearchResultWindowLayer* getSearchResultWindow() const { return m_searchResultWindow.get(); }
  CheckWindowLayer* getCheckWindow() const { return m_checkWindow.get(); }
  MessageWindowLayer* getMessageWindow() const { return m_messageWindow.get(); }

 protected:
  FriendSearchScene() = default;
  ~FriendSearchScene() override = default;

 private:
  void showMessage(const std::string& text);
  // The row looks its player up by id when tapped.
  void onClickRow(const std::string& userId);

  RetainedRef<ScrollViewNode> m_listView;
  RetainedRef<engine::Node> m_contentsLayer;
  RetainedRef<UserSearchSettingWindowLayer> m_searchSettingWindow;
  RetainedRef<FriendSearchResultWindowLayer> m_searchResultWindow;
  RetainedRef<CheckWindowLayer> m_checkWindow;
  RetainedRef<MessageWindowLayer> m_messageWindow;
  RetainedRef<engine::Node> m_displayMessage;
  // Rows are built from it by index, while taps search it by user id.
  std::vector<FriendResponseBaseFriendData> m_searchResults;
  // Filled by startDownload and read through getCardData.
  UserFavoriteCards m_favoriteCards;
  ListRowBuilder m_rows;
  SceneLifeToken m_life;
};
