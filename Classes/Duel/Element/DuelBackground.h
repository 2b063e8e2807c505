#pragma once

#include <map>
#include <vector>

#include "Core/IScreenElement.h"
#include "Duel/Card/DuelSkillSets.h"
#include "Duel/DuelSide.h"
#include "Engine/Geometry.h"
#include "Widget/Kit/RetainedRef.h"

struct FieldInfo;
class InDuelCard;
class InDuelCharacterCard;
class InDuelVarkeCard;
namespace engine {
class Layer;
class Sprite;
}  // namespace engine

// The duel field: a tall layer with the field picture and every card sprite on it, scrolled
// vertically by dragging. It owns the cards and turns taps on home cards into play orders and
// skill switches.
class DuelBackground : public IScreenElement {
 public:
  static const char* const BACKGROUND_IMAGE_PATH;
  static constexpr int DEFAULT_Z_ORDER = 10;
  // A touch that moves farther than this from where it began is a drag (design units).
  static constexpr float CARD_TAP_CANCEL_DISTANCE = 30;
  // A press held longer than this opens the card detail (seconds).
  static constexpr float OPEN_CARD_DETAIL_TIMES = 0.5f;
  // The layer's y at rest, and its scroll bounds.
  static constexpr float DEFAULT_POSITION_Y = -352;
  static constexpr float SCROLL_TOP_Y = -704;
  static constexpr float SCROLL_BOTTOM_Y = 0;

  using CharacterCardMap = std::map<int, InDuelCharacterCard*>;

  DuelBackground();
  ~DuelBackground() override;
  DuelBackground(const DuelBackground&) = delete;
  DuelBackground& operator=(const DuelBackground&) = delete;

  engine::Node* getDisplayObject() override;
  // The touch rules; never consumes the touch.
  bool processInput(InputInfo* input) override;
  void update(float dt) override;
  void setZOrder(int zOrder) override;
  int getZOrder() const override { return zOrder_; }

  // The scrolled layer the cards live on.
  engine::Layer* getLayer() const { return layer_.get(); }

  void enableInput(bool enable, bool alsoCards);
  bool isInputEnabled() const { return inputEnabled_; }

  // Replaces whatever card is in the record's slot; a record whose index fits no slot of its kind is refused.
  void addCard(FieldInfo& record);
  // The field of a new turn: a card still in its slot that a record describes takes the record's state (its
  // nodes stay); every other card goes, and the records left get new cards, their skills read at once. As in
  // addCards, only the last record of each slot counts.
  void setField(std::vector<FieldInfo>& field);
  // Reads the skills of the records' cards ahead, in one query (what was read already is not read again).
  void readSkills(std::vector<FieldInfo>& field);
  // addCard for each record in order, building only the last record of each slot.
  void addCards(std::vector<FieldInfo>& records);
  static bool hasSlotFor(const FieldInfo& record);
  // Index 100 is the Varke card; an empty slot is left alone.
  void deleteCard(DuelSide side, int index);
  void moveCard(const DuelSlot& from, const DuelSlot& to);
  void swapCard(const DuelSlot& a, const DuelSlot& b);
  // Stores the card under its own side and the index (100: the Varke map); the field owns it.
  void setCard(int index, InDuelCard* card);

  InDuelCharacterCard* getCharacterCard(DuelSide side, int index) const;
  InDuelVarkeCard* getVarkeCard(DuelSide side) const;
  bool isCharacterCardExist(DuelSide side, int index) const;
  bool isVarkeCardExist(DuelSide side) const;
  // Map entries only: the card is neither deleted nor taken off the layer.
  InDuelCharacterCard* removeCharacterCard(DuelSide side, int index);
  InDuelVarkeCard* removeVarkeCard(DuelSide side);
  void clearCard();

  void clearDark();
  void clearCardState();
  void clearOrder(DuelSide side);
  int getNextOrder(DuelSide side) const;
  bool isSetAllOrder(DuelSide side) const;
  // Closes the gaps so the side's orders run 1..n.
  void sortOrder(DuelSide side);

  const std::map<DuelSide, CharacterCardMap>& getCharacterCards() const { return characterCards_; }
  const std::map<DuelSide, InDuelVarkeCard*>& getVarkeCards() const { return varkeCards_; }

  engine::Vec2 convertScreenPositionToBattleFieldPosition(const engine::Vec2& point) const;
  // Presses and returns the card under the screen point, null when none.
  InDuelCard* processInputToCard(const engine::Vec2& screenPoint);

 private:
  void releasePress();
  void onTapped(InDuelCard* card);
  void toggleSkill(InDuelCard* card);
  // Takes the card out of a slot: the character card there, else the side's Varke card.
  InDuelCard* takeCard(const DuelSlot& slot);
  // The records that fit a slot of their kind, the last of each slot, in the field's order.
  static std::vector<FieldInfo*> slotRecords(std::vector<FieldInfo>& records);
  void detachSprite(InDuelCard* card);

  RetainedRef<engine::Layer> layer_;
  engine::Sprite* picture_ = nullptr;  // child of the layer
  std::map<DuelSide, CharacterCardMap> characterCards_;  // owned
  std::map<DuelSide, InDuelVarkeCard*> varkeCards_;      // owned
  bool inputEnabled_ = false;
  engine::Vec2 startPosition_;  // (0, 0): none
  engine::Vec2 lastPosition_;
  float pressTime_ = 0;
  int zOrder_ = DEFAULT_Z_ORDER;
  DuelSkillSets skillSets_;  // for the duel
};
