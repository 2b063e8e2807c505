/*
 * Keeps one retained texture per key and loads pictures either at once or through a single worker
 * thread. An asynchronous load enters waiters_ and jobs_ under the same id; the worker decodes the
 * file and posts finishAsync to the main thread, which stores the texture and runs the callback.
 * mutex_ guards jobs_, busy_ and quit_, while textures_ and waiters_ are used without a lock and
 * so belong to the main thread. Returned pointers are borrowed: a caller that keeps one has to
 * retain it.
 */
#include "Engine/TextureCache.h"

#include "Base/Log.h"
#include "Engine/Director.h"
#include "Engine/Image.h"
#include "Engine/Scheduler.h"
#include "Engine/Texture2D.h"
#include "Files/FileUtils.h"

namespace engine {

namespace {
TextureCache* s_instance = nullptr;
}

TextureCache* TextureCache::getInstance() {
  if (!s_instance) s_instance = new TextureCache();
  return s_instance;
}

void TextureCache::destroyInstance() {
  delete s_instance;
  s_instance = nullptr;
}

TextureCache::~TextureCache() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the lock, so the worker cannot test quit_ as false and then miss the wake-up. A
    // load already being decoded still ends before join returns.
    quit_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
  // Loads never started are no work any more.
  for (size_t i = 0; i < jobs_.size(); ++i) Director::getInstance()->getScheduler()->endBackgroundWork();
  jobs_.clear();
  removeAllTextures();
}

std::string TextureCache::keyFor(const std::string& path) const {
  const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
  return full.empty() ? path : full;
}

Texture2D* TextureCache::addImage(const std::string& path) {
  const std::string key = keyFor(path);
  if (Texture2D* found = getTextureForKey(key)) return found;
  Image image;
  if (!image.initWithImageFile(key)) {
    log("TextureCache: cannot load image %s", path.c_str());
    return nullptr;
  }
  return addImage(&image, key);
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
  if (!image) return nullptr;
  auto* texture = new Texture2D();
  if (!texture->initWithImage(image)) {
    texture->release();
    return nullptr;
  }
  texture->setPath(key);
  // The old texture loses only the cache's reference; whoever retained it can go on using it.
  removeTextureForKey(key);
  textures_[key] = texture;
  return texture;
}

void TextureCache::addImageAsync(const std::string& path, const std::function<void(Texture2D*)>& callback) {
  const std::string key = keyFor(path);
  // Ids tell apart several loads of one file, so each completion answers its own waiter.
  const unsigned long id = ++nextId_;
  waiters_.push_back(AsyncWaiter{id, key, callback});
  // The host waits for the picture like for an answer, instead of running frames past it.
  Director::getInstance()->getScheduler()->beginBackgroundWork();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!worker_.joinable()) worker_ = std::thread([this] { workerLoop(); });
    jobs_.push_back(AsyncJob{key, id});
  }
  wake_.notify_one();
}

void TextureCache::workerLoop() {
  for (;;) {
    AsyncJob job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return quit_ || !jobs_.empty(); });
      if (quit_) return;
      job = jobs_.front();
      jobs_.pop_front();
      // Counted in the same locked step as the pop; otherwise waitForAsyncLoads could find an
      // empty queue and no busy worker while a picture is still being decoded.
      ++busy_;
    }
    auto* image = new Image();
    if (!image->initWithImageFile(job.key)) {
      image->release();
      image = nullptr;
    }
    // The texture is made on the main thread, where the cache and every callback live. The picture
    // goes with the posted function, also when that is dropped unrun or the cache is gone.
    std::shared_ptr<Image> picture(image, [](Image* p) {
      if (p) p->release();
    });
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    // Posted before endBackgroundWork and the drop of busy_, so the work does not count as over
    // while its completion is still unqueued. s_instance is read when the function runs, as the
    // cache may be destroyed by then.
    scheduler->performFunctionInMainThread([job, picture] {
      if (s_instance) s_instance->finishAsync(job.id, job.key, picture.get());
    });
    scheduler->endBackgroundWork();
    {
      std::lock_guard<std::mutex> lock(mutex_);
      --busy_;
    }
    idle_.notify_all();
  }
}

void TextureCache::finishAsync(unsigned long id, const std::string& key, Image* image) {
  Texture2D* texture = getTextureForKey(key);
  // A second load of the same file finds the texture of the first and drops its own picture.
  if (!texture && image) texture = addImage(image, key);
  if (!texture) log("TextureCache: cannot load image %s", key.c_str());
  for (auto it = waiters_.begin(); it != waiters_.end(); ++it) {
    if (it->id != id) continue;
    // Moved out and erased first, because the callback may start another load, and growing
    // waiters_ would invalidate the iterator.
    auto callback = std::move(it->callback);
    waiters_.erase(it);
    if (callback) callback(texture);
    break;
  }
}

void TextureCache::waitForAsyncLoads() {
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && busy_ == 0; });
}

void TextureCache::unbindImageAsync(const std::string& path) {
  const std::string key = keyFor(path);
  for (auto& waiter : waiters_) {
    // The waiter itself stays, so hasPendingAsyncLoads counts the load until it completes.
    if (waiter.key == key) waiter.callback = nullptr;
  }
}

void TextureCache::unbindAllImageAsync() {
  for (auto& waiter : waiters_) waiter.callback = nullptr;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
  auto it = textures_.find(key);
  if (it == textures_.end()) it = textures_.find(keyFor(key));
  return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(Texture2D* texture) {
  for (auto it = textures_.begin(); it != textures_.end(); ++it) {
    if (it->second == texture) {
      it->second->release();
      textures_.erase(it);
      return;
    }
  }
}

void TextureCache::removeTextureForKey(const std::string& key) {
  auto it = textures_.find(key);
  if (it == textures_.end()) return;
  it->second->release();
  textures_.erase(it);
}

void TextureCache::removeAllTextures() {
  for (auto& entry : textures_) entry.second->release();
  textures_.clear();
}

void TextureCache::removeUnusedTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    // A count of 1 is the cache's own reference.
    if (it->second->getReferenceCount() == 1) {
      it->second->release();
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
