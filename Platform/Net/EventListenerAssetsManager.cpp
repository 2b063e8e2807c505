/*
 * Builds an autoreleased listener bound to one updater's own event name and wraps the caller's
 * typed callback in the untyped one the base class takes.
 */
#include "Net/EventListenerAssetsManager.h"

#include "Net/AssetsManager.h"
#include "Net/EventAssetsManager.h"

namespace engine {

EventListenerAssetsManager* EventListenerAssetsManager::create(
    AssetsManager* manager, const std::function<void(EventAssetsManager*)>& callback) {
  auto* listener = new EventListenerAssetsManager(manager, callback);
  listener->autorelease();
  return listener;
}

EventListenerAssetsManager::EventListenerAssetsManager(AssetsManager* manager,
                                                       const std::function<void(EventAssetsManager*)>& callback)
    : EventListenerCustom(manager->getEventName(), [callback](EventCustom* event) {
        // Unchecked cast: events dispatched under this name must be EventAssetsManager objects.
        if (callback) callback(static_cast<EventAssetsManager*>(event));
      }) {}

}  // namespace engine
