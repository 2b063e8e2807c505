#pragma once

#include <string>

#include "Core/GameWidgetLoader.h"
#include "Layout/CSLoader.h"

namespace engine {
class Node;
}

// Loading of the game's layout files: every custom widget binds itself (onLoaded(), inner widgets
// first, the root last), then the texts that begin with "ST_UI_" become their system texts.
class GameCSLoader {
 public:
  // Once at start-up: the "csbs" search path (the app registers the readers of its widget classes).
  static void initialize();
  // Deletes the reader singletons that were made.
  static void finalize();

  // Null when the file cannot be loaded.
  static engine::Node* createNode(const std::string& path);
  // Null as well when the root is not a T (createNode<MessageWindowLayer*>(...)).
  template <class T>
  static T createNode(const std::string& path) {
    return dynamic_cast<T>(createNode(path));
  }

  // Registers T's reader under T's class name followed by "Reader".
  template <class T>
  static void registerReader(const std::string& className) {
    engine::CSLoader::getInstance()->registReaderObject(className + "Reader",
                                                        [] { return GameWidgetLoader<T>::getInstance(); });
  }

  // The post-processing of a loaded tree: ST_UI_ texts replaced, each node before its children.
  static void replaceSystemTexts(engine::Node* root);
};
