#pragma once

#include <string>

#include "Duel/DuelSide.h"
#include "Engine/Geometry.h"
#include "GameData/CardData.h"
#include "GameData/GameDataType.h"
#include "GameData/Record/FieldInfo.h"
#include "Widget/Kit/RetainedRef.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// A card on the duel board: its sprite with the press marker and the active-skill icon on top.
class InDuelCard {
 public:
  enum ActiveSkillStatus : int {
    ACTIVE_SKILL_STATUS_NONE = 0,
    ACTIVE_SKILL_STATUS_ON = 1,  // the player uses it this turn
    ACTIVE_SKILL_STATUS_OFF = 2,
    ACTIVE_SKILL_STATUS_USED = 3,
  };

  static const char* const CARD_MARKER_FRAME_NAME;
  static const char* const SKILL_ON_FRAME_NAME;
  static const char* const SKILL_OFF_FRAME_NAME;
  static const char* const SKILL_USED_FRAME_NAME;
  static constexpr int SKILL_ICON_Z_ORDER = 6;

  virtual ~InDuelCard();
  InDuelCard(const InDuelCard&) = delete;
  InDuelCard& operator=(const InDuelCard&) = delete;

  virtual engine::Node* getDisplayObject() const;
  virtual void update(float dt) = 0;
  virtual void setZOrder(int zOrder);
  virtual int getZOrder() const { return zOrder_; }
  virtual CardData* getCard() const = 0;
  virtual CardType getCardType() const;
  virtual std::string getCardNo() const;
  virtual std::string getResourcePath(CardData::ResourceType type) const;
  virtual void enableInput(bool enable) = 0;
  // A new sprite of the icon for the status (null for a status without one).
  virtual engine::Sprite* createSkillSprite(ActiveSkillStatus status) const = 0;

  void setSide(DuelSide side);
  DuelSide getSide() const { return side_; }
  bool isInputEnabled() const { return inputEnabled_; }

  // Inside the sprite's rectangle (its position and content size), bounds included.
  bool isInCard(const engine::Vec2& point) const;
  void setPress(bool press);
  bool isPressed() const { return pressMarker_ != nullptr; }
  void setDark(bool dark);

  bool isSkillActive() const { return activeSkillStatus_ == ACTIVE_SKILL_STATUS_ON; }
  ActiveSkillStatus getActiveSkillStatus() const { return activeSkillStatus_; }
  engine::Sprite* getSkillIcon() const { return skillIcon_; }
  // On <-> off, while input is enabled.
  void toggleSkillIcon();
  void setSkillUsed();

  // Whether the record describes the card this one was built from (the same card at the same level, base
  // values and skills, none of them changed during the duel since), so that the card may take the record's
  // duel state instead of being built anew.
  virtual bool isSameCard(const FieldInfo& record) const;
  // Takes the record's duel state and shows it as a card built from the record would: its slot's place,
  // z order and turn, no press or dark mark, input off. Only for a record of the same card.
  virtual void applyState(const FieldInfo& record);

 protected:
  explicit InDuelCard(const FieldInfo& record);

  // The status a card starts in: none without an active skill, else used or off.
  static ActiveSkillStatus initialSkillStatus(const CardData& card, const FieldInfo& record);
  // Takes the sprite (null: an empty one, so the card always has a node) and turns it for the side.
  void setSprite(engine::Sprite* sprite);
  engine::Sprite* getSprite() const { return sprite_.get(); }
  void setInputEnabled(bool enable) { inputEnabled_ = enable; }
  void setActiveSkillStatus(ActiveSkillStatus status) { activeSkillStatus_ = status; }
  // Replaces the skill icon by a new one for the current status (none for a status without one).
  void replaceSkillIcon(bool visible);
  // Hands the skill icon over to a new sprite.
  void moveSkillIconTo(engine::Sprite* sprite);
  // The skill icon of a status at a place on the card (null for a status without one).
  static engine::Sprite* createSkillSpriteAt(ActiveSkillStatus status, const engine::Vec2& position);
  // Applies the side's turn and anchor to a sprite.
  void orient(engine::Node* node) const;
  // The record the card was built from, or took its state from last.
  const FieldInfo& getRecord() const { return record_; }

 private:
  DuelSide side_;
  int zOrder_;
  RetainedRef<engine::Sprite> sprite_;
  bool inputEnabled_ = false;
  engine::Sprite* pressMarker_ = nullptr;  // a child of the sprite
  ActiveSkillStatus activeSkillStatus_ = ACTIVE_SKILL_STATUS_NONE;
  engine::Sprite* skillIcon_ = nullptr;  // a child of the sprite
  FieldInfo record_;
};
