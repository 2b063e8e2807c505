/*
 * Routes events by type to registered delegates, either at once through a trigger or later through
 * a queue that update() drains. Both ways end in deliver(), which walks a copy of the listener
 * list. Queued events belong to the bus and are deleted after delivery, on abort or in the
 * destructor, while a triggered event stays with its caller.
 */
#include "Core/EventManager.h"

#include <algorithm>
#include <memory>

#include "Base/Log.h"

EventManager* EventManager::getInstance() {
  // Lives for the process: listeners and events may still reference it during static tear-down.
  static EventManager* instance = new EventManager();
  return instance;
}

EventManager::EventManager() = default;

EventManager::~EventManager() {
  for (auto& queue : queues_) {
    for (IEventData* event : queue) delete event;
    queue.clear();
  }
}

bool EventManager::addListener(const unsigned long& type, const EventListenerDelegate& listener) {
  ListenerList& list = listeners_[type];
  if (std::find(list.begin(), list.end(), listener) != list.end()) return false;
  list.push_back(listener);
  return true;
}

bool EventManager::removeListener(const unsigned long& type, const EventListenerDelegate& listener) {
  auto entry = listeners_.find(type);
  if (entry == listeners_.end()) return false;
  ListenerList& list = entry->second;
  auto it = std::find(list.begin(), list.end(), listener);
  if (it == list.end()) return false;
  list.erase(it);
  ++removals_;
  return true;
}

bool EventManager::queueEvent(IEventData* event) {
  if (activeQueue_ < 0 || activeQueue_ > 1) {
    TARVO_CHECK_LOG();
    return false;
  }
  if (event == nullptr) return false;
  // A type keeps its map entry after its last listener is removed, so such an event is still
  // accepted here and update() deletes it undelivered.
  if (listeners_.find(event->getEventType()) == listeners_.end()) return false;
  queues_[activeQueue_].push_back(event);
  return true;
}

bool EventManager::update() {
  // A listener that pumps the bus again would swap the queues under the outer pass.
  if (dispatching_) {
    TARVO_CHECK_LOG();
    return true;
  }
  dispatching_ = true;
  const int draining = activeQueue_;
  // Swapped before the drain, so whatever a listener queues lands in the other queue. With a
  // single queue, a listener that queues its own event type again would keep the loop below
  // running forever.
  activeQueue_ = 1 - activeQueue_;
  std::deque<IEventData*>& queue = queues_[draining];
  while (!queue.empty()) {
    std::unique_ptr<IEventData> event(queue.front());
    queue.pop_front();
    deliver(event.get());
  }
  dispatching_ = false;
  return true;
}

bool EventManager::triggerEvent(IEventData* event) {
  if (event == nullptr) return false;
  if (listeners_.find(event->getEventType()) == listeners_.end()) return false;
  return deliver(event);
}

bool EventManager::abortEvent(const unsigned long& type, bool all) {
  if (activeQueue_ < 0 || activeQueue_ > 1) {
    TARVO_CHECK_LOG();
    return false;
  }
  if (listeners_.find(type) == listeners_.end()) return false;
  // While update() drains, this is already the queue of the next pass, so an abort made by a
  // listener does not reach events still waiting in the current one.
  std::deque<IEventData*>& queue = queues_[activeQueue_];
  bool removed = false;
  for (auto it = queue.begin(); it != queue.end();) {
    if ((*it)->getEventType() == type) {
      delete *it;
      it = queue.erase(it);
      removed = true;
      if (!all) break;
    } else {
      ++it;
    }
  }
  return removed;
}

bool EventManager::deliver(IEventData* event) {
  auto entry = listeners_.find(event->getEventType());
  if (entry == listeners_.end()) return false;
  // A copy, so listeners may add or remove listeners of this type while it is walked.
  const ListenerList snapshot = entry->second;
  const unsigned long removalsBefore = removals_;
  bool called = false;
  for (const EventListenerDelegate& listener : snapshot) {
    // The search is needed only once something was removed, of whatever type, since this delivery
    // began.
    if (removals_ != removalsBefore) {
      // The iterator is still valid after listeners ran, because std::map insertions do not
      // disturb it and no method erases an entry. A delegate removed and added again in the
      // meantime counts as live and is called.
      const ListenerList& live = entry->second;
      if (std::find(live.begin(), live.end(), listener) == live.end()) continue;
    }
    listener(event);
    called = true;
  }
  return called;
}
