/*
 * Registers a new player's nickname between the consent to the terms and the sending of that
 * consent. The agreement opens the nickname window; its OK sends the name, and any other event
 * leads back to the consent window. A successful answer stores the name and goes on to the
 * agreement call, while a failed one passes through the message window to another try or to the
 * title.
 */
#include "Scene/Startup/UserRegisterScene.h"

#include <string>

#include "Core/GameCSLoader.h"
#include "Core/SoundManager.h"
#include "Core/SystemText.h"
#include "GameData/GameDataManager.h"
#include "GameData/Network/UserApi.h"
#include "Widget/Window/CheckUserPolicyWindowLayer.h"
#include "Widget/Window/InputTextWindowLayer.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/Window/NetworkIndicator.h"

namespace {

// The nickname codes the player can answer with another try: unsuitable words, too long, empty.
bool isRetryableNicknameCode(int code) { return code == -207 || code == -202 || code == -201; }

}  // namespace

bool UserRegisterScene::init() {
  if (!UserPolicyCheckScene::init()) return false;
  m_inputTextWindow.reset(GameCSLoader::createNode<InputTextWindowLayer*>(InputTextWindowLayer::CSB_FILE_PATH));
  if (m_inputTextWindow) {
    m_inputTextWindow->setMaxTextLength(NICKNAME_MAX_LENGTH);
    m_inputTextWindow->setExplain(SystemText::get("ST_MSG_NAME_ENTRY"));
    m_inputTextWindow->setEventCallback([this](OkCancelWindowNode*, const OkCancelWindowNode::EventType& type) {
      if (type == OkCancelWindowNode::EVENT_TYPE_OK) {
        registerNickname();
      } else if (m_checkUserPolicyWindow) {
        m_checkUserPolicyWindow->open();
      }
    });
    addChild(m_inputTextWindow.get());
  }
  SoundManager::getInstance()->playBgm("tarvo_title_loop", 1.0f);
  return true;
}

// Replaces the base step, so the agreement is not sent here but from registerNickname, once the
// server has accepted the name.
void UserRegisterScene::onAgreement() {
  if (m_inputTextWindow) m_inputTextWindow->open();
}

void UserRegisterScene::registerNickname() {
  NetworkIndicator::getInstance()->setVisible(true, this);
  UserSetNicknameRequestData request;
  request.nickname = m_inputTextWindow ? m_inputTextWindow->getText() : std::string();
  UserApi::getInstance()->requestSetNickname(request, m_life.wrap([this](const UserSetNicknameResponseData& answer) {
    if (answer.code == NetworkClient::CODE_SUCCESS) {
      // The name kept is the one in the server's answer, not the text the player typed.
      GameDataManager::getInstance()->getUserData()->setUserName(answer.nickname);
      // The indicator stays visible on this path because the agreement call follows at once; only
      // a failure hides it below.
      callApiAgreementPolicy();
      return;
    }
    NetworkIndicator::getInstance()->setVisible(false, this);
    if (!m_messageWindow) {
      gotoTitle();
      return;
    }
    // Code -202 shows the server's message and then reopens the input window; a failure code
    // outside the three retryable ones ends at the title.
    if (isRetryableNicknameCode(static_cast<int>(answer.code))) {
      m_messageWindow->setText(answer.message);
      m_messageWindow->setClosedCallback([this](BaseWindowNode*) {
        m_messageWindow->setClosedCallback(nullptr);
        if (m_inputTextWindow) m_inputTextWindow->open();
      });
    } else {
      m_messageWindow->setText(answer.message + "\n" + SystemText::get("ST_ERROR_RETURN_TO_TITLE"));
      m_messageWindow->setClosedCallback([this](BaseWindowNode*) { gotoTitle(); });
    }
    m_messageWindow->open();
  }));
}
