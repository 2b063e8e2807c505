#pragma once

#include "Core/IScreenElement.h"
#include "Widget/Kit/RetainedRef.h"

class CardData;
class CardWindowLayer;
class InDuelCard;

// A card zoomed in: from card data (deck board) or from a board card with its current values.
class CardDetailWindow : public IScreenElement {
 public:
  static constexpr int DEFAULT_Z_ORDER = 1000;

  explicit CardDetailWindow(CardData* card);
  explicit CardDetailWindow(InDuelCard* card);
  ~CardDetailWindow() override;

  // Builds the window on the first call and opens it on every call; null for a card of no known kind.
  engine::Node* getDisplayObject() override;
  bool processInput(InputInfo*) override { return false; }
  void update(float) override {}
  void setZOrder(int zOrder) override;
  int getZOrder() const override { return zOrder_; }

  CardWindowLayer* getWindow() const { return window_.get(); }

 private:
  CardWindowLayer* build();
  CardData* cardData() const;

  CardData* card_ = nullptr;           // not owned
  InDuelCard* duelCard_ = nullptr;     // not owned
  RetainedRef<CardWindowLayer> window_;
  bool built_ = false;
  int zOrder_ = DEFAULT_Z_ORDER;
};
