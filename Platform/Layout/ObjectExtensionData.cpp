/*
 * Keeps an extension record in a node's user object slot, where a user object of any other type
 * reads back as null.
 */
#include "Layout/ObjectExtensionData.h"

#include "Engine/Node.h"

namespace engine {

ObjectExtensionData* ObjectExtensionData::create() {
  auto* data = new ObjectExtensionData();
  data->autorelease();
  return data;
}

ObjectExtensionData* ObjectExtensionData::get(const Node* node) {
  return node ? dynamic_cast<ObjectExtensionData*>(node->getUserObject()) : nullptr;
}

void ObjectExtensionData::set(Node* node, ObjectExtensionData* data) {
  if (node) node->setUserObject(data);
}

}  // namespace engine
