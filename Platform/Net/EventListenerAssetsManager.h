#pragma once

#include <functional>

#include "Engine/EventListenerCustom.h"

namespace engine {

class AssetsManager;
class EventAssetsManager;

// Receives the events of one asset updater; register it with the director's event dispatcher.
class EventListenerAssetsManager : public EventListenerCustom {
 public:
  static EventListenerAssetsManager* create(AssetsManager* manager,
                                            const std::function<void(EventAssetsManager*)>& callback);

 private:
  EventListenerAssetsManager(AssetsManager* manager, const std::function<void(EventAssetsManager*)>& callback);
};

}  // namespace engine
