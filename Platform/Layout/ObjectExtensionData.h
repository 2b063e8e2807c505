#pragma once

#include <string>

#include "Engine/Ref.h"

namespace engine {

class Node;

// What the layout file attaches to a node beside its properties: the action tag that binds the node
// to timeline tracks, and the custom property text. Kept as the node's user object, so it lives and
// goes with the node; nothing else in the game uses that slot.
class ObjectExtensionData : public Ref {
 public:
  static ObjectExtensionData* create();

  int getActionTag() const { return actionTag_; }
  void setActionTag(int tag) { actionTag_ = tag; }
  const std::string& getCustomProperty() const { return customProperty_; }
  void setCustomProperty(const std::string& text) { customProperty_ = text; }

  // The data of a node, or null when it carries none.
  static ObjectExtensionData* get(const Node* node);
  static void set(Node* node, ObjectExtensionData* data);

 private:
  ObjectExtensionData() = default;

  int actionTag_ = 0;
  std::string customProperty_;
};

}  // namespace engine
