/*
 * Curves that wrap one interval action and are interval actions themselves, so an eased action can
 * go into a sequence or be eased again. The base class holds the inner action and the life-cycle
 * overrides, while each derived class adds its curve through ease(), a create() and a clone(). The
 * rate curves also carry an exponent; the sine curves take no parameter.
 */
#pragma once

#include "Engine/ActionInterval.h"

namespace engine {

// Runs an action with its time bent by an easing curve.
class ActionEase : public ActionInterval {
 public:
  bool initWithAction(ActionInterval* action);
  ~ActionEase() override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  ActionInterval* getInnerAction() const { return inner_; }

 protected:
  ActionEase() = default;
  // Const and given only t, so a curve keeps no state between frames.
  virtual float ease(float t) const = 0;
  // Null on construction, so initWithAction() has to come before the action is started.
  ActionInterval* inner_ = nullptr;  // retained
};

// Rate-based curves: t^rate.
class EaseIn : public ActionEase {
 public:
  static EaseIn* create(ActionInterval* action, float rate);
  EaseIn* clone() const override;

 protected:
  float ease(float t) const override;
  // At the default of 1, t^rate is t itself, so 0.25 stays 0.25.
  float rate_ = 1;
};

class EaseOut : public ActionEase {
 public:
  static EaseOut* create(ActionInterval* action, float rate);
  EaseOut* clone() const override;

 protected:
  float ease(float t) const override;
  float rate_ = 1;
};

class EaseInOut : public ActionEase {
 public:
  static EaseInOut* create(ActionInterval* action, float rate);
  EaseInOut* clone() const override;

 protected:
  float ease(float t) const override;
  float rate_ = 1;
};

class EaseSineIn : public ActionEase {
 public:
  static EaseSineIn* create(ActionInterval* action);
  EaseSineIn* clone() const override;

 protected:
  float ease(float t) const override;
};

class EaseSineOut : public ActionEase {
 public:
  static EaseSineOut* create(ActionInterval* action);
  EaseSineOut* clone() const override;

 protected:
  float ease(float t) const override;
};

class EaseSineInOut : public ActionEase {
 public:
  static EaseSineInOut* create(ActionInterval* action);
  EaseSineInOut* clone() const override;

 protected:
  float ease(float t) const override;
};

}  // namespace engine
