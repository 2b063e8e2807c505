#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "Engine/Ref.h"

namespace engine {

class Event;
class Node;

// A listener is keyed by an id (the touch kind, or a custom event's name) and ordered either by the
// scene graph (its node drawn on top first) or by a fixed priority.
class EventListener : public Ref {
 public:
  enum class Type { TOUCH_ONE_BY_ONE, CUSTOM };

  Type getType() const { return type_; }
  const std::string& getListenerID() const { return listenerID_; }
  virtual bool checkAvailable() const { return true; }

  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  bool isRegistered() const { return registered_; }
  bool isPaused() const { return paused_; }
  Node* getAssociatedNode() const { return node_; }
  int getFixedPriority() const { return fixedPriority_; }

 protected:
  EventListener(Type type, const std::string& listenerID) : type_(type), listenerID_(listenerID) {}

 private:
  friend class EventDispatcher;

  Type type_;
  std::string listenerID_;
  bool enabled_ = true;
  bool registered_ = false;
  bool paused_ = false;
  Node* node_ = nullptr;
  int fixedPriority_ = 0;
  unsigned long order_ = 0;  // order of registration, for ties
  static constexpr size_t NO_SLOT = static_cast<size_t>(-1);
  size_t slot_ = NO_SLOT;  // place in the dispatcher's list, NO_SLOT while waiting to join it
};

}  // namespace engine
