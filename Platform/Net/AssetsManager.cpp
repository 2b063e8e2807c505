#include "Net/AssetsManager.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>

#include "Engine/Director.h"
#include "Engine/EventDispatcher.h"
#include "Engine/Scheduler.h"
#include "Files/FileUtils.h"
#include "Net/AssetPath.h"
#include "Net/ZipExtractor.h"

namespace engine {

using EventCode = EventAssetsManager::EventCode;

const std::string AssetsManager::VERSION_ID = "@version";
const std::string AssetsManager::MANIFEST_ID = "@manifest";
const std::string AssetsManager::MANIFEST_FILE_NAME = "project.manifest";

// Lives as long as the worker or a posted report needs it; `owner` is read and cleared on the main thread only.
struct AssetsManager::Shared {
  AssetsManager* owner = nullptr;
  std::atomic<bool> cancelled{false};
};

struct AssetsManager::Job {
  bool check = false;
  Manifest local;
  Manifest remote;
  std::string storage;
  std::vector<std::string> assets;
  long connectTimeout = 20;
  long lowSpeedTimeout = 40;
};

struct AssetsManager::CheckResult {
  EventCode code = EventCode::ERROR_DOWNLOAD_MANIFEST;
  std::string message;
  Manifest remote;
  std::vector<std::string> assets;
};

struct AssetsManager::UpdateResult {
  std::vector<std::string> failed;
};

namespace {

struct Transfer {
  std::function<bool(const char*, size_t)> sink;
  const std::atomic<bool>* cancelled = nullptr;
};

size_t writeCallback(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  return t->sink(data, size * count) ? size * count : 0;
}

int progressCallback(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(user);
  return t->cancelled->load() ? 1 : 0;
}

// One GET; an HTTP status of 400 or more is a failure.
bool fetch(const std::string& url, std::function<bool(const char*, size_t)> sink, const std::atomic<bool>& cancelled,
           long connectTimeout, long lowSpeedTimeout, std::string* error) {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  CURL* curl = curl_easy_init();
  if (!curl) {
    *error = "cannot start a transfer";
    return false;
  }
  Transfer transfer{std::move(sink), &cancelled};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeCallback);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progressCallback);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, connectTimeout);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, lowSpeedTimeout);
  CURLcode rc = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(curl);
  if (rc != CURLE_OK) {
    *error = std::string(curl_easy_strerror(rc)) + " (" + url + ")";
    return false;
  }
  if (status >= 400) {
    *error = "HTTP " + std::to_string(status) + " (" + url + ")";
    return false;
  }
  return true;
}

// MD5 of a download, fed as it arrives.
class Md5 {
 public:
  Md5() : ctx_(EVP_MD_CTX_new()) {
    if (ctx_ && EVP_DigestInit_ex(ctx_.get(), EVP_md5(), nullptr) != 1) ctx_.reset();
  }
  void update(const char* data, size_t size) {
    if (ctx_ && EVP_DigestUpdate(ctx_.get(), data, size) != 1) ctx_.reset();
  }
  // Lower-case hexadecimal, or "" when the digest could not be made.
  std::string hex() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!ctx_ || EVP_DigestFinal_ex(ctx_.get(), digest, &length) != 1) return "";
    ctx_.reset();
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
      text += kDigits[digest[i] >> 4];
      text += kDigits[digest[i] & 0xf];
    }
    return text;
  }

 private:
  struct Free {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
  };
  std::unique_ptr<EVP_MD_CTX, Free> ctx_;
};

// A file is checked only when its "md5" is a digest (32 hexadecimal digits); any other value is only
// compared with the kept manifest's, as a version tag.
bool isMd5Hex(const std::string& text) {
  return text.size() == 32 && text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

bool equalsIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

bool fetchText(const std::string& url, std::string* body, const std::atomic<bool>& cancelled, const long timeouts[2],
               std::string* error) {
  if (url.empty()) {
    *error = "no URL";
    return false;
  }
  return fetch(
      url,
      [body](const char* data, size_t size) {
        body->append(data, size);
        return true;
      },
      cancelled, timeouts[0], timeouts[1], error);
}

}  // namespace

AssetsManager* AssetsManager::create(const std::string& manifestPath, const std::string& storagePath) {
  auto* manager = new AssetsManager(manifestPath, storagePath);
  manager->autorelease();
  return manager;
}

AssetsManager::AssetsManager(const std::string& manifestPath, const std::string& storagePath)
    : manifestPath_(manifestPath), storagePath_(storagePath), shared_(std::make_shared<Shared>()) {
  static std::atomic<unsigned long> nextId{0};
  eventName_ = "assets_manager_event_" + std::to_string(++nextId);
  shared_->owner = this;
  if (!storagePath_.empty() && storagePath_.back() != '/') storagePath_ += '/';
  Manifest origin;
  origin.parseFile(manifestPath_);
  Manifest cached;
  cached.parseFile(storagePath_ + MANIFEST_FILE_NAME);
  if (cached.isLoaded() &&
      (!origin.isLoaded() || Manifest::compareVersions(cached.getVersion(), origin.getVersion()) >= 0)) {
    // The caller's manifest says where to fetch from; the kept one says what is on disk.
    if (origin.isLoaded()) {
      cached.setPackageUrl(origin.getPackageUrl());
      cached.setRemoteVersionUrl(origin.getRemoteVersionUrl());
      cached.setRemoteManifestUrl(origin.getRemoteManifestUrl());
    }
    local_ = cached;
  } else {
    local_ = origin;
  }
}

AssetsManager::~AssetsManager() {
  shared_->owner = nullptr;
  shared_->cancelled = true;
  if (worker_.joinable()) worker_.join();
}

void AssetsManager::checkUpdate() {
  if (state_ == State::CHECKING || state_ == State::UPDATING) return;
  if (!local_.isLoaded()) {
    post(EventCode::ERROR_NO_LOCAL_MANIFEST, "", "local manifest not loaded: " + manifestPath_);
    return;
  }
  state_ = State::CHECKING;
  startJob(true, {});
}

void AssetsManager::update() {
  switch (state_) {
    case State::UP_TO_DATE:
      post(EventCode::ALREADY_UP_TO_DATE, "", "already up to date");
      return;
    case State::NEED_UPDATE:
      state_ = State::UPDATING;
      startJob(false, pending_);
      return;
    case State::FAIL_TO_UPDATE:
      downloadFailedAssets();
      return;
    default:
      return;
  }
}

void AssetsManager::downloadFailedAssets() {
  if (state_ != State::FAIL_TO_UPDATE) return;
  state_ = State::UPDATING;
  std::vector<std::string> assets;
  assets.swap(failed_);
  startJob(false, std::move(assets));
}

void AssetsManager::startJob(bool check, std::vector<std::string> assets) {
  if (worker_.joinable()) worker_.join();  // the last job has posted its result, so it is ending
  auto job = std::make_shared<Job>();
  job->check = check;
  job->local = local_;
  job->remote = remote_;
  job->storage = storagePath_;
  job->assets = std::move(assets);
  job->connectTimeout = connectTimeout_;
  job->lowSpeedTimeout = lowSpeedTimeout_;
  // Counted as background work until the job has posted its last event.
  Scheduler* scheduler = Director::getInstance()->getScheduler();
  scheduler->beginBackgroundWork();
  worker_ = std::thread([shared = shared_, job, scheduler] {
    runJob(shared, job);
    scheduler->endBackgroundWork();
  });
}

void AssetsManager::post(EventCode code, const std::string& assetId, const std::string& message, float percent,
                         float percentByFile) {
  postToMain(shared_, [code, assetId, message, percent, percentByFile](AssetsManager* self) {
    self->dispatch(code, assetId, message, percent, percentByFile);
  });
}

void AssetsManager::dispatch(EventCode code, const std::string& assetId, const std::string& message, float percent,
                             float percentByFile) {
  EventAssetsManager event(eventName_, this, code, assetId, message, percent, percentByFile);
  // A listener may release the last reference to this updater; it goes when the dispatch is over.
  retain();
  event.retain();  // on the stack: a handler's retain and release must not delete it
  Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
  release();
}

void AssetsManager::onChecked(const CheckResult& result) {
  if (result.code == EventCode::NEW_VERSION_FOUND) {
    state_ = State::NEED_UPDATE;
    remote_ = result.remote;
    pending_ = result.assets;
  } else if (result.code == EventCode::ALREADY_UP_TO_DATE) {
    state_ = State::UP_TO_DATE;
  } else {
    state_ = State::UNCHECKED;
  }
  dispatch(result.code, "", result.message, 0, 0);
}

void AssetsManager::onUpdated(const UpdateResult& result) {
  if (result.failed.empty()) {
    Manifest next = remote_;
    next.setPackageUrl(local_.getPackageUrl());
    next.setRemoteVersionUrl(local_.getRemoteVersionUrl());
    next.setRemoteManifestUrl(local_.getRemoteManifestUrl());
    if (next.saveFile(storagePath_ + MANIFEST_FILE_NAME)) {
      local_ = next;
      state_ = State::UP_TO_DATE;
      dispatch(EventCode::UPDATE_FINISHED, "", "all assets updated", 100, 100);
      return;
    }
    state_ = State::FAIL_TO_UPDATE;
    failed_.clear();
    dispatch(EventCode::UPDATE_FAILED, MANIFEST_ID, "cannot write " + storagePath_ + MANIFEST_FILE_NAME, 0, 0);
    return;
  }
  state_ = State::FAIL_TO_UPDATE;
  failed_ = result.failed;
  dispatch(EventCode::UPDATE_FAILED, "", std::to_string(failed_.size()) + " asset(s) failed to update", 0, 0);
}

void AssetsManager::runJob(std::shared_ptr<Shared> shared, std::shared_ptr<Job> job) {
  const long timeouts[2] = {job->connectTimeout, job->lowSpeedTimeout};
  auto event = [&shared](EventCode code, const std::string& id, const std::string& message, float percent,
                         float byFile) {
    postToMain(shared, [=](AssetsManager* self) { self->dispatch(code, id, message, percent, byFile); });
  };

  if (job->check) {
    auto result = std::make_shared<CheckResult>();
    const Manifest& local = job->local;
    std::string body, error;
    Manifest version;
    const bool separateVersion =
        !local.getRemoteVersionUrl().empty() && local.getRemoteVersionUrl() != local.getRemoteManifestUrl();
    // A missing or broken version file is not fatal: the project manifest decides.
    if (separateVersion && fetchText(local.getRemoteVersionUrl(), &body, shared->cancelled, timeouts, &error) &&
        version.parse(body)) {
      event(EventCode::UPDATE_PROGRESSION, VERSION_ID, "", 100, 100);
    }
    body.clear();
    if (!fetchText(local.getRemoteManifestUrl(), &body, shared->cancelled, timeouts, &error)) {
      result->code = EventCode::ERROR_DOWNLOAD_MANIFEST;
      result->message = error;
    } else if (!result->remote.parse(body, &error)) {
      result->code = EventCode::ERROR_PARSE_MANIFEST;
      result->message = error;
    } else {
      event(EventCode::UPDATE_PROGRESSION, MANIFEST_ID, "", 100, 100);
      result->assets = local.diff(result->remote);
      // Plain files can be checked on disk as well; zips are deleted once unpacked.
      for (const auto& [name, asset] : result->remote.getAssets()) {
        auto it = local.getAssets().find(name);
        if (it == local.getAssets().end() || it->second.md5 != asset.md5 || asset.compressed) continue;
        std::string path;
        if (!AssetPath::resolve(job->storage, name, &path) || !std::filesystem::exists(path)) {
          result->assets.push_back(name);
        }
      }
      const bool sameVersion = result->remote.getVersion() == local.getVersion();
      result->code =
          (sameVersion && result->assets.empty()) ? EventCode::ALREADY_UP_TO_DATE : EventCode::NEW_VERSION_FOUND;
      result->message = result->code == EventCode::ALREADY_UP_TO_DATE ? "already up to date"
                                                                      : "version " + result->remote.getVersion();
    }
    postToMain(shared, [result](AssetsManager* self) { self->onChecked(*result); });
    return;
  }

  auto result = std::make_shared<UpdateResult>();
  const Manifest& remote = job->remote;
  const std::string& packageUrl = remote.getPackageUrl().empty() ? job->local.getPackageUrl() : remote.getPackageUrl();
  const std::size_t total = job->assets.size();
  std::size_t done = 0;
  std::error_code ec;
  std::filesystem::create_directories(job->storage, ec);
  for (const std::string& name : job->assets) {
    if (shared->cancelled) return;
    auto finishOne = [&](EventCode code, const std::string& message) {
      if (code != EventCode::ASSET_UPDATED) result->failed.push_back(name);
      event(code, name, message, 0, 0);
      ++done;
      const float percent = total == 0 ? 100.0f : 100.0f * static_cast<float>(done) / static_cast<float>(total);
      event(EventCode::UPDATE_PROGRESSION, name, "", percent, percent);
    };
    auto asset = remote.getAssets().find(name);
    std::string target;
    if (asset == remote.getAssets().end()) {
      finishOne(EventCode::ERROR_UPDATING, "asset not in the remote manifest");
      continue;
    }
    if (!AssetPath::resolve(job->storage, name, &target)) {
      finishOne(EventCode::ERROR_UPDATING, "unsafe asset path refused");
      continue;
    }
    std::filesystem::create_directories(std::filesystem::path(target).parent_path(), ec);
    const std::string tmp = target + ".tmp";
    std::filesystem::remove(tmp, ec);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
      finishOne(EventCode::ERROR_UPDATING, "cannot write " + tmp);
      continue;
    }
    std::string error;
    Md5 digest;
    bool ok = fetch(
        packageUrl + name,
        [fd, &digest](const char* data, size_t size) {
          digest.update(data, size);
          for (size_t off = 0; off < size;) {
            ssize_t w = ::write(fd, data + off, size - off);
            if (w <= 0) return false;
            off += static_cast<size_t>(w);
          }
          return true;
        },
        shared->cancelled, timeouts[0], timeouts[1], &error);
    if (::close(fd) != 0 && ok) {
      ok = false;
      error = "cannot write " + tmp;
    }
    if (ok && isMd5Hex(asset->second.md5) && !equalsIgnoringCase(digest.hex(), asset->second.md5)) {
      std::filesystem::remove(tmp, ec);
      finishOne(EventCode::ERROR_UPDATING, "md5 mismatch (" + packageUrl + name + ")");
      continue;
    }
    if (!ok || std::rename(tmp.c_str(), target.c_str()) != 0) {
      std::filesystem::remove(tmp, ec);
      finishOne(EventCode::ERROR_UPDATING, ok ? "cannot write " + target : error);
      continue;
    }
    FileUtils::noteChange();
    if (asset->second.compressed) {
      ok = ZipExtractor::extract(target, job->storage, AssetPath::directoryOf(name), &error);
      std::filesystem::remove(target, ec);
      if (!ok) {
        finishOne(EventCode::ERROR_DECOMPRESS, error);
        continue;
      }
    }
    finishOne(EventCode::ASSET_UPDATED, "");
  }
  postToMain(shared, [result](AssetsManager* self) { self->onUpdated(*result); });
}

void AssetsManager::postToMain(const std::shared_ptr<Shared>& shared, std::function<void(AssetsManager*)> fn) {
  Director::getInstance()->getScheduler()->performFunctionInMainThread([shared, fn = std::move(fn)] {
    if (shared->owner) fn(shared->owner);
  });
}

}  // namespace engine
