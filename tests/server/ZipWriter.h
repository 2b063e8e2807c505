#pragma once

#include <string>
#include <vector>

namespace loopback {

struct ZipEntry {
  std::string name;
  std::string content;
  bool symlink = false;  // stored as a unix symbolic link whose target is `content`
};

// Writes a real zip (deflated entries); false when the file cannot be written.
bool writeZip(const std::string& path, const std::vector<ZipEntry>& entries);

}  // namespace loopback
