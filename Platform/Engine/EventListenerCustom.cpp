/*
 * Makes custom-event listeners that are already autoreleased, so a caller that wants to keep one
 * must retain it.
 */
#include "Engine/EventListenerCustom.h"

namespace engine {

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 const std::function<void(EventCustom*)>& callback) {
  auto* listener = new EventListenerCustom(eventName, callback);
  listener->autorelease();
  return listener;
}

}  // namespace engine
