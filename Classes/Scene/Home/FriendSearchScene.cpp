/*
 * Searches for players and turns the answer into a list from which a friend request can be sent.
 * The OK of the setting window runs searchUser, which fills m_searchResults, and startDownload
 * then loads the favorite cards before setupListFriend starts the rows that update builds. A
 * tapped row leads through the result window and the check window to friendRequest. Its success
 * removes that player from m_searchResults and starts the list again. Network and download
 * callbacks capture the scene and pass through m_life, since they arrive later.
 */
#include "Scene/Home/FriendSearchScene.h"

#include <algorithm>

#include "Core/GameCSLoader.h"
#include "Core/SoundManager.h"
#include "Core/SystemText.h"
#include "GameData/Download/ResourceManager.h"
#include "GameData/Network/FriendApi.h"
#include "Scene/Home/FriendScene.h"
#include "UI/Text.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Window/CheckWindowLayer.h"
#include "Widget/Window/FriendSearchResultWindowLayer.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/Window/NetworkIndicator.h"
#include "Widget/List/ScrollViewNode.h"
#include "Widget/Window/UserSearchSettingWindowLayer.h"

const char* const FriendSearchScene::CONTENTS_CSB_FILE_PATH = "layer/contents/LayerContentsFriendSearch.csb";

namespace {

// Gives null for a missing layer or for a child that is not a button. Callers test the result, so
// a layout without the button only loses that button's function.
BaseButtonNode* buttonOf(engine::Node* layer, const char* name) {
  return layer ? dynamic_cast<BaseButtonNode*>(layer->getChildByName(name)) : nullptr;
}

}  // namespace

bool FriendSearchScene::init() {
  if (!BaseCsdScene::init()) return false;
  // Any of these layouts may come back null. Each later use in init is tested, so one that does
  // not load leaves out its own part and init still returns true.
  m_listView.reset(GameCSLoader::createNode<ScrollViewNode*>(FriendScene::LIST_CSB_FILE_PATH));
  m_contentsLayer.reset(GameCSLoader::createNode(CONTENTS_CSB_FILE_PATH));
  m_searchSettingWindow.reset(
      GameCSLoader::createNode<UserSearchSettingWindowLayer*>(UserSearchSettingWindowLayer::CSB_FILE_PATH));
  m_searchResultWindow.reset(
      GameCSLoader::createNode<FriendSearchResultWindowLayer*>(FriendSearchResultWindowLayer::CSB_FILE_PATH));
  m_checkWindow.reset(GameCSLoader::createNode<CheckWindowLayer*>(CheckWindowLayer::CSB_FILE_PATH));
  m_messageWindow.reset(GameCSLoader::createNode<MessageWindowLayer*>(MessageWindowLayer::CSB_FILE_PATH));
  m_displayMessage.reset(GameCSLoader::createNode(FriendScene::DISPLAY_MESSAGE_CSB_FILE_PATH));
  // The question is the same for every player, so it is set once here;
  // openFriendRequestCheckWindow changes only the callback.
  if (m_checkWindow) m_checkWindow->setText(SystemText::get("ST_MSG_CHECK_FRIEND_PROPOSE"));
  if (m_displayMessage) {
    if (engine::Node* frame = m_displayMessage->getChildByName("Frame")) {
      if (auto* label = dynamic_cast<engine::ui::Text*>(frame->getChildByName("LabelText"))) {
        label->setString(SystemText::get("ST_MSG_FRIEND_SEARCH_LIST_NONE_USER"));
      }
    }
    // Stays hidden until setupListFriend finds that the results are empty.
    m_displayMessage->setVisible(false);
  }
  if (m_searchSettingWindow) {
    m_searchSettingWindow->setEventCallback([this](OkCancelWindowNode*, const OkCancelWindowNode::EventType& type) {
      // Events other than OK send no search and leave the list as it is.
      if (type == OkCancelWindowNode::EVENT_TYPE_OK) searchUser();
    });
  }
  if (BaseButtonNode* setting = buttonOf(m_contentsLayer.get(), "SearchSettingButton")) {
    setting->setClickCallback([this](BaseButtonNode*) { openUserSearchSettingWindow(); });
  }
  if (BaseButtonNode* back = buttonOf(m_contentsLayer.get(), "BackButton")) {
    back->setClickCallback([this](BaseButtonNode*) {
      // Touches go off and row building stops before the next scene is asked for, so a second tap
      // cannot ask for it again.
      doReplaceScene();
      openScene(SceneId::Friend);
    });
  }
  if (m_listView) addChild(m_listView.get(), Z_ORDER_BACKGROUND);
  if (m_contentsLayer) addChild(m_contentsLayer.get(), Z_ORDER_CONTENTS);
  if (m_displayMessage) addChild(m_displayMessage.get(), Z_ORDER_DISPLAY_MESSAGE);
  if (m_searchSettingWindow) addChild(m_searchSettingWindow.get(), Z_ORDER_WINDOW);
  if (m_searchResultWindow) addChild(m_searchResultWindow.get(), Z_ORDER_WINDOW);
  if (m_checkWindow) addChild(m_checkWindow.get(), Z_ORDER_MESSAGE_WINDOW);
  if (m_messageWindow) addChild(m_messageWindow.get(), Z_ORDER_MESSAGE_WINDOW);
  // The scene has nothing to list before a first search, so it begins by asking for the word.
  openUserSearchSettingWindow();
  SoundManager::getInstance()->playBgm("tarvo_menu", 1.0f);
  return true;
}

void FriendSearchScene::update(float dt) {
  BaseCsdScene::update(dt);
  m_rows.update();
}

void FriendSearchScene::doReplaceScene() {
  for (const char* name : {"BackButton", "SearchSettingButton"}) {
    if (BaseButtonNode* button = buttonOf(m_contentsLayer.get(), name)) button->setEnabledTouch(false);
  }
  // Rows still to come would take touches again.
  m_rows.stop();
  if (m_listView) m_listView->disabledListButton();
}

void FriendSearchScene::showMessage(const std::string& text) {
  if (!m_messageWindow) return;
  m_messageWindow->setText(text);
  m_messageWindow->open();
}

void FriendSearchScene::openUserSearchSettingWindow() {
  if (m_searchSettingWindow) m_searchSettingWindow->open();
}

void FriendSearchScene::searchUser() {
  FriendSearchRequestData request;
  // Without a setting window the word is empty, and the request is sent all the same.
  request.search_word = m_searchSettingWindow ? m_searchSettingWindow->getText() : std::string();
  NetworkIndicator::getInstance()->setVisible(true, this);
  m_searchResults.clear();
  FriendApi::getInstance()->requestSearch(request, m_life.wrap([this](const FriendSearchResponseData& answer) {
    NetworkIndicator::getInstance()->setVisible(false, this);
    if (answer.code != NetworkClient::CODE_SUCCESS) {
      // On an error only the server's text appears: no download starts and the rows are not
      // rebuilt.
      showMessage(answer.message);
      return;
    }
    m_searchResults = answer.result;
    startDownload();
    // The server holds more than it sent.
    if (answer.has_next_page != 0) showMessage(SystemText::get("ST_MSG_FRIEND_SEARCH_LIST_UPPER_LIMIT"));
  }));
}

void FriendSearchScene::startDownload() {
  ResourceManager* resources = ResourceManager::getInstance();
  if (resources->isDownloading()) return;
  std::vector<std::pair<int, int>> pairs;
  for (const auto& user : m_searchResults) {
    // Only ids above 0 ask for a card; a player with id 0 still gets a row. Favorite ids 12, 0 and
    // 12 give two pairs, as repeats are kept here.
    if (user.favorite_card_id > 0) pairs.emplace_back(user.favorite_card_id, user.favorite_card_subspecies_no);
  }
  if (pairs.empty()) {
    // With no card to load there is no download to wait for. An empty search result takes this way
    // too, and setupListFriend then shows the text for no players.
    setupListFriend();
    return;
  }
  NetworkIndicator::getInstance()->setVisible(true, this);
  // The cards must be loaded before the rows are built, because getCardData searches only
  // m_favoriteCards.
  m_favoriteCards.load(pairs);
  // The callback is set before the start, so a run that ends at once still finds it.
  resources->setDownloadEndCallback(
      m_life.wrap([this](ResourceManager*, const ResourceManager::DownloadResult& result) {
        if (result.result == ResourceManager::DownloadResult::SUCCESS) setupListFriend();
        NetworkIndicator::getInstance()->setVisible(false, this);
      }));
  resources->startDownload(this, false);
}

void FriendSearchScene::setupListFriend() {
  if (m_listView) {
    // The old rows go first, because the new ones are numbered from 0 again.
    m_listView->removeAllContent();
    m_listView->setCellSize(FriendScene::CELL_WIDTH, FriendScene::CELL_HEIGHT);
  }
  // The lambda reads m_searchResults when it is called, not now. That is why friendRequest erases
  // a player and starts the rows again within the same callback.
  m_rows.start(m_searchResults.size(), [this](size_t i) {
    const auto& user = m_searchResults[i];
    // Copied, because the click callback lives longer than this reference into the results.
    const std::string userId = user.user_id;
    FriendScene::addUserRow(m_listView.get(), static_cast<int>(i), user.name, user.rank,
                            getCardData(user.favorite_card_id, user.favorite_card_subspecies_no),
                            [this, userId] { onClickRow(userId); });
  });
  // Decided from the results and not from the list, whose rows may still be to come.
  if (m_displayMessage) m_displayMessage->setVisible(m_searchResults.empty());
}

// A row can outlast the results it was built from. An id that is no longer there matches nobody,
// and the tap does nothing.
void FriendSearchScene::onClickRow(const std::string& userId) {
  for (const auto& user : m_searchResults) {
    if (user.user_id != userId) continue;
    openFriendSearchResultWindow(user.user_id, user.name, user.rank,
                                 getCardData(user.favorite_card_id, user.favorite_card_subspecies_no));
    return;
  }
}

void FriendSearchScene::openFriendSearchResultWindow(const std::string& userId, const std::string& name, int rank,
                                                     const CardData* card) {
  if (!m_searchResultWindow) return;
  UserFavoriteCards::fillUserInfo(m_searchResultWindow->getFreindUserInfoNode(), name, rank, card);
  // One window serves all rows, so each opening replaces the callback with one that holds the id
  // of the player shown.
  m_searchResultWindow->setEventCallback(
      [this, userId](OkCancelWindowNode*, const OkCancelWindowNode::EventType& type) {
        if (type == OkCancelWindowNode::EVENT_TYPE_OK) openFriendRequestCheckWindow(userId);
      });
  m_searchResultWindow->open();
}

void FriendSearchScene::openFriendRequestCheckWindow(const std::string& userId) {
  if (!m_checkWindow) return;
  // Replaced at each opening as well, or OK would send the request for the player confirmed
  // before.
  m_checkWindow->setEventCallback([this, userId](OkCancelWindowNode*, const OkCancelWindowNode::EventType& type) {
    if (type == OkCancelWindowNode::EVENT_TYPE_OK) friendRequest(userId);
  });
  m_checkWindow->open();
}

void FriendSearchScene::friendRequest(const std::string& userId) {
  NetworkIndicator::getInstance()->setVisible(true, this);
  FriendRequestRequestData request;
  request.friend_id = userId;
  FriendApi::getInstance()->requestRequest(request, m_life.wrap([this](const FriendRequestResponseData& answer) {
    NetworkIndicator::getInstance()->setVisible(false, this);
    if (answer.code != NetworkClient::CODE_SUCCESS) {
      showMessage(answer.message);
      return;
    }
    // The id to erase comes from the answer, not from the tapped row. After an error the code
    // returns earlier, so the player stays listed and can be asked again.
    eraseSearchList(answer.friend_id);
    setupListFriend();
    showMessage(SystemText::get("ST_MSG_RESULT_FRIEND_PROPOSE"));
  }));
}

void FriendSearchScene::eraseSearchList(const std::string& userId) {
  // remove_if moves the kept players forward in their order and erase cuts off the rest. Erasing b
  // from a, b, c leaves a, c, so c moves from row 2 to row 1 and the list has to be rebuilt.
  m_searchResults.erase(std::remove_if(m_searchResults.begin(), m_searchResults.end(),
                                       [&userId](const auto& user) { return user.user_id == userId; }),
                        m_searchResults.end());
}

const CardData* FriendSearchScene::getCardData(int cardId, int subspeciesNo) const {
  return m_favoriteCards.find(cardId, subspeciesNo);
}

void FriendSearchScene::clearCardList() { m_favoriteCards.clear(); }
