/*
 * Shows the home menu and, once the entry transition is over, runs a chain of requests. A waiting
 * URL is sent first, then the push token, then the notice status is asked for; each answer starts
 * the next step. Notices are shown one window after another and confirmed together when the last
 * one closes. m_notices, m_noticeWindows and m_nextNoticeIndex belong together: the same index
 * means the same notice. The tutorial mask comes after the home tutorial when there are no
 * notices, or after the confirmation at the present box step.
 */
#include "Scene/Home/MainScene.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "Base/Log.h"
#include "Core/GameCSLoader.h"
#include "Core/PushNotificationManager.h"
#include "Core/SoundManager.h"
#include "Core/UrlScheme.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/Download/ResourceManager.h"
#include "GameData/GameDataManager.h"
#include "GameData/Network/NoticeApi.h"
#include "GameData/Network/UrlApi.h"
#include "GameData/Network/UserApi.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Layer/BgMainLayer.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/Window/NetworkIndicator.h"
#include "Widget/Window/NoticeWindowLayer.h"
#include "Widget/Tutorial/TutorialManager.h"

const char* const MainScene::CONTENTS_CSB_FILE_PATH = "layer/contents/LayerContentsMain.csb";
const char* const MainScene::NOTICE_WINDOW_CSB_FILE_PATH = "layer/window/LayerWindowNotice.csb";
const char* const MainScene::CONTENTS_BUTTON_NAMES[5] = {"InformationButton", "PresentBoxButton", "FriendButton",
                                                         "MissionButton", "DuelButton"};

namespace {

// Tutorial step and the mask that points at its button.
struct TutorialMask {
  int step;
  const char* path;
};
// A step that is not in this table shows no mask. Steps 1000 and 2000 both concern the duel button
// but have layouts of their own.
const TutorialMask kTutorialMasks[] = {
    {1000, "layer/tutorial/LayerStep1000_DuelButton.csb"},       {2000, "layer/tutorial/LayerStep2000_DuelButton.csb"},
    {3000, "layer/tutorial/LayerStep3000_PresentBoxButton.csb"}, {4000, "layer/tutorial/LayerStep4000_PackButton.csb"},
    {5000, "layer/tutorial/LayerStep5000_CardButton.csb"},
};

// The step at which callApiNoticeConfirm brings up the mask; it must match the present box entry
// of kTutorialMasks.
const int kPresentBoxTutorialStep = 3000;

BaseButtonNode* buttonOf(engine::Node* layer, const char* name) {
  return layer ? dynamic_cast<BaseButtonNode*>(layer->getChildByName(name)) : nullptr;
}

}  // namespace

MainScene::~MainScene() {
  // Gives back the reference that createNoticeWindow took for each window.
  for (NoticeWindowLayer* window : m_noticeWindows) window->release();
}

bool MainScene::init() {
  if (!BaseCsdScene::init()) return false;
  UserData* user = GameDataManager::getInstance()->getUserData();
  m_backgroundLayer.reset(GameCSLoader::createNode<BgMainLayer*>(BgMainLayer::CSB_FILE_PATH));
  if (m_backgroundLayer) {
    // Without a favorite card, or when no card number is found for it, the background keeps the
    // picture of its layout.
    if (user->getFavoriteCardId() > 0) {
      const std::string cardNo =
          ClientDatabaseManager::getInstance()->getCardNo(user->getFavoriteCardId(), user->getFavoriteSubspeciesNo());
      if (!cardNo.empty()) m_backgroundLayer->setFavoriteCardImage(cardNo);
    }
  }
  m_contentsLayer.reset(GameCSLoader::createNode(CONTENTS_CSB_FILE_PATH));
  if (m_contentsLayer) {
    for (const char* name : CONTENTS_BUTTON_NAMES) {
      if (BaseButtonNode* button = buttonOf(m_contentsLayer.get(), name)) {
        // Keeping the bare pointer is enough, because the names are string literals that live as
        // long as the program.
        button->setClickCallback([this, name](BaseButtonNode*) { onClickContentsButton(name); });
      }
    }
  }
  // The numbers start at 0 until the notice status brings the real ones. The contents layer must
  // exist by now, as the buttons are looked up in it.
  setNumberPresent(0);
  setNumberFriend(0);
  m_messageWindow.reset(GameCSLoader::createNode<MessageWindowLayer*>(MessageWindowLayer::CSB_FILE_PATH));
  if (m_backgroundLayer) addChild(m_backgroundLayer.get(), Z_ORDER_BACKGROUND);
  if (m_contentsLayer) addChild(m_contentsLayer.get(), Z_ORDER_CONTENTS);
  if (m_messageWindow) addChild(m_messageWindow.get(), Z_ORDER_MESSAGE_WINDOW);
  // Stays visible through the request chain; each step that ends the chain or shows a message
  // hides it.
  NetworkIndicator::getInstance()->setVisible(true, this);
  SoundManager::getInstance()->playBgm("tarvo_menu", 1.0f);
  return true;
}

void MainScene::onEnterTransitionDidFinish() {
  BaseCsdScene::onEnterTransitionDidFinish();
  // The chain waits for the end of the transition, so its messages and windows open in a scene
  // that is fully shown.
  callApiUrlScheme();
}

void MainScene::doReplaceScene() { disabledButton(); }

void MainScene::disabledButton() {
  for (const char* name : CONTENTS_BUTTON_NAMES) {
    if (BaseButtonNode* button = buttonOf(m_contentsLayer.get(), name)) button->setEnabledTouch(false);
  }
}

void MainScene::setNumberPresent(int n) {
  if (BaseButtonNode* button = buttonOf(m_contentsLayer.get(), "PresentBoxButton")) button->setNumber(n);
}

void MainScene::setNumberFriend(int n) {
  if (BaseButtonNode* button = buttonOf(m_contentsLayer.get(), "FriendButton")) button->setNumber(n);
}

void MainScene::onClickContentsButton(const char* name) {
  static const std::pair<const char*, SceneId> kTargets[] = {{"InformationButton", SceneId::Information},
                                                             {"PresentBoxButton", SceneId::PresentBox},
                                                             {"FriendButton", SceneId::Friend},
                                                             {"MissionButton", SceneId::Mission},
                                                             {"DuelButton", SceneId::DuelModeSelect}};
  // Made a string so that the search compares the text and not the pointers.
  const std::string button = name;
  const auto target = std::find_if(std::begin(kTargets), std::end(kTargets),
                                   [&button](const auto& entry) { return button == entry.first; });
  // An unknown name leaves before the buttons are turned off, so the menu stays usable.
  if (target == std::end(kTargets)) return;
  // All menu buttons go off, not just the tapped one, so only one scene is opened.
  disabledButton();
  openScene(target->second);
}

void MainScene::showMessage(const std::string& text) {
  if (!m_messageWindow) return;
  m_messageWindow->setText(text);
  m_messageWindow->open();
}

void MainScene::callApiUrlScheme() {
  UrlScheme* scheme = UrlScheme::getInstance();
  // Without a waiting URL the chain starts at the push state.
  if (!scheme->IsUrlSchemeStart()) {
    callApiSetPushState();
    return;
  }
  const std::string url = scheme->GetURL();
  const size_t prefix = std::string(UrlScheme::SCHEME).size();
  UrlReceiveRequestData request;
  // The id is what follows the scheme. With a scheme of 8 characters, a URL of 12 gives its last
  // 4, and one of 8 or fewer gives an empty id, which also keeps substr within range.
  request.id = url.size() > prefix ? url.substr(prefix) : std::string();
  UrlApi::getInstance()->requestReceive(request, m_life.wrap([this](const UrlReceiveResponseData& answer) {
    const int code = static_cast<int>(answer.code);
    if (code == NetworkClient::CODE_SUCCESS) {
      // Cleared once the server has accepted it, so that a later visit to this scene does not send
      // it again.
      UrlScheme::getInstance()->URLClear();
      callApiSetPushState();
      return;
    }
    // Every refusal that reaches here (the three bonus codes and any other code with a text of its
    // own) shows its message; OK drops the URL and goes on with the chain.
    NetworkIndicator::getInstance()->setVisible(false, this);
    // Without a window there is no OK to wait for, so the URL is dropped and the chain goes on at
    // once.
    if (!m_messageWindow) {
      UrlScheme::getInstance()->URLClear();
      callApiSetPushState();
      return;
    }
    m_messageWindow->setText(answer.message);
    m_messageWindow->setOkButtonCallback([this](BaseButtonNode*) {
      // It was hidden for the message and returns because the rest of the chain still has to run.
      NetworkIndicator::getInstance()->setVisible(true, this);
      UrlScheme::getInstance()->URLClear();
      // The window is shared: OK only closes it again from here on.
      m_messageWindow->setOkButtonCallback([this](BaseButtonNode*) { m_messageWindow->close(false); });
      m_messageWindow->close(false);
      callApiSetPushState();
    });
    m_messageWindow->open();
  }));
}

void MainScene::callApiSetPushState() {
  UserData* user = GameDataManager::getInstance()->getUserData();
  const std::string token = PushNotificationManager::getInstance()->getStoredDeviceToken();
  // The server is told only when the token differs from the one held in the user data. Two empty
  // tokens are equal too and send nothing.
  if (token == user->getDeviceToken()) {
    callApiNoticeStatus();
    return;
  }
  UserSetPushStateRequestData request;
  request.device_token = token;
  // The player's push setting travels with the token as 1 or 0.
  request.state = GameDataManager::getInstance()->getConfigData()->isReceivePush() ? 1 : 0;
  UserApi::getInstance()->requestSetPushState(request,
                                              m_life.wrap([this, token](const UserSetPushStateResponseData& answer) {
                                                if (answer.code == NetworkClient::CODE_SUCCESS) {
                                                  // Kept only after success; otherwise the tokens
                                                  // still differ and the next run of this step sends
                                                  // it again.
                                                  GameDataManager::getInstance()->getUserData()->setDeviceToken(token);
                                                }
                                                // Runs after success and failure alike, since a push
                                                // token that was not accepted should not hold back
                                                // the notices.
                                                callApiNoticeStatus();
                                              }));
}

void MainScene::callApiNoticeStatus() {
  NoticeStatusRequestData request;
  NoticeApi::getInstance()->requestStatus(request, m_life.wrap([this](const NoticeStatusResponseData& answer) {
    // A failure ends the chain here: no notice is shown and no tutorial opens from it.
    if (answer.code != NetworkClient::CODE_SUCCESS) {
      NetworkIndicator::getInstance()->setVisible(false, this);
      showMessage(answer.message);
      return;
    }
    setNumberPresent(answer.message_check_count);
    setNumberFriend(answer.friend_check_count);
    UserData* user = GameDataManager::getInstance()->getUserData();
    user->setFriendCheckNum(answer.friend_check_count);
    user->setMessageCheckNum(answer.message_check_count);
    // Read only after both counts are stored, so the total is taken from up-to-date user data.
    setNumberMain(user->getNoticeNum());
    // Reset together with the new notices, so showing begins with the first of them.
    m_nextNoticeIndex = 0;
    m_notices = answer.notices;
    downloadResource();
  }));
}

void MainScene::downloadResource() {
  if (m_notices.empty()) {
    NetworkIndicator::getInstance()->setVisible(false, this);
    // With nothing to confirm, the mask is tied to the end of this tutorial. When there are
    // notices it comes from callApiNoticeConfirm instead.
    TutorialManager::getInstance()->open(TutorialManager::TUTORIAL_ID_HOME, this,
                                         m_life.wrap([this](bool) { dispTutorialMask(); }), Z_ORDER_TUTORIAL_MASK);
    return;
  }
  ResourceManager* resources = ResourceManager::getInstance();
  // Every body is registered first, so one run fetches what all the notices need.
  for (const NoticeMessageData& notice : m_notices) resources->registerTargetTextResource(notice.body);
  // The notices show whatever the run's result: a missing picture is only missing.
  resources->setDownloadEndCallback(
      m_life.wrap([this](ResourceManager*, const ResourceManager::DownloadResult&) { onNoticesReady(); }));
  resources->startDownload(this, false);
}

void MainScene::onNoticesReady() {
  NetworkIndicator::getInstance()->setVisible(false, this);
  // All windows must exist before the first opens, because openNoticeWindow only picks from
  // m_noticeWindows.
  createNoticeWindow();
  openNoticeWindow();
  TutorialManager::getInstance()->open(TutorialManager::TUTORIAL_ID_HOME, this, Z_ORDER_TUTORIAL_MASK);
}

void MainScene::createNoticeWindow() {
  // Makes one closed window per notice in the order of m_notices, so index i means the same notice
  // in both vectors.
  for (size_t i = 0; i < m_notices.size(); ++i) {
    auto* window = GameCSLoader::createNode<NoticeWindowLayer*>(NOTICE_WINDOW_CSB_FILE_PATH);
    if (!window) {
      engine::log("MainScene: no notice window %s", NOTICE_WINDOW_CSB_FILE_PATH);
      // Leaves fewer windows than notices; openNoticeWindow checks both sizes for this reason.
      break;
    }
    // The vector holds plain pointers, so this extra reference keeps each window alive until the
    // destructor releases it.
    window->retain();
    window->setClosedCallback([this](BaseWindowNode*) {
      // Closing a window opens the next one; when none is left, the whole set is confirmed.
      if (!openNoticeWindow()) callApiNoticeConfirm();
    });
    addChild(window, Z_ORDER_WINDOW);
    m_noticeWindows.push_back(window);
  }
}

// Opens the next notice and returns false when there is none. With two notices the index goes from
// 0 to 1 and, after the first close, to 2; after the second close 2 >= 2 returns false and the
// confirmation is sent.
bool MainScene::openNoticeWindow() {
  if (m_nextNoticeIndex >= m_noticeWindows.size() || m_nextNoticeIndex >= m_notices.size()) return false;
  NoticeWindowLayer* window = m_noticeWindows[m_nextNoticeIndex];
  window->setText(m_notices[m_nextNoticeIndex].body);
  window->open();
  // Moved on now and not at the close, so the closed callback already finds the index of the
  // following notice.
  ++m_nextNoticeIndex;
  return true;
}

void MainScene::callApiNoticeConfirm() {
  NetworkIndicator::getInstance()->setVisible(true, this);
  NoticeConfirmRequestData request;
  // One request carries the numbers of all notices received, in their order.
  for (const NoticeMessageData& notice : m_notices) request.notices.push_back(notice.seq_no);
  NoticeApi::getInstance()->requestConfirm(request, m_life.wrap([this](const NoticeConfirmResponseData& answer) {
    NetworkIndicator::getInstance()->setVisible(false, this);
    if (answer.code != NetworkClient::CODE_SUCCESS) {
      showMessage(answer.message);
      return;
    }
    // Only the present count is refreshed here; the friend count stays as the notice status set
    // it.
    setNumberPresent(answer.message_check_count);
    UserData* user = GameDataManager::getInstance()->getUserData();
    user->setMessageCheckNum(answer.message_check_count);
    setNumberMain(user->getNoticeNum());
    // Other steps get no mask from here, even if kTutorialMasks has one for them.
    if (user->getTutorialStep() == kPresentBoxTutorialStep) dispTutorialMask();
  }));
}

void MainScene::dispTutorialMask() {
  // The old mask goes first, so at most one is shown however often this is called. If the step has
  // no mask, the old one is still removed.
  if (m_tutorialMask) {
    removeChild(m_tutorialMask, true);
    m_tutorialMask = nullptr;
  }
  // Read at each call, because the step may have moved on since the last mask.
  const int step = GameDataManager::getInstance()->getUserData()->getTutorialStep();
  for (const TutorialMask& mask : kTutorialMasks) {
    if (mask.step != step) continue;
    m_tutorialMask = GameCSLoader::createNode(mask.path);
    // If the layout does not load, the pointer stays null and the next call has nothing to remove.
    if (m_tutorialMask) addChild(m_tutorialMask, Z_ORDER_TUTORIAL_MASK);
    return;
  }
}
