#include "Net/ZipExtractor.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unzip.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "Net/AssetPath.h"

namespace engine {

const std::size_t ZipExtractor::MAX_ENTRY_COUNT = 20000;
const uint64_t ZipExtractor::MAX_TOTAL_SIZE = 512ull * 1024 * 1024;

namespace {

struct UnzipCloser {
  void operator()(void* zip) const { unzClose(zip); }
};
using UnzipHandle = std::unique_ptr<void, UnzipCloser>;

struct Entry {
  std::string name;
  bool directory = false;
};

// Unpacked files waiting for the whole archive to check out; removed unless committed.
class PendingFiles {
 public:
  PendingFiles() = default;
  PendingFiles(const PendingFiles&) = delete;
  PendingFiles& operator=(const PendingFiles&) = delete;
  ~PendingFiles() {
    for (const auto& file : files_) ::unlink(file.temp.c_str());
  }

  void add(const std::string& temp, const std::string& target) { files_.push_back({temp, target}); }

  bool commit(std::string* error) {
    bool ok = true;
    for (const auto& file : files_) {
      if (ok && std::rename(file.temp.c_str(), file.target.c_str()) != 0) {
        *error = "cannot move into place " + file.target;
        ok = false;
      }
      if (!ok) ::unlink(file.temp.c_str());
    }
    files_.clear();
    return ok;
  }

 private:
  struct File {
    std::string temp;
    std::string target;
  };
  std::vector<File> files_;
};

bool isSymlinkEntry(const unz_file_info64& info) {
  const unsigned long hostSystem = info.version >> 8;
  if (hostSystem != 3) return false;  // only unix archives carry a file mode
  const mode_t mode = static_cast<mode_t>(info.external_fa >> 16);
  return S_ISLNK(mode);
}

bool writeAll(int fd, const char* data, std::size_t size) {
  for (std::size_t done = 0; done < size;) {
    const ssize_t w = ::write(fd, data + done, size - done);
    if (w <= 0) return false;
    done += static_cast<std::size_t>(w);
  }
  return true;
}

// Unpacks the current entry into a new file beside `target`, counting against *budget.
bool unpackEntry(unzFile zip, const std::string& target, uint64_t* budget, PendingFiles* pending,
                 std::string* error) {
  if (unzOpenCurrentFile(zip) != UNZ_OK) {
    *error = "cannot open entry " + target;
    return false;
  }
  std::string temp = target + ".unzip-XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    unzCloseCurrentFile(zip);
    *error = "cannot write " + target;
    return false;
  }
  pending->add(temp, target);
  ::fchmod(fd, 0644);
  std::vector<char> buffer(64 * 1024);
  bool ok = true;
  while (ok) {
    const int n = unzReadCurrentFile(zip, buffer.data(), static_cast<unsigned>(buffer.size()));
    if (n < 0) {
      *error = "corrupt entry " + target;
      ok = false;
    } else if (n == 0) {
      break;
    } else if (static_cast<uint64_t>(n) > *budget) {
      *error = "archive unpacks to more than its limit";
      ok = false;
    } else {
      *budget -= static_cast<uint64_t>(n);
      if (!writeAll(fd, buffer.data(), static_cast<std::size_t>(n))) {
        *error = "cannot write " + target;
        ok = false;
      }
    }
  }
  if (::close(fd) != 0 && ok) {
    *error = "cannot write " + target;
    ok = false;
  }
  // Closing the entry checks its CRC.
  if (unzCloseCurrentFile(zip) != UNZ_OK && ok) {
    *error = "crc error in " + target;
    ok = false;
  }
  return ok;
}

}  // namespace

bool ZipExtractor::extract(const std::string& zipPath, const std::string& storage, const std::string& prefix,
                           std::string* error) {
  return extract(zipPath, storage, prefix, error, Limits());
}

bool ZipExtractor::extract(const std::string& zipPath, const std::string& storage, const std::string& prefix,
                           std::string* error, const Limits& limits) {
  std::string dummy;
  if (!error) error = &dummy;
  UnzipHandle zip(unzOpen64(zipPath.c_str()));
  if (!zip) {
    *error = "cannot open zip " + zipPath;
    return false;
  }
  // First pass: names and sizes only, so a bad entry stops the archive before anything is written.
  std::vector<Entry> entries;
  uint64_t declaredSize = 0;
  for (int rc = unzGoToFirstFile(zip.get()); rc == UNZ_OK; rc = unzGoToNextFile(zip.get())) {
    if (entries.size() >= limits.maxEntryCount) {
      *error = "archive has more than " + std::to_string(limits.maxEntryCount) + " entries: " + zipPath;
      return false;
    }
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
    // The sizes in the directory may lie; the unpacked bytes are counted again below.
    if (info.uncompressed_size > limits.maxTotalSize - declaredSize) {
      *error = "archive unpacks to more than its limit: " + zipPath;
      return false;
    }
    declaredSize += info.uncompressed_size;
    entries.push_back(entry);
  }

  PendingFiles pending;
  uint64_t budget = limits.maxTotalSize;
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
    if (!unpackEntry(zip.get(), target, &budget, &pending, error)) return false;
  }
  return pending.commit(error);
}

}  // namespace engine
