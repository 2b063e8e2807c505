#pragma once

#include "Core/IScreenElement.h"
#include "Widget/Kit/RetainedRef.h"

class BaseWindowNode;

// A small window over the deck board: built and opened by the first getDisplayObject() call, and
// taken out of the scene (DeleteScreenElementEvent) once it has closed.
class DeckEditWindowElement : public IScreenElement {
 public:
  static constexpr int DEFAULT_Z_ORDER = 1000;

  ~DeckEditWindowElement() override;
  DeckEditWindowElement(const DeckEditWindowElement&) = delete;
  DeckEditWindowElement& operator=(const DeckEditWindowElement&) = delete;

  engine::Node* getDisplayObject() override;
  bool processInput(InputInfo*) override { return false; }
  void update(float) override {}
  void setZOrder(int zOrder) override;
  int getZOrder() const override { return zOrder_; }

  BaseWindowNode* getWindow() const { return window_.get(); }

 protected:
  DeckEditWindowElement() = default;
  // The loaded window with its texts and buttons wired, or null.
  virtual BaseWindowNode* build() = 0;
  // Runs when the window has closed, before the element asks to be deleted.
  virtual void onWindowClosed() {}

 private:
  RetainedRef<BaseWindowNode> window_;
  bool built_ = false;
  int zOrder_ = DEFAULT_Z_ORDER;
};
