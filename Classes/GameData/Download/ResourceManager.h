#pragma once

#include <rapidjson/document.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameData/Download/AssetDownloader.h"

// Download targets, their manifests and the record of when downloaded directories were last used.
class ResourceManager {
 public:
  using ManifestDocument = rapidjson::Document;
  using CacheInfo = std::map<std::string, long>;

  static ResourceManager* getInstance();
  static void destroyInstance();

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

  static std::string getCacheInfoFilePath();
  static CacheInfo loadCacheInfo();
  static void saveCacheInfo(const CacheInfo& info);
  static void saveCacheInfo(const std::string& directory, long time);
  // Deletes downloaded directories unused for 30 days and forgets them.
  static void clearOldCache();

 protected:
  ResourceManager() = default;
  virtual ~ResourceManager() = default;

  // Download targets by name, in name order.
  std::map<std::string, std::shared_ptr<AssetDownloader>> targets_;
};
