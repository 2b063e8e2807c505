#pragma once

#include <string>

#include "Core/FastDelegate.h"
#include "Core/IScreenElement.h"
#include "Engine/Geometry.h"
#include "Widget/Kit/RetainedRef.h"

namespace engine {
class Layer;
class Sprite;
}  // namespace engine

// A duel button of two sprites (normal and pressed), grey while disabled. A click disables it
// until the scene sets it back to normal.
class InDuelButton : public IScreenElement {
 public:
  static constexpr int DEFAULT_Z_ORDER = 1000;

  enum State : int {
    STATE_NORMAL = 0,
    STATE_PRESSED = 1,
    STATE_DISABLED = 2,
  };

  InDuelButton(const std::string& normalFrame, const std::string& pressedFrame, const engine::Vec2& position,
               FastDelegate0<void> click);
  ~InDuelButton() override;

  engine::Node* getDisplayObject() override;
  bool processInput(InputInfo* input) override;
  void update(float) override {}
  void setZOrder(int zOrder) override;
  int getZOrder() const override { return zOrder_; }

  void setState(State state);
  State getState() const { return state_; }
  bool isInButton(const engine::Vec2& point) const;
  const std::string& getShaderName() const { return shaderName_; }

 private:
  void setShader(const std::string& name);

  RetainedRef<engine::Layer> layer_;
  engine::Sprite* normal_ = nullptr;   // children of the layer
  engine::Sprite* pressed_ = nullptr;
  std::string shaderName_;
  State state_ = STATE_NORMAL;
  FastDelegate0<void> click_;
  int zOrder_ = DEFAULT_Z_ORDER;
};
