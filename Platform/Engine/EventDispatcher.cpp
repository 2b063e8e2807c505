/*
 * Registers listeners and delivers touch and custom events to them in sorted order. A new listener
 * goes into listeners_, or into toAdd_ while a dispatch is running; those tied to a node are also
 * indexed in byNode_. dispatchEvent chooses the touch or the custom route, and both work on a
 * sorted, retained copy, so callbacks may add, remove or pause listeners midway. When the
 * outermost dispatch ends, flushPending moves the waiting listeners across. One reference per
 * registered listener is taken in addListener and given back in removeEventListener.
 */
#include "Engine/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "Base/Log.h"
#include "Engine/Director.h"
#include "Engine/EventCustom.h"
#include "Engine/EventListenerCustom.h"
#include "Engine/HostEvents.h"
#include "Engine/EventListenerTouchOneByOne.h"
#include "Engine/EventTouch.h"
#include "Engine/Node.h"
#include "Engine/Scene.h"
#include "Engine/Touch.h"

namespace engine {

namespace {

// Draw order of a tree: children below z 0 first, then the node, then the other children.
void visitDrawOrder(const Node* node, std::unordered_map<const Node*, int>& order, int& counter) {
  const auto& children = node->getOwnChildren();
  size_t i = 0;
  // The loop stops at the first child with z 0 or more, so it needs the negative ones at the
  // front. With A at -1 and B at 2 under P, the numbers are A 0, P 1, B 2: higher means drawn
  // later.
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) visitDrawOrder(children[i], order, counter);
  order[node] = counter++;
  for (; i < children.size(); ++i) visitDrawOrder(children[i], order, counter);
}

bool visibleWithAncestors(const Node* node) {
  for (; node; node = node->getParent()) {
    if (!node->isVisible()) return false;
  }
  return true;
}

// Keeps listeners alive across callbacks that may remove them.
struct RetainedList {
  // Takes its own references, so a listener removed by a callback stays valid until the whole
  // delivery is over.
  explicit RetainedList(std::vector<EventListener*> l) : list(std::move(l)) {
    for (auto* e : list) e->retain();
  }
  ~RetainedList() {
    for (auto* e : list) e->release();
  }
  std::vector<EventListener*> list;
};

}  // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

void EventDispatcher::addListener(EventListener* listener) {
  // This is the dispatcher's only reference; byNode_ stores plain pointers and relies on it.
  listener->retain();
  listener->registered_ = true;
  listener->order_ = nextOrder_++;
  if (listener->node_) {
    byNode_[listener->node_].push_back(listener);
    // Lets forTarget skip the map lookup for nodes without listeners. It must stay in step with
    // byNode_.
    ++listener->node_->sceneGraphListeners_;
  }
  // Even a nested dispatch does not see a listener that waits in toAdd_.
  if (dispatching_ > 0) {
    listener->slot_ = EventListener::NO_SLOT;
    toAdd_.push_back(listener);
  } else {
    appendToListeners(listener);
  }
}

// The list's order means nothing (delivery sorts by priority and order of registration), so a
// listener leaves it by taking the last one's place.
void EventDispatcher::appendToListeners(EventListener* listener) {
  listener->slot_ = listeners_.size();
  listeners_.push_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
  if (!listener || !node || listener->registered_ || !listener->checkAvailable()) {
    TARVO_CHECK_LOG();
    return;
  }
  listener->node_ = node;
  // Priority 0 is reserved for listeners tied to a node, which is why the fixed-priority call
  // refuses it.
  listener->fixedPriority_ = 0;
  listener->paused_ = false;
  addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
  if (!listener || fixedPriority == 0 || listener->registered_ || !listener->checkAvailable()) {
    TARVO_CHECK_LOG();
    return;
  }
  listener->node_ = nullptr;
  listener->fixedPriority_ = fixedPriority;
  listener->paused_ = false;
  addListener(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             const std::function<void(EventCustom*)>& callback) {
  EventListenerCustom* listener = EventListenerCustom::create(eventName, callback);
  // Priority 1 puts these after the listeners tied to nodes; among equals the earlier registration
  // is called first.
  addEventListenerWithFixedPriority(listener, 1);
  return listener;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
  if (!listener || !listener->registered_) return;
  // Cleared first, so a delivery in progress skips this listener and a second removal does
  // nothing.
  listener->registered_ = false;
  if (listener->node_) {
    --listener->node_->sceneGraphListeners_;
    auto found = byNode_.find(listener->node_);
    if (found != byNode_.end()) {
      std::vector<EventListener*>& own = found->second;
      own.erase(std::remove(own.begin(), own.end(), listener), own.end());
      if (own.empty()) byNode_.erase(found);
    }
  }
  listener->node_ = nullptr;
  const size_t slot = listener->slot_;
  listener->slot_ = EventListener::NO_SLOT;
  // A listener still waiting in toAdd_ fails this test and is looked up there instead.
  if (slot < listeners_.size() && listeners_[slot] == listener) {
    // The last listener fills the gap and learns its new slot, which avoids shifting the rest:
    // removing slot 1 of 4 moves the one from slot 3 to slot 1.
    listeners_[slot] = listeners_.back();
    listeners_[slot]->slot_ = slot;
    listeners_.pop_back();
    listener->release();
    return;
  }
  auto it = std::find(toAdd_.begin(), toAdd_.end(), listener);
  if (it != toAdd_.end()) {
    toAdd_.erase(it);
    listener->release();
  }
}

void EventDispatcher::forTarget(Node* target, bool recursive, const std::function<void(EventListener*)>& fn) {
  if (!target) return;
  auto found = target->sceneGraphListeners_ > 0 ? byNode_.find(target) : byNode_.end();
  if (found != byNode_.end()) {
    // Copied because removeEventListener, when called through fn, edits this vector and erases the
    // map entry once it is empty.
    const std::vector<EventListener*> matching = found->second;
    for (EventListener* l : matching) fn(l);
  }
  if (recursive) {
    for (Node* child : target->getOwnChildren()) forTarget(child, true, fn);
  }
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
  forTarget(target, recursive, [this](EventListener* l) { removeEventListener(l); });
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
  // Collected first, since removal reorders or shrinks the lists being walked.
  std::vector<EventListener*> matching;
  for (auto* list : {&listeners_, &toAdd_}) {
    for (EventListener* l : *list) {
      if (l->getType() == EventListener::Type::CUSTOM && l->getListenerID() == eventName) matching.push_back(l);
    }
  }
  for (EventListener* l : matching) removeEventListener(l);
}

void EventDispatcher::removeAllEventListeners() {
  std::vector<EventListener*> all = listeners_;
  all.insert(all.end(), toAdd_.begin(), toAdd_.end());
  for (EventListener* l : all) removeEventListener(l);
}

void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive) {
  forTarget(target, recursive, [](EventListener* l) { l->paused_ = true; });
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive) {
  forTarget(target, recursive, [](EventListener* l) { l->paused_ = false; });
}

void EventDispatcher::setPriority(EventListener* listener, int fixedPriority) {
  // Listeners tied to a node take their place from the scene, so they have no number to change. A
  // new priority counts from the next sort, not in a delivery already under way.
  if (!listener || !listener->registered_ || listener->node_ || fixedPriority == 0) return;
  listener->fixedPriority_ = fixedPriority;
}

bool EventDispatcher::hasEventListener(const std::string& listenerID) const {
  for (const auto* list : {&listeners_, &toAdd_}) {
    for (const EventListener* l : *list) {
      // Waiting, paused and disabled listeners count as well.
      if (l->getListenerID() == listenerID) return true;
    }
  }
  return false;
}

std::vector<EventListener*> EventDispatcher::sortedListeners(const std::string& listenerID) const {
  // Three groups are delivered in turn: negative priorities, then node listeners, then positive
  // priorities.
  std::vector<EventListener*> below, graph, above;
  for (EventListener* l : listeners_) {
    if (l->getListenerID() != listenerID) continue;
    if (l->node_) {
      graph.push_back(l);
    } else if (l->fixedPriority_ < 0) {
      below.push_back(l);
    } else {
      above.push_back(l);
    }
  }
  auto byPriority = [](const EventListener* a, const EventListener* b) {
    if (a->fixedPriority_ != b->fixedPriority_) return a->fixedPriority_ < b->fixedPriority_;
    return a->order_ < b->order_;
  };
  std::sort(below.begin(), below.end(), byPriority);
  std::sort(above.begin(), above.end(), byPriority);

  if (!graph.empty()) {
    std::unordered_map<const Node*, int> order;
    int counter = 0;
    // The draw order is rebuilt on each call that finds node listeners. Without a running scene it
    // stays empty and all of them drop out.
    if (Scene* scene = Director::getInstance()->getRunningScene()) visitDrawOrder(scene, order, counter);
    // Only nodes of the running scene's tree can receive anything.
    graph.erase(std::remove_if(graph.begin(), graph.end(),
                               [&order](const EventListener* l) { return order.count(l->node_) == 0; }),
                graph.end());
    // Front to back, the reverse of drawing: higher global z first, then the node drawn later.
    std::sort(graph.begin(), graph.end(), [&order](const EventListener* a, const EventListener* b) {
      float za = a->node_->getGlobalZOrder(), zb = b->node_->getGlobalZOrder();
      if (za != zb) return za > zb;
      int oa = order.at(a->node_), ob = order.at(b->node_);
      if (oa != ob) return oa > ob;
      return a->order_ > b->order_;  // on one node, the later listener first
    });
  }
  std::vector<EventListener*> result = below;
  result.insert(result.end(), graph.begin(), graph.end());
  result.insert(result.end(), above.begin(), above.end());
  return result;
}

void EventDispatcher::flushPending() {
  // Nested dispatches return here with the counter still above 0; only the outermost one brings it
  // to 0 and flushes.
  if (dispatching_ > 0) return;
  for (EventListener* l : toAdd_) {
    if (l->registered_) appendToListeners(l);  // reference moves over
  }
  toAdd_.clear();
}

void EventDispatcher::dispatchEvent(Event* event) {
  if (!event) return;
  // While disabled, only custom events whose name begins with the host prefix get through; rfind
  // with position 0 tests just the start of the name.
  if (!enabled_ && !(event->getType() == Event::Type::CUSTOM &&
                     static_cast<EventCustom*>(event)->getEventName().rfind(HostEvents::NAME_PREFIX, 0) == 0))
    return;
  ++dispatching_;
  if (event->getType() == Event::Type::TOUCH) {
    dispatchTouchEvent(static_cast<EventTouch*>(event));
  } else if (event->getType() == Event::Type::CUSTOM) {
    dispatchToListeners(event, static_cast<EventCustom*>(event)->getEventName());
  }
  --dispatching_;
  flushPending();
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
  EventCustom event(eventName);
  event.setUserData(userData);
  event.retain();  // lives on the stack; a handler retaining and releasing it must not delete it
  dispatchEvent(&event);
}

void EventDispatcher::dispatchToListeners(Event* event, const std::string& listenerID) {
  RetainedList sorted(sortedListeners(listenerID));
  for (EventListener* l : sorted.list) {
    // Read again for each listener because an earlier callback may have changed it. registered_
    // comes first, since removal also sets node_ to null.
    if (!l->registered_ || !l->enabled_ || l->paused_) continue;
    if (l->node_ && (!l->node_->isRunning() || !visibleWithAncestors(l->node_))) continue;
    event->setCurrentTarget(l->node_);
    if (l->getType() == EventListener::Type::CUSTOM)
      static_cast<EventListenerCustom*>(l)->onEvent(static_cast<EventCustom*>(event));
    if (event->isStopped()) break;
  }
  event->setCurrentTarget(nullptr);
}

void EventDispatcher::dispatchTouchEvent(EventTouch* event) {
  RetainedList sorted(sortedListeners(EventListenerTouchOneByOne::LISTENER_ID));
  const EventTouch::EventCode code = event->getEventCode();
  std::vector<Touch*> touches = event->getTouches();
  for (Touch* touch : touches) {
    for (EventListener* base : sorted.list) {
      // The cast relies on this listener ID belonging to touch listeners alone.
      auto* l = static_cast<EventListenerTouchOneByOne*>(base);
      if (!l->registered_ || !l->enabled_ || l->paused_) continue;
      Node* node = l->node_;
      bool claimed = false;
      if (code == EventTouch::EventCode::BEGAN) {
        // Visibility matters only when a touch begins; a node hidden later still gets the moves
        // and the end of a touch it claimed.
        if (node && (!node->isRunning() || !visibleWithAncestors(node))) continue;
        event->setCurrentTarget(node);
        claimed = l->onTouchBegan && l->onTouchBegan(touch, event);
        // A listener that removed itself in the callback records no claim, yet its true answer
        // still counts for swallowing below.
        if (claimed && l->registered_) l->claimedTouches_.push_back(touch);
      } else {
        // Moves, ends and cancels reach only listeners that returned true when this touch began.
        auto it = std::find(l->claimedTouches_.begin(), l->claimedTouches_.end(), touch);
        if (it == l->claimedTouches_.end()) continue;
        claimed = true;
        event->setCurrentTarget(node);
        if (code == EventTouch::EventCode::MOVED) {
          if (l->onTouchMoved) l->onTouchMoved(touch, event);
        } else {
          // The claim is erased before the callback, which could change the vector through a
          // nested dispatch and invalidate the iterator.
          l->claimedTouches_.erase(it);
          if (code == EventTouch::EventCode::ENDED) {
            if (l->onTouchEnded) l->onTouchEnded(touch, event);
          } else if (l->onTouchCancelled) {
            l->onTouchCancelled(touch, event);
          }
        }
      }
      // Stopping the event also drops the touches not yet handled in it, while swallowing below
      // ends only the current touch.
      if (event->isStopped()) {
        event->setCurrentTarget(nullptr);
        return;
      }
      if (claimed && l->swallowTouches_) break;
    }
  }
  event->setCurrentTarget(nullptr);
}

}  // namespace engine
