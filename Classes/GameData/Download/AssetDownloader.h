#pragma once

#include <functional>
#include <string>

namespace engine {
class AssetsManager;
class EventAssetsManager;
class EventListenerAssetsManager;
}  // namespace engine

// One download target: a small state machine over the engine's asset updater.
class AssetDownloader {
 public:
  enum ErrorType {
    ERROR_NONE = 0,
    ERROR_NO_LOCAL_MANIFEST = 1,
    ERROR_DOWNLOAD_MANIFEST = 2,
    ERROR_PARSE_MANIFEST = 3,
    ERROR_MAX_FAIL_COUNT = 4,
  };
  enum State {
    STATE_IDLE = 0,
    STATE_CHECKING = 1,
    STATE_UPDATE_AVAILABLE = 2,
    STATE_UP_TO_DATE = 3,
    STATE_UPDATING = 4,
    STATE_SUCCEEDED = 5,
    STATE_FAILED = 6,
  };

  using EventListener = std::function<void(AssetDownloader*)>;

  AssetDownloader(const std::string& manifestPath, const std::string& storagePath, int maxFailCount);
  virtual ~AssetDownloader();
  AssetDownloader(const AssetDownloader&) = delete;
  AssetDownloader& operator=(const AssetDownloader&) = delete;

  // Only from the idle state; false (and, without a local manifest, a failure event) otherwise.
  virtual bool checkUpdate();
  // Only when an update is available.
  virtual bool update();
  virtual void setEventListener(EventListener listener);

  float getProgress() const { return progress_; }
  float getProgressByFile() const { return progressByFile_; }
  bool isUpdated() const { return updated_; }
  int getState() const { return state_; }
  ErrorType getErrorType() const { return errorType_; }

 private:
  void onAssetManagerEvent(engine::EventAssetsManager* event);
  void checked(bool newVersion);
  void succeed(bool updated);
  void fail(ErrorType errorType);
  void notifyEvent();
  void printLog(const std::string& text) const;
  void addUpdaterListener();
  void removeUpdaterListener();

  std::string manifestPath_;
  std::string storagePath_;
  EventListener eventListener_;
  engine::AssetsManager* updater_ = nullptr;                       // retained
  engine::EventListenerAssetsManager* updaterListener_ = nullptr;  // retained
  bool listenerRegistered_ = false;
  int state_ = STATE_IDLE;
  ErrorType errorType_ = ERROR_NONE;
  int remainingFailCount_;
  float progress_ = 0;
  float progressByFile_ = 0;
  bool updated_ = false;
};
