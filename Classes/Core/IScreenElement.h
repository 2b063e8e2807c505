#pragma once

namespace engine {
class Node;
}
class InputInfo;

// An object in a scene's element list: offered each frame's touch snapshot (highest z first),
// then updated. The scene owns its elements.
class IScreenElement {
 public:
  virtual ~IScreenElement() = default;

  virtual engine::Node* getDisplayObject() = 0;
  // True when the element consumed the snapshot; elements below it do not see it this frame.
  virtual bool processInput(InputInfo* input) = 0;
  virtual void update(float dt) = 0;
  virtual void setZOrder(int zOrder) = 0;
  virtual int getZOrder() const = 0;
};
