#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Ref.h"
#include "Net/EventAssetsManager.h"
#include "Net/Manifest.h"

namespace engine {

// Brings one storage directory up to date with a remote manifest: fetches the version and project
// manifests, downloads the assets whose digest differs or that are missing, unpacks the compressed ones
// and writes the new manifest beside the files. Network and disk work run on a worker thread; every
// event is dispatched on the main thread through the director's event dispatcher.
class AssetsManager : public Ref {
 public:
  enum class State { UNCHECKED, CHECKING, NEED_UPDATE, UPDATING, UP_TO_DATE, FAIL_TO_UPDATE };

  // Asset ids of the progress events of the two manifests themselves.
  static const std::string VERSION_ID;
  static const std::string MANIFEST_ID;
  // Name of the manifest kept in the storage directory after an update.
  static const std::string MANIFEST_FILE_NAME;

  static AssetsManager* create(const std::string& manifestPath, const std::string& storagePath);
  ~AssetsManager() override;

  // The manifest the updater starts from: the one kept in the storage directory when it is at least as new
  // as the given one, else the given one. Not loaded when neither could be read.
  const Manifest* getLocalManifest() const { return &local_; }
  const std::string& getStoragePath() const { return storagePath_; }
  // Name of this updater's events; each updater has its own.
  const std::string& getEventName() const { return eventName_; }
  State getState() const { return state_; }

  void checkUpdate();
  void update();
  // Downloads again only the assets that failed in the last update.
  void downloadFailedAssets();

  // Timeouts of each transfer, in seconds.
  void setConnectTimeout(long seconds) { connectTimeout_ = seconds; }
  void setLowSpeedTimeout(long seconds) { lowSpeedTimeout_ = seconds; }

 private:
  struct Shared;
  struct Job;
  struct CheckResult;
  struct UpdateResult;

  AssetsManager(const std::string& manifestPath, const std::string& storagePath);

  void startJob(bool check, std::vector<std::string> assets);
  void post(EventAssetsManager::EventCode code, const std::string& assetId, const std::string& message,
            float percent = 0, float percentByFile = 0);
  void dispatch(EventAssetsManager::EventCode code, const std::string& assetId, const std::string& message,
                float percent, float percentByFile);
  void onChecked(const CheckResult& result);
  void onUpdated(const UpdateResult& result);

  static void runJob(std::shared_ptr<Shared> shared, std::shared_ptr<Job> job);
  // Runs `fn` on the main thread unless this manager has been destroyed by then.
  static void postToMain(const std::shared_ptr<Shared>& shared, std::function<void(AssetsManager*)> fn);

  std::string manifestPath_;
  std::string storagePath_;
  std::string eventName_;  // ends with "/"
  Manifest local_;
  Manifest remote_;
  std::vector<std::string> pending_;  // assets to download in the next update
  std::vector<std::string> failed_;
  State state_ = State::UNCHECKED;
  long connectTimeout_ = 20;
  long lowSpeedTimeout_ = 40;
  std::shared_ptr<Shared> shared_;
  std::thread worker_;
};

}  // namespace engine
