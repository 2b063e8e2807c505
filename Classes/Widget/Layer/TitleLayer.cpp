/*
 * Starts the title screen's animations once its layout is loaded and fills in the version and user
 * id texts. When "TitleStart" reaches its last frame, the callback sets the flag that
 * isEndAnimation() reports. The texts and the nodes to hide are looked up by name, and one that is
 * missing is skipped.
 */
#include "Widget/Layer/TitleLayer.h"

#include "Core/NativeBridge.h"
#include "Core/SystemText.h"
#include "GameData/GameDataManager.h"
#include "UI/Text.h"

const char* const TitleLayer::CSB_FILE_PATH = "layer/contents/LayerContentsTitle.csb";
const char* const TitleLayer::FINGER_CSB_FILE_PATH = "node/Anime/NodeAnimeFinger.csb";

void TitleLayer::onLoaded() {
  BaseWidgetNode::onLoaded();
  addActionTimeLine(CSB_FILE_PATH, true);
  addActionTimeLine(FINGER_CSB_FILE_PATH, true);
  playAnimation("TitleStart", false);
  playAnimation("loop", true);
  setAnimationLastFrameCallback("TitleStart", [this] { m_endAnimation = true; });
  setUserId(GameDataManager::getInstance()->getUserData()->getUserId());
  if (auto* version = dynamic_cast<engine::ui::Text*>(getChildByName("VersionText"))) {
    version->setString(SystemText::getWithFormat("ST_MSG_INFO_VERSION", NativeBridge::getAppVersion().c_str()));
  }
}

void TitleLayer::setUserId(const std::string& id) {
  auto* text = dynamic_cast<engine::ui::Text*>(getChildByName("UserIdText"));
  if (!text) return;
  // An empty id blanks the text, so the label's wording never stands there without an id.
  text->setString(id.empty() ? std::string() : SystemText::getWithFormat("ST_MSG_INFO_USER_ID", id.c_str()));
}

void TitleLayer::hideNode() {
  for (const char* name : {"StartText", "AnimeFinger", "DataButton", "CashButton"}) {
    if (engine::Node* node = getChildByName(name)) node->setVisible(false);
  }
}
