/*
 * Keeps a character card's sprite, its child icons and its HP bar in step with the duel values
 * held beside them. The constructor builds everything from a record, and applyState later brings
 * the same object to another record, replacing just the icons whose values differ. Setters in
 * between follow one pattern: compare, store, then swap the icon through replaceIcon. Attack-area
 * and status icons are kept in lists instead, and update() decides which entry of each list is
 * visible. Order and skill icons follow the input flag, so enableInput has to run after they are
 * created.
 */
#include "Duel/Card/InDuelCharacterCard.h"

#include <algorithm>

#include "Engine/Sprite.h"
#include "GameData/Record/FieldInfo.h"
#include "GameData/SkillData.h"
#include "Widget/Kit/BaseSerialNode.h"
#include "Widget/Card/CardUtil.h"

namespace {

// Slot coordinates by column (x) and row (y). The away tables run the opposite way in x and
// upwards in y, so the two sides face each other: row 0 is the front row of both, at y 658 and y
// 958.
const float kHomeX[] = {18, 198, 378};
const float kHomeY[] = {658, 418, 178};
const float kAwayX[] = {378, 198, 18};
const float kAwayY[] = {958, 1198, 1438};

// Gives -1 instead of reading past the table when the column or row is outside 0..2.
float pick(const float (&table)[3], int i) { return i >= 0 && i <= 2 ? table[i] : -1.0f; }

template <class List, class Key>
typename List::iterator findIcon(List& list, Key key) {
  return std::find_if(list.begin(), list.end(), [key](const auto& entry) { return entry.first == key; });
}

// Icons of a list are made hidden; the rotation in update() shows them. A type without a picture
// is still listed, so the list says what the card has.
template <class List, class Key>
void addListedIcon(List& list, Key key, engine::Node* icon, engine::Node* parent, int zOrder) {
  if (icon) {
    icon->setVisible(false);
    parent->addChild(icon, zOrder);
  }
  list.emplace_back(key, icon);
}

template <class List, class Key>
void removeListedIcon(List& list, Key key) {
  auto it = findIcon(list, key);
  if (it == list.end()) return;
  // The node leaves the card before its entry goes, because the entry holds the pointer needed to
  // detach it. An entry without a picture is just erased.
  if (it->second) it->second->removeFromParent();
  list.erase(it);
}

}  // namespace

InDuelCharacterCard::InDuelCharacterCard(FieldInfo& record)
    : InDuelCharacterCard(record, CharacterCardData::deserialize(record)) {}

// Takes ownership of cardData. The sprite has to be set first in the body, since every icon and
// the HP bar are added to it as children.
InDuelCharacterCard::InDuelCharacterCard(FieldInfo& record, CharacterCardData* cardData)
    : InDuelCard(record),
      cardData_(cardData),
      order_(record.order),
      currentColor_(record.current_color),
      currentLink_(record.current_link),
      currentRange_(static_cast<AttackRange>(record.current_range)),
      currentAttack_(record.current_attack) {
  setSprite(CardUtil::createCardImage(cardData_.get(), CardData::RESOURCE_TYPE_CARD));
  engine::Sprite* sprite = getSprite();
  sprite->setPosition(getFixedPosition(getSide(), record.index));

  if (engine::Node* level = CardUtil::createLevelIcon(cardData_->getCurrentLevel())) {
    sprite->addChild(level, LEVEL_ICON_Z_ORDER);
  }
  replaceIcon(linkIcon_, CardUtil::createLinkIcon(currentLink_, currentColor_), LINK_ICON_Z_ORDER);
  replaceIcon(rangeIcon_, CardUtil::createRangeIconForDuel(currentRange_), RANGE_ICON_Z_ORDER);
  for (AttackArea area : cardData_->getAttackAreaList()) addAttackAreaIcon(area);
  for (int status : record.status) addStatusIcon(static_cast<StatusIconType>(status));
  hpBar_ = std::make_unique<HpBar>(cardData_->getColor(), cardData_->getHp());
  hpBar_->setCurrentHp(record.current_hp);
  sprite->addChild(hpBar_->getDisplayObject(), HP_BAR_Z_ORDER);

  setActiveSkillStatus(initialSkillStatus(*cardData_, record));
  // Only home cards get order and skill icons here. enableInput(false) comes last so that it hides
  // the icons just made.
  if (getSide() == DUEL_SIDE_HOME) {
    replaceIcon(orderIcon_, createOrderIconFor(order_), ORDER_ICON_Z_ORDER);
    if (cardData_->hasActiveSkill()) replaceSkillIcon(true);
    enableInput(false);
  }
}

InDuelCharacterCard::~InDuelCharacterCard() = default;

// Once a skill was added or removed, the card no longer matches any record, even if the change was
// undone, because cardData_ may differ from what the record describes.
bool InDuelCharacterCard::isSameCard(const FieldInfo& record) const {
  return !skillsChanged_ && InDuelCard::isSameCard(record);
}

void InDuelCharacterCard::applyState(const FieldInfo& record) {
  InDuelCard::applyState(record);
  engine::Sprite* sprite = getSprite();
  sprite->setPosition(getFixedPosition(getSide(), record.index));
  // One icon draws both link and color, so a change in either needs a new one, and both fields are
  // stored before it is made.
  if (record.current_link != currentLink_ || record.current_color != currentColor_) {
    currentLink_ = record.current_link;
    currentColor_ = record.current_color;
    replaceIcon(linkIcon_, CardUtil::createLinkIcon(currentLink_, currentColor_), LINK_ICON_Z_ORDER);
  }
  setCurrentRange(static_cast<AttackRange>(record.current_range));
  currentAttack_ = record.current_attack;
  hpBar_->setCurrentHp(record.current_hp);
  // The record's status icons, in its order.
  bool sameStatus = statusIcons_.size() == record.status.size();
  for (size_t i = 0; sameStatus && i < statusIcons_.size(); ++i)
    sameStatus = static_cast<int>(statusIcons_[i].first) == record.status[i];
  if (!sameStatus) {
    while (!statusIcons_.empty()) removeStatusIcon(statusIcons_.back().first);
    for (int status : record.status) addStatusIcon(static_cast<StatusIconType>(status));
    // A rebuilt list starts its rotation with its first icon. An unchanged list keeps its timer,
    // so the icon on show does not jump.
    statusTimer_ = 0;
  }
  setActiveSkillStatus(initialSkillStatus(*cardData_, record));
  if (getSide() == DUEL_SIDE_HOME) {
    // Forced, because input is off at this point and setOrder would otherwise ignore the record's
    // order.
    setOrder(record.order, true);
    if (cardData_->hasActiveSkill()) replaceSkillIcon(true);
    enableInput(false);
  }
}

// Slots count along the rows, three to a row. Index 5 is column 2, row 1: (378, 418) at home and
// (18, 1198) away. Index 9 gives row 3, which has no entry, so its y is -1.
engine::Vec2 InDuelCharacterCard::getFixedPosition(DuelSide side, int index) {
  const int column = index % 3;
  const int row = index / 3;
  if (side == DUEL_SIDE_HOME) return engine::Vec2(pick(kHomeX, column), pick(kHomeY, row));
  return engine::Vec2(pick(kAwayX, column), pick(kAwayY, row));
}

// The slot is a reference to the member, so it points to the new icon afterwards, or to null when
// there is none. The old icon is detached first, so two never overlap.
void InDuelCharacterCard::replaceIcon(engine::Node*& slot, engine::Node* icon, int zOrder) {
  if (slot) slot->removeFromParent();
  slot = icon;
  if (icon) getSprite()->addChild(icon, zOrder);
}

// Orders count from 1. Zero and INVALID_ORDER both get the blank icon, so a cleared order still
// shows its place.
engine::Node* InDuelCharacterCard::createOrderIconFor(int order) const {
  if (order >= 1) return CardUtil::createOrderIcon(order);
  return CardUtil::createBlankOrderIcon();
}

void InDuelCharacterCard::update(float dt) {
  const size_t n = attackAreaIcons_.size();
  if (n > 0) {
    // There is one phase more than there are icons, and in the last no index matches, so all are
    // hidden. With two icons, 0-2 s shows the first, 2-4 s the second, 4-6 s none, and then the
    // timer restarts.
    const size_t shown = static_cast<size_t>(attackAreaTimer_ / ROTATION_SPAN) % (n + 1);
    for (size_t i = 0; i < n; ++i) {
      if (attackAreaIcons_[i].second) attackAreaIcons_[i].second->setVisible(i == shown);
    }
    attackAreaTimer_ += dt;
    if (attackAreaTimer_ >= ROTATION_SPAN * static_cast<float>(n + 1)) attackAreaTimer_ = 0;
  }
  const size_t m = statusIcons_.size();
  if (m > 0) {
    // No empty phase here, so a single status stays visible. The modulo keeps the index valid when
    // the list shrinks mid-cycle: at 5 s with two icons left, phase 2 wraps to icon 0.
    const size_t shown = static_cast<size_t>(statusTimer_ / ROTATION_SPAN) % m;
    for (size_t i = 0; i < m; ++i) {
      if (statusIcons_[i].second) statusIcons_[i].second->setVisible(i == shown);
    }
    statusTimer_ += dt;
    if (statusTimer_ >= ROTATION_SPAN * static_cast<float>(m)) statusTimer_ = 0;
  }
}

// Away cards may have neither icon, hence the null checks.
void InDuelCharacterCard::enableInput(bool enable) {
  setInputEnabled(enable);
  if (orderIcon_) orderIcon_->setVisible(enable);
  if (getSkillIcon()) getSkillIcon()->setVisible(enable);
}

engine::Sprite* InDuelCharacterCard::createSkillSprite(ActiveSkillStatus status) const {
  return createSkillSpriteAt(status, engine::Vec2(35, 50));
}

// Ignored while input is off unless forced. An unchanged order keeps its icon.
void InDuelCharacterCard::setOrder(int order, bool force) {
  if (!isInputEnabled() && !force) return;
  if (order == order_) return;
  order_ = order;
  replaceIcon(orderIcon_, createOrderIconFor(order), ORDER_ICON_Z_ORDER);
  // The new icon has not been through enableInput, so it is hidden here when a forced change comes
  // while input is off.
  if (orderIcon_ && !isInputEnabled()) orderIcon_->setVisible(false);
}

void InDuelCharacterCard::setCurrentLink(unsigned link) {
  if (link == currentLink_) return;
  currentLink_ = link;
  replaceIcon(linkIcon_, CardUtil::createLinkIcon(currentLink_, currentColor_), LINK_ICON_Z_ORDER);
}

void InDuelCharacterCard::setCurrentRange(AttackRange range) {
  if (range == currentRange_) return;
  currentRange_ = range;
  replaceIcon(rangeIcon_, CardUtil::createRangeIconForDuel(currentRange_), RANGE_ICON_Z_ORDER);
}

// The HP bar is the only holder of the current HP; the card keeps no copy that would need syncing.
void InDuelCharacterCard::setCurrentHp(int hp) { hpBar_->setCurrentHp(hp); }
int InDuelCharacterCard::getCurrentHp() const { return hpBar_->getCurrentHp(); }
int InDuelCharacterCard::getMaxHp() const { return cardData_->getHp(); }

void InDuelCharacterCard::addStatusIcon(StatusIconType type) {
  if (findIcon(statusIcons_, type) != statusIcons_.end()) return;
  addListedIcon(statusIcons_, type, CardUtil::createStatusIconForInDuelCard(type), getSprite(), STATUS_ICON_Z_ORDER);
}

void InDuelCharacterCard::removeStatusIcon(StatusIconType type) { removeListedIcon(statusIcons_, type); }

void InDuelCharacterCard::addAttackAreaIcon(AttackArea area) {
  if (findIcon(attackAreaIcons_, area) != attackAreaIcons_.end()) return;
  addListedIcon(attackAreaIcons_, area, CardUtil::createAttackAreaIconForInDuelCard(area), getSprite(),
                ATTACK_AREA_ICON_Z_ORDER);
}

void InDuelCharacterCard::removeAttackAreaIcon(AttackArea area) { removeListedIcon(attackAreaIcons_, area); }

AttackArea InDuelCharacterCard::attackAreaOfSkill(int skillId) {
  switch (skillId) {
    case SKILL_ID_ATTACK_COLUMN:
      return ATTACK_AREA_COLUMN;
    case SKILL_ID_ATTACK_ROW:
      return ATTACK_AREA_ROW;
    case SKILL_ID_ATTACK_CROSS:
      return ATTACK_AREA_CROSS;
    default:
      return ATTACK_AREA_NONE;
  }
}

void InDuelCharacterCard::addSkill(SkillData* skill) {
  if (!skill) return;
  // The area is read before the skill is handed to cardData_, which owns it from then on; the
  // pointer must not be used after that call.
  const AttackArea area = attackAreaOfSkill(skill->getSkillId());
  skillsChanged_ = true;
  cardData_->addSkill(skill);
  if (area != ATTACK_AREA_NONE) addAttackAreaIcon(area);
}

void InDuelCharacterCard::removeSkill(SkillData* skill) {
  if (!skill) return;
  const AttackArea area = attackAreaOfSkill(skill->getSkillId());
  skillsChanged_ = true;
  cardData_->removeSkill(skill);
  if (area != ATTACK_AREA_NONE) removeAttackAreaIcon(area);
}

// Measures the point from the sprite's y position, with y growing upwards. A point exactly at half
// the height counts as the upper half: on a card 200 high at y 418, y 518 gives 1 and y 517 gives
// 2.
int InDuelCharacterCard::getTapArea(const engine::Vec2& point) const {
  if (!isInCard(point)) return 0;
  const engine::Node* sprite = getDisplayObject();
  return point.y - sprite->getPositionY() >= sprite->getContentSize().height / 2 ? 1 : 2;
}

std::string InDuelCharacterCard::getSubTitle() const { return cardData_->getSubTitle(); }
std::string InDuelCharacterCard::getCharacterName() const { return cardData_->getCharacterName(); }
int InDuelCharacterCard::getLevel() const { return cardData_->getCurrentLevel(); }
int InDuelCharacterCard::getSkillLevel() const { return cardData_->getCurrentSkillLevel(); }
std::string InDuelCharacterCard::getSkillText() const { return cardData_->getSkillText(); }
