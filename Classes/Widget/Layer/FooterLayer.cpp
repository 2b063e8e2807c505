/*
 * Wires each footer button to a scene on load and shows the notice count on the main button. A
 * click runs the owner's callback, blocks the footer's buttons and then opens the scene. Buttons
 * are looked up by name inside "FooterSprite" each time, and missing ones are skipped.
 */
#include "Widget/Layer/FooterLayer.h"

#include "Core/SceneRouter.h"
#include "GameData/GameDataManager.h"
#include "Widget/Kit/BaseButtonNode.h"

const char* const FooterLayer::CSB_FILE_PATH = "layer/footer/LayerFooter.csb";
const char* const FooterLayer::NO_BUTTON_CSB_FILE_PATH = "layer/footer/LayerFooterNoButton.csb";
const char* const FooterLayer::BUTTON_NAMES[5] = {"MainButton", "CardButton", "GachaButton", "ShopButton", "EtcButton"};

void FooterLayer::onLoaded() {
  BaseWidgetNode::onLoaded();
  // Pairs with BUTTON_NAMES by index, so both arrays must keep the same order: index 2 is
  // "GachaButton" and SceneId::Gacha.
  const SceneId targets[5] = {SceneId::Main, SceneId::CardMenu, SceneId::Gacha, SceneId::Shop, SceneId::Other};
  for (int i = 0; i < 5; ++i) {
    BaseButtonNode* button = getButtonNode(BUTTON_NAMES[i]);
    if (!button) continue;
    const SceneId target = targets[i];
    button->setClickCallback([this, target](BaseButtonNode*) { onClickButton(target); });
  }
  if (BaseButtonNode* main = getButtonNode("MainButton")) {
    main->setNumber(GameDataManager::getInstance()->getUserData()->getNoticeNum());
  }
}

void FooterLayer::onClickButton(SceneId target) {
  if (m_touchCallback) m_touchCallback();
  // Stops a second click from opening another scene; nothing in this class turns touch back on.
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
