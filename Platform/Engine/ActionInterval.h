#pragma once

#include <vector>

#include "Engine/Action.h"
#include "Engine/Color.h"
#include "Engine/Geometry.h"

namespace engine {

// An action that runs over a duration. Each step adds the frame time; update(t) gets the share of the
// duration done, reaching exactly 1 on the frame where the summed frame times reach the duration
// (within a microsecond, so 30 frames of 1/60 s finish a 0.5 s action). An action run during a frame
// takes its first step on the next frame.
class ActionInterval : public FiniteTimeAction {
 public:
  bool initWithDuration(float duration);
  bool isDone() const override;
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  ActionInterval* clone() const override = 0;
  float getElapsed() const { return static_cast<float>(elapsed_); }

 protected:
  double elapsed_ = 0;
  bool stepped_ = false;
};

// Runs actions one after another. create(a, b, c) or create(a, b, c, nullptr); null entries are skipped.
class Sequence : public ActionInterval {
 public:
  static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
  template <class... Actions>
  static Sequence* create(FiniteTimeAction* first, Actions... rest) {
    return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
  }
  bool init(const std::vector<FiniteTimeAction*>& actions);
  ~Sequence() override;
  Sequence* clone() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 protected:
  Sequence() = default;
  std::vector<FiniteTimeAction*> actions_;  // retained
  std::vector<double> starts_;
  std::vector<bool> started_;
  size_t current_ = 0;
};

// Runs actions side by side; lasts as long as the longest.
class Spawn : public ActionInterval {
 public:
  static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
  template <class... Actions>
  static Spawn* create(FiniteTimeAction* first, Actions... rest) {
    return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
  }
  bool init(const std::vector<FiniteTimeAction*>& actions);
  ~Spawn() override;
  Spawn* clone() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 protected:
  Spawn() = default;
  std::vector<FiniteTimeAction*> actions_;  // retained
  std::vector<bool> done_;
};

class Repeat : public ActionInterval {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned int times);
  bool init(FiniteTimeAction* action, unsigned int times);
  ~Repeat() override;
  Repeat* clone() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  FiniteTimeAction* getInnerAction() const { return inner_; }

 protected:
  Repeat() = default;
  FiniteTimeAction* inner_ = nullptr;  // retained
  unsigned int times_ = 0;
  unsigned int count_ = 0;
};

// Restarts its action each time it ends, carrying over the time past its end. Never done.
class RepeatForever : public ActionInterval {
 public:
  static RepeatForever* create(ActionInterval* action);
  bool init(ActionInterval* action);
  ~RepeatForever() override;
  RepeatForever* clone() const override;
  bool isDone() const override { return false; }
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  ActionInterval* getInnerAction() const { return inner_; }

 protected:
  RepeatForever() = default;
  ActionInterval* inner_ = nullptr;  // retained
};

class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float duration);
  DelayTime* clone() const override;
  void update(float) override {}

 protected:
  DelayTime() = default;
};

class MoveTo : public ActionInterval {
 public:
  static MoveTo* create(float duration, const Vec2& position);
  MoveTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  MoveTo() = default;
  Vec2 start_, end_;
};

// Moves by a distance from where the node is when the action starts.
class MoveBy : public ActionInterval {
 public:
  static MoveBy* create(float duration, const Vec2& delta);
  MoveBy* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  MoveBy() = default;
  Vec2 start_, delta_;
};

class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, GLubyte opacity);
  FadeTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  FadeTo() = default;
  GLubyte from_ = 0, to_ = 0;
};

class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);
  FadeIn* clone() const override;

 protected:
  FadeIn() = default;
};

class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);
  FadeOut* clone() const override;

 protected:
  FadeOut() = default;
};

class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float scale);
  static ScaleTo* create(float duration, float scaleX, float scaleY);
  ScaleTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  ScaleTo() = default;
  float startX_ = 1, startY_ = 1, endX_ = 1, endY_ = 1;
};

// Multiplies the scale the node has when the action starts.
class ScaleBy : public ScaleTo {
 public:
  static ScaleBy* create(float duration, float scale);
  static ScaleBy* create(float duration, float scaleX, float scaleY);
  ScaleBy* clone() const override;
  void startWithTarget(Node* target) override;

 protected:
  ScaleBy() = default;
  float byX_ = 1, byY_ = 1;
};

// Turns the short way round to an angle (degrees, clockwise).
class RotateTo : public ActionInterval {
 public:
  static RotateTo* create(float duration, float angle);
  RotateTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  RotateTo() = default;
  float to_ = 0, start_ = 0, diff_ = 0;
};

class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(float duration, float angle);
  RotateBy* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  RotateBy() = default;
  float by_ = 0, start_ = 0;
};

class TintTo : public ActionInterval {
 public:
  static TintTo* create(float duration, GLubyte red, GLubyte green, GLubyte blue);
  static TintTo* create(float duration, const Color3B& color);
  TintTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  TintTo() = default;
  Color3B from_, to_;
};

}  // namespace engine
