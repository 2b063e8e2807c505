#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Event;
class EventCustom;
class EventListener;
class EventListenerCustom;
class EventTouch;
class Node;

// Delivers events to listeners in this order: fixed priority below 0 (lowest first), then scene-graph
// listeners (the node drawn on top first: higher global z, then later in draw order), then fixed
// priority above 0. Scene-graph listeners of nodes that are not running, or not visible with all their
// ancestors, are skipped. Listeners added during a dispatch take part from the next one; removed ones
// are never called again.
class EventDispatcher {
 public:
  EventDispatcher();
  ~EventDispatcher();

  void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
  // Priority 0 is reserved for scene-graph listeners.
  void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
  EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                              const std::function<void(EventCustom*)>& callback);

  void removeEventListener(EventListener* listener);
  void removeEventListenersForTarget(Node* target, bool recursive = false);
  void removeCustomEventListeners(const std::string& eventName);
  void removeAllEventListeners();

  void pauseEventListenersForTarget(Node* target, bool recursive = false);
  void resumeEventListenersForTarget(Node* target, bool recursive = false);
  void setPriority(EventListener* listener, int fixedPriority);

  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  bool hasEventListener(const std::string& listenerID) const;

  void dispatchEvent(Event* event);
  void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

  EventDispatcher(const EventDispatcher&) = delete;
  EventDispatcher& operator=(const EventDispatcher&) = delete;

 private:
  void addListener(EventListener* listener);
  void appendToListeners(EventListener* listener);
  void forTarget(Node* target, bool recursive, const std::function<void(EventListener*)>& fn);
  std::vector<EventListener*> sortedListeners(const std::string& listenerID) const;
  void dispatchTouchEvent(EventTouch* event);
  void dispatchToListeners(Event* event, const std::string& listenerID);
  void flushPending();

  std::vector<EventListener*> listeners_;  // retained
  std::vector<EventListener*> toAdd_;      // retained; registered during a dispatch
  // Scene-graph listeners by node, in order of registration: a node going costs the same whatever
  // the dispatcher holds.
  std::unordered_map<const Node*, std::vector<EventListener*>> byNode_;
  int dispatching_ = 0;
  bool enabled_ = true;
  unsigned long nextOrder_ = 0;
};

}  // namespace engine
