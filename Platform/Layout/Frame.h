/*
 * Declares the key frames a timeline track is made of: one small type per animated property, each
 * holding the value it had when constructed. The base keeps the frame's position on the track and
 * its tween flag, and apply() is const, so showing a frame never changes it. The loader constructs
 * a frame of the type its track's property names, then sets index and tween through the base.
 */
#pragma once

#include <string>

#include "Engine/Color.h"
#include "Engine/Geometry.h"

namespace engine {

class Node;

// One key frame of a timeline track. apply() shows the frame on a node; with a following key frame
// and tweening on, `next` and `percent` (0..1) give the in-between value.
class Frame {
 public:
  // Frames are owned through pointers to this base, and some hold strings, so deletion has to
  // reach the derived destructor.
  virtual ~Frame() = default;

  int getFrameIndex() const { return frameIndex_; }
  void setFrameIndex(int index) { frameIndex_ = index; }
  bool isTween() const { return tween_; }
  void setTween(bool tween) { tween_ = tween; }

  virtual void apply(Node* node, const Frame* next, float percent) const = 0;

 protected:
  int frameIndex_ = 0;
  // Off unless set; apply() doesn't consult it, so whoever picks the next frame has to.
  bool tween_ = false;
};

class PositionFrame : public Frame {
 public:
  explicit PositionFrame(const Vec2& position) : position_(position) {}
  const Vec2& getPosition() const { return position_; }
  void apply(Node* node, const Frame* next, float percent) const override;

 private:
  Vec2 position_;
};

// The axes blend independently; a layout that gives one number has it stored in both.
class ScaleFrame : public Frame {
 public:
  ScaleFrame(float scaleX, float scaleY) : scaleX_(scaleX), scaleY_(scaleY) {}
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  void apply(Node* node, const Frame* next, float percent) const override;

 private:
  float scaleX_;
  float scaleY_;
};

// The plain numbers are blended, with no wrap at a full turn: 350 to 10 passes through 180 at half
// way.
class RotationFrame : public Frame {
 public:
  explicit RotationFrame(float rotation) : rotation_(rotation) {}
  float getRotation() const { return rotation_; }
  void apply(Node* node, const Frame* next, float percent) const override;

 private:
  float rotation_;
};

// A switch has no in-between value, so it holds until another frame is applied.
class VisibleFrame : public Frame {
 public:
  explicit VisibleFrame(bool visible) : visible_(visible) {}
  bool isVisible() const { return visible_; }
  void apply(Node* node, const Frame* next, float percent) const override;

 private:
  bool visible_;
};

class AlphaFrame : public Frame {
 public:
  explicit AlphaFrame(GLubyte alpha) : alpha_(alpha) {}
  GLubyte getAlpha() const { return alpha_; }
  void apply(Node* node, const Frame* next, float percent) const override;

 private:
  GLubyte alpha_;
};

class ColorFrame : public Frame {
 public:
  explicit ColorFrame(const Color3B& color) : color_(color) {}
  const Color3B& getColor() const { return color_; }
  void apply(Node* node, const Frame* next, float percent) const override;

 private:
  Color3B color_;
};

// Shows a sprite frame by name on a Sprite or ImageView.
class TextureFrame : public Frame {
 public:
  explicit TextureFrame(const std::string& frameName) : frameName_(frameName) {}
  const std::string& getTextureName() const { return frameName_; }
  void apply(Node* node, const Frame* next, float percent) const override;

 private:
  std::string frameName_;
};

// Carries a text for the timeline's frame-event hook; shows nothing.
class EventFrame : public Frame {
 public:
  explicit EventFrame(const std::string& event) : event_(event) {}
  const std::string& getEvent() const { return event_; }
  void apply(Node*, const Frame*, float) const override {}

 private:
  std::string event_;
};

}  // namespace engine
