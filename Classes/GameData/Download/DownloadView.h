#pragma once

#include <functional>
#include <string>
#include <vector>

class LoadingWindowLayer;
namespace engine {
class Scene;
}

// The windows a download run shows. They belong to the widget layer, above the game data, so the app
// installs the view that makes them (ResourceManager::setWindowViewFactory).
class DownloadView {
 public:
  virtual ~DownloadView() = default;

  // The connecting window over the scene while the targets are checked.
  virtual void setIndicatorVisible(bool visible, engine::Scene* scene) = 0;
  // Makes the loading window in the scene (again, when it was shown in another one). False when there
  // is none.
  virtual bool attachLoadingWindow(engine::Scene* scene, int zOrder) = 0;
  virtual void updateLoadingWindow(int loaded, int total, float percent) = 0;
  // Opens the attached window; opened runs once it is open.
  virtual void openLoadingWindow(std::function<void()> opened) = 0;
  // Closes the window, if any, and forgets its opened callback.
  virtual void closeLoadingWindow() = 0;
  virtual LoadingWindowLayer* getLoadingWindow() const = 0;

  // The failure message over the scene; closing it returns to the title. False when there is none.
  virtual bool openFailureMessage(engine::Scene* scene, int zOrder, const std::string& text) = 0;
  // The picture paths a mark-up text shows.
  virtual std::vector<std::string> getImageFilePaths(const std::string& markupText) = 0;
};
