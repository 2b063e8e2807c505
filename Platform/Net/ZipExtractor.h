#pragma once

#include <string>

namespace engine {

// Unpacks a zip archive below a storage directory. Every entry is checked before anything is written: an
// unsafe name, a symbolic link or a path that leaves the storage refuses the whole archive.
class ZipExtractor {
 public:
  // Entries land in storage + "/" + prefix + entry name; `prefix` is "" or a safe relative path ending "/".
  static bool extract(const std::string& zipPath, const std::string& storage, const std::string& prefix,
                      std::string* error);
};

}  // namespace engine
