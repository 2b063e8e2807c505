#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Base/RapidJson.h"
#include "GameData/Download/AssetDownloader.h"
#include "GameData/Download/DownloadView.h"

class CardData;
namespace engine {
class Scene;
}

// Collects what a scene needs downloaded (targets), checks each against the data server, downloads the
// changed ones one after the other behind a loading window and reports the end of the run. Also keeps
// the manifests and the record of when downloaded directories were last used.
class ResourceManager {
 public:
  using ManifestDocument = rapidjson::Document;
  using CacheInfo = std::map<std::string, long>;

  enum CardResourceType : int {
    CARD_RESOURCE_TYPE_IMAGE = 0,   // card faces, "*_f.png"
    CARD_RESOURCE_TYPE_EFFECT = 1,  // cut-ins, "*_c.png"
  };
  struct DownloadResult {
    enum { SUCCESS = 0, FAILURE = 1 };
    int result = SUCCESS;
  };
  using DownloadEndCallback = std::function<void(ResourceManager*, const DownloadResult&)>;

  static const char* const CARD_TARGET_NAME;
  static const char* const CARD_MANIFEST_API;
  // Setting holding the salt of the card zip names.
  static const char* const CARD_FILE_SALT_SETTING;
  static constexpr int MAX_FAIL_COUNT = 2;
  static constexpr int LOADING_WINDOW_Z_ORDER = 1310;
  static constexpr int ERROR_WINDOW_Z_ORDER = 1210;
  static constexpr std::size_t CARD_RESOURCE_KEY_LENGTH = 8;

  static ResourceManager* getInstance();
  static void destroyInstance();
  // Makes the windows of each manager (the app installs it at start); without one nothing is shown.
  static void setWindowViewFactory(std::function<std::unique_ptr<DownloadView>()> factory);

  // Engine version written into the manifests the game creates.
  static const char* const ENGINE_VERSION;
  static const char* const CACHE_INFO_FILE_NAME;
  // Downloaded directories unused for longer than this are purged.
  static const long CACHE_EXPIRE_SECONDS = 2592000;

  // Cache storage + "Resources/".
  static std::string getDownloadResourceStrageRootPath();
  static std::string getOriginManifestDirectoryPath(const std::string& name);
  static std::string getOriginManifestFilePath(const std::string& name);
  static std::string getResourceManifestDirectoryPath(const std::string& name);
  static std::string getResourceManifestFilePath(const std::string& name);

  static std::unique_ptr<ManifestDocument> createPlainManifestJson(const std::string& name);
  static void createOriginManifestFile(const std::string& name);
  // None when the file is missing, empty or not a JSON object.
  static std::unique_ptr<ManifestDocument> loadManifest(const std::string& path);
  static bool saveManifest(const std::string& path, const ManifestDocument* document);
  static bool removeManifest(const std::string& path);
  // Removes the assets named by paths relative to the download root ("card/a/b/h.zip").
  static void removeAssets(ManifestDocument* document, const std::vector<std::string>& paths);
  // Copies the source's assets into the destination when the destination's directory contains the source's.
  static bool mergeManifest(const ManifestDocument* source, ManifestDocument* destination);
  // The part of "packageUrl" after "Resources/" up to its last "/" ("" without "Resources/").
  static std::string getManifestStoragePath(const ManifestDocument& document);

  // Merges the resource manifest of every updated target into the manifests of its parent directories.
  void mergeUpdatedManifest();

  // Ignored while downloading, for a name already registered and for a name that would leave the root.
  void registerTargetResource(const std::string& name);
  // Registers the card's key (first 8 characters of its number); force drops the zip from the card
  // manifests so that it is fetched again.
  void registerTargetCardResource(const CardResourceType& kind, const std::string& cardNumber, bool force);
  void registerTargetCardResource(const CardResourceType& kind, const CardData& card, bool force);
  // The event directories, pack icons and missing card pictures that a mark-up text shows.
  void registerTargetTextResource(const std::string& markupText);
  // Used for one run.
  void setDownloadEndCallback(DownloadEndCallback callback) { endCallback_ = std::move(callback); }
  void startDownload(engine::Scene* scene, bool showErrorDialog);

  bool isDownloading() const { return downloading_; }
  // Targets left in this run.
  int getTotalDownloaderNum() const { return static_cast<int>(targets_.size()); }
  int getDownloadedNum() const;
  // Percent by file of the target being updated, 0 without one.
  float getCurrentDownloadProgress() const;
  bool isUpdated() const;
  void updateLoadingWindow();
  LoadingWindowLayer* getLoadingWindow() const { return view_ ? view_->getLoadingWindow() : nullptr; }

  // The key of a card number: its first 8 characters ("XY03-007"), "" when they are not a key.
  static std::string getCardResourceKey(const std::string& cardNumber);
  // "card/h/h/<md5>.zip" below the download root, "" for a bad kind or key.
  static std::string getCardResourceZipFilePath(const CardResourceType& kind, const std::string& key);
  // Where the picture of a card file name ("XY03-007B_m_f.png") is unpacked, relative to the download
  // root; "" for a name that is not a card picture.
  static std::string getCardResourceFilePath(const std::string& fileName);

  // Deletes the download root and the origin manifests.
  static void clearCache();

  static std::string getCacheInfoFilePath();
  static CacheInfo loadCacheInfo();
  static void saveCacheInfo(const CacheInfo& info);
  static void saveCacheInfo(const std::string& directory, long time);
  // Deletes downloaded directories unused for 30 days and forgets them.
  static void clearOldCache();

 protected:
  ResourceManager() = default;
  virtual ~ResourceManager();
  ResourceManager(const ResourceManager&) = delete;
  ResourceManager& operator=(const ResourceManager&) = delete;

  // Download targets by name, in name order.
  std::map<std::string, std::shared_ptr<AssetDownloader>> targets_;

 private:
  void registerTargetDynamicResource();
  std::string createCardListText() const;
  void onAssetDownloaderEvent(AssetDownloader* downloader);
  void checkNextDownload();
  void openLoadingWindow();
  void updateNextDownload();
  void onDownloadEnd(int result, int errorType);
  // A downloader for the named target from its origin manifest, listened to by this manager.
  void addTarget(const std::string& name);
  // Drops a target; it is freed only after the event being delivered has returned.
  void removeTarget(std::map<std::string, std::shared_ptr<AssetDownloader>>::iterator it);
  void releaseAtNextFrame(std::shared_ptr<AssetDownloader> downloader);
  void setScene(engine::Scene* scene);
  // Made on first use, null without a factory.
  DownloadView* getView();

  bool downloading_ = false;
  std::shared_ptr<AssetDownloader> currentDownloader_;
  // Card keys by kind, in registration order.
  std::map<int, std::vector<std::string>> cardTargets_;
  // Card numbers already refused: a picture asked for again every frame is reported once.
  std::set<std::string> refusedCards_;
  DownloadEndCallback endCallback_;
  std::unique_ptr<DownloadView> view_;
  // Retained during a run, so that a scene replaced meanwhile is not used after it is gone.
  engine::Scene* scene_ = nullptr;
  bool showErrorDialog_ = true;
};
