/*
 * Runs a menu of thirteen rows that lead to other scenes, web pages or windows laid over the list.
 * The row number ties it together: setupList uses it to pick the layout and place the button, and
 * the button hands it to onClickRow. Windows report back through callbacks set in init, and an OK
 * there saves the settings or starts a server request. Requests show the network indicator when
 * sent and hide it first thing in the answer, and failures end in showMessage. The document
 * windows are made on first use by openDocumentWindow, the others in init.
 */
#include "Scene/Menu/EtcMenuScene.h"

#include <memory>
#include <utility>

#include "Base/Log.h"
#include "Base/Settings.h"
#include "Core/GameCSLoader.h"
#include "Core/PushNotificationManager.h"
#include "Core/SoundManager.h"
#include "Core/SystemText.h"
#include "Engine/Application.h"
#include "Files/FileUtils.h"
#include "GameData/ConfigData.h"
#include "GameData/GameDataManager.h"
#include "GameData/Network/NetworkClient.h"
#include "GameData/Network/SuccessionApi.h"
#include "GameData/Network/UserApi.h"
#include "Widget/Window/ConfigWindowLayer.h"
#include "Widget/Window/DataSuccessionWindowLayer.h"
#include "Widget/Layer/HeaderLayer.h"
#include "Widget/Window/InputTextWindowLayer.h"
#include "Widget/Window/LicenseWindowLayer.h"
#include "Widget/List/ListItemButtonNode.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/Window/NetworkIndicator.h"
#include "Widget/Window/SalementionWindowLayer.h"
#include "Widget/List/ScrollViewNode.h"
#include "Widget/Window/SoftwareLicenseWindowLayer.h"
#include "Widget/Tutorial/TutorialManager.h"
#include "Widget/Window/UserPolicyWindowLayer.h"

const char* const EtcMenuScene::LIST_CSB_FILE_PATH = "layer/bg/LayerBgCommonList.csb";
const char* const EtcMenuScene::CONTENTS_CSB_FILE_PATH = "layer/contents/LayerContentsEtc.csb";
// Indexed by the Row values, so the order must be that of the enum: entry 4, the rule layout,
// belongs to ROW_RULE.
const char* const EtcMenuScene::ROW_CSB_FILE_PATHS[] = {
    "node/button/NodeButtonListItemAllCard.csb",         "node/button/NodeButtonListItemConfig.csb",
    "node/button/NodeButtonListItemPlayerNameSetting.csb", "node/button/NodeButtonListItemOfficialPage.csb",
    "node/button/NodeButtonListItemRule.csb",            "node/button/NodeButtonListItemContact.csb",
    "node/button/NodeButtonListItemHelp.csb",            "node/button/NodeButtonListItemDataSuccession.csb",
    "node/button/NodeButtonListItemLicense.csb",         "node/button/NodeButtonListItemSoftwareLicense.csb",
    "node/button/NodeButtonListItemUserPolicy.csb",      "node/button/NodeButtonListItemSalemention.csb",
    "node/button/NodeButtonListItemReturnTitle.csb",
};
const char* const EtcMenuScene::DOCUMENT_DIRECTORY = "documents/android";
const char* const EtcMenuScene::OFFICIAL_SITE_URL_SETTING = "official_site_url";
const char* const EtcMenuScene::CONTACT_PAGE = "contact/";

// The header declares the array without a size, so its length can be checked only after the
// definition above. The check compares the number of entries, not their order: two swapped layouts
// would still build.
static_assert(sizeof(EtcMenuScene::ROW_CSB_FILE_PATHS) / sizeof(EtcMenuScene::ROW_CSB_FILE_PATHS[0]) ==
                  EtcMenuScene::ROW_COUNT,
              "one layout per row");

namespace {
ConfigData* config() { return GameDataManager::getInstance()->getConfigData(); }
UserData* user() { return GameDataManager::getInstance()->getUserData(); }
}  // namespace

bool EtcMenuScene::init() {
  if (!BaseCsdScene::init()) return false;
  m_listView.reset(GameCSLoader::createNode<ScrollViewNode*>(LIST_CSB_FILE_PATH));
  m_contentsLayer.reset(GameCSLoader::createNode(CONTENTS_CSB_FILE_PATH));
  m_messageWindow.reset(GameCSLoader::createNode<MessageWindowLayer*>(MessageWindowLayer::CSB_FILE_PATH));
  m_configWindow.reset(GameCSLoader::createNode<ConfigWindowLayer*>(ConfigWindowLayer::CSB_FILE_PATH));
  m_inputTextWindow.reset(GameCSLoader::createNode<InputTextWindowLayer*>(InputTextWindowLayer::CSB_FILE_PATH));
  m_successionWindow.reset(
      GameCSLoader::createNode<DataSuccessionWindowLayer*>(DataSuccessionWindowLayer::CSB_FILE_PATH));
  if (m_configWindow) {
    m_configWindow->setEventCallback([this](OkCancelWindowNode*, const OkCancelWindowNode::EventType& type) {
      onConfigClosed(type == OkCancelWindowNode::EVENT_TYPE_OK);
    });
  }
  if (m_inputTextWindow) {
    m_inputTextWindow->setMaxTextLength(NICKNAME_MAX_LENGTH);
    m_inputTextWindow->setExplain(SystemText::get("ST_MSG_NAME_ENTRY"));
    m_inputTextWindow->setEventCallback([this](OkCancelWindowNode*, const OkCancelWindowNode::EventType& type) {
      if (type == OkCancelWindowNode::EVENT_TYPE_OK) changeNickname();
    });
  }
  if (m_successionWindow) {
    m_successionWindow->setEventCallback([this](OkCancelWindowNode*, const OkCancelWindowNode::EventType& type) {
      if (type == OkCancelWindowNode::EVENT_TYPE_OK) renewSuccessionInfo();
    });
  }
  if (m_listView) addChild(m_listView.get(), Z_ORDER_BACKGROUND);
  if (m_contentsLayer) addChild(m_contentsLayer.get(), Z_ORDER_CONTENTS);
  if (m_messageWindow) addChild(m_messageWindow.get(), Z_ORDER_MESSAGE_WINDOW);
  if (m_configWindow) addChild(m_configWindow.get(), Z_ORDER_WINDOW);
  if (m_inputTextWindow) addChild(m_inputTextWindow.get(), Z_ORDER_WINDOW);
  if (m_successionWindow) addChild(m_successionWindow.get(), Z_ORDER_WINDOW);
  setupList();
  TutorialManager::getInstance()->open(HELP_ID, this, Z_ORDER_TUTORIAL_MASK);
  SoundManager::getInstance()->playBgm("tarvo_menu", 1.0f);
  return true;
}

void EtcMenuScene::doReplaceScene() {
  if (m_listView) m_listView->disabledListButton();
}

void EtcMenuScene::setupList() {
  if (!m_listView) return;
  m_listView->removeAllContent();
  m_listView->setCellSize(550, 100);
  for (int row = 0; row < ROW_COUNT; ++row) {
    auto* item = GameCSLoader::createNode<ListItemButtonNode*>(ROW_CSB_FILE_PATHS[row]);
    // A missing layout skips one row and leaves the numbers of the others unchanged, so their taps
    // still reach the right case.
    if (!item) continue;
    item->setClickCallback([this, row](BaseButtonNode*) { onClickRow(row); });
    m_listView->setContent(row, 0, item);
  }
}

// Shared by the rows that change the scene. The list buttons are disabled first, so that a further
// tap cannot start a second change.
void EtcMenuScene::leaveTo(SceneId id, const SceneArgs& args) {
  doReplaceScene();
  openScene(id, args);
}

void EtcMenuScene::onClickRow(int row) {
  switch (row) {
    case ROW_ALL_CARD:
      leaveTo(SceneId::AllCard, SceneArgs{-1, {}});
      break;
    case ROW_CONFIG:
      // Remembered before the window can change the setting: callApiSetPushState compares with it
      // and falls back to it when the server refuses.
      m_pushStateOnOpen = config()->isReceivePush();
      if (m_configWindow) m_configWindow->open();
      break;
    case ROW_PLAYER_NAME_SETTING:
      if (!m_inputTextWindow) break;
      // Filled in at the tap, not when changeNickname reopens the window after a failure, so this
      // scene does not overwrite the rejected name.
      m_inputTextWindow->setText(user()->getUserName());
      m_inputTextWindow->open();
      break;
    case ROW_OFFICIAL_PAGE:
      openSiteUrl("");
      break;
    case ROW_RULE:
      leaveTo(SceneId::Rule);
      break;
    case ROW_CONTACT:
      openSiteUrl(CONTACT_PAGE);
      break;
    case ROW_HELP:
      leaveTo(SceneId::Help);
      break;
    case ROW_DATA_SUCCESSION:
      requestSuccessionInfo();
      break;
    case ROW_LICENSE:
      openLicenseWindow();
      break;
    case ROW_SOFTWARE_LICENSE:
      openSoftwareLicenseWindow();
      break;
    case ROW_USER_POLICY:
      openUserPolicyWindow();
      break;
    case ROW_SALEMENTION:
      openSalementionWindow();
      break;
    case ROW_RETURN_TITLE:
      leaveTo(SceneId::Title);
      break;
    default:
      break;
  }
}

void EtcMenuScene::openSiteUrl(const std::string& page) {
  const std::string base = engine::Settings::getInstance()->getString(OFFICIAL_SITE_URL_SETTING);
  if (base.empty()) {
    engine::log("EtcMenuScene: no official site URL set");
    return;
  }
  // The two parts are joined as they are, so the setting has to end in a slash for CONTACT_PAGE,
  // which does not begin with one.
  engine::Application::openURL(base + page);
}

// Settles the window first, by saving on OK and by reset otherwise, because the steps after it
// read the settings. Music and push state are then brought in line after a cancel too.
void EtcMenuScene::onConfigClosed(bool ok) {
  if (m_configWindow) {
    if (ok) {
      m_configWindow->saveConfigFile();
    } else {
      m_configWindow->reset();
    }
  }
  if (config()->isPlayBgm()) {
    SoundManager::getInstance()->playBgm("tarvo_menu", 1.0f);
  } else {
    SoundManager::getInstance()->stopBgm();
  }
  callApiSetPushState();
}

void EtcMenuScene::callApiSetPushState() {
  const std::string token = PushNotificationManager::getInstance()->getStoredDeviceToken();
  const bool push = config()->isReceivePush();
  // Nothing is sent when both the token and the switch are unchanged. With the same token, on to
  // off sends state 0; with a new token a request goes out even if the switch was not touched.
  if (token == user()->getDeviceToken() && push == m_pushStateOnOpen) return;
  NetworkIndicator::getInstance()->setVisible(true, this);
  UserSetPushStateRequestData request;
  request.device_token = token;
  request.state = push ? 1 : 0;
  UserApi::getInstance()->requestSetPushState(
      request, m_life.wrap([this, token](const UserSetPushStateResponseData& answer) {
        NetworkIndicator::getInstance()->setVisible(false, this);
        if (answer.code == NetworkClient::CODE_SUCCESS) {
          // Stored only once the server has accepted it. After a failure a new token still differs
          // from the stored one, so the next closing of the settings window sends it again.
          user()->setDeviceToken(token);
          return;
        }
        // The server keeps the old state: so do the settings, the saved file and the window's switch.
        config()->enableReceivePush(m_pushStateOnOpen);
        if (m_configWindow) {
          m_configWindow->syncSwitches();
          m_configWindow->saveConfigFile();
        }
        showMessage(answer.message, nullptr);
      }));
}

void EtcMenuScene::changeNickname() {
  NetworkIndicator::getInstance()->setVisible(true, this);
  UserSetNicknameRequestData request;
  request.nickname = m_inputTextWindow ? m_inputTextWindow->getText() : std::string();
  UserApi::getInstance()->requestSetNickname(request, m_life.wrap([this](const UserSetNicknameResponseData& answer) {
    NetworkIndicator::getInstance()->setVisible(false, this);
    if (answer.code == NetworkClient::CODE_SUCCESS) {
      // The name kept is the one in the answer, not the text typed, so the server has the last
      // word on it. The header is refreshed after the name is set.
      user()->setUserName(answer.nickname);
      if (getHeader()) getHeader()->updateValue();
      return;
    }
    showMessage(answer.message, [this] {
      if (m_inputTextWindow) m_inputTextWindow->open();
    });
  }));
}

void EtcMenuScene::requestSuccessionInfo() {
  NetworkIndicator::getInstance()->setVisible(true, this);
  SuccessionGetRequestData request;
  // 0 fetches the code without renewing it; renewSuccessionInfo sends the same request with 1.
  request.renew = 0;
  SuccessionApi::getInstance()->requestGet(request, m_life.wrap([this](const SuccessionGetResponseData& answer) {
    NetworkIndicator::getInstance()->setVisible(false, this);
    if (answer.code != NetworkClient::CODE_SUCCESS) {
      showMessage(answer.message, nullptr);
      return;
    }
    openSuccessionWindow(answer.succession_id, answer.validity_period);
  }));
}

void EtcMenuScene::renewSuccessionInfo() {
  NetworkIndicator::getInstance()->setVisible(true, this);
  SuccessionGetRequestData request;
  request.renew = 1;
  SuccessionApi::getInstance()->requestGet(request, m_life.wrap([this](const SuccessionGetResponseData& answer) {
    NetworkIndicator::getInstance()->setVisible(false, this);
    if (answer.code != NetworkClient::CODE_SUCCESS) {
      showMessage(answer.message, nullptr);
      return;
    }
    // Copied because the message is closed later, when the answer passed by reference may no
    // longer exist.
    const std::string id = answer.succession_id;
    const std::string limit = answer.validity_period;
    showMessage(SystemText::get("ST_MSG_RESULT_DATA_SUCCESSION"), [this, id, limit] { openSuccessionWindow(id, limit); });
  }));
}

// Shared by the first fetch and the renewal. Both values are set on each opening, so the window,
// made once in init, does not show an earlier code.
void EtcMenuScene::openSuccessionWindow(const std::string& successionId, const std::string& limitDate) {
  NetworkIndicator::getInstance()->setVisible(false, this);
  if (!m_successionWindow) return;
  m_successionWindow->setLimitDate(limitDate);
  m_successionWindow->setSuccessionId(successionId);
  m_successionWindow->open();
}

// T follows from the member passed by reference, and the window made here is stored in that
// member. Later calls skip the block and only open the window, so the text file is read again only
// while no window exists.
template <class T>
void EtcMenuScene::openDocumentWindow(RetainedRef<T>& window, const char* csbFilePath, const char* fileName) {
  if (!window) {
    // Downloaded from the data server at start-up, found through the search paths.
    const std::string path = std::string(DOCUMENT_DIRECTORY) + "/" + fileName;
    auto* files = engine::FileUtils::getInstance();
    const std::string text = files->isFileExist(path) ? files->getStringFromFile(path) : std::string();
    // Missing and empty files end up the same way. Nothing has been stored in window yet, so the
    // next tap looks for the file again.
    if (text.empty()) {
      engine::log("EtcMenuScene: no document %s", path.c_str());
      showMessage(SystemText::get("ST_MSG_DOCUMENT_NOT_FOUND"), nullptr);
      return;
    }
    window.reset(GameCSLoader::createNode<T*>(csbFilePath));
    if (!window) return;
    window->setText(text);
    addChild(window.get(), Z_ORDER_WINDOW);
  }
  window->open();
}

void EtcMenuScene::openLicenseWindow() {
  openDocumentWindow(m_licenseWindow, LicenseWindowLayer::CSB_FILE_PATH, "copyright.txt");
}

void EtcMenuScene::openSoftwareLicenseWindow() {
  openDocumentWindow(m_softwareLicenseWindow, SoftwareLicenseWindowLayer::CSB_FILE_PATH, "license.txt");
}

void EtcMenuScene::openUserPolicyWindow() {
  openDocumentWindow(m_userPolicyWindow, UserPolicyWindowLayer::CSB_FILE_PATH, "user_policy.txt");
}

void EtcMenuScene::openSalementionWindow() {
  openDocumentWindow(m_salementionWindow, SalementionWindowLayer::CSB_FILE_PATH, "salemention.txt");
}

void EtcMenuScene::gotoDebugMenu() { leaveTo(SceneId::Debug); }

// Puts up a text and keeps onClosed for the moment the window is closed. A null onClosed means
// nothing follows, as after a failed succession request. If the message window could not be made,
// neither the text nor onClosed is used.
void EtcMenuScene::showMessage(const std::string& text, std::function<void()> onClosed) {
  if (!m_messageWindow) return;
  m_messageWindow->setText(text);
  // std::function has to be copyable, and its copies would each hold their own action; behind the
  // shared pointer they all refer to one.
  auto once = std::make_shared<std::function<void()>>(std::move(onClosed));
  m_messageWindow->setClosedCallback([this, once](BaseWindowNode*) {
    m_messageWindow->setClosedCallback(nullptr);
    auto action = std::move(*once);
    *once = nullptr;
    if (action) action();
  });
  m_messageWindow->open();
}
