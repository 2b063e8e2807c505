#pragma once

#include "Engine/Ref.h"

namespace engine {

class Node;

class Event : public Ref {
 public:
  enum class Type { TOUCH, CUSTOM, KEYBOARD };

  explicit Event(Type type) : type_(type) {}

  Type getType() const { return type_; }
  // No later listener receives this event.
  void stopPropagation() { stopped_ = true; }
  bool isStopped() const { return stopped_; }
  // The node of the listener being called (null for fixed-priority listeners).
  Node* getCurrentTarget() const { return currentTarget_; }
  void setCurrentTarget(Node* target) { currentTarget_ = target; }

 protected:
  Type type_;
  bool stopped_ = false;
  Node* currentTarget_ = nullptr;
};

}  // namespace engine
