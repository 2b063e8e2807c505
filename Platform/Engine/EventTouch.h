/*
 * Carries one phase of touch input, and the touches it concerns, to the listeners as a single
 * event.
 */
#pragma once

#include <vector>

#include "Engine/Event.h"

namespace engine {

class Touch;

class EventTouch : public Event {
 public:
  static constexpr int MAX_TOUCHES = 15;

  enum class EventCode { BEGAN = 0, MOVED = 1, ENDED = 2, CANCELLED = 3 };

  EventTouch() : Event(Type::TOUCH) {}

  EventCode getEventCode() const { return eventCode_; }
  void setEventCode(EventCode code) { eventCode_ = code; }
  const std::vector<Touch*>& getTouches() const { return touches_; }
  // Only the pointers are copied, so the sender must keep the touches alive until the dispatch
  // ends.
  void setTouches(const std::vector<Touch*>& touches) { touches_ = touches; }

 protected:
  EventCode eventCode_ = EventCode::BEGAN;
  std::vector<Touch*> touches_;  // not owned
};

}  // namespace engine
