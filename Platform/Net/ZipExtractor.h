#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Unpacks a zip archive below a storage directory. Every entry is checked before anything is written: an
// unsafe name, a symbolic link, a path that leaves the storage, or a name that is a file in one place and a
// directory in another (in the archive or against the store) refuses the whole archive. Files are
// unpacked beside their targets and moved into place only once every entry has been read and has passed
// its CRC check; the move is all or nothing (replaced files are moved aside first and put back on a
// failure), so a refused archive leaves the files already on disk as they were.
class ZipExtractor {
 public:
  // What one archive may hold, so that a small zip cannot fill the disk.
  static const std::size_t MAX_ENTRY_COUNT;
  static const uint64_t MAX_TOTAL_SIZE;

  struct Limits {
    std::size_t maxEntryCount = MAX_ENTRY_COUNT;
    uint64_t maxTotalSize = MAX_TOTAL_SIZE;  // unpacked bytes of all entries together
  };

  // Entries land in storage + "/" + prefix + entry name; `prefix` is "" or a safe relative path ending "/".
  static bool extract(const std::string& zipPath, const std::string& storage, const std::string& prefix,
                      std::string* error);
  static bool extract(const std::string& zipPath, const std::string& storage, const std::string& prefix,
                      std::string* error, const Limits& limits);
};

}  // namespace engine
