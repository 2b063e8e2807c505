/*
 * Fills the detail panel of a character card. onLoaded looks up the labels and widgets by layout
 * name, build copies the card's values into them and leaves the shared ones to buildCommon, and
 * the current values and the icons come through separate calls. The setters write straight to the
 * parts and keep no copy of a value, so build belongs after onLoaded.
 */
#include "Widget/Card/CardBaseInfoCharaNode.h"

#include "Core/CustomStringUtil.h"
#include "Core/SystemText.h"
#include "Engine/Sprite.h"
#include "GameData/CharacterCardData.h"
#include "Widget/Kit/BaseSerialNode.h"
#include "Widget/Card/CardUtil.h"
#include "Widget/Text/LabelUtil.h"
#include "Widget/Card/LinkIconNode.h"

void CardBaseInfoCharaNode::onLoaded() {
  CardBaseInfoNode::onLoaded();
  m_subTitle.reset(getChildByName("SubTitle"));
  m_charaName.reset(getChildByName("CharaName"));
  m_currentHp.reset(getChildByName("CurrentHp"));
  m_hp.reset(getChildByName("Hp"));
  m_attack.reset(getChildByName("Attack"));
  m_level.reset(getChildByName("Level"));
  m_maxLevel.reset(getChildByName("MaxLevel"));
  m_skillLevel.reset(getChildByName("SkillLevel"));
  m_rangeSerial.reset(dynamic_cast<BaseSerialNode*>(getChildByName("RangeSerial")));
  m_linkIcon.reset(dynamic_cast<LinkIconNode*>(getChildByName("LinkIconWidget")));
}

// A null card leaves the panel as it was and still returns true, so the result does not tell
// whether anything was shown. Current HP and the icon maps are not touched here; they keep what
// earlier calls gave them.
bool CardBaseInfoCharaNode::build(const CharacterCardData* card) {
  if (!card) return true;
  setSubTitle(card->getSubTitle());
  setCharaName(card->getCharacterName());
  setMaxHp(card->getHp());
  setAttack(card->getAttack());
  setLevel(card->getCurrentLevel());
  setMaxLevel(card->getCurrentMaxLevel());
  setSkillLevel(card->getCurrentSkillLevel());
  setRange(card->getRange());
  setLink(card->getColor(), card->getLink());
  buildCommon(*card);
  return true;
}

void CardBaseInfoCharaNode::setSubTitle(const std::string& text) { setLabelString(m_subTitle.get(), text); }

void CardBaseInfoCharaNode::setCharaName(const std::string& text) { setLabelString(m_charaName.get(), text); }

void CardBaseInfoCharaNode::setSkillLevel(int level) {
  // Level 0 shows the "no skill" text, level 1 shows "1".
  setLabelString(m_skillLevel.get(), level < 1 ? SystemText::get("ST_MSG_HAVE_NOT_SKILL") : std::to_string(level));
}

void CardBaseInfoCharaNode::setCurrentHp(int hp) { setLabelString(m_currentHp.get(), std::to_string(hp)); }

void CardBaseInfoCharaNode::setMaxHp(int hp) { setLabelString(m_hp.get(), std::to_string(hp)); }

void CardBaseInfoCharaNode::setAttack(int attack) { setLabelString(m_attack.get(), std::to_string(attack)); }

void CardBaseInfoCharaNode::setCurrentAttack(int attack) { replaceCurrentValue(m_attack.get(), attack); }

void CardBaseInfoCharaNode::setLevel(int level) { setLabelString(m_level.get(), std::to_string(level)); }

void CardBaseInfoCharaNode::setMaxLevel(int level) { setLabelString(m_maxLevel.get(), std::to_string(level)); }

void CardBaseInfoCharaNode::setRange(AttackRange range) {
  // A layout without the serial node simply shows no range.
  if (m_rangeSerial) m_rangeSerial->setNumber(range);
}

void CardBaseInfoCharaNode::setLink(unsigned colours, unsigned links) {
  if (m_linkIcon) m_linkIcon->setLink(colours, links);
}

// The label itself holds the number to compare with. With 500 shown, 700 turns it red, 300 cyan
// and 500 white; afterwards the new number is on the label, so a further call is measured against
// that one.
void CardBaseInfoCharaNode::replaceCurrentValue(engine::Node* label, int value) {
  if (!label) return;
  // Must be read before setLabelString below overwrites it, or every value would compare as equal.
  const int shown = CustomStringUtil::toInt(getLabelString(label));
  if (value > shown) {
    label->setColor(engine::Color3B(255, 0, 0));
  } else if (value < shown) {
    label->setColor(engine::Color3B(0, 255, 255));
  } else {
    label->setColor(engine::Color3B(255, 255, 255));
  }
  setLabelString(label, std::to_string(value));
}

void CardBaseInfoCharaNode::addAttackAreaIcon(AttackArea area) {
  if (m_attackAreaIcons.count(area)) return;
  // The number of icons already present is the new icon's place in the row: the first area gets 0,
  // the third gets 2. A repeated area has returned above and takes no place.
  engine::Sprite* icon = CardUtil::createAttackAreaIconForCardDetail(area, static_cast<int>(m_attackAreaIcons.size()));
  // Nothing has been entered in the map yet, so a failed icon leaves no gap and the next one gets
  // the same place.
  if (!icon) return;
  addChild(icon);
  m_attackAreaIcons[area].reset(icon);
}

void CardBaseInfoCharaNode::addStatusIcon(StatusIconType type) {
  if (m_statusIcons.count(type)) return;
  // Status icons count their places in their own map, independently of the attack areas.
  engine::Sprite* icon = CardUtil::createStatusIconForCardDetail(type, static_cast<int>(m_statusIcons.size()));
  if (!icon) return;
  addChild(icon);
  m_statusIcons[type].reset(icon);
}

engine::Sprite* CardBaseInfoCharaNode::getAttackAreaIcon(AttackArea area) const {
  // A lookup with find adds no empty entry, which would shift the place of the next icon.
  auto it = m_attackAreaIcons.find(area);
  return it == m_attackAreaIcons.end() ? nullptr : it->second.get();
}

engine::Sprite* CardBaseInfoCharaNode::getStatusIcon(StatusIconType type) const {
  auto it = m_statusIcons.find(type);
  return it == m_statusIcons.end() ? nullptr : it->second.get();
}
