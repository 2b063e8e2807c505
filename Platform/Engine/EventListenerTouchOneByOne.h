#pragma once

#include <functional>
#include <vector>

#include "Engine/EventListener.h"

namespace engine {

class Touch;

// One touch at a time: a listener takes a touch by returning true from onTouchBegan and then gets its
// moves and its end. A swallowing listener that took a touch hides it from the listeners after it.
class EventListenerTouchOneByOne : public EventListener {
 public:
  static const std::string LISTENER_ID;

  static EventListenerTouchOneByOne* create();

  void setSwallowTouches(bool swallow) { swallowTouches_ = swallow; }
  bool isSwallowTouches() const { return swallowTouches_; }
  bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }

  std::function<bool(Touch*, Event*)> onTouchBegan;
  std::function<void(Touch*, Event*)> onTouchMoved;
  std::function<void(Touch*, Event*)> onTouchEnded;
  std::function<void(Touch*, Event*)> onTouchCancelled;

 private:
  friend class EventDispatcher;
  EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE, LISTENER_ID) {}

  bool swallowTouches_ = false;
  std::vector<Touch*> claimedTouches_;
};

}  // namespace engine
