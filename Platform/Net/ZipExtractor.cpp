/*
 * Unpacks a zip archive into a storage directory, rolling its changes back when a step fails.
 * extract() walks the archive twice: the first pass checks names, entry count and declared sizes,
 * the second unpacks each file to a temporary beside its target. PendingFiles and
 * CreatedDirectories record what was made, and their destructors clean up on an early return. The
 * temporaries are renamed into place by commit() only once the second pass is through.
 */
#include "Net/ZipExtractor.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unzip.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <vector>

#include "Files/FileUtils.h"
#include "Net/AssetPath.h"

namespace engine {

const std::size_t ZipExtractor::MAX_ENTRY_COUNT = 20000;
// 512 MiB, or 536870912 bytes; the ull suffix keeps the product in 64 bits.
const uint64_t ZipExtractor::MAX_TOTAL_SIZE = 512ull * 1024 * 1024;

namespace {

struct UnzipCloser {
  void operator()(void* zip) const { unzClose(zip); }
};
using UnzipHandle = std::unique_ptr<void, UnzipCloser>;

struct Entry {
  // As written in the archive, without the prefix; a directory keeps its trailing slash.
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
    // Serves the returns that come before commit(), which empties the list itself.
    for (const auto& file : files_) ::unlink(file.temp.c_str());
  }

  void add(const std::string& temp, const std::string& target) { files_.push_back({temp, target}); }

  // All or nothing: each file already in place is moved aside first, and on a failure every file moved
  // so far goes back.
  bool commit(std::string* error) {
    struct Moved {
      std::string target;
      std::string backup;  // "" when there was no file before
    };
    std::vector<Moved> moved;
    bool ok = true;
    for (const auto& file : files_) {
      std::string backup;
      struct stat st;
      // lstat() sees a symbolic link itself, so even a dangling link at the target is backed up
      // and can be put back.
      if (::lstat(file.target.c_str(), &st) == 0) {
        backup = file.target + ".unzip-old-XXXXXX";
        // mkstemp() reserves a unique name by creating an empty file, which the rename then
        // replaces with the old one. If that rename fails, only the empty file is unlinked and the
        // target has not moved.
        const int fd = ::mkstemp(backup.data());
        if (fd < 0 || ::close(fd) != 0 || std::rename(file.target.c_str(), backup.c_str()) != 0) {
          if (fd >= 0) ::unlink(backup.c_str());
          ok = false;
        }
      }
      if (ok && std::rename(file.temp.c_str(), file.target.c_str()) != 0) {
        // This file is not yet in moved, so the undo loop below would miss it; its backup goes
        // back here.
        if (!backup.empty()) std::rename(backup.c_str(), file.target.c_str());
        ok = false;
      }
      if (!ok) {
        *error = "cannot move into place " + file.target;
        break;
      }
      moved.push_back({file.target, backup});
    }
    // On success this drops the backups; on failure it undoes the moves, newest first. The order
    // matters when an archive names a target twice: the second backup holds the first new file,
    // and the original must be restored after it.
    for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
      if (ok) {
        if (!it->backup.empty()) ::unlink(it->backup.c_str());
      } else if (it->backup.empty()) {
        ::unlink(it->target.c_str());
      } else {
        std::rename(it->backup.c_str(), it->target.c_str());
      }
    }
    for (const auto& file : files_) ::unlink(file.temp.c_str());  // gone already once moved
    // Also reached after a rollback, since files were moved in the meantime.
    if (!moved.empty()) FileUtils::noteChange();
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

// Directories made for an archive; the empty ones are removed again unless it is applied.
class CreatedDirectories {
 public:
  CreatedDirectories() = default;
  CreatedDirectories(const CreatedDirectories&) = delete;
  CreatedDirectories& operator=(const CreatedDirectories&) = delete;
  ~CreatedDirectories() {
    if (kept_) return;
    std::error_code ec;
    // Newest first, so children go before their parents. remove() does not delete a directory that
    // still has content, and the error code keeps the destructor from throwing.
    for (auto it = made_.rbegin(); it != made_.rend(); ++it) std::filesystem::remove(*it, ec);
  }

  bool create(std::filesystem::path dir) {
    if (!dir.has_filename()) dir = dir.parent_path();  // "a/b/" is "a/b"
    std::vector<std::filesystem::path> missing;
    std::error_code ec;
    // Walks up until something exists. symlink_status() does not follow links, so a dangling link
    // counts as existing; the break below stops at the root, which is its own parent.
    for (std::filesystem::path p = dir; !p.empty() && !std::filesystem::exists(std::filesystem::symlink_status(p, ec));
         p = p.parent_path()) {
      missing.push_back(p);
      if (p == p.parent_path()) break;
    }
    std::filesystem::create_directories(dir, ec);
    // Stored parents first. If only "s" exists, creating "s/a/b" finds "s/a/b" and "s/a", and
    // records "s/a" and then "s/a/b". This happens even when creation failed halfway, so the part
    // that was made is removed too.
    made_.insert(made_.end(), missing.rbegin(), missing.rend());
    // Judged by the error code, because create_directories() also returns false for a directory
    // that already exists.
    return !ec;
  }
  void keep() { kept_ = true; }

 private:
  std::vector<std::filesystem::path> made_;
  bool kept_ = false;
};

// Names that the archive gives as a file and also needs as a directory (its own, or one already in the
// store), which could only fail once files were being moved into place.
bool findNameConflict(const std::string& storage, const std::string& prefix, const std::vector<Entry>& entries,
                      std::string* error) {
  std::set<std::string> files;
  std::set<std::string> directories;
  for (const Entry& entry : entries) {
    std::string name = prefix + entry.name;
    if (entry.directory) name.pop_back();
    if (!entry.directory) files.insert(name);
    // Adds each parent directory below the prefix. With prefix "p/", the entry "x/y.txt" gives the
    // file "p/x/y.txt" and the directory "p/x", so a file entry "x" in the same archive would
    // conflict.
    for (std::size_t slash = name.find('/', prefix.size()); slash != std::string::npos;
         slash = name.find('/', slash + 1)) {
      directories.insert(name.substr(0, slash));
    }
    if (entry.directory) directories.insert(name);
  }
  std::error_code ec;
  for (const std::string& name : files) {
    if (directories.count(name) ||
        std::filesystem::is_directory(std::filesystem::symlink_status(storage + "/" + name, ec))) {
      *error = "entry is both a file and a directory: " + name.substr(prefix.size());
      return true;
    }
  }
  for (const std::string& name : directories) {
    // Links are not followed, so an existing link to a directory is refused here as well.
    const auto status = std::filesystem::symlink_status(storage + "/" + name, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
      *error = "entry needs a directory where a file is: " + name.substr(prefix.size());
      return true;
    }
  }
  return false;
}

bool isSymlinkEntry(const unz_file_info64& info) {
  const unsigned long hostSystem = info.version >> 8;
  if (hostSystem != 3) return false;  // only unix archives carry a file mode
  // Unix archives keep the file mode in the upper 16 bits of the external attributes.
  const mode_t mode = static_cast<mode_t>(info.external_fa >> 16);
  return S_ISLNK(mode);
}

bool writeAll(int fd, const char* data, std::size_t size) {
  for (std::size_t done = 0; done < size;) {
    // write() may take only part of the data, so the loop goes on from what was accepted.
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
  // Registered as soon as the file exists, so each failure below leaves it to PendingFiles for
  // removal. mkstemp() gives access to the owner only, hence the change of mode that follows.
  pending->add(temp, target);
  ::fchmod(fd, 0644);
  std::vector<char> buffer(64 * 1024);
  bool ok = true;
  while (ok) {
    // Gives the byte count, 0 at the end or a negative error. The budget is shared by the whole
    // archive: with 100 left, a chunk of 80 leaves 20, and a following chunk of 30 fails before it
    // is written.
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
  // close() stands first so that it runs even after a failure; testing ok second keeps the earlier
  // message.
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
  // Gives the code below a string to write to when the caller passed null.
  std::string dummy;
  if (!error) error = &dummy;
  UnzipHandle zip(unzOpen64(zipPath.c_str()));
  if (!zip) {
    *error = "cannot open zip " + zipPath;
    return false;
  }
  // First pass: names and sizes only, so a bad entry stops the archive before anything is written.
  std::vector<Entry> entries;
  // Never exceeds maxTotalSize, so the subtraction in the check below cannot wrap, whereas adding
  // a huge declared size could. With a limit of 100 and 70 declared, an entry of 30 passes and one
  // of 31 is refused.
  uint64_t declaredSize = 0;
  for (int rc = unzGoToFirstFile(zip.get()); rc == UNZ_OK; rc = unzGoToNextFile(zip.get())) {
    if (entries.size() >= limits.maxEntryCount) {
      *error = "archive has more than " + std::to_string(limits.maxEntryCount) + " entries: " + zipPath;
      return false;
    }
    unz_file_info64 info;
    char name[1024];
    // A name of 1024 bytes or more would not fit with its terminator; it is refused, not used cut
    // short.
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

  if (findNameConflict(storage, prefix, entries, error)) return false;

  // Declared after the pending files, so that on a failure the files go before their directories.
  CreatedDirectories created;
  PendingFiles pending;
  uint64_t budget = limits.maxTotalSize;
  // Pairs the second walk with the list from the first. It advances in the loop header, so the
  // continue for directories keeps the two in step.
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
    if (entry.directory) {
      if (!created.create(std::filesystem::path(target))) {
        *error = "cannot create " + target;
        return false;
      }
      continue;
    }
    if (!created.create(std::filesystem::path(target).parent_path())) {
      *error = "cannot create directory for " + target;
      return false;
    }
    if (!unpackEntry(zip.get(), target, &budget, &pending, error)) return false;
  }
  if (!pending.commit(error)) return false;
  // Without this, the destructor would remove directories that the archive lists but leaves empty.
  created.keep();
  return true;
}

}  // namespace engine
