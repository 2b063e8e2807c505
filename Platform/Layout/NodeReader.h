#pragma once

#include <string>

#include "Layout/LayoutNodeData.h"

namespace engine {

class Node;

// Makes the node of one layout node. The base reader makes a plain Node; readers of other classes
// override createNodeWithFlatBuffers and call setPropsWithFlatBuffers for the common properties.
class NodeReader {
 public:
  virtual ~NodeReader() = default;
  static NodeReader* getInstance();

  // Null when the node could not be made.
  virtual Node* createNodeWithFlatBuffers(const LayoutNodeData& data);
  // Common properties of every node: name, tag, placement, size, scale, rotation, visibility, z order,
  // colour, opacity, extension data, and the touch settings of widgets. Only keys present are applied.
  virtual void setPropsWithFlatBuffers(Node* node, const LayoutNodeData& data);
};

// Readers of the engine's own classes (Sprite, Button, Text, ...), one instance per class name.
class BuiltinNodeReader : public NodeReader {
 public:
  explicit BuiltinNodeReader(const std::string& className) : className_(className) {}
  Node* createNodeWithFlatBuffers(const LayoutNodeData& data) override;

  // Class names with a built-in reader.
  static const char* const CLASS_NAMES[];

 private:
  std::string className_;
};

}  // namespace engine
