#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Duel/Card/HpBar.h"
#include "Duel/Card/InDuelCard.h"
#include "GameData/CharacterCardData.h"

class SkillData;

// A character card in one of the nine slots of a side, with its link, level, range, order,
// attack-area and status icons and its HP bar. Attack-area and status icons take turns.
class InDuelCharacterCard : public InDuelCard {
 public:
  static constexpr int INVALID_ORDER = -1;
  // Length of one phase of the icon rotation, in seconds.
  static constexpr float ROTATION_SPAN = 2.0f;
  // Skills that widen the attack, and the attack-area icon each shows.
  static constexpr int SKILL_ID_ATTACK_COLUMN = 12500;
  static constexpr int SKILL_ID_ATTACK_ROW = 12600;
  static constexpr int SKILL_ID_ATTACK_CROSS = 12700;

  // Child z orders on the card sprite.
  static constexpr int LINK_ICON_Z_ORDER = 0;
  static constexpr int LEVEL_ICON_Z_ORDER = 1;
  static constexpr int RANGE_ICON_Z_ORDER = 2;
  static constexpr int ATTACK_AREA_ICON_Z_ORDER = 3;
  static constexpr int STATUS_ICON_Z_ORDER = 4;
  static constexpr int HP_BAR_Z_ORDER = 5;
  static constexpr int ORDER_ICON_Z_ORDER = 7;

  using AttackAreaIconList = std::vector<std::pair<AttackArea, engine::Node*>>;
  using StatusIconList = std::vector<std::pair<StatusIconType, engine::Node*>>;

  explicit InDuelCharacterCard(FieldInfo& record);
  // With the card's data made already (owned; from the record).
  InDuelCharacterCard(FieldInfo& record, CharacterCardData* cardData);
  ~InDuelCharacterCard() override;

  // The slot's position in the duel field; -1 for a coordinate whose column or row is not 0..2.
  static engine::Vec2 getFixedPosition(DuelSide side, int index);

  void update(float dt) override;
  CardData* getCard() const override { return cardData_.get(); }
  CharacterCardData* getCharacterCardData() const { return cardData_.get(); }
  void enableInput(bool enable) override;
  engine::Sprite* createSkillSprite(ActiveSkillStatus status) const override;

  // Unless forced, only while input is enabled; the icon follows the order.
  void setOrder(int order, bool force);
  void clearOrder() { setOrder(INVALID_ORDER, false); }
  int getOrder() const { return order_; }
  engine::Node* getOrderIcon() const { return orderIcon_; }

  void setCurrentLink(unsigned link);
  unsigned getCurrentLink() const { return currentLink_; }
  unsigned getCurrentColor() const { return currentColor_; }
  void setCurrentRange(AttackRange range);
  AttackRange getCurrentRange() const { return currentRange_; }
  void setCurrentAttack(int attack) { currentAttack_ = attack; }
  int getCurrentAttack() const { return currentAttack_; }
  void setCurrentHp(int hp);
  int getCurrentHp() const;
  int getMaxHp() const;
  HpBar* getHpBar() const { return hpBar_.get(); }

  // A type already listed is not added again.
  void addStatusIcon(StatusIconType type);
  void removeStatusIcon(StatusIconType type);
  const StatusIconList& getStatusIconList() const { return statusIcons_; }
  void addAttackAreaIcon(AttackArea area);
  void removeAttackAreaIcon(AttackArea area);
  const AttackAreaIconList& getAttackAreaIconList() const { return attackAreaIcons_; }

  // Both take ownership of the skill.
  void addSkill(SkillData* skill);
  void removeSkill(SkillData* skill);

  bool isSameCard(const FieldInfo& record) const override;
  void applyState(const FieldInfo& record) override;

  // 0 outside the card, 1 its upper half, 2 its lower half.
  int getTapArea(const engine::Vec2& point) const;

  std::string getSubTitle() const;
  std::string getCharacterName() const;
  int getLevel() const;
  int getSkillLevel() const;
  std::string getSkillText() const;

 private:
  // Puts a new icon (null: none) in place of the old one on the card sprite.
  void replaceIcon(engine::Node*& slot, engine::Node* icon, int zOrder);
  engine::Node* createOrderIconFor(int order) const;
  static AttackArea attackAreaOfSkill(int skillId);

  std::unique_ptr<CharacterCardData> cardData_;
  int order_;
  unsigned currentColor_;
  unsigned currentLink_;
  AttackRange currentRange_;
  int currentAttack_;
  engine::Node* linkIcon_ = nullptr;  // children of the sprite
  engine::Node* rangeIcon_ = nullptr;
  engine::Node* orderIcon_ = nullptr;
  AttackAreaIconList attackAreaIcons_;  // nodes are children of the sprite (null when unavailable)
  StatusIconList statusIcons_;
  float attackAreaTimer_ = 0;
  float statusTimer_ = 0;
  std::unique_ptr<HpBar> hpBar_;
  bool skillsChanged_ = false;  // a skill was added or removed in the duel
};
