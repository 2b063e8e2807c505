/*
 * Builds autoreleased one-by-one touch listeners that all share the one listener id defined here.
 */
#include "Engine/EventListenerTouchOneByOne.h"

namespace engine {

const std::string EventListenerTouchOneByOne::LISTENER_ID = "__touch_one_by_one";

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
  auto* listener = new EventListenerTouchOneByOne();
  listener->autorelease();
  return listener;
}

}  // namespace engine
