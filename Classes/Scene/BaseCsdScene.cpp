/*
 * Adds a header and a navigation footer to a scene and switches the footer's button touch off
 * before a scene change. Either layer may be null, because init succeeds without it.
 */
#include "Scene/BaseCsdScene.h"

#include "Core/GameCSLoader.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Layer/FooterLayer.h"
#include "Widget/Layer/HeaderLayer.h"

bool BaseCsdScene::init() {
  // The base init must run first: it creates the root layer that the addChild calls below put both
  // layers into.
  if (!BaseScene::init()) return false;
  m_header = GameCSLoader::createNode<HeaderLayer*>(HeaderLayer::CSB_FILE_PATH);
  if (m_header) addChild(m_header, Z_ORDER_HEADER);
  m_footer = GameCSLoader::createNode<FooterLayer*>(FooterLayer::CSB_FILE_PATH);
  if (m_footer) {
    addChild(m_footer, Z_ORDER_FOOTER);
    m_footer->setTouchCallback([this] { doReplaceScene(); });
  }
  return true;
}

void BaseCsdScene::replaceScene(BaseScene* next) {
  if (m_footer) m_footer->setEnabledTouchButton(false);
  BaseScene::replaceScene(next);
}

bool BaseCsdScene::openScene(SceneId id, const SceneArgs& args) {
  if (m_footer) m_footer->setEnabledTouchButton(false);
  return SceneRouter::open(id, args);
}

void BaseCsdScene::setNumberMain(int n) {
  if (!m_footer) return;
  if (BaseButtonNode* main = m_footer->getButtonNode("MainButton")) main->setNumber(n);
}
