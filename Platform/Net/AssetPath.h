#pragma once

#include <string>

namespace engine {

// Checks for paths that come from outside (manifest asset names, zip entries, cache records) before they
// are joined to a storage directory.
class AssetPath {
 public:
  // A plain relative path: not empty, no leading "/", no "\", no ':', no NUL, and no empty, "." or ".."
  // component. A single trailing "/" (a zip directory entry) is allowed when `allowTrailingSlash`.
  static bool isSafeRelative(const std::string& path, bool allowTrailingSlash = false);

  // Joins `storage` and a safe relative path into *out. Fails when the path is not safe, when any part of
  // it that already exists below `storage` is a symbolic link, or when the result would leave `storage`.
  static bool resolve(const std::string& storage, const std::string& relative, std::string* out,
                      bool allowTrailingSlash = false);

  // The directory part of a relative path including its last "/" ("" when there is none).
  static std::string directoryOf(const std::string& path);
};

}  // namespace engine
