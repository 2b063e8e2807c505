#pragma once

#include "Engine/Geometry.h"
#include "Engine/Ref.h"

namespace engine {

// One finger. Positions are kept in view coordinates (design units, origin top-left); getLocation()
// and friends give them in the scene's coordinates (origin bottom-left).
class Touch : public Ref {
 public:
  Touch() = default;

  // The first call also sets the start and previous positions; later calls move current to previous.
  void setTouchInfo(int id, float x, float y);

  int getID() const { return id_; }
  Vec2 getLocationInView() const { return point_; }
  Vec2 getPreviousLocationInView() const { return prevPoint_; }
  Vec2 getStartLocationInView() const { return startPoint_; }
  Vec2 getLocation() const;
  Vec2 getPreviousLocation() const;
  Vec2 getStartLocation() const;
  Vec2 getDelta() const { return getLocation() - getPreviousLocation(); }

 private:
  int id_ = 0;
  bool startCaptured_ = false;
  Vec2 point_;
  Vec2 prevPoint_;
  Vec2 startPoint_;
};

}  // namespace engine
