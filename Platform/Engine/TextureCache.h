#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class Image;
class Texture2D;

// Textures by key: the full path of a file, or any key given with an image (a URL). Asynchronous loads
// read and decode on a worker thread and complete on the main thread, in the frame after the work ends.
class TextureCache {
 public:
  static TextureCache* getInstance();
  static void destroyInstance();

  // Null (and a log line) when the file is missing or is not a picture.
  Texture2D* addImage(const std::string& path);
  // Replaces a texture of the same key.
  Texture2D* addImage(Image* image, const std::string& key);
  // The callback gets the texture, or null when the file could not be loaded.
  void addImageAsync(const std::string& path, const std::function<void(Texture2D*)>& callback);
  // Forgets the callbacks of pending loads of that file (the loads still fill the cache).
  void unbindImageAsync(const std::string& path);
  void unbindAllImageAsync();

  Texture2D* getTextureForKey(const std::string& key) const;
  void removeTexture(Texture2D* texture);
  void removeTextureForKey(const std::string& key);
  void removeAllTextures();
  // Drops the textures only the cache still holds.
  void removeUnusedTextures();
  size_t getTextureCount() const { return textures_.size(); }

  // Asynchronous loads whose completions have not run yet.
  bool hasPendingAsyncLoads() const { return !waiters_.empty(); }
  // Blocks until the worker has finished every queued load (tests; completions still wait for a frame).
  void waitForAsyncLoads();

  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

 private:
  TextureCache() = default;
  std::string keyFor(const std::string& path) const;
  void workerLoop();
  void finishAsync(unsigned long id, const std::string& key, Image* image);

  struct AsyncJob {
    std::string key;
    unsigned long id = 0;
  };
  struct AsyncWaiter {
    unsigned long id;
    std::string key;
    std::function<void(Texture2D*)> callback;
  };

  std::map<std::string, Texture2D*> textures_;  // retained
  std::deque<AsyncWaiter> waiters_;             // main thread only

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<AsyncJob> jobs_;
  int busy_ = 0;
  bool quit_ = false;
  std::thread worker_;
  unsigned long nextId_ = 0;
};

}  // namespace engine
