/*
 * Whole-file text helpers shared by the download tests, with the temporary directory and zip names
 * pulled into one namespace.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "server/ZipWriter.h"

namespace downloadtest {

using testenv::TempDir;

inline void writeFile(const std::string& path, const std::string& content) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  // Binary mode keeps bytes exact, and truncation discards old content; the stream closes as the
  // statement ends.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

using loopback::writeZip;
using loopback::ZipEntry;

}  // namespace downloadtest
