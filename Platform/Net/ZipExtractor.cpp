#include "Net/ZipExtractor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unzip.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "Net/AssetPath.h"

namespace engine {

namespace {

struct UnzipCloser {
  void operator()(void* zip) const { unzClose(zip); }
};
using UnzipHandle = std::unique_ptr<void, UnzipCloser>;

struct Entry {
  std::string name;
  bool directory = false;
};

bool isSymlinkEntry(const unz_file_info64& info) {
  const unsigned long hostSystem = info.version >> 8;
  if (hostSystem != 3) return false;  // only unix archives carry a file mode
  const mode_t mode = static_cast<mode_t>(info.external_fa >> 16);
  return S_ISLNK(mode);
}

bool writeEntry(unzFile zip, const std::string& path, std::string* error) {
  if (unzOpenCurrentFile(zip) != UNZ_OK) {
    *error = "cannot open entry " + path;
    return false;
  }
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    unzCloseCurrentFile(zip);
    *error = "cannot write " + path;
    return false;
  }
  std::vector<char> buffer(64 * 1024);
  bool ok = true;
  while (true) {
    int n = unzReadCurrentFile(zip, buffer.data(), static_cast<unsigned>(buffer.size()));
    if (n < 0) {
      *error = "corrupt entry " + path;
      ok = false;
      break;
    }
    if (n == 0) break;
    for (int done = 0; done < n;) {
      ssize_t w = ::write(fd, buffer.data() + done, static_cast<size_t>(n - done));
      if (w <= 0) {
        *error = "cannot write " + path;
        ok = false;
        break;
      }
      done += static_cast<int>(w);
    }
    if (!ok) break;
  }
  ::close(fd);
  if (unzCloseCurrentFile(zip) != UNZ_OK && ok) {
    *error = "crc error in " + path;
    ok = false;
  }
  return ok;
}

}  // namespace

bool ZipExtractor::extract(const std::string& zipPath, const std::string& storage, const std::string& prefix,
                           std::string* error) {
  std::string dummy;
  if (!error) error = &dummy;
  UnzipHandle zip(unzOpen64(zipPath.c_str()));
  if (!zip) {
    *error = "cannot open zip " + zipPath;
    return false;
  }
  // First pass: names only, so a bad entry stops the archive before anything is written.
  std::vector<Entry> entries;
  for (int rc = unzGoToFirstFile(zip.get()); rc == UNZ_OK; rc = unzGoToNextFile(zip.get())) {
    unz_file_info64 info;
    char name[1024];
    if (unzGetCurrentFileInfo64(zip.get(), &info, name, sizeof(name), nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.size_filename >= sizeof(name)) {
      *error = "unreadable entry in " + zipPath;
      return false;
    }
    Entry entry{std::string(name, info.size_filename), false};
    entry.directory = !entry.name.empty() && entry.name.back() == '/';
    std::string target;
    if (isSymlinkEntry(info)) {
      *error = "symbolic link entry refused: " + entry.name;
      return false;
    }
    if (!AssetPath::resolve(storage, prefix + entry.name, &target, entry.directory)) {
      *error = "unsafe entry refused: " + entry.name;
      return false;
    }
    entries.push_back(entry);
  }

  std::size_t index = 0;
  for (int rc = unzGoToFirstFile(zip.get()); rc == UNZ_OK && index < entries.size();
       rc = unzGoToNextFile(zip.get()), ++index) {
    const Entry& entry = entries[index];
    std::string target;
    // Resolved again: an earlier entry may have created a part of this path.
    if (!AssetPath::resolve(storage, prefix + entry.name, &target, entry.directory)) {
      *error = "unsafe entry refused: " + entry.name;
      return false;
    }
    std::error_code ec;
    if (entry.directory) {
      std::filesystem::create_directories(target, ec);
      if (ec) {
        *error = "cannot create " + target;
        return false;
      }
      continue;
    }
    std::filesystem::create_directories(std::filesystem::path(target).parent_path(), ec);
    if (ec) {
      *error = "cannot create directory for " + target;
      return false;
    }
    if (!writeEntry(zip.get(), target, error)) return false;
  }
  return true;
}

}  // namespace engine
