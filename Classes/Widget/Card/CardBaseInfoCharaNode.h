#pragma once

#include <map>

#include "Widget/Card/CardBaseInfoNode.h"

class BaseSerialNode;
class CharacterCardData;
class LinkIconNode;

// The detail panel of a character card, with the attack-area and status icons the duel adds.
class CardBaseInfoCharaNode : public CardBaseInfoNode {
 public:
  CREATE_FUNC(CardBaseInfoCharaNode);

  void onLoaded() override;
  // Nothing for a null card.
  bool build(const CharacterCardData* card);

  void setSubTitle(const std::string& text);
  void setCharaName(const std::string& text);
  // Below 1: the card has no skill to level.
  void setSkillLevel(int level);
  void setCurrentHp(int hp);
  void setMaxHp(int hp);
  void setAttack(int attack);
  // Red above the shown number, cyan below it, white when equal.
  void setCurrentAttack(int attack);
  void setLevel(int level);
  void setMaxLevel(int level);
  void setRange(AttackRange range);
  void setLink(unsigned colours, unsigned links);

  // One icon per area or type, each further one 48 points to the left.
  void addAttackAreaIcon(AttackArea area);
  void addStatusIcon(StatusIconType type);
  engine::Sprite* getAttackAreaIcon(AttackArea area) const;
  engine::Sprite* getStatusIcon(StatusIconType type) const;

 protected:
  CardBaseInfoCharaNode() = default;

 private:
  void replaceCurrentValue(engine::Node* label, int value);

  RetainedRef<engine::Node> m_subTitle;
  RetainedRef<engine::Node> m_charaName;
  RetainedRef<engine::Node> m_currentHp;
  RetainedRef<engine::Node> m_hp;
  RetainedRef<engine::Node> m_attack;
  RetainedRef<engine::Node> m_level;
  RetainedRef<engine::Node> m_maxLevel;
  RetainedRef<engine::Node> m_skillLevel;
  RetainedRef<BaseSerialNode> m_rangeSerial;
  RetainedRef<LinkIconNode> m_linkIcon;
  std::map<AttackArea, RetainedRef<engine::Sprite>> m_attackAreaIcons;  // also children of the panel
  std::map<StatusIconType, RetainedRef<engine::Sprite>> m_statusIcons;
};
