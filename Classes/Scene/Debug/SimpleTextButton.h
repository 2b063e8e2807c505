#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Core/FastDelegate.h"
#include "Core/IScreenElement.h"
#include "Engine/Geometry.h"
#include "Widget/Kit/RetainedRef.h"

class BaseScene;

namespace engine {
class Label;
}

// A plain text label that calls back when a touch ends on it; the debug menus are built from these.
class SimpleTextButton : public IScreenElement {
 public:
  static constexpr int DEFAULT_Z_ORDER = 10;
  static constexpr float FONT_SIZE = 26;

  // The label's lower-left corner goes to (x, y).
  SimpleTextButton(const std::string& text, FastDelegate0<void> click, float x, float y);
  ~SimpleTextButton() override;

  engine::Node* getDisplayObject() override;
  // A touch ending inside the label (its edges included) clicks and is consumed.
  bool processInput(InputInfo* input) override;
  void update(float) override {}
  void setZOrder(int zOrder) override;
  int getZOrder() const override { return zOrder_; }

  // One button under the other, 50 apart, the first at (x, top).
  using Entry = std::pair<const char*, FastDelegate0<void>>;
  static void addColumn(BaseScene* scene, const std::vector<Entry>& entries, float x, float top);

  const std::string& getText() const { return text_; }
  bool isInButton(const engine::Vec2& point) const;

 private:
  RetainedRef<engine::Label> label_;
  int zOrder_ = DEFAULT_Z_ORDER;
  std::string text_;
  FastDelegate0<void> click_;
  engine::Vec2 position_;
};
