/*
 * Holds what a card in a duel has in common: its record, side, z order and sprite, plus the press
 * marker and active-skill icon that hang on the sprite as children. setSprite() supplies the
 * sprite, and methods that draw on it do nothing or only store their value until then. The icon
 * follows activeSkillStatus_, which moves between off and on by toggleSkillIcon() and ends at used
 * by setSkillUsed().
 */
#include "Duel/Card/InDuelCard.h"

#include <limits>

#include "Base/Log.h"
#include "Engine/Sprite.h"
#include "GameData/Record/FieldInfo.h"

const char* const InDuelCard::CARD_MARKER_FRAME_NAME = "images/parts/card/cardmarker.png";
const char* const InDuelCard::SKILL_ON_FRAME_NAME = "images/parts/icon/icon_wakeup_on.png";
const char* const InDuelCard::SKILL_OFF_FRAME_NAME = "images/parts/icon/icon_wakeup_off.png";
const char* const InDuelCard::SKILL_USED_FRAME_NAME = "images/parts/icon/icon_waked.png";

InDuelCard::InDuelCard(const FieldInfo& record)
    : side_(static_cast<DuelSide>(record.side)),
      // Saturated: an index near the int limit must not wrap to a z order below the field's.
      zOrder_(record.index > std::numeric_limits<int>::max() - 100 ? std::numeric_limits<int>::max()
                                                                   : record.index + 100),
      record_(record) {}

InDuelCard::~InDuelCard() = default;

// A card never starts as on: that state is reached only through toggleSkillIcon().
InDuelCard::ActiveSkillStatus InDuelCard::initialSkillStatus(const CardData& card, const FieldInfo& record) {
  if (!card.hasActiveSkill()) return ACTIVE_SKILL_STATUS_NONE;
  return record.use_active_skill > 0 ? ACTIVE_SKILL_STATUS_USED : ACTIVE_SKILL_STATUS_OFF;
}

engine::Node* InDuelCard::getDisplayObject() const { return sprite_.get(); }

CardType InDuelCard::getCardType() const {
  const CardData* card = getCard();
  return card ? card->getType() : CARD_TYPE_NONE;
}

std::string InDuelCard::getCardNo() const {
  const CardData* card = getCard();
  return card ? card->getCardNo() : std::string();
}

// Null means there is nothing to show, either because the status has no icon or because the
// picture is missing.
engine::Sprite* InDuelCard::createSkillSpriteAt(ActiveSkillStatus status, const engine::Vec2& position) {
  const char* frame = status == ACTIVE_SKILL_STATUS_ON     ? SKILL_ON_FRAME_NAME
                      : status == ACTIVE_SKILL_STATUS_OFF  ? SKILL_OFF_FRAME_NAME
                      : status == ACTIVE_SKILL_STATUS_USED ? SKILL_USED_FRAME_NAME
                                                           : nullptr;
  if (!frame) return nullptr;
  engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(frame);
  if (!icon) return nullptr;
  icon->setAnchorPoint(engine::Vec2(0, 0));
  icon->setPosition(position);
  return icon;
}

// Compares what stays fixed for a card during a duel. The slot index, the current values, the
// status list, the order, the open flag and the use of the active skill are left out, as they
// change in play. The side is checked against side_, which setSide() may have changed since the
// record was stored. Skills must match in order as well.
bool InDuelCard::isSameCard(const FieldInfo& r) const {
  const FieldInfo& b = record_;
  if (r.side != static_cast<int>(side_) || r.skill_list.size() != b.skill_list.size()) return false;
  for (size_t i = 0; i < r.skill_list.size(); ++i) {
    if (r.skill_list[i].skill_id != b.skill_list[i].skill_id || r.skill_list[i].status != b.skill_list[i].status)
      return false;
  }
  return r.card_id == b.card_id && r.subspecies_no == b.subspecies_no && r.title_id == b.title_id &&
         r.title_identifier == b.title_identifier && r.title_name == b.title_name && r.pack_id == b.pack_id &&
         r.pack_seq_no == b.pack_seq_no && r.pack_name == b.pack_name && r.type == b.type && r.rarity == b.rarity &&
         r.card_seq_no == b.card_seq_no && r.card_name == b.card_name && r.character_id == b.character_id &&
         r.character_name == b.character_name && r.cost == b.cost && r.max_level == b.max_level &&
         r.current_level == b.current_level && r.base_color == b.base_color && r.base_link == b.base_link &&
         r.base_range == b.base_range && r.base_max_hp == b.base_max_hp && r.base_attack == b.base_attack &&
         r.skill_level == b.skill_level && r.hold_count == b.hold_count;
}

// Brings an existing card to a new record without building a new sprite. side_ is not taken from
// the record, so the record should be one for the side the card is on.
void InDuelCard::applyState(const FieldInfo& record) {
  record_ = record;
  setPress(false);
  setDark(false);
  inputEnabled_ = false;
  setZOrder(record.index + 100);
  if (!sprite_) return;
  orient(sprite_.get());
  // What the turn's processes left: a card coming in starts small and hidden.
  sprite_->setVisible(true);
  sprite_->setScale(1.0f);
}

std::string InDuelCard::getResourcePath(CardData::ResourceType type) const {
  const CardData* card = getCard();
  return card ? card->getResourcePath(type) : std::string();
}

// After this call sprite_ is set even when the picture was missing; the empty sprite still has a
// position and can take children.
void InDuelCard::setSprite(engine::Sprite* sprite) {
  if (!sprite) {
    engine::log("InDuelCard: no picture for card %s", getCardNo().c_str());
    sprite = engine::Sprite::create();
  }
  sprite_.reset(sprite);
  orient(sprite);
}

// An away card is turned around its upper right corner, so it still extends up and to the right of
// its position. Both sides can then be placed, and hit-tested in isInCard(), by the same corner.
void InDuelCard::orient(engine::Node* node) const {
  if (side_ == DUEL_SIDE_AWAY) {
    node->setRotation(180);
    node->setAnchorPoint(engine::Vec2(1, 1));
  } else {
    node->setRotation(0);
    node->setAnchorPoint(engine::Vec2(0, 0));
  }
}

void InDuelCard::setZOrder(int zOrder) {
  zOrder_ = zOrder;
  // Without a parent only the number is kept, since there are no siblings to be sorted among.
  if (sprite_ && sprite_->getParent()) sprite_->getParent()->reorderChild(sprite_.get(), zOrder);
}

void InDuelCard::setSide(DuelSide side) {
  side_ = side;
  if (sprite_) orient(sprite_.get());
}

// The point must be in the coordinates of the sprite's parent, and the edges count as inside. A 60
// by 80 card at (100, 50) covers x 100 to 160 and y 50 to 130.
bool InDuelCard::isInCard(const engine::Vec2& point) const {
  if (!sprite_) return false;
  const engine::Vec2& pos = sprite_->getPosition();
  const engine::Size& size = sprite_->getContentSize();
  return pos.x <= point.x && point.x <= pos.x + size.width && pos.y <= point.y && point.y <= pos.y + size.height;
}

void InDuelCard::setPress(bool press) {
  if (!sprite_) return;
  if (!press) {
    if (pressMarker_) pressMarker_->removeFromParent();
    pressMarker_ = nullptr;
    return;
  }
  // A second press keeps the marker already there, so one release is enough to remove it.
  if (pressMarker_) return;
  engine::Sprite* marker = engine::Sprite::createWithSpriteFrameName(CARD_MARKER_FRAME_NAME);
  // Without its picture the marker still keeps the pressed state.
  if (!marker) marker = engine::Sprite::create();
  if (getCardType() == CARD_TYPE_VARKE) {
    // The quarter turn around the lower right corner lays the marker on its side, still reaching
    // up and right from its position.
    marker->setRotation(90);
    marker->setAnchorPoint(engine::Vec2(1, 0));
  } else {
    marker->setAnchorPoint(engine::Vec2(0, 0));
  }
  marker->setPosition(-13, -13);
  sprite_->addChild(marker, 0);
  pressMarker_ = marker;
}

void InDuelCard::setDark(bool dark) {
  if (sprite_) sprite_->setColor(dark ? engine::Color3B(128, 128, 128) : engine::Color3B(255, 255, 255));
}

// Builds the icon anew from the current status, so the status has to be set before the call. If
// there is no icon or no sprite to hold it, skillIcon_ ends as null.
void InDuelCard::replaceSkillIcon(bool visible) {
  if (skillIcon_) skillIcon_->removeFromParent();
  skillIcon_ = createSkillSprite(activeSkillStatus_);
  if (skillIcon_ && sprite_) {
    skillIcon_->setVisible(visible);
    sprite_->addChild(skillIcon_, SKILL_ICON_Z_ORDER);
  } else {
    skillIcon_ = nullptr;
  }
}

void InDuelCard::moveSkillIconTo(engine::Sprite* sprite) {
  if (!skillIcon_ || !sprite) return;
  // The parent's reference goes away on removal, and this one keeps the icon alive until the new
  // parent holds it. Removing without cleanup leaves its running actions in place.
  RetainedRef<engine::Sprite> keep;
  keep.reset(skillIcon_);
  skillIcon_->removeFromParentAndCleanup(false);
  sprite->addChild(skillIcon_, SKILL_ICON_Z_ORDER);
}

// Works only while input is enabled, and only between on and off; a used skill or a card without
// one stays as it is.
void InDuelCard::toggleSkillIcon() {
  if (!inputEnabled_) return;
  if (activeSkillStatus_ != ACTIVE_SKILL_STATUS_ON && activeSkillStatus_ != ACTIVE_SKILL_STATUS_OFF) return;
  activeSkillStatus_ = activeSkillStatus_ == ACTIVE_SKILL_STATUS_ON ? ACTIVE_SKILL_STATUS_OFF : ACTIVE_SKILL_STATUS_ON;
  replaceSkillIcon(true);
}

// Both on and off lead to used, and a second call changes nothing.
void InDuelCard::setSkillUsed() {
  if (activeSkillStatus_ != ACTIVE_SKILL_STATUS_ON && activeSkillStatus_ != ACTIVE_SKILL_STATUS_OFF) return;
  // A card that showed no icon (an away card) shows none afterwards either.
  const bool hadIcon = skillIcon_ != nullptr;
  // Read before the icon is removed, so that a hidden icon is replaced by a hidden one.
  const bool visible = hadIcon && skillIcon_->isVisible();
  if (skillIcon_) skillIcon_->removeFromParent();
  skillIcon_ = nullptr;
  activeSkillStatus_ = ACTIVE_SKILL_STATUS_USED;
  if (hadIcon) replaceSkillIcon(visible);
}
