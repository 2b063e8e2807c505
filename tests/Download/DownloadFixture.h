#pragma once

#include <stdlib.h>
#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"

namespace downloadtest {

using testenv::TempDir;

inline void writeFile(const std::string& path, const std::string& content) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct ZipEntry {
  std::string name;
  std::string content;
  bool symlink = false;  // stored as a unix symbolic link whose target is `content`
};

inline void writeZip(const std::string& path, const std::vector<ZipEntry>& entries) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  for (const auto& e : entries) {
    zip_fileinfo info{};
    const unsigned long mode = e.symlink ? (S_IFLNK | 0777) : (S_IFREG | 0644);
    info.external_fa = mode << 16;
    zipOpenNewFileInZip4_64(zf, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                            Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0,
                            (3ul << 8) | 20, 0, 0);
    zipWriteInFileInZip(zf, e.content.data(), static_cast<unsigned>(e.content.size()));
    zipCloseFileInZip(zf);
  }
  zipClose(zf, nullptr);
}

}  // namespace downloadtest
