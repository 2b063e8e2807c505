#include "GameData/Download/ResourceManager.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "Base/Log.h"
#include "Core/NativeBridge.h"
#include "Files/FileUtils.h"
#include "GameData/GameDataManager.h"
#include "Net/AssetPath.h"

namespace fs = std::filesystem;

const char* const ResourceManager::ENGINE_VERSION = "3.17";
const char* const ResourceManager::CACHE_INFO_FILE_NAME = "cacheinfo.dat";

namespace {

ResourceManager* s_instance = nullptr;

const char* const kResourcesDir = "Resources/";
const char* const kManifestsDir = "Manifests/";
const char* const kManifestFile = "project.manifest";

std::string stringMember(const rapidjson::Value& object, const char* name) {
  if (!object.IsObject()) return "";
  auto it = object.FindMember(name);
  if (it == object.MemberEnd() || !it->value.IsString()) return "";
  return std::string(it->value.GetString(), it->value.GetStringLength());
}

}  // namespace

ResourceManager* ResourceManager::getInstance() {
  if (!s_instance) s_instance = new ResourceManager();
  return s_instance;
}

void ResourceManager::destroyInstance() {
  delete s_instance;
  s_instance = nullptr;
}

std::string ResourceManager::getDownloadResourceStrageRootPath() {
  return NativeBridge::getCacheStoragePath() + kResourcesDir;
}

std::string ResourceManager::getOriginManifestDirectoryPath(const std::string& name) {
  return NativeBridge::getCacheStoragePath() + kManifestsDir + name + "/";
}

std::string ResourceManager::getOriginManifestFilePath(const std::string& name) {
  return getOriginManifestDirectoryPath(name) + kManifestFile;
}

std::string ResourceManager::getResourceManifestDirectoryPath(const std::string& name) {
  return getDownloadResourceStrageRootPath() + name + "/";
}

std::string ResourceManager::getResourceManifestFilePath(const std::string& name) {
  return getResourceManifestDirectoryPath(name) + kManifestFile;
}

std::unique_ptr<ResourceManager::ManifestDocument> ResourceManager::createPlainManifestJson(const std::string& name) {
  auto doc = std::make_unique<ManifestDocument>();
  doc->SetObject();
  auto& a = doc->GetAllocator();
  const std::string packageUrl =
      GameDataManager::getInstance()->getUrlData()->getDataServerUrl() + kResourcesDir + name + "/";
  auto str = [&a](const std::string& s) {
    return rapidjson::Value(s.c_str(), static_cast<rapidjson::SizeType>(s.size()), a);
  };
  doc->AddMember("packageUrl", str(packageUrl), a);
  doc->AddMember("remoteVersionUrl", str(packageUrl + "version.manifest"), a);
  doc->AddMember("remoteManifestUrl", str(packageUrl + "project.manifest"), a);
  doc->AddMember("version", "0.0.0", a);
  doc->AddMember("engineVersion", rapidjson::StringRef(ENGINE_VERSION), a);
  doc->AddMember("assets", rapidjson::Value(rapidjson::kObjectType), a);
  return doc;
}

void ResourceManager::createOriginManifestFile(const std::string& name) {
  const std::string path = getOriginManifestFilePath(name);
  if (fs::exists(path)) return;
  auto doc = createPlainManifestJson(name);
  saveManifest(path, doc.get());
}

std::unique_ptr<ResourceManager::ManifestDocument> ResourceManager::loadManifest(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  std::ostringstream text;
  text << in.rdbuf();
  const std::string json = text.str();
  if (json.empty()) return nullptr;
  auto doc = std::make_unique<ManifestDocument>();
  doc->Parse(json.c_str(), json.size());
  // Only an object can be read as a manifest; anything else reads as missing.
  if (doc->HasParseError() || !doc->IsObject()) return nullptr;
  return doc;
}

bool ResourceManager::saveManifest(const std::string& path, const ManifestDocument* document) {
  if (path.empty() || !document) return false;
  const fs::path dir = fs::path(path).parent_path();
  std::error_code ec;
  if (!dir.empty() && !fs::exists(dir, ec)) {
    fs::create_directories(dir, ec);
    if (ec) return false;
  }
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  document->Accept(writer);
  return engine::FileUtils::getInstance()->writeStringToFile(std::string(buffer.GetString(), buffer.GetSize()), path);
}

bool ResourceManager::removeManifest(const std::string& path) {
  std::error_code ec;
  if (path.empty() || !fs::exists(path, ec)) return false;
  return fs::remove(path, ec);
}

std::string ResourceManager::getManifestStoragePath(const ManifestDocument& document) {
  const std::string url = stringMember(document, "packageUrl");
  const std::size_t at = url.find(kResourcesDir);
  if (at == std::string::npos) return "";
  const std::string rest = url.substr(at + std::char_traits<char>::length(kResourcesDir));
  const std::size_t slash = rest.rfind('/');
  return slash == std::string::npos ? "" : rest.substr(0, slash);
}

void ResourceManager::removeAssets(ManifestDocument* document, const std::vector<std::string>& paths) {
  if (!document || paths.empty() || !document->IsObject()) return;
  auto assets = document->FindMember("assets");
  if (assets == document->MemberEnd() || !assets->value.IsObject()) return;
  const std::string prefix = getManifestStoragePath(*document) + "/";
  for (const auto& path : paths) {
    if (path.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string name = path.substr(prefix.size());
    assets->value.RemoveMember(rapidjson::StringRef(name.c_str(), name.size()));
  }
}

bool ResourceManager::mergeManifest(const ManifestDocument* source, ManifestDocument* destination) {
  if (!source || !destination || !source->IsObject() || !destination->IsObject()) return false;
  auto from = source->FindMember("assets");
  auto to = destination->FindMember("assets");
  if (from == source->MemberEnd() || !from->value.IsObject() || to == destination->MemberEnd() ||
      !to->value.IsObject()) {
    return false;
  }
  const std::string sourcePath = getManifestStoragePath(*source);
  const std::string destinationPath = getManifestStoragePath(*destination);
  // The destination must be the source's own directory or one above it, on a "/" boundary.
  std::string prefix;
  if (sourcePath != destinationPath) {
    if (destinationPath.empty()) {
      prefix = sourcePath + "/";
    } else if (sourcePath.compare(0, destinationPath.size() + 1, destinationPath + "/") == 0) {
      prefix = sourcePath.substr(destinationPath.size() + 1) + "/";
    } else {
      return false;
    }
  }
  auto& a = destination->GetAllocator();
  for (auto& m : from->value.GetObject()) {
    const std::string name = prefix + std::string(m.name.GetString(), m.name.GetStringLength());
    rapidjson::Value entry(rapidjson::kObjectType);
    if (m.value.IsObject()) {
      auto md5 = m.value.FindMember("md5");
      if (md5 != m.value.MemberEnd()) entry.AddMember("md5", rapidjson::Value(md5->value, a), a);
      auto compressed = m.value.FindMember("compressed");
      if (compressed != m.value.MemberEnd()) entry.AddMember("compressed", rapidjson::Value(compressed->value, a), a);
    }
    auto existing = to->value.FindMember(rapidjson::StringRef(name.c_str(), name.size()));
    if (existing != to->value.MemberEnd()) {
      existing->value = entry;
    } else {
      to->value.AddMember(rapidjson::Value(name.c_str(), static_cast<rapidjson::SizeType>(name.size()), a), entry, a);
    }
  }
  return true;
}

void ResourceManager::mergeUpdatedManifest() {
  std::map<std::string, std::unique_ptr<ManifestDocument>> ancestors;
  for (const auto& [name, downloader] : targets_) {
    if (!downloader || !downloader->isUpdated()) continue;
    auto manifest = loadManifest(getResourceManifestFilePath(name));
    if (!manifest) continue;
    std::string parent = name;
    for (std::size_t slash = parent.rfind('/'); slash != std::string::npos && slash > 0; slash = parent.rfind('/')) {
      parent = parent.substr(0, slash);
      auto& doc = ancestors[parent];
      if (!doc) doc = loadManifest(getResourceManifestFilePath(parent));
      if (!doc) doc = createPlainManifestJson(parent);
      mergeManifest(manifest.get(), doc.get());
    }
  }
  for (const auto& [parent, doc] : ancestors) saveManifest(getResourceManifestFilePath(parent), doc.get());
}

std::string ResourceManager::getCacheInfoFilePath() {
  const std::string root = getDownloadResourceStrageRootPath();
  std::error_code ec;
  if (!fs::is_directory(root, ec)) {
    fs::create_directories(root, ec);
    if (ec) return "";
  }
  return root + CACHE_INFO_FILE_NAME;
}

ResourceManager::CacheInfo ResourceManager::loadCacheInfo() {
  CacheInfo info;
  const std::string path = getCacheInfoFilePath();
  std::error_code ec;
  if (path.empty() || !fs::exists(path, ec)) return info;
  const engine::ValueMap map = engine::FileUtils::getInstance()->getValueMapFromFile(path);
  for (const auto& [name, value] : map) info[name] = static_cast<long>(value.asDouble());
  return info;
}

void ResourceManager::saveCacheInfo(const CacheInfo& info) {
  const std::string path = getCacheInfoFilePath();
  if (path.empty()) return;
  engine::ValueMap map;
  for (const auto& [name, time] : info) map[name] = engine::Value(static_cast<double>(time));
  engine::FileUtils::getInstance()->writeValueMapToFile(map, path);
}

void ResourceManager::saveCacheInfo(const std::string& directory, long time) {
  CacheInfo info = loadCacheInfo();
  info[directory] = time;
  saveCacheInfo(info);
}

void ResourceManager::clearOldCache() {
  const CacheInfo info = loadCacheInfo();
  const long now = static_cast<long>(std::time(nullptr));
  const std::string root = getDownloadResourceStrageRootPath();
  CacheInfo kept;
  for (const auto& [name, time] : info) {
    if (time >= now - CACHE_EXPIRE_SECONDS) {
      kept[name] = time;
      continue;
    }
    // The file is outside input: a name must stay below the download root before anything is deleted.
    std::string dir;
    if (!engine::AssetPath::resolve(root, name, &dir)) {
      engine::log("ResourceManager : refused cache entry \"%s\"", name.c_str());
      continue;
    }
    std::error_code ec;
    if (fs::exists(dir, ec)) {
      fs::remove_all(dir, ec);
      if (ec) kept[name] = time;
    }
  }
  saveCacheInfo(kept);
}
