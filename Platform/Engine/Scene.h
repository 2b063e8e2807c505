#pragma once

#include "Engine/Node.h"

namespace engine {

// Root of a running tree; its content size is the window size.
class Scene : public Node {
 public:
  static Scene* create();
  static Scene* createWithSize(const Size& size);
  bool init() override;
  virtual bool initWithSize(const Size& size);

 protected:
  Scene();
};

}  // namespace engine
