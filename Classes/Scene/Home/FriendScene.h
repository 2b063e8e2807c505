#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Engine/CreateFunc.h"
#include "GameData/Record/FriendGetRequestResponseFriendData.h"
#include "GameData/Record/FriendResponseBaseFriendData.h"
#include "Scene/BaseCsdScene.h"
#include "Scene/Home/UserFavoriteCards.h"
#include "Scene/SceneLifeToken.h"
#include "Widget/Kit/RetainedRef.h"
#include "Widget/List/ListRowBuilder.h"

class ApprovalWindowLayer;
class CardData;
class CheckWindowLayer;
class FriendWindowLayer;
class MessageWindowLayer;
class ScrollViewNode;
namespace engine {
class Node;
}

// The player's friends and the friend requests received, on two tabs; a friend can be asked for a
// duel or removed, a request approved or refused.
class FriendScene : public BaseCsdScene {
 public:
  static const char* const CONTENTS_CSB_FILE_PATH;
  static const char* const ROW_CSB_FILE_PATH;
  static const char* const DISPLAY_MESSAGE_CSB_FILE_PATH;
  static const char* const LIST_CSB_FILE_PATH;
  static constexpr float CELL_WIDTH = 550;
  static constexpr float CELL_HEIGHT = 100;
  static constexpr int MAX_FRIEND_NUM = 99;

  enum State {
    STATE_NEW = 0,
    STATE_GET_FRIEND = 1,
    STATE_GET_REQUEST = 2,
    STATE_LOADED = 3,
    STATE_DOWNLOADING = 4,
    STATE_ACCEPTING = 5,
    STATE_REFUSING = 6,
    STATE_REMOVING = 7,
    STATE_READY = 8,
  };

  CREATE_FUNC(FriendScene);

  bool init() override;
  void onEnterTransitionDidFinish() override;
  // Replaces the scene base's frame: only starts the picture download once the lists and the fade are done.
  void update(float dt) override;
  void doReplaceScene() override;

  void setFriendNum(int count, int max);
  void setDisplayMessage(const std::string& text);
  const CardData* getCardData(int cardId, int subspeciesNo) const;
  void getFriend();
  void getRequest();
  void acceptFriend(int friendRequestId);
  void refuseFriend(int friendRequestId);
  void removeFriend(const std::string& userId);
  void startDownload();
  void setupListFriend();
  void setupListApproval();
  void openFriendWindow(const std::string& name, int rank, const std::string& userId, const CardData* card);
  void openApprovalWindow(const std::string& name, int rank, int friendRequestId, const CardData* card);
  void openBattleCheckWindow(const std::string& userId);
  void openBattleNeoCheckWindow(const std::string& userId);
  void openRemoveCheckWindow(const std::string& userId);
  void clearCardList();
  // One player's row of a friend, request or search list; false when its layout does not load.
  static bool addUserRow(ScrollViewNode* list, int index, const std::string& name, int rank, const CardData* card,
                         std::function<void()> click);

  const std::vector<FriendResponseBaseFriendData>& getFriends() const { return m_friends; }
  const std::vector<FriendGetRequestResponseFriendData>& getFriendRequests() const { return m_friendRequests; }
  int getState() const { return m_state; }
  ScrollViewNode* getListView() const { return m_listView.get(); }
  // Rows are built over frames (a list may hold thousands of players).
  bool isBuildingList() const { return m_rows.isBuilding(); }
  engine::Node* getContentsLayer() const { return m_contentsLayer.get(); }
  engine::Node* getDisplayMessage() const { return m_displayMessage.get(); }
  FriendWindowLayer* getFriendWindow() const { return m_friendWindow.get(); }
  ApprovalWindowLayer* getApprovalWindow() const { return m_approvalWindow.get(); }
  CheckWindowLayer* getCheckWindow() const { return m_checkWindow.get(); }
  MessageWindowLayer* getMessageWindow() const { return m_messageWindow.get(); }

 protected:
  FriendScene() = default;
  ~FriendScene() override = default;

 private:
  void showMessage(const std::string& text);
  void openHelp();
  void openBattleCheck(const char* textKey, int matchModeId, int allowDifferentTitle, const std::string& userId);
  // Rows look their player up by id when tapped: the lists are replaced while rows stay.
  void onClickFriendRow(const std::string& userId);
  void onClickRequestRow(int friendRequestId);

  RetainedRef<ScrollViewNode> m_listView;
  RetainedRef<engine::Node> m_contentsLayer;
  RetainedRef<FriendWindowLayer> m_friendWindow;
  RetainedRef<ApprovalWindowLayer> m_approvalWindow;
  RetainedRef<CheckWindowLayer> m_checkWindow;
  RetainedRef<MessageWindowLayer> m_messageWindow;
  RetainedRef<engine::Node> m_displayMessage;
  std::vector<FriendResponseBaseFriendData> m_friends;
  std::vector<FriendGetRequestResponseFriendData> m_friendRequests;
  UserFavoriteCards m_favoriteCards;
  ListRowBuilder m_rows;
  int m_state = STATE_NEW;
  int m_previousState = STATE_NEW;
  bool m_transitionDone = false;
  SceneLifeToken m_life;
};
