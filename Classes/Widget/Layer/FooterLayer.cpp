#include "Widget/Layer/FooterLayer.h"

#include "Base/Log.h"
#include "Core/SceneRouter.h"
#include "GameData/GameDataManager.h"
#include "Widget/Kit/BaseButtonNode.h"

const char* const FooterLayer::CSB_FILE_PATH = "layer/footer/LayerFooter.csb";
const char* const FooterLayer::NO_BUTTON_CSB_FILE_PATH = "layer/footer/LayerFooterNoButton.csb";
const char* const FooterLayer::BUTTON_NAMES[5] = {"MainButton", "CardButton", "GachaButton", "ShopButton", "EtcButton"};

void FooterLayer::onLoaded() {
  BaseWidgetNode::onLoaded();
  // A target whose scene is not registered says so in the log and stays where it is.
  const SceneId targets[5] = {SceneId::Main, SceneId::CardMenu, SceneId::Gacha, SceneId::Shop, SceneId::Other};
  for (int i = 0; i < 5; ++i) {
    BaseButtonNode* button = getButtonNode(BUTTON_NAMES[i]);
    if (!button) continue;
    const std::string name = BUTTON_NAMES[i];
    const SceneId target = targets[i];
    button->setClickCallback([this, name, target](BaseButtonNode*) { onClickButton(name, target); });
  }
  if (BaseButtonNode* main = getButtonNode("MainButton")) {
    main->setNumber(GameDataManager::getInstance()->getUserData()->getNoticeNum());
  }
}

void FooterLayer::onClickButton(const std::string& name, SceneId target) {
  if (!SceneRouter::isRegistered(target)) {
    engine::log("FooterLayer: the scene of %s is not built yet", name.c_str());
    return;
  }
  if (m_touchCallback) m_touchCallback();
  setEnabledTouchButton(false);
  SceneRouter::open(target);
}

BaseButtonNode* FooterLayer::getButtonNode(const std::string& name) const {
  engine::Node* sprite = getChildByName("FooterSprite");
  return sprite ? dynamic_cast<BaseButtonNode*>(sprite->getChildByName(name)) : nullptr;
}

void FooterLayer::setEnabledTouchButton(bool enabled) {
  for (const char* name : BUTTON_NAMES) {
    if (BaseButtonNode* button = getButtonNode(name)) button->setEnabledTouch(enabled);
  }
}
