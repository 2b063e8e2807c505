#include "GameData/Download/ResourceManager.h"

#include <cctype>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "Base/Log.h"
#include "Base/RapidJson.h"
#include "Base/Settings.h"
#include "Core/CustomStringUtil.h"
#include "Core/NativeBridge.h"
#include "Core/SceneRouter.h"
#include "Core/SystemText.h"
#include "Engine/Director.h"
#include "Engine/Scene.h"
#include "Engine/Scheduler.h"
#include "Files/Base64.h"
#include "Files/FileUtils.h"
#include "GameData/CardData.h"
#include "GameData/GameDataManager.h"
#include "Net/AssetPath.h"

namespace fs = std::filesystem;

const char* const ResourceManager::ENGINE_VERSION = "3.17";
const char* const ResourceManager::CACHE_INFO_FILE_NAME = "cacheinfo.dat";
const char* const ResourceManager::CARD_TARGET_NAME = "card";
const char* const ResourceManager::CARD_MANIFEST_API = "manifest/create_card_manifest?card=";
const char* const ResourceManager::CARD_FILE_SALT_SETTING = "card_file_salt";

namespace {

ResourceManager* s_instance = nullptr;

std::function<std::unique_ptr<DownloadView>()>& viewFactory() {
  static std::function<std::unique_ptr<DownloadView>()> factory;
  return factory;
}

const char* const kResourcesDir = "Resources/";
const char* const kManifestsDir = "Manifests/";
const char* const kManifestFile = "project.manifest";

std::string stringMember(const rapidjson::Value& object, const char* name) {
  if (!object.IsObject()) return "";
  auto it = object.FindMember(name);
  if (it == object.MemberEnd() || !it->value.IsString()) return "";
  return std::string(it->value.GetString(), it->value.GetStringLength());
}

void setStringMember(rapidjson::Document& doc, const char* name, const std::string& value) {
  auto& a = doc.GetAllocator();
  rapidjson::Value text(value.c_str(), static_cast<rapidjson::SizeType>(value.size()), a);
  auto it = doc.FindMember(name);
  if (it != doc.MemberEnd()) {
    it->value = text;
  } else {
    doc.AddMember(rapidjson::Value(name, a), text, a);
  }
}

bool startsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

std::string packageUrlOf(const std::string& name) {
  return GameDataManager::getInstance()->getUrlData()->getDataServerUrl() + kResourcesDir + name + "/";
}

// A kept manifest made for another data server (one that moved, or took another port) is pointed at the
// current one, its remote URLs made from its package URL with it; the files it lists as downloaded stay.
// True when it changed.
bool followDataServer(rapidjson::Document& doc, const std::string& packageUrl) {
  const std::string old = stringMember(doc, "packageUrl");
  if (old == packageUrl) return false;
  setStringMember(doc, "packageUrl", packageUrl);
  for (const char* key : {"remoteVersionUrl", "remoteManifestUrl"}) {
    const std::string url = stringMember(doc, key);
    if (!old.empty() && startsWith(url, old)) setStringMember(doc, key, packageUrl + url.substr(old.size()));
  }
  return true;
}

// A time read back from the cache record; anything a long cannot hold, or before the epoch, is no time.
bool toCacheTime(const engine::Value& value, long* out) {
  const engine::Value::Type type = value.getType();
  if (type != engine::Value::Type::INTEGER && type != engine::Value::Type::UNSIGNED &&
      type != engine::Value::Type::FLOAT && type != engine::Value::Type::DOUBLE) {
    return false;
  }
  const double seconds = value.asDouble();
  if (!std::isfinite(seconds) || seconds < 0 || seconds >= 9223372036854775807.0) return false;
  *out = static_cast<long>(seconds);
  return true;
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

ResourceManager::~ResourceManager() {
  targets_.clear();
  currentDownloader_.reset();
  view_.reset();
  setScene(nullptr);
}

void ResourceManager::setWindowViewFactory(std::function<std::unique_ptr<DownloadView>()> factory) {
  viewFactory() = std::move(factory);
}

DownloadView* ResourceManager::getView() {
  if (!view_ && viewFactory()) view_ = viewFactory()();
  return view_.get();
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
  const std::string packageUrl = packageUrlOf(name);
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
  if (fs::exists(path)) {
    auto kept = loadManifest(path);
    if (kept && followDataServer(*kept, packageUrlOf(name))) saveManifest(path, kept.get());
    return;
  }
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
  for (const auto& [name, value] : map) {
    // The file is outside input: a name that would leave the download root or a time that is no time
    // is not an entry.
    long time = 0;
    if (!engine::AssetPath::isSafeRelative(name) || !toCacheTime(value, &time)) {
      engine::log("ResourceManager : ignored cache entry \"%s\"", name.c_str());
      continue;
    }
    info[name] = time;
  }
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

// --- card paths ----------------------------------------------------------------------------------

std::string ResourceManager::getCardResourceKey(const std::string& cardNumber) {
  if (cardNumber.size() < CARD_RESOURCE_KEY_LENGTH) return "";
  const std::string key = cardNumber.substr(0, CARD_RESOURCE_KEY_LENGTH);
  // Title and pack, "-", card: the key goes into paths and into the card list text unescaped.
  for (std::size_t i = 0; i < key.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(key[i]);
    if (i == 4 ? c != '-' : !std::isalnum(c)) return "";
  }
  return key;
}

std::string ResourceManager::getCardResourceZipFilePath(const CardResourceType& kind, const std::string& key) {
  if (kind != CARD_RESOURCE_TYPE_IMAGE && kind != CARD_RESOURCE_TYPE_EFFECT) return "";
  if (key.size() != CARD_RESOURCE_KEY_LENGTH || getCardResourceKey(key) != key) return "";
  const std::string plain = std::string(kind == CARD_RESOURCE_TYPE_EFFECT ? "effect/" : "image/") + key.substr(0, 4) +
                            "/" + key.substr(5, 3) + "/" + key + ".zip";
  const std::string salt = engine::Settings::getInstance()->getString(CARD_FILE_SALT_SETTING);
  const std::string digest = NativeBridge::md5(plain + salt);
  if (digest.size() < 2) return "";
  return std::string(CARD_TARGET_NAME) + "/" + digest[0] + "/" + digest[1] + "/" + digest + ".zip";
}

std::string ResourceManager::getCardResourceFilePath(const std::string& fileName) {
  CardResourceType kind;
  if (fileName.find("_f.png") != std::string::npos) {
    kind = CARD_RESOURCE_TYPE_IMAGE;
  } else if (fileName.find("_c.png") != std::string::npos) {
    kind = CARD_RESOURCE_TYPE_EFFECT;
  } else {
    return "";
  }
  // The name is joined to a directory: it must stay one plain file name.
  if (fileName.find_first_of(std::string("/\\\0", 3)) != std::string::npos) return "";
  const std::string zip = getCardResourceZipFilePath(kind, getCardResourceKey(fileName));
  if (zip.empty()) return "";
  return zip.substr(0, zip.rfind('/') + 1) + fileName;
}

// --- registration --------------------------------------------------------------------------------

void ResourceManager::registerTargetResource(const std::string& name) {
  if (downloading_ || targets_.count(name)) return;
  if (!engine::AssetPath::isSafeRelative(name)) {
    engine::log("ResourceManager : refused download target \"%s\"", name.c_str());
    return;
  }
  createOriginManifestFile(name);
  addTarget(name);
}

void ResourceManager::addTarget(const std::string& name) {
  auto downloader = std::make_shared<AssetDownloader>(getOriginManifestFilePath(name),
                                                      getDownloadResourceStrageRootPath() + name, MAX_FAIL_COUNT);
  downloader->setEventListener([this](AssetDownloader* d) { onAssetDownloaderEvent(d); });
  targets_[name] = downloader;
}

void ResourceManager::registerTargetCardResource(const CardResourceType& kind, const std::string& cardNumber,
                                                 bool force) {
  if (downloading_) return;
  const std::string key = getCardResourceKey(cardNumber);
  if (key.empty() || (kind != CARD_RESOURCE_TYPE_IMAGE && kind != CARD_RESOURCE_TYPE_EFFECT)) {
    if (refusedCards_.insert(cardNumber + "/" + std::to_string(static_cast<int>(kind))).second) {
      engine::log("ResourceManager : refused card resource \"%s\" of kind %d", cardNumber.c_str(),
                  static_cast<int>(kind));
    }
    return;
  }
  if (force) {
    const std::vector<std::string> zip = {getCardResourceZipFilePath(kind, key)};
    for (const std::string& path :
         {getOriginManifestFilePath(CARD_TARGET_NAME), getResourceManifestFilePath(CARD_TARGET_NAME)}) {
      auto doc = loadManifest(path);
      if (!doc) continue;
      removeAssets(doc.get(), zip);
      saveManifest(path, doc.get());
    }
  }
  cardTargets_[kind].push_back(key);
}

void ResourceManager::registerTargetCardResource(const CardResourceType& kind, const CardData& card, bool force) {
  registerTargetCardResource(kind, card.getCardNo(), force);
}

void ResourceManager::registerTargetTextResource(const std::string& markupText) {
  static const std::string kEvent = "images/event/";
  static const std::string kPackIcon = "images/pack_icon/";
  static const std::string kCard = std::string(CARD_TARGET_NAME) + "/";
  DownloadView* view = getView();
  if (!view) return;
  for (const std::string& path : view->getImageFilePaths(markupText)) {
    // The parser drops paths that leave the root; checked here too, as these become directories we write.
    if (!engine::AssetPath::isSafeRelative(path)) {
      engine::log("ResourceManager : refused picture path \"%s\"", path.c_str());
      continue;
    }
    if (startsWith(path, kEvent)) {
      const std::string directory = path.substr(0, path.rfind('/'));
      registerTargetResource(directory);
      saveCacheInfo(directory, static_cast<long>(std::time(nullptr)));
    } else if (startsWith(path, kPackIcon)) {
      registerTargetResource(kPackIcon.substr(0, kPackIcon.size() - 1));
    } else if (startsWith(path, kCard) && !engine::FileUtils::getInstance()->isFileExist(path)) {
      registerTargetCardResource(CARD_RESOURCE_TYPE_IMAGE, path.substr(path.rfind('/') + 1), false);
    }
  }
}

// --- the run -------------------------------------------------------------------------------------

std::string ResourceManager::createCardListText() const {
  std::string text;
  for (const auto& [kind, keys] : cardTargets_) {
    if (keys.empty()) continue;
    text += kind == CARD_RESOURCE_TYPE_IMAGE ? "image:" : "effect:";
    for (const std::string& key : keys) text += key + ",";
    text.back() = '&';
  }
  if (!text.empty()) text.pop_back();
  return text;
}

void ResourceManager::registerTargetDynamicResource() {
  const std::string list = createCardListText();
  if (list.empty()) return;
  const std::string encoded = engine::base64Encode(list);
  if (encoded.empty()) return;
  // Sent as plain Base64: the server reads the query as it stands.
  const std::string url = GameDataManager::getInstance()->getUrlData()->getApiEndPoint() + CARD_MANIFEST_API + encoded;

  const std::string originPath = getOriginManifestFilePath(CARD_TARGET_NAME);
  auto origin = loadManifest(originPath);
  if (!origin) origin = createPlainManifestJson(CARD_TARGET_NAME);
  followDataServer(*origin, packageUrlOf(CARD_TARGET_NAME));
  setStringMember(*origin, "remoteManifestUrl", url);
  setStringMember(*origin, "remoteVersionUrl", url);
  // What is already on disk counts as present, so only new or changed zips are fetched.
  const std::string resourcePath = getResourceManifestFilePath(CARD_TARGET_NAME);
  if (auto resource = loadManifest(resourcePath)) mergeManifest(resource.get(), origin.get());
  saveManifest(originPath, origin.get());
  removeManifest(resourcePath);

  if (!targets_.count(CARD_TARGET_NAME)) addTarget(CARD_TARGET_NAME);
}

void ResourceManager::setScene(engine::Scene* scene) {
  if (scene) scene->retain();
  if (scene_) scene_->release();
  scene_ = scene;
}

void ResourceManager::startDownload(engine::Scene* scene, bool showErrorDialog) {
  if (downloading_) return;
  registerTargetDynamicResource();
  if (targets_.empty()) {
    onDownloadEnd(DownloadResult::SUCCESS, AssetDownloader::ERROR_NONE);
    return;
  }
  if (!scene) {
    // Nowhere to show progress or an error: the caller hears of it.
    TARVO_CHECK_LOG();
    onDownloadEnd(DownloadResult::FAILURE, AssetDownloader::ERROR_NONE);
    return;
  }
  downloading_ = true;
  setScene(scene);
  showErrorDialog_ = showErrorDialog;
  if (DownloadView* view = getView()) view->setIndicatorVisible(true, scene);
  checkNextDownload();
}

int ResourceManager::getDownloadedNum() const {
  int n = 0;
  for (const auto& [name, d] : targets_) n += d->getState() == AssetDownloader::STATE_SUCCEEDED ? 1 : 0;
  return n;
}

float ResourceManager::getCurrentDownloadProgress() const {
  return currentDownloader_ ? currentDownloader_->getProgressByFile() : 0.0f;
}

bool ResourceManager::isUpdated() const {
  for (const auto& [name, d] : targets_) {
    if (d->isUpdated()) return true;
  }
  return false;
}

void ResourceManager::updateLoadingWindow() {
  if (!view_) return;
  view_->updateLoadingWindow(getDownloadedNum(), getTotalDownloaderNum(), getCurrentDownloadProgress());
}

void ResourceManager::removeTarget(std::map<std::string, std::shared_ptr<AssetDownloader>>::iterator it) {
  std::shared_ptr<AssetDownloader> keep = std::move(it->second);
  targets_.erase(it);
  releaseAtNextFrame(std::move(keep));
}

void ResourceManager::releaseAtNextFrame(std::shared_ptr<AssetDownloader> downloader) {
  // The downloader may be delivering the event that drops it; it goes at the next frame.
  engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([downloader] {});
}

void ResourceManager::onAssetDownloaderEvent(AssetDownloader* downloader) {
  updateLoadingWindow();
  if (!downloading_) return;
  auto it = targets_.begin();
  while (it != targets_.end() && it->second.get() != downloader) ++it;
  if (it == targets_.end()) return;
  switch (downloader->getState()) {
    case AssetDownloader::STATE_UPDATE_AVAILABLE:
      checkNextDownload();
      break;
    case AssetDownloader::STATE_UP_TO_DATE:
      removeTarget(it);
      checkNextDownload();
      break;
    case AssetDownloader::STATE_SUCCEEDED:
      updateNextDownload();
      break;
    case AssetDownloader::STATE_FAILED:
      onDownloadEnd(DownloadResult::FAILURE, downloader->getErrorType());
      break;
    default:  // progress while updating: the window is already updated
      break;
  }
}

void ResourceManager::checkNextDownload() {
  for (auto& [name, downloader] : targets_) {
    if (downloader->getState() != AssetDownloader::STATE_IDLE) continue;
    // May fail at once (no local manifest), which ends the run from inside this call.
    std::shared_ptr<AssetDownloader> keep = downloader;
    keep->checkUpdate();
    return;
  }
  if (DownloadView* view = getView()) view->setIndicatorVisible(false, scene_);
  if (targets_.empty()) {
    onDownloadEnd(DownloadResult::SUCCESS, AssetDownloader::ERROR_NONE);
    return;
  }
  openLoadingWindow();
}

void ResourceManager::openLoadingWindow() {
  DownloadView* view = getView();
  if (!view || !view->attachLoadingWindow(scene_, LOADING_WINDOW_Z_ORDER)) {
    updateNextDownload();
    return;
  }
  updateLoadingWindow();
  view->openLoadingWindow([this] {
    if (downloading_) updateNextDownload();
  });
}

void ResourceManager::updateNextDownload() {
  for (auto& [name, downloader] : targets_) {
    if (downloader->getState() != AssetDownloader::STATE_UPDATE_AVAILABLE) continue;
    currentDownloader_ = downloader;
    downloader->update();
    return;
  }
  mergeUpdatedManifest();
  onDownloadEnd(DownloadResult::SUCCESS, AssetDownloader::ERROR_NONE);
}

void ResourceManager::onDownloadEnd(int result, int errorType) {
  downloading_ = false;
  if (view_) view_->closeLoadingWindow();
  while (!targets_.empty()) removeTarget(targets_.begin());
  if (currentDownloader_) releaseAtNextFrame(std::move(currentDownloader_));
  cardTargets_.clear();

  // Kept until the end of this call: the end callback may belong to it.
  engine::Scene* scene = scene_;
  if (scene) scene->retain();
  setScene(nullptr);
  if (result == DownloadResult::FAILURE && showErrorDialog_ && scene) {
    endCallback_ = nullptr;
    DownloadView* view = getView();
    if (view) view->setIndicatorVisible(false, scene);
    std::string text = SystemText::get("ST_ERROR_RESOURCE_DOWNLOAD");
    CustomStringUtil::replaceFirst(text, "%code%", std::to_string(errorType));
    CustomStringUtil::replaceFirst(text, "%return_to_title%", SystemText::get("ST_ERROR_RETURN_TO_TITLE"));
    if (!view || !view->openFailureMessage(scene, ERROR_WINDOW_Z_ORDER, text)) {
      engine::log("ResourceManager : download failed (%d), no message window", errorType);
      SceneRouter::open(SceneId::Title);
    }
  } else if (endCallback_) {
    // Taken out first: a callback that starts the next run sets its own.
    DownloadEndCallback callback = std::move(endCallback_);
    endCallback_ = nullptr;
    DownloadResult downloadResult;
    downloadResult.result = result;
    callback(this, downloadResult);
  }
  if (scene) scene->release();
}

void ResourceManager::clearCache() {
  const std::string cache = NativeBridge::getCacheStoragePath();
  // Without a real cache directory the paths below would be relative to wherever the process runs.
  if (cache.empty() || cache.front() != '/' || cache == "/") {
    engine::log("ResourceManager : no cache storage, nothing cleared");
    return;
  }
  std::error_code ec;
  for (const std::string& dir : {getDownloadResourceStrageRootPath(), cache + kManifestsDir}) {
    if (fs::exists(dir, ec)) fs::remove_all(dir, ec);
  }
}
