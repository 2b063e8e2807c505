/*
 * Deletes a directory tree only after its normalized path has matched one of the two storage paths
 * reported by NativeBridge.
 */
#include "Scene/Startup/StorageWipe.h"

#include <filesystem>
#include <system_error>

#include "Base/Log.h"
#include "Core/NativeBridge.h"

namespace {

// The lexical form, without a trailing separator, so "/a/b/" and "/a/b" compare equal.
std::filesystem::path normalized(const std::string& path) {
  // "/a/c/../b/" becomes "/a/b/", which has no file name, so its parent "/a/b" is returned.
  std::filesystem::path p = std::filesystem::path(path).lexically_normal();
  if (!p.has_filename()) p = p.parent_path();
  return p;
}

bool isUsablePath(const std::string& path) {
  if (path.empty()) return false;
  const std::filesystem::path p = normalized(path);
  // The root test runs on the normalized form, so "/a/.." is refused just like "/".
  return p.is_absolute() && p != p.root_path();
}

}  // namespace

bool StorageWipe::isAppStorageDirectory(const std::string& path) {
  if (!isUsablePath(path)) return false;
  const std::filesystem::path target = normalized(path);
  for (const std::string& own : {NativeBridge::getKeepingStoragePath(), NativeBridge::getCacheStoragePath()}) {
    // The app's own path is tested too, so an empty one cannot match.
    if (isUsablePath(own) && normalized(own) == target) return true;
  }
  return false;
}

bool StorageWipe::removeAppStorageDirectory(const std::string& path) {
  if (!isAppStorageDirectory(path)) {
    engine::log("StorageWipe: refused to remove \"%s\"", path.c_str());
    return false;
  }
  std::error_code ec;
  // This overload reports through ec instead of throwing. After an error, part of the tree may
  // already be gone.
  std::filesystem::remove_all(normalized(path), ec);
  if (ec) {
    engine::log("StorageWipe: cannot remove %s: %s", path.c_str(), ec.message().c_str());
    return false;
  }
  return true;
}
