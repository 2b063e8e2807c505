/*
 * Declares the window side of a download behind the DownloadView interface, so the caller needs no
 * knowledge of how windows are built.
 */
#pragma once

#include "GameData/Download/DownloadView.h"

// The download's windows: the shared connecting window, one retained loading window and the failure
// message.
class DownloadWindowView : public DownloadView {
 public:
  DownloadWindowView() = default;
  ~DownloadWindowView() override;
  // A copy would share the retained pointer, and both destructors would release the same
  // reference.
  DownloadWindowView(const DownloadWindowView&) = delete;
  DownloadWindowView& operator=(const DownloadWindowView&) = delete;

  void setIndicatorVisible(bool visible, engine::Scene* scene) override;
  bool attachLoadingWindow(engine::Scene* scene, int zOrder) override;
  void updateLoadingWindow(int loaded, int total, float percent) override;
  void openLoadingWindow(std::function<void()> opened) override;
  void closeLoadingWindow() override;
  // Null until an attach succeeds. The caller gets no reference of its own, and the next attach to
  // another scene replaces the window.
  LoadingWindowLayer* getLoadingWindow() const override { return loadingWindow_; }
  bool openFailureMessage(engine::Scene* scene, int zOrder, const std::string& text) override;
  std::vector<std::string> getImageFilePaths(const std::string& markupText) override;

 private:
  void releaseLoadingWindow();

  LoadingWindowLayer* loadingWindow_ = nullptr;  // retained
};
