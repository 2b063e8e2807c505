#pragma once

// What the app hands the layers below at start: the readers of its widget classes, the scenes the
// router opens and the windows a download shows.
class AppRegistry {
 public:
  // The loader's search path and one reader per custom widget class, in the loader's order.
  static void registerReaders();
  // Every built scene in the scene router, and the download windows.
  static void registerScenes();
};
