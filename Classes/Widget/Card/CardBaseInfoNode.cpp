/*
 * Holds the parts that character and Varke panels share and fills them from a card's common data.
 * Derived panels call this onLoaded from their own to bind the parts, then buildCommon from their
 * build. The skill icon stands apart: it is no part of the layout but a sprite made on demand and
 * replaced whenever its status is set.
 */
#include "Widget/Card/CardBaseInfoNode.h"

#include "Engine/Sprite.h"
#include "GameData/CardData.h"
#include "Widget/Card/CardImageViewNode.h"
#include "Widget/Card/CardRarityIconNode.h"
#include "Widget/Text/LabelUtil.h"
#include "Widget/Text/TextScrollViewNode.h"
#include "Widget/Text/TextViewUtil.h"
#include "Widget/Card/ZoomCardImageViewNode.h"

const char* const CardBaseInfoNode::SKILL_ICON_OFF_FRAME = "images/parts/icon/icon_wakeup_off.png";
const char* const CardBaseInfoNode::SKILL_ICON_USED_FRAME = "images/parts/icon/icon_waked.png";

void CardBaseInfoNode::onLoaded() {
  BaseWidgetNode::onLoaded();
  m_cost.reset(getChildByName("Cost"));
  m_count.reset(getChildByName("Count"));
  m_flavorText.reset(dynamic_cast<TextScrollViewNode*>(getChildByName("FlavorTextScrollView")));
  if (m_flavorText) m_flavorText->activateEngineScrollEvent();
  m_id.reset(getChildByName("Id"));
  m_rarityIcon.reset(dynamic_cast<CardRarityIconNode*>(getChildByName("RarityIconWidget")));
  m_cardImage.reset(dynamic_cast<CardImageViewNode*>(getChildByName("CardImageView")));
  m_cardZoomImage.reset(dynamic_cast<ZoomCardImageViewNode*>(getChildByName("CardZoomImageView")));
}

void CardBaseInfoNode::setCost(int cost) { setLabelString(m_cost.get(), std::to_string(cost)); }

void CardBaseInfoNode::setCount(int count) { setLabelString(m_count.get(), std::to_string(count)); }

// Card number "123" is shown as "ID:123".
void CardBaseInfoNode::setId(const std::string& cardNo) { setLabelString(m_id.get(), "ID:" + cardNo); }

void CardBaseInfoNode::setRarity(Rarity rarity) {
  // The rarity is not remembered, so one set before the icon is bound is lost.
  if (m_rarityIcon) m_rarityIcon->setRarity(rarity);
}

void CardBaseInfoNode::setFlavorText(const std::string& text) { fillTextViewAnew(m_flavorText.get(), text, false); }

void CardBaseInfoNode::setCard(const CardData& card) {
  if (m_cardImage) m_cardImage->setCardData(card, false);
  if (m_cardZoomImage) m_cardZoomImage->setCardData(card, false);
}

// The text view named for flavour text receives the card's skill text here.
void CardBaseInfoNode::buildCommon(const CardData& card) {
  setId(card.getCardNo());
  setCost(card.getCost());
  setCount(card.getHoldCount());
  setRarity(card.getRarity());
  setFlavorText(card.getSkillText());
  setCard(card);
}

void CardBaseInfoNode::setSkillIcon(int status) {
  // The old icon goes first whatever the new status is, so at most one is on the panel and a
  // status such as 0 just clears it.
  if (m_skillIcon) {
    m_skillIcon->removeFromParent();
    m_skillIcon.reset();
  }
  const char* frame = nullptr;
  if (status == 1 || status == 2) frame = SKILL_ICON_OFF_FRAME;
  if (status == 3) frame = SKILL_ICON_USED_FRAME;
  // Status 2 has picked the waiting frame and 3 the used one; other values leave the pointer null
  // and end here with no icon.
  if (!frame) return;
  engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(frame);
  if (!icon) return;
  // The position is relative to this panel, since the icon becomes its direct child.
  icon->setPosition(engine::Vec2(-224, -786));
  addChild(icon);
  m_skillIcon.reset(icon);
}
