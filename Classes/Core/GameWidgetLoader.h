#pragma once

#include "Engine/Node.h"
#include "Layout/NodeReader.h"

namespace gamewidgetloader_detail {
// Lets GameCSLoader::finalize() delete every reader singleton that was made.
void registerDestroyer(void (*destroy)());
}  // namespace gamewidgetloader_detail

// The layout reader of one custom widget class T: makes a T by T::create() and gives it the
// node's common properties. One singleton per class, made on first use.
template <class T>
class GameWidgetLoader : public engine::NodeReader {
 public:
  static GameWidgetLoader<T>* getInstance() {
    if (!s_instance) {
      s_instance = new GameWidgetLoader<T>();
      gamewidgetloader_detail::registerDestroyer(&GameWidgetLoader<T>::destroyInstance);
    }
    return s_instance;
  }
  static void destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
  }
  static bool hasInstance() { return s_instance != nullptr; }

  engine::Node* createNodeWithFlatBuffers(const engine::LayoutNodeData& data) override {
    T* node = T::create();
    if (node) setPropsWithFlatBuffers(node, data);
    return node;
  }

 private:
  GameWidgetLoader() = default;
  inline static GameWidgetLoader<T>* s_instance = nullptr;
};
