#pragma once

#include <string>

#include "Engine/Geometry.h"

namespace engine {

class Application;
class GLView;
class Scene;

// The desktop stand-in for the device: makes the surface (a GL view of the frame size), launches the
// application, and steps the director's frame loop at 1/60 s of virtual time per frame.
class Host {
 public:
  static constexpr float FRAME_TIME = 1.0f / 60.0f;

  explicit Host(Application* app, const Size& frameSize = Size(640, 1136));
  ~Host();

  // Context attributes, the surface's view on the director, then applicationDidFinishLaunching.
  bool launch();
  // Runs n frames; returns how many the director actually ran (none while the loop is stopped or ended).
  int stepFrames(int n);
  void enterBackground();
  void enterForeground();

  GLView* getView() const { return view_; }
  const Size& getFrameSize() const { return frameSize_; }

  // A scene's name for output: its node name, else its class name.
  static std::string describeScene(const Scene* scene);

  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

 private:
  Application* app_;
  Size frameSize_;
  GLView* view_ = nullptr;  // retained
};

}  // namespace engine
