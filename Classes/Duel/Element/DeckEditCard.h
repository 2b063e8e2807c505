#pragma once

#include <string>

#include "Core/IScreenElement.h"
#include "Duel/Element/DeckEditState.h"
#include "Engine/Geometry.h"
#include "Widget/Kit/RetainedRef.h"

class CardData;
class DeckEditBackground;

// One slot of the deck board (0..8 character slots, 100 the Varke card): the card's picture with
// its marks, or the empty slot's mark. A tap asks for the picker (edit) or toggles the play order
// (order); a drag moves the card to another slot or into the trash box; a hold shows its detail.
class DeckEditCard : public IScreenElement {
 public:
  static constexpr int VARKE_INDEX = 100;
  static constexpr int INVALID_ORDER = -1;
  static constexpr float INVALID_TOUCH_COUNT = -1.0f;
  static constexpr int BASE_Z_ORDER = 100;
  static constexpr int TOUCH_Z_ORDER = 110;
  static constexpr float TOUCH_SCALE = 1.2f;
  static constexpr float LONG_TOUCH_TIME = 0.5f;
  static constexpr float MOVE_DISTANCE = 30;
  static constexpr float MOVE_SPEED = 100;
  static constexpr int ORDER_ICON_Z_ORDER = 50;
  static const char* const EMPTY_VARKE_CSB_FILE_PATH;
  static const char* const EMPTY_CHARA_CSB_FILE_PATH;

  // The card stays its owner's (the deck); a null card makes an empty slot.
  DeckEditCard(DeckEditBackground* background, int index, CardData* card, int order);
  ~DeckEditCard() override;
  DeckEditCard(const DeckEditCard&) = delete;
  DeckEditCard& operator=(const DeckEditCard&) = delete;

  engine::Node* getDisplayObject() override { return node_.get(); }
  bool processInput(InputInfo* input) override;
  void update(float dt) override;
  void setZOrder(int zOrder) override;
  int getZOrder() const override { return zOrder_; }

  // "DeckEditCard4": the node's name, which follows the slot (the scripted player finds slots by it).
  static std::string nodeNameOf(int index);
  static engine::Vec2 getFixedPosition(int index);
  static engine::Size getCardSize(int index);

  bool isInThisCard(const engine::Vec2& point) const;
  // The first character slot other than this one holding the point, else -1.
  int isInOtherCard(const engine::Vec2& point) const;
  void setIndex(int index);
  int getIndex() const { return index_; }
  void setOrder(int order);
  int getOrder() const { return order_; }
  void clearOrder();
  void setDeckEditState(DeckEditState state);
  DeckEditState getDeckEditState() const { return state_; }
  bool isFitFixedPosition() const;
  void setOpacity(unsigned char opacity);

  CardData* getCard() const { return card_; }
  engine::Node* getOrderIcon() const { return orderIcon_; }
  bool isTouchRecorded() const { return touchStart_.x != 0 || touchStart_.y != 0; }
  float getTouchTime() const { return touchTime_; }

 private:
  bool isVarke() const { return index_ == VARKE_INDEX; }
  void forgetTouch();
  // The card's centre as it stands now.
  engine::Vec2 getCenter() const;
  void replaceOrderIcon(engine::Node* icon);
  void addMark(engine::Node* mark, int zOrder);

  DeckEditBackground* background_;  // not owned
  DeckEditState state_ = DECK_EDIT_STATE_EDIT;
  int index_;
  CardData* card_;  // not owned
  int order_ = INVALID_ORDER;
  engine::Node* orderIcon_ = nullptr;  // child of the node
  RetainedRef<engine::Node> node_;
  engine::Vec2 touchStart_;  // (0, 0): none
  float touchTime_ = INVALID_TOUCH_COUNT;
  int zOrder_ = BASE_Z_ORDER;
};
