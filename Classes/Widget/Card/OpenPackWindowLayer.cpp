/*
 * Shows one drawn card with its texts and an exchangeable rarity effect. The effect node is both a
 * child of "Window" and held in m_rarityNode, and the add and remove methods keep the two in step.
 */
#include "Widget/Card/OpenPackWindowLayer.h"

#include "GameData/CardData.h"
#include "Widget/Card/CardImageViewNode.h"
#include "Widget/Text/LabelUtil.h"

const char* const OpenPackWindowLayer::CHARA_CSB_FILE_PATH = "layer/window/LayerWindowOpenPackChara.csb";
const char* const OpenPackWindowLayer::VARKE_CSB_FILE_PATH = "layer/window/LayerWindowOpenPackVarke.csb";

void OpenPackWindowLayer::onLoaded() {
  bindWindowButton("InfoButton", &m_infoCallback, false, false);
  bindWindowButton("NextButton", &m_nextCallback, true, false);
  BaseWindowNode::onLoaded();
}

void OpenPackWindowLayer::setCardImage(const CardData& card) {
  // The second argument is the async flag that UserBaseInfoNode::setFavoriteCard also passes on;
  // here it is off.
  if (auto* image = dynamic_cast<CardImageViewNode*>(getWindowPart("CardImageView"))) image->setCardData(card, false);
}

void OpenPackWindowLayer::setCharaName(const std::string& text) { setLabelString(getWindowPart("CharaName"), text); }

void OpenPackWindowLayer::setSubTitle(const std::string& text) { setLabelString(getWindowPart("SubTitle"), text); }

void OpenPackWindowLayer::setCardName(const std::string& text) { setLabelString(getWindowPart("CardName"), text); }

void OpenPackWindowLayer::addRarityNode(engine::Node* node) {
  // Runs before the null check, so adding null just clears the old effect.
  removeRarityNode();
  engine::Node* window = getChildByName("Window");
  if (!window || !node) return;
  m_rarityNode.reset(node);
  window->addChild(node);
}

void OpenPackWindowLayer::removeRarityNode() {
  engine::Node* window = getChildByName("Window");
  if (!m_rarityNode || !window) return;
  // Detached while m_rarityNode still refers to it; the reference is dropped only afterwards.
  m_rarityNode->removeFromParentAndCleanup(true);
  m_rarityNode.reset();
}
