#pragma once

#include <deque>
#include <map>
#include <vector>

#include "Core/FastDelegate.h"
#include "Core/IEventData.h"

using EventListenerDelegate = FastDelegate1<IEventData*, void>;

// The game's event bus: listeners per event type, two queues swapped at each dispatch so that
// an event queued while dispatching is delivered in the next frame. The bus owns queued events.
class EventManager {
 public:
  static EventManager* getInstance();

  // Public so tests can run a private bus; the game uses getInstance().
  EventManager();
  virtual ~EventManager();
  EventManager(const EventManager&) = delete;
  EventManager& operator=(const EventManager&) = delete;

  // False when an equal delegate is already registered for the type.
  bool addListener(const unsigned long& type, const EventListenerDelegate& listener);
  bool removeListener(const unsigned long& type, const EventListenerDelegate& listener);

  // Takes ownership on success; false (caller keeps the event) for null or a type nobody ever listened to.
  bool queueEvent(IEventData* event);
  // Delivers and deletes everything queued before the call. Always true.
  bool update();
  // Immediate delivery; the caller keeps the event. True when at least one listener was called.
  bool triggerEvent(IEventData* event);
  // Removes and deletes the first (or every) queued event of the type from the active queue.
  bool abortEvent(const unsigned long& type, bool all = false);

 private:
  using ListenerList = std::vector<EventListenerDelegate>;

  // Calls the type's listeners as registered when the call began, skipping any removed meanwhile.
  bool deliver(IEventData* event);

  int activeQueue_ = 0;
  std::map<unsigned long, ListenerList> listeners_;
  std::deque<IEventData*> queues_[2];
  // Counts removals so a dispatch notices listeners that went away under it.
  unsigned long removals_ = 0;
  bool dispatching_ = false;
};
