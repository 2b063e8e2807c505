/*
 * Wraps a callback as a listener whose listener id is the event name, so custom events are matched
 * to callbacks by string.
 */
#pragma once

#include <functional>
#include <string>

#include "Engine/EventListener.h"

namespace engine {

class EventCustom;

class EventListenerCustom : public EventListener {
 public:
  static EventListenerCustom* create(const std::string& eventName, const std::function<void(EventCustom*)>& callback);

  // An empty callback makes the listener unavailable, and onEvent tests for it again, so calling
  // it then does nothing.
  bool checkAvailable() const override { return static_cast<bool>(onCustomEvent_); }
  void onEvent(EventCustom* event) const {
    if (onCustomEvent_) onCustomEvent_(event);
  }

 protected:
  EventListenerCustom(const std::string& eventName, const std::function<void(EventCustom*)>& callback)
      : EventListener(Type::CUSTOM, eventName), onCustomEvent_(callback) {}

 private:
  std::function<void(EventCustom*)> onCustomEvent_;
};

}  // namespace engine
