#pragma once

#include <memory>
#include <string>

#include "Engine/Geometry.h"

namespace engine {

class Application;
class GLView;
class Node;
class PictureTaker;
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
  // Longest wait for background work before a frame: above the HTTP client's and the asset updater's
  // own time-outs, which end a stuck transfer first.
  static constexpr int WORK_WAIT_LIMIT_MS = 65000;

  // Runs n frames; returns how many the director actually ran (none while the loop is stopped or ended).
  int stepFrames(int n);
  // When on, each frame first waits while an HTTP transfer or an asset update runs and has posted
  // nothing back, so virtual time never races past a request.
  void setWaitForWork(bool wait) { waitForWork_ = wait; }
  bool isWaitingForWork() const { return waitForWork_; }
  void enterBackground();
  void enterForeground();

  // Saves PNG pictures of what a player sees into `directory` (made when missing) from now on: after every
  // scene change once its fade is over, after every window opening once its animation is over, and on
  // demand. False when the directory cannot be made.
  bool enablePictures(const std::string& directory);
  // A picture of the running scene now, named after it and `name`; false with the reason when pictures
  // are off or the file cannot be saved.
  bool takePicture(const std::string& name, std::string& error);
  // The last picture of a run (nothing when pictures are off).
  void takeLastPicture();
  PictureTaker* getPictureTaker() const { return pictures_.get(); }

  GLView* getView() const { return view_; }
  const Size& getFrameSize() const { return frameSize_; }

  // A scene's name for output: its node name, else its class name.
  static std::string describeScene(const Scene* scene);
  // A node's class name for output, without its namespaces.
  static std::string describeClass(const Node* node);

  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

 private:
  Application* app_;
  Size frameSize_;
  GLView* view_ = nullptr;  // retained
  bool waitForWork_ = false;
  std::unique_ptr<PictureTaker> pictures_;  // null while pictures are off: drawing then costs nothing
};

}  // namespace engine
