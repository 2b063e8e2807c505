#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Render/Renderer.h"

namespace engine {

class EventListenerCustom;
class Node;
class Scene;

// Saves PNG pictures of the running scene into one directory, as a player would have seen it: once a
// scene change has finished (its fade included), its server calls have been answered (up to
// CALLS_WAIT_SECONDS) and then its opening animations have played (up to OPENING_WAIT_SECONDS; looping
// ones are not waited for), without the windows that started to open over it meanwhile (a help page: they
// have pictures of their own), when a window has finished
// opening (once what animates over it, such as a closing connecting window, has ended, up to the same
// wait), on demand, and a last one at the end. Files are named by order, scene and window: "001-TitleScene.png",
// "002-HomeScene-NoticeWindowLayer.png", "003-HomeScene-end.png".
class PictureTaker {
 public:
  // Null (with a log line) when the directory cannot be made.
  static std::unique_ptr<PictureTaker> create(const std::string& directory);
  ~PictureTaker();

  static constexpr float OPENING_WAIT_SECONDS = 3.0f;
  static constexpr float CALLS_WAIT_SECONDS = 10.0f;
  static constexpr float QUIET_SECONDS = 0.1f;

  // True while a node of the tree plays an animation that will end: a layout animation played once, or
  // an action that finishes on its own. The subtrees of `skipped` do not count.
  static bool isAnimating(const Node* root, const std::vector<Node*>& skipped = {});
  // True while a shown node drawn over `node` (a later sibling of it or of one of its parents) animates.
  static bool isCoveredByAnimation(const Node* node);

  // Pictures a scene that has just become the running one; the director's scheduler calls it every frame,
  // after the nodes' updates.
  void onFrame();
  // A picture of the running scene now, named after it and `name`; false with the reason when it cannot
  // be saved.
  bool takePicture(const std::string& name, std::string& error);
  // The last picture of a run.
  bool takeLastPicture();

  // The landed scene's own picture is still to come (or a fade is on).
  bool isSceneDue() const;

  int getPictureCount() const { return count_; }
  const std::string& getLastPath() const { return lastPath_; }
  const std::string& getDirectory() const { return directory_; }

  // A name part that is safe as a file name: letters, digits, '.', '_' and '-' kept, the rest '_'.
  static std::string fileNamePart(const std::string& text);

  PictureTaker(const PictureTaker&) = delete;
  PictureTaker& operator=(const PictureTaker&) = delete;

 private:
  explicit PictureTaker(const std::string& directory);
  bool save(const std::string& suffix, std::string& error, bool deferrable = true);
  void flushPending();
  void onWindowOpening(Node* window);
  void onWindowOpened(Node* window, const std::string& name);
  void takeScenePicture();
  // A connecting window still shows.
  bool isWaitingShown();
  void releaseHeldBack();
  // The landed scene's picture is still to come, or a fade is on (with `shownOnly`: one that already shows
  // the incoming scene).
  bool isSettling(bool shownOnly) const;
  bool write(Renderer& picture, const std::string& file, std::string& error);

  // A picture drawn while the scene settled, saved after the scene's own.
  struct Pending {
    std::unique_ptr<Renderer> renderer;
    std::string file;        // without order and extension; for a window opened in a fade, its name
    Node* window = nullptr;  // retained: a window opened in a fade
  };
  void takeWindowPicture();

  std::string directory_;  // ends with "/"
  int count_ = 0;
  std::string lastPath_;
  const Scene* lastScene_ = nullptr;  // compared only, never followed
  bool sceneDue_ = false;  // the landed scene's picture waits for its opening animations
  double landedAt_ = 0;
  double callsEndedAt_ = 0;      // when the landed scene last had a server call in flight
  std::vector<Node*> heldBack_;  // retained: windows that began to open while the scene settled
  std::vector<Pending> pending_;
  std::vector<Pending> fadeWindows_;
  std::vector<Node*> waiting_;                      // retained: connecting windows that opened
  EventListenerCustom* windowListener_ = nullptr;   // retained
  EventListenerCustom* openingListener_ = nullptr;  // retained
  Node* dueWindow_ = nullptr;                       // retained while its picture waits for what covers it
  std::string dueName_;                             // the name its picture takes
  double windowOpenedAt_ = 0;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine
