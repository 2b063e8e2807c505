#pragma once

#include <string>
#include <vector>

#include "Files/Data.h"
#include "Files/Value.h"

namespace engine {

// Files of the game: packaged resources found through the search paths, and the writable path
// where the game keeps and downloads its own files. Directory paths end with "/".
//
// A relative name resolves against each search path in order, and within each against each
// resolution directory in order; the first existing file wins. Relative search paths are taken
// under the default resource root (the packaged Resources/ folder). Nothing is cached, so files
// that appear later (downloads) are found at once.
class FileUtils {
 public:
  static FileUtils* getInstance();
  // Drops the instance; the next getInstance() starts from defaults (tests).
  static void destroyInstance();

  // Counts the changes made through the platform to what a name resolves to or reads (files written,
  // renamed, removed, extracted or downloaded; search paths or their order changed). What a reader keeps
  // of a file it resolved and read stays valid while the count stays the same, so it need not ask the
  // file system again. Any thread.
  static unsigned long getChangeCount();
  static void noteChange();

  const std::string& getDefaultResourceRootPath() const { return defaultResRootPath_; }
  void setDefaultResourceRootPath(const std::string& path);
  void setSearchPaths(const std::vector<std::string>& searchPaths);
  const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
  void addSearchPath(const std::string& path, bool front = false);
  void setSearchResolutionsOrder(const std::vector<std::string>& order);
  void addSearchResolutionsOrder(const std::string& order, bool front = false);
  const std::vector<std::string>& getSearchResolutionsOrder() const { return searchResolutionsOrder_; }

  // Absolute path of an existing file, or "" when none is found.
  std::string fullPathForFilename(const std::string& filename) const;
  bool isAbsolutePath(const std::string& path) const { return !path.empty() && path[0] == '/'; }

  std::string getWritablePath() const { return writablePath_; }
  void setWritablePath(const std::string& path);

  bool isFileExist(const std::string& filename) const;
  bool isDirectoryExist(const std::string& dirPath) const;
  // Creates every missing directory on the way.
  bool createDirectory(const std::string& dirPath) const;
  // Removes the directory with everything in it.
  bool removeDirectory(const std::string& dirPath) const;
  bool removeFile(const std::string& filepath) const;
  bool renameFile(const std::string& path, const std::string& oldname, const std::string& name) const;
  bool renameFile(const std::string& oldfullpath, const std::string& newfullpath) const;
  // -1 when the file is missing.
  long getFileSize(const std::string& filepath) const;

  // Empty when the file is missing or unreadable.
  std::string getStringFromFile(const std::string& filename) const;
  Data getDataFromFile(const std::string& filename) const;
  // Write to a temporary file and rename it over the target, so a failed write leaves the old file.
  bool writeStringToFile(const std::string& dataStr, const std::string& fullPath) const;
  bool writeDataToFile(const Data& data, const std::string& fullPath) const;

  // Property lists (XML or binary on read, XML on write). A missing or broken file reads as empty.
  ValueMap getValueMapFromFile(const std::string& filename) const;
  ValueVector getValueVectorFromFile(const std::string& filename) const;
  bool writeToFile(const ValueMap& dict, const std::string& fullPath) const;
  bool writeValueMapToFile(const ValueMap& dict, const std::string& fullPath) const;
  bool writeValueVectorToFile(const ValueVector& vector, const std::string& fullPath) const;

  FileUtils(const FileUtils&) = delete;
  FileUtils& operator=(const FileUtils&) = delete;

 private:
  FileUtils();
  std::string normalizeDir(const std::string& path) const;
  bool writeBytes(const void* bytes, size_t size, const std::string& fullPath) const;

  std::string defaultResRootPath_;
  std::vector<std::string> searchPaths_;
  std::vector<std::string> searchResolutionsOrder_;
  std::string writablePath_;
};

}  // namespace engine
