#pragma once

#include <functional>

#include "Engine/Action.h"
#include "Engine/Geometry.h"

namespace engine {

// Zero-length actions: their effect happens on their first step (or when a sequence reaches them).
class ActionInstant : public FiniteTimeAction {
 public:
  bool isDone() const override { return done_; }
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  ActionInstant* clone() const override = 0;

 protected:
  bool done_ = false;
};

class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(const std::function<void()>& func);
  CallFunc* clone() const override;
  void update(float t) override;

 protected:
  CallFunc() = default;
  std::function<void()> func_;
};

// Calls with the node the action runs on.
class CallFuncN : public ActionInstant {
 public:
  static CallFuncN* create(const std::function<void(Node*)>& func);
  CallFuncN* clone() const override;
  void update(float t) override;

 protected:
  CallFuncN() = default;
  std::function<void(Node*)> func_;
};

class Show : public ActionInstant {
 public:
  static Show* create();
  Show* clone() const override;
  void update(float t) override;

 protected:
  Show() = default;
};

class Hide : public ActionInstant {
 public:
  static Hide* create();
  Hide* clone() const override;
  void update(float t) override;

 protected:
  Hide() = default;
};

class ToggleVisibility : public ActionInstant {
 public:
  static ToggleVisibility* create();
  ToggleVisibility* clone() const override;
  void update(float t) override;

 protected:
  ToggleVisibility() = default;
};

class Place : public ActionInstant {
 public:
  static Place* create(const Vec2& position);
  Place* clone() const override;
  void update(float t) override;

 protected:
  Place() = default;
  Vec2 position_;
};

// Takes the node out of its parent (with cleanup by default), which also ends this action.
class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create(bool cleanup = true);
  RemoveSelf* clone() const override;
  void update(float t) override;

 protected:
  RemoveSelf() = default;
  bool cleanup_ = true;
};

}  // namespace engine
