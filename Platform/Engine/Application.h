#pragma once

#include <string>

namespace engine {

// The app object the host drives: context attributes first, then the launch, then any number of
// background/foreground pairs. One instance at a time.
class Application {
 public:
  Application();
  virtual ~Application();

  static Application* getInstance();

  // Asked before the surface exists; set the attributes with GLView::setGLContextAttrs.
  virtual void initGLContextAttrs() {}
  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;

  // Hands the URL to the system browser through the Java activity; false when nothing took it.
  static bool openURL(const std::string& url);

  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
};

}  // namespace engine
