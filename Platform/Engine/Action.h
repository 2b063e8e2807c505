#pragma once

#include "Engine/Ref.h"

namespace engine {

class Node;

// Base of everything a node can run. The action manager calls startWithTarget, then step(dt) each
// frame until isDone(), then stop().
class Action : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;

  virtual Action* clone() const = 0;
  virtual bool isDone() const;
  virtual void startWithTarget(Node* target);
  virtual void stop();
  virtual void step(float dt);
  // t runs from 0 to 1 over the action's duration.
  virtual void update(float t);

  Node* getTarget() const { return target_; }
  void setTarget(Node* target) { target_ = target; }
  Node* getOriginalTarget() const { return originalTarget_; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  Action() = default;

  Node* target_ = nullptr;
  Node* originalTarget_ = nullptr;
  int tag_ = INVALID_TAG;
};

// An action with a known duration (0 for instant ones).
class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return duration_; }
  void setDuration(float duration) { duration_ = duration; }
  FiniteTimeAction* clone() const override = 0;

 protected:
  float duration_ = 0.0f;
};

}  // namespace engine
