#pragma once

#include <string>

// Recursive removal of the app's own storage directories (the keeping storage and the cache
// storage), and of nothing else: an empty, relative or root path, or any other directory, is refused.
class StorageWipe {
 public:
  static bool isAppStorageDirectory(const std::string& path);
  // True when the directory is gone afterwards (also when it was never there); false, with nothing
  // removed, for a refused path.
  static bool removeAppStorageDirectory(const std::string& path);
};
