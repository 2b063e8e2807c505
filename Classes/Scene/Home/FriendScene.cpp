/*
 * Shows friends and incoming friend requests on two tabs and lets the player accept, refuse,
 * remove or challenge. First loading runs from init() through getFriend() and getRequest() to
 * STATE_LOADED; update() then starts the card download once the transition is over. Both request
 * methods keep the step before theirs in m_previousState, and their answers use it to tell first
 * loading from the reload after an action. Rows and windows carry ids instead of indexes or
 * pointers into the lists, and a click looks the user up again in m_friends or m_friendRequests.
 */
#include "Scene/Home/FriendScene.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

#include "Core/GameCSLoader.h"
#include "Core/SoundManager.h"
#include "Core/SystemText.h"
#include "GameData/Download/ResourceManager.h"
#include "GameData/GameDataType.h"
#include "GameData/GameDataManager.h"
#include "GameData/Network/FriendApi.h"
#include "Scene/Duel/DeckSelectArgs.h"
#include "UI/Text.h"
#include "Widget/Window/ApprovalWindowLayer.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Window/CheckWindowLayer.h"
#include "Widget/List/FriendListItemButtonNode.h"
#include "Widget/Window/FriendWindowLayer.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/Window/NetworkIndicator.h"
#include "Widget/List/ScrollViewNode.h"
#include "Widget/Kit/TabButtonSetNode.h"
#include "Widget/Tutorial/TutorialManager.h"

const char* const FriendScene::CONTENTS_CSB_FILE_PATH = "layer/contents/LayerContentsFriend.csb";
const char* const FriendScene::ROW_CSB_FILE_PATH = "node/button/NodeButtonListItemFriend.csb";
const char* const FriendScene::DISPLAY_MESSAGE_CSB_FILE_PATH = "layer/display/LayerDisplayMessage.csb";
const char* const FriendScene::LIST_CSB_FILE_PATH = "layer/bg/LayerBgCommonList.csb";

namespace {

// Null for a missing layer, a missing child or a child of another type, so callers need only one
// test before binding a button.
BaseButtonNode* buttonOf(engine::Node* layer, const char* name) {
  return layer ? dynamic_cast<BaseButtonNode*>(layer->getChildByName(name)) : nullptr;
}

const int kMatchModeNeoStandard = 5;
const int kMatchModeStandard = 6;

}  // namespace

// Only a failing base init stops the scene. A layer or window that could not be made stays null,
// and the methods using it check for that.
bool FriendScene::init() {
  if (!BaseCsdScene::init()) return false;
  m_listView.reset(GameCSLoader::createNode<ScrollViewNode*>(LIST_CSB_FILE_PATH));
  m_contentsLayer.reset(GameCSLoader::createNode(CONTENTS_CSB_FILE_PATH));
  m_friendWindow.reset(GameCSLoader::createNode<FriendWindowLayer*>(FriendWindowLayer::CSB_FILE_PATH));
  m_approvalWindow.reset(GameCSLoader::createNode<ApprovalWindowLayer*>(ApprovalWindowLayer::CSB_FILE_PATH));
  m_checkWindow.reset(GameCSLoader::createNode<CheckWindowLayer*>(CheckWindowLayer::CSB_FILE_PATH));
  m_messageWindow.reset(GameCSLoader::createNode<MessageWindowLayer*>(MessageWindowLayer::CSB_FILE_PATH));
  m_displayMessage.reset(GameCSLoader::createNode(DISPLAY_MESSAGE_CSB_FILE_PATH));
  if (BaseButtonNode* back = buttonOf(m_contentsLayer.get(), "BackButton")) {
    back->setClickCallback([this](BaseButtonNode*) {
      // Input is switched off before the new scene is opened, so that no second button can open
      // another one during the change.
      doReplaceScene();
      openScene(SceneId::Main);
    });
  }
  if (BaseButtonNode* search = buttonOf(m_contentsLayer.get(), "SearchButton")) {
    search->setClickCallback([this](BaseButtonNode*) {
      doReplaceScene();
      openScene(SceneId::FriendSearch);
    });
  }
  if (auto* tabs = m_contentsLayer ? dynamic_cast<TabButtonSetNode*>(m_contentsLayer->getChildByName("Tab")) : nullptr) {
    // Changing tabs rebuilds the list from the data already held; no request is sent. Other names
    // are ignored.
    tabs->setClickCallback([this](const std::string& name) {
      if (name == "ButtonFriend") {
        setupListFriend();
      } else if (name == "ButtonApproval") {
        setupListApproval();
      }
    });
  }
  setFriendNum(0, MAX_FRIEND_NUM);
  if (m_displayMessage) m_displayMessage->setVisible(false);
  if (m_listView) addChild(m_listView.get(), Z_ORDER_BACKGROUND);
  if (m_contentsLayer) addChild(m_contentsLayer.get(), Z_ORDER_CONTENTS);
  if (m_displayMessage) addChild(m_displayMessage.get(), Z_ORDER_DISPLAY_MESSAGE);
  if (m_friendWindow) addChild(m_friendWindow.get(), Z_ORDER_WINDOW);
  if (m_approvalWindow) addChild(m_approvalWindow.get(), Z_ORDER_WINDOW);
  if (m_checkWindow) addChild(m_checkWindow.get(), Z_ORDER_MESSAGE_WINDOW);
  if (m_messageWindow) addChild(m_messageWindow.get(), Z_ORDER_MESSAGE_WINDOW);
  // The requests start before the transition has ended; only the download waits for it, in
  // update().
  getFriend();
  SoundManager::getInstance()->playBgm("tarvo_menu", 1.0f);
  return true;
}

void FriendScene::onEnterTransitionDidFinish() {
  BaseCsdScene::onEnterTransitionDidFinish();
  m_transitionDone = true;
}

void FriendScene::update(float) {
  // The answers and the end of the transition may come in either order, so both are checked each
  // frame. startDownload() leaves STATE_LOADED at once, which keeps it from being started again on
  // the next frame.
  if (m_state == STATE_LOADED && m_transitionDone) startDownload();
  // Carries on with the rows begun by setupListFriend() or setupListApproval().
  m_rows.update();
}

// Called before each openScene() here. It blocks the two buttons, the rows already in the list and
// those not yet built.
void FriendScene::doReplaceScene() {
  for (const char* name : {"BackButton", "SearchButton"}) {
    if (BaseButtonNode* button = buttonOf(m_contentsLayer.get(), name)) button->setEnabledTouch(false);
  }
  // Rows still to come would take touches again.
  m_rows.stop();
  if (m_listView) m_listView->disabledListButton();
}

void FriendScene::setFriendNum(int count, int max) {
  if (!m_contentsLayer) return;
  if (auto* label = dynamic_cast<engine::ui::Text*>(m_contentsLayer->getChildByName("FriendNumber"))) {
    // Two ints of up to 11 characters, the slash and the end mark need at most 24 bytes. A count
    // of 3 with a maximum of 50 gives "3/50".
    char text[32];
    std::snprintf(text, sizeof(text), "%d/%d", count, max);
    label->setString(text);
  }
}

// Used when a list is empty; the list setup hides the layer again as soon as there are entries.
void FriendScene::setDisplayMessage(const std::string& text) {
  if (!m_displayMessage) return;
  if (engine::Node* frame = m_displayMessage->getChildByName("Frame")) {
    if (auto* label = dynamic_cast<engine::ui::Text*>(frame->getChildByName("LabelText"))) label->setString(text);
  }
  m_displayMessage->setVisible(true);
}

// Looks only among the favorite cards loaded by startDownload(). Callers pass the result on as a
// pointer, and addUserRow() accepts null.
const CardData* FriendScene::getCardData(int cardId, int subspeciesNo) const {
  return m_favoriteCards.find(cardId, subspeciesNo);
}

void FriendScene::clearCardList() { m_favoriteCards.clear(); }

void FriendScene::showMessage(const std::string& text) {
  if (!m_messageWindow) return;
  m_messageWindow->setText(text);
  m_messageWindow->open();
}

// Loads the friends, either as the first step of loading or as the last step after an accept or a
// removal. What follows the answer depends on the state the method was called in.
void FriendScene::getFriend() {
  // Must be saved before m_state is overwritten, since the answer branches on it.
  m_previousState = m_state;
  m_state = STATE_GET_FRIEND;
  m_friends.clear();
  NetworkIndicator::getInstance()->setVisible(true, this);
  FriendGetRequestData request;
  FriendApi::getInstance()->requestGet(request, m_life.wrap([this](const FriendGetResponseData& answer) {
    if (answer.code != NetworkClient::CODE_SUCCESS) {
      NetworkIndicator::getInstance()->setVisible(false, this);
      showMessage(answer.message);
      return;
    }
    m_friends = answer.friends;
    // First loading: the requests are still to come, so the indicator stays on and no list is
    // built yet.
    if (m_previousState == STATE_NEW) {
      getRequest();
      return;
    }
    NetworkIndicator::getInstance()->setVisible(false, this);
    m_state = STATE_READY;
    // An accept runs acceptFriend(), getRequest() and then this method, so the step before is
    // STATE_GET_REQUEST and the player returns to the request tab. After removeFriend() it is
    // STATE_REMOVING, which takes the other branch.
    if (m_previousState == STATE_GET_REQUEST) {
      setupListApproval();
      showMessage(SystemText::get("ST_MSG_RESULT_FRIEND_PROPOSE_ACCEPT"));
    } else {
      setupListFriend();
      showMessage(SystemText::get("ST_MSG_RESULT_FRIEND_DELETE"));
    }
  }));
}

// Loads the requests during first loading and after an accept or a refusal. As in getFriend(), the
// calling state decides how the answer goes on.
void FriendScene::getRequest() {
  m_previousState = m_state;
  m_state = STATE_GET_REQUEST;
  m_friendRequests.clear();
  NetworkIndicator::getInstance()->setVisible(true, this);
  FriendGetRequestRequestData request;
  request.direction = 1;
  FriendApi::getInstance()->requestGetRequest(
      request, m_life.wrap([this](const FriendGetRequestResponseData& answer) {
        if (answer.code != NetworkClient::CODE_SUCCESS) {
          NetworkIndicator::getInstance()->setVisible(false, this);
          showMessage(answer.message);
          return;
        }
        m_friendRequests = answer.result;
        UserData* user = GameDataManager::getInstance()->getUserData();
        // The user data gets the new count first; the notice number for setNumberMain() is read
        // after that.
        user->setFriendCheckNum(static_cast<int>(m_friendRequests.size()));
        setNumberMain(user->getNoticeNum());
        // An accepted request also changes the friend list, so that is loaded next, and
        // getFriend() shows the result. A refusal changes the requests only and ends here.
        if (m_previousState == STATE_ACCEPTING) {
          getFriend();
        } else if (m_previousState == STATE_GET_FRIEND) {
          // First loading ends here without a list: update() sees STATE_LOADED and goes on with
          // the card download.
          m_state = STATE_LOADED;
          NetworkIndicator::getInstance()->setVisible(false, this);
        } else {
          m_state = STATE_READY;
          NetworkIndicator::getInstance()->setVisible(false, this);
          // STATE_REFUSING leads here: the request tab is rebuilt without the refused entry before
          // the message opens over it.
          setupListApproval();
          showMessage(SystemText::get("ST_MSG_RESULT_FRIEND_PROPOSE_REFUSE"));
        }
      }));
}

// STATE_ACCEPTING has to be set before getRequest() runs, which copies it to m_previousState and
// so knows to load the friends as well. A failed answer ends the chain with the server's message
// and reloads nothing.
void FriendScene::acceptFriend(int friendRequestId) {
  m_state = STATE_ACCEPTING;
  NetworkIndicator::getInstance()->setVisible(true, this);
  FriendAcceptRequestData request;
  request.friend_request_id = friendRequestId;
  FriendApi::getInstance()->requestAccept(request, m_life.wrap([this](const FriendAcceptResponseData& answer) {
    if (answer.code != NetworkClient::CODE_SUCCESS) {
      NetworkIndicator::getInstance()->setVisible(false, this);
      showMessage(answer.message);
      return;
    }
    getRequest();
  }));
}

// Same course as acceptFriend(), but STATE_REFUSING makes getRequest() finish by itself, without
// loading the friends.
void FriendScene::refuseFriend(int friendRequestId) {
  m_state = STATE_REFUSING;
  NetworkIndicator::getInstance()->setVisible(true, this);
  FriendRefuseRequestData request;
  request.friend_request_id = friendRequestId;
  FriendApi::getInstance()->requestRefuse(request, m_life.wrap([this](const FriendRefuseResponseData& answer) {
    if (answer.code != NetworkClient::CODE_SUCCESS) {
      NetworkIndicator::getInstance()->setVisible(false, this);
      showMessage(answer.message);
      return;
    }
    getRequest();
  }));
}

// Reloads the friends only, as a removal leaves the requests alone. In getFriend() STATE_REMOVING
// matches neither special case and so leads to the friend tab and the delete message.
void FriendScene::removeFriend(const std::string& userId) {
  m_state = STATE_REMOVING;
  NetworkIndicator::getInstance()->setVisible(true, this);
  FriendRemoveRequestData request;
  request.friend_id = userId;
  FriendApi::getInstance()->requestRemove(request, m_life.wrap([this](const FriendRemoveResponseData& answer) {
    if (answer.code != NetworkClient::CODE_SUCCESS) {
      NetworkIndicator::getInstance()->setVisible(false, this);
      showMessage(answer.message);
      return;
    }
    getFriend();
  }));
}

void FriendScene::openHelp() {
  TutorialManager::getInstance()->open(TutorialManager::TUTORIAL_ID_FRIEND, this, Z_ORDER_TUTORIAL_MASK);
}

// Collects the favorite cards of both lists and fetches their resources before the first list is
// shown.
void FriendScene::startDownload() {
  m_state = STATE_DOWNLOADING;
  ResourceManager* resources = ResourceManager::getInstance();
  if (resources->isDownloading()) {
    m_state = STATE_READY;
    return;
  }
  std::vector<std::pair<int, int>> pairs;
  for (const auto& user : m_friends) {
    // Ids of 0 or below name no card and are left out. With friends whose ids are 12 and 0 and one
    // request with 7, only 12 and 7 are loaded, each with its subspecies number.
    if (user.favorite_card_id > 0) pairs.emplace_back(user.favorite_card_id, user.favorite_card_subspecies_no);
  }
  for (const auto& user : m_friendRequests) {
    if (user.favorite_card_id > 0) pairs.emplace_back(user.favorite_card_id, user.favorite_card_subspecies_no);
  }
  // With no card to fetch there is no download whose end could show the list, so that is done
  // right here.
  if (pairs.empty()) {
    m_state = STATE_READY;
    setupListFriend();
    openHelp();
    return;
  }
  NetworkIndicator::getInstance()->setVisible(true, this);
  // Cards of friends and of requests are loaded together, so the request tab, and a request
  // accepted later, find theirs without another load.
  m_favoriteCards.load(pairs);
  resources->setDownloadEndCallback(
      m_life.wrap([this](ResourceManager*, const ResourceManager::DownloadResult& result) {
        if (result.result == ResourceManager::DownloadResult::SUCCESS) {
          m_state = STATE_READY;
          // The rows are made after the download, when the resources of their favorite cards have
          // arrived.
          setupListFriend();
        }
        NetworkIndicator::getInstance()->setVisible(false, this);
        openHelp();
      }));
  resources->startDownload(this, false);
}

// Makes one row and puts it at the given index; false, with nothing added, if the row or the list
// is missing. A null card leaves the row without a favorite.
bool FriendScene::addUserRow(ScrollViewNode* list, int index, const std::string& name, int rank, const CardData* card,
                             std::function<void()> click) {
  auto* row = GameCSLoader::createNode<FriendListItemButtonNode*>(ROW_CSB_FILE_PATH);
  if (!row || !list) return false;
  row->setPlayerName(name);
  row->setPlayerRank(rank);
  if (card) row->setFavoriteCard(*card);
  // The click action is moved into the row's own callback, so it no longer depends on the caller's
  // copy.
  row->setClickCallback([click = std::move(click)](BaseButtonNode*) { click(); });
  list->setContent(index, 0, row);
  return true;
}

// Starts the friend tab over: the old rows are removed, the new ones are handed to m_rows, and the
// count and the empty message are set at once, without waiting for the rows.
void FriendScene::setupListFriend() {
  if (m_listView) {
    m_listView->removeAllContent();
    m_listView->setCellSize(CELL_WIDTH, CELL_HEIGHT);
  }
  m_rows.start(m_friends.size(), [this](size_t i) {
    const auto& user = m_friends[i];
    // The click carries the user id, not the index: after a reload the same index could stand for
    // somebody else.
    const std::string userId = user.user_id;
    addUserRow(m_listView.get(), static_cast<int>(i), user.name, user.rank,
               getCardData(user.favorite_card_id, user.favorite_card_subspecies_no),
               [this, userId] { onClickFriendRow(userId); });
  });
  setFriendNum(static_cast<int>(m_friends.size()), MAX_FRIEND_NUM);
  if (m_friends.empty()) {
    setDisplayMessage(SystemText::get("ST_MSG_FRIEND_LIST_NONE_FRIEND"));
  } else if (m_displayMessage) {
    m_displayMessage->setVisible(false);
  }
}

// The request tab, built like the friend tab but from m_friendRequests. Its rows carry the request
// id, which accepting and refusing need, instead of a user id.
void FriendScene::setupListApproval() {
  if (m_listView) {
    m_listView->removeAllContent();
    m_listView->setCellSize(CELL_WIDTH, CELL_HEIGHT);
  }
  m_rows.start(m_friendRequests.size(), [this](size_t i) {
    const auto& user = m_friendRequests[i];
    const int requestId = user.friend_request_id;
    addUserRow(m_listView.get(), static_cast<int>(i), user.name, user.rank,
               getCardData(user.favorite_card_id, user.favorite_card_subspecies_no),
               [this, requestId] { onClickRequestRow(requestId); });
  });
  // The friend count, also on this tab.
  setFriendNum(static_cast<int>(m_friends.size()), MAX_FRIEND_NUM);
  if (m_friendRequests.empty()) {
    setDisplayMessage(SystemText::get("ST_MSG_FRIEND_LIST_NONE_APPROVAL"));
  } else if (m_displayMessage) {
    m_displayMessage->setVisible(false);
  }
}

// Reads the user's current data from the list. An id that is no longer there opens nothing.
void FriendScene::onClickFriendRow(const std::string& userId) {
  for (const auto& user : m_friends) {
    if (user.user_id != userId) continue;
    openFriendWindow(user.name, user.rank, user.user_id,
                     getCardData(user.favorite_card_id, user.favorite_card_subspecies_no));
    return;
  }
}

// The same lookup by request id; a request that has gone from the list is ignored.
void FriendScene::onClickRequestRow(int friendRequestId) {
  for (const auto& user : m_friendRequests) {
    if (user.friend_request_id != friendRequestId) continue;
    openApprovalWindow(user.name, user.rank, user.friend_request_id,
                       getCardData(user.favorite_card_id, user.favorite_card_subspecies_no));
    return;
  }
}

// One window serves all friends, so the user info and the three callbacks are replaced at each
// opening. The id is copied into them, because they run long after this call has returned. Each of
// the three asks in the check window first.
void FriendScene::openFriendWindow(const std::string& name, int rank, const std::string& userId,
                                   const CardData* card) {
  if (!m_friendWindow) return;
  UserFavoriteCards::fillUserInfo(m_friendWindow->getFreindUserInfoNode(), name, rank, card);
  m_friendWindow->setProposeDuelCallback([this, userId] { openBattleCheckWindow(userId); });
  m_friendWindow->setProposeNeoDuelCallback([this, userId] { openBattleNeoCheckWindow(userId); });
  m_friendWindow->setDeregisterCallback([this, userId] { openRemoveCheckWindow(userId); });
  m_friendWindow->open();
}

// Unlike the friend window, both answers go to the server directly, without a check window in
// between.
void FriendScene::openApprovalWindow(const std::string& name, int rank, int friendRequestId, const CardData* card) {
  if (!m_approvalWindow) return;
  UserFavoriteCards::fillUserInfo(m_approvalWindow->getFreindUserInfoNode(), name, rank, card);
  m_approvalWindow->setApproveCallback([this, friendRequestId] { acceptFriend(friendRequestId); });
  m_approvalWindow->setDisapproveCallback([this, friendRequestId] { refuseFriend(friendRequestId); });
  m_approvalWindow->open();
}

// Common part of the two duel kinds. The text key is used at once; the mode, the flag and the user
// id are copied for the moment the player answers.
void FriendScene::openBattleCheck(const char* textKey, int matchModeId, int allowDifferentTitle,
                                  const std::string& userId) {
  if (!m_checkWindow) return;
  m_checkWindow->setText(SystemText::get(textKey));
  m_checkWindow->setEventCallback([this, matchModeId, allowDifferentTitle, userId](
                                      OkCancelWindowNode*, const OkCancelWindowNode::EventType& type) {
    // Any other answer leaves the scene as it is, with its buttons and rows still active.
    if (type != OkCancelWindowNode::EVENT_TYPE_OK) return;
    doReplaceScene();
    // A friend duel of match mode 6 (standard) or 5 (neo standard); deck selection owns the regulation.
    DeckSelectArgs deck;
    deck.modeId = matchModeId;
    deck.duelModeType = DUEL_MODE_FRIEND;
    // Holds 1 for the standard duel and 0 for the neo one, as passed in by the two methods below.
    deck.regulation.emplace(allowDifferentTitle);
    deck.friendUserId = userId;
    SceneArgs args;
    // Everything deck selection needs travels in this one payload, including the friend to be
    // challenged.
    args.payload = deck;
    openScene(SceneId::DeckSelect, args);
  });
  m_checkWindow->open();
}

void FriendScene::openBattleCheckWindow(const std::string& userId) {
  openBattleCheck("ST_MSG_CHECK_FRIEND_FREE_BATTLE_STANDERD", kMatchModeStandard, 1, userId);
}

void FriendScene::openBattleNeoCheckWindow(const std::string& userId) {
  openBattleCheck("ST_MSG_CHECK_FRIEND_FREE_BATTLE_NEO", kMatchModeNeoStandard, 0, userId);
}

// Shares the check window with the duel questions. Text and callback are both set anew each time,
// so that OK cannot run the action of an earlier question. The friend is removed only on OK.
void FriendScene::openRemoveCheckWindow(const std::string& userId) {
  if (!m_checkWindow) return;
  m_checkWindow->setText(SystemText::get("ST_MSG_CHECK_FRIEND_DELETE"));
  m_checkWindow->setEventCallback([this, userId](OkCancelWindowNode*, const OkCancelWindowNode::EventType& type) {
    if (type == OkCancelWindowNode::EVENT_TYPE_OK) removeFriend(userId);
  });
  m_checkWindow->open();
}
