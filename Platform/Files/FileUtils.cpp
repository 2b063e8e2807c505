/*
 * Finds, reads, writes and removes files, and converts property lists to and from Value trees.
 * Reads resolve a name through fullPathForFilename, which tries search paths and resolution
 * folders in order, while writes, renames and removals take the path as given. A list is read
 * through readPlist and fromPlist; it is written through holdsNul, toPlist and XML text to
 * writeBytes, which replaces the target by a rename. Changes to the search setup and to files
 * raise a shared counter through noteChange, so a remembered lookup can be recognised as outdated.
 */
#include "Files/FileUtils.h"

#include <plist/plist.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include "Base/Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// The static inside the function is ready at the first call, even one made while other globals are
// still being initialised.
FileUtils*& instanceSlot() {
  static FileUtils* instance = nullptr;
  return instance;
}

// stat follows symbolic links, so a link to a regular file counts as one.
bool isRegularFile(const std::string& path) {
  struct stat st;
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isDirectory(const std::string& path) {
  struct stat st;
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// An empty path stays empty instead of becoming "/", which lets "" in the resolution order mean
// "no subfolder".
std::string withSlash(std::string path) {
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

// --- property lists -------------------------------------------------------------------------------

struct PlistDeleter {
  // plist_t is a plain void pointer, hence unique_ptr<void>. Freeing the root frees the whole
  // tree, so only roots belong in a PlistPtr, never items taken from an array or dictionary.
  void operator()(plist_t p) const {
    if (p) plist_free(p);
  }
};
using PlistPtr = std::unique_ptr<void, PlistDeleter>;

// Copies the node and all below it by recursion, so the result stays valid after the tree is
// freed.
Value fromPlist(plist_t node) {
  switch (plist_get_node_type(node)) {
    case PLIST_BOOLEAN: {
      uint8_t b = 0;
      plist_get_bool_val(node, &b);
      return Value(b != 0);
    }
    case PLIST_UINT: {
      uint64_t raw = 0;
      plist_get_uint_val(node, &raw);
      auto v = static_cast<int64_t>(raw);  // the library keeps signed integers in two's complement
      // The narrowest fitting type wins: 7 becomes an int, 3000000000 an unsigned int and
      // 5000000000 a double.
      if (v >= INT_MIN && v <= INT_MAX) return Value(static_cast<int>(v));
      if (v > 0 && v <= static_cast<int64_t>(UINT_MAX)) return Value(static_cast<unsigned int>(v));
      return Value(static_cast<double>(v));
    }
    case PLIST_REAL: {
      double d = 0;
      plist_get_real_val(node, &d);
      return Value(d);
    }
    case PLIST_STRING: {
      // By pointer and length: the copying getter asserts when a string holds a NUL.
      uint64_t length = 0;
      const char* s = plist_get_string_ptr(node, &length);
      return Value(s ? std::string(s, static_cast<std::size_t>(length)) : std::string());
    }
    case PLIST_ARRAY: {
      ValueVector vec;
      uint32_t n = plist_array_get_size(node);
      vec.reserve(n);
      for (uint32_t i = 0; i < n; ++i) vec.push_back(fromPlist(plist_array_get_item(node, i)));
      return Value(std::move(vec));
    }
    case PLIST_DICT: {
      ValueMap map;
      plist_dict_iter it = nullptr;
      plist_dict_new_iter(node, &it);
      while (it) {
        char* key = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(node, it, &key, &item);
        // A null item marks the end of the dictionary. The key is a copy owned by the caller, so
        // it is freed on both ways out, and the iterator after the loop.
        if (!item) {
          free(key);
          break;
        }
        if (key) map[key] = fromPlist(item);
        free(key);
      }
      free(it);
      return Value(std::move(map));
    }
    default:
      return Value();  // dates, data and uids carry nothing the game reads
  }
}

// Builds a tree the caller owns, or returns null for a value that has no counterpart. Strings and
// keys pass as C strings and would be cut at a NUL, which is why writePlist checks with holdsNul
// first.
plist_t toPlist(const Value& value) {
  switch (value.getType()) {
    case Value::Type::BOOLEAN:
      return plist_new_bool(value.asBool() ? 1 : 0);
    case Value::Type::INTEGER:
      // -1 is stored as 64 one bits, the pattern that fromPlist casts back to -1.
      return plist_new_uint(static_cast<uint64_t>(static_cast<int64_t>(value.asInt())));
    case Value::Type::UNSIGNED:
      return plist_new_uint(value.asUnsignedInt());
    case Value::Type::FLOAT:
    case Value::Type::DOUBLE:
      return plist_new_real(value.asDouble());
    case Value::Type::STRING:
      return plist_new_string(value.asString().c_str());
    case Value::Type::VECTOR: {
      plist_t array = plist_new_array();
      for (const Value& item : value.asValueVector()) {
        // The array takes ownership of the item. A left-out entry closes the gap, so the items
        // after it move down one index.
        if (plist_t p = toPlist(item)) plist_array_append_item(array, p);
      }
      return array;
    }
    case Value::Type::MAP: {
      plist_t dict = plist_new_dict();
      const ValueMap& map = value.asValueMap();
      std::vector<const std::string*> keys;
      for (const auto& entry : map) keys.push_back(&entry.first);
      // Sorting makes equal maps produce the same text, whatever order ValueMap iterates in. The
      // pointers stay valid because the map is not changed meanwhile.
      std::sort(keys.begin(), keys.end(), [](const std::string* a, const std::string* b) { return *a < *b; });
      for (const std::string* key : keys) {
        if (plist_t p = toPlist(map.at(*key))) plist_dict_set_item(dict, key->c_str(), p);
      }
      return dict;
    }
    case Value::Type::NONE:
      return nullptr;  // property lists have no null; the entry is left out
  }
  return nullptr;
}

bool isBinaryPlist(const Data& data) {
  static const char kMagic[] = "bplist00";
  // The size test comes first because getBytes returns null for empty data; the "- 1" leaves the
  // terminator out of the comparison.
  return data.getSize() >= sizeof(kMagic) - 1 && std::memcmp(data.getBytes(), kMagic, sizeof(kMagic) - 1) == 0;
}

// The first byte is the most significant: 0x01 0x02 gives 258. More than 8 bytes would push the
// first ones out of the result, so callers limit the size.
uint64_t readBigEndian(const unsigned char* p, std::size_t size) {
  uint64_t value = 0;
  for (std::size_t i = 0; i < size; ++i) value = (value << 8) | p[i];
  return value;
}

// True when a string object of a binary list (a key or a value) holds a NUL character. Every object the
// offset table names is looked at; what cannot be read here is left for the library to refuse.
bool binaryPlistHasNul(const unsigned char* data, std::size_t size) {
  const std::size_t kHeader = 8;
  const std::size_t kTrailer = 32;
  if (size < kHeader + kTrailer) return false;
  const unsigned char* trailer = data + size - kTrailer;
  // In the trailer, byte 6 is the width of an offset table entry, bytes 8 to 15 the number of
  // objects and bytes 24 to 31 the position of the table.
  const std::size_t offsetSize = trailer[6];
  const uint64_t count = readBigEndian(trailer + 8, 8);
  const uint64_t table = readBigEndian(trailer + 24, 8);
  const std::size_t objectsEnd = size - kTrailer;
  if (offsetSize < 1 || offsetSize > 8 || table < kHeader || table > objectsEnd) return false;
  // Dividing the room instead of multiplying the count avoids an overflow with a huge count. After
  // this test every table entry read below lies before the trailer.
  if (count > (objectsEnd - table) / offsetSize) return false;
  for (uint64_t i = 0; i < count; ++i) {
    const uint64_t offset = readBigEndian(data + table + i * offsetSize, offsetSize);
    if (offset < kHeader || offset >= table) continue;
    const unsigned char* p = data + offset;
    const unsigned char* end = data + table;
    // The high four bits of the marker give the type and the low four the length: 0x53 is an ASCII
    // string of 3 characters.
    const unsigned type = *p >> 4;
    if (type != 0x5 && type != 0x6 && type != 0x7) continue;  // ASCII, UTF-16 and UTF-8 strings
    uint64_t length = *p++ & 0x0F;
    // A low half of 15 means that an integer object with the real length follows: in 0x5F 0x10
    // 0x14 the 0x10 announces one byte, and 0x14 gives 20 characters.
    if (length == 0x0F) {
      if (p >= end || (*p >> 4) != 0x1) continue;
      const std::size_t lengthSize = std::size_t{1} << (*p++ & 0x0F);
      if (lengthSize > 8 || static_cast<std::size_t>(end - p) < lengthSize) continue;
      length = readBigEndian(p, lengthSize);
      p += lengthSize;
    }
    // UTF-16 lengths count two-byte units, so the room is divided by the unit before the
    // comparison, again without overflow.
    const uint64_t unit = type == 0x6 ? 2 : 1;
    if (length > static_cast<uint64_t>(end - p) / unit) continue;
    for (uint64_t c = 0; c < length; ++c) {
      // In UTF-16 both bytes must be zero; "A" is 0x00 0x41 and does not count.
      if (p[c * unit] == 0 && (unit == 1 || p[c * unit + 1] == 0)) return true;
    }
  }
  return false;
}

// The parsed tree, or none for an empty or unreadable file. The library aborts the process on a key that
// holds a NUL, and a string that does would be written back cut short (XML cannot hold one), so a file
// with one, XML or binary, is unreadable before it is parsed.
PlistPtr readPlist(const Data& data) {
  plist_t root = nullptr;
  if (data.getSize() > 0) {
    // Zero bytes are normal in a binary list, so only its strings are examined there; in any other
    // data a single zero byte is enough to refuse it.
    const bool nul = isBinaryPlist(data) ? binaryPlistHasNul(data.getBytes(), data.getSize())
                                         : std::memchr(data.getBytes(), '\0', data.getSize()) != nullptr;
    if (nul) return PlistPtr();
  }
  // The library takes a 32-bit size; data too long for that leaves root null and so reads as
  // unreadable.
  if (data.getSize() > 0 && data.getSize() < UINT32_MAX) {
    plist_from_memory(reinterpret_cast<const char*>(data.getBytes()), static_cast<uint32_t>(data.getSize()), &root);
  }
  return PlistPtr(root);
}

}  // namespace

namespace {
// Shared by the whole process and atomic, so it outlives the instance and can be raised and read
// from different threads.
std::atomic<unsigned long> s_changeCount{0};
}  // namespace

unsigned long FileUtils::getChangeCount() { return s_changeCount.load(std::memory_order_acquire); }

void FileUtils::noteChange() { s_changeCount.fetch_add(1, std::memory_order_acq_rel); }

FileUtils* FileUtils::getInstance() {
  FileUtils*& instance = instanceSlot();
  if (!instance) instance = new FileUtils();
  return instance;
}

// The next getInstance reads the environment again and starts with the default search paths, so
// earlier lookups may no longer hold.
void FileUtils::destroyInstance() {
  FileUtils*& instance = instanceSlot();
  delete instance;
  instance = nullptr;
  noteChange();
}

FileUtils::FileUtils() {
  const char* resources = std::getenv("TARVO_RESOURCES_DIR");
  // An unset and an empty variable both fall back to the source tree. The macro must be a string
  // literal, as it is joined with "/Resources" at compile time.
  defaultResRootPath_ = withSlash(resources && *resources ? resources : TARVO_SOURCE_DIR "/Resources");
  searchPaths_.push_back(defaultResRootPath_);
  // The empty entry looks directly in each search path; with no entry at all the inner loop of
  // fullPathForFilename would never run.
  searchResolutionsOrder_.push_back("");
  const char* writable = std::getenv("TARVO_WRITABLE_PATH");
  if (writable && *writable) {
    writablePath_ = withSlash(writable);
  } else {
    std::error_code ec;
    writablePath_ = withSlash((fs::temp_directory_path(ec) / "tarvo").string());
  }
}

// A relative folder is taken below the default root, not the working directory: with the root
// "/r/", "fonts" becomes "/r/fonts/" and "" the root itself.
std::string FileUtils::normalizeDir(const std::string& path) const {
  if (isAbsolutePath(path)) return withSlash(path);
  return withSlash(defaultResRootPath_ + path);
}

void FileUtils::setDefaultResourceRootPath(const std::string& path) {
  std::string root = withSlash(path);
  // Has to run before defaultResRootPath_ changes, because the old value is what identifies the
  // entry to replace. The entry keeps its place in the order.
  for (std::string& p : searchPaths_) {
    if (p == defaultResRootPath_) p = root;
  }
  defaultResRootPath_ = root;
  noteChange();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& searchPaths) {
  // The default root is dropped too unless the list names it, for instance as "". A folder given
  // twice keeps its first, higher place.
  searchPaths_.clear();
  for (const std::string& p : searchPaths) {
    std::string dir = normalizeDir(p);
    if (std::find(searchPaths_.begin(), searchPaths_.end(), dir) == searchPaths_.end()) searchPaths_.push_back(dir);
  }
  noteChange();
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
  std::string dir = normalizeDir(path);
  auto it = std::find(searchPaths_.begin(), searchPaths_.end(), dir);
  // A known path is moved rather than doubled, so adding it again changes its priority.
  if (it != searchPaths_.end()) searchPaths_.erase(it);
  if (front) {
    searchPaths_.insert(searchPaths_.begin(), dir);
  } else {
    searchPaths_.push_back(dir);
  }
  noteChange();
}

void FileUtils::setSearchResolutionsOrder(const std::vector<std::string>& order) {
  searchResolutionsOrder_.clear();
  for (const std::string& o : order) searchResolutionsOrder_.push_back(withSlash(o));
  // Without an empty entry, files outside the resolution folders would not be found; it goes last,
  // so the named folders win.
  if (std::find(searchResolutionsOrder_.begin(), searchResolutionsOrder_.end(), "") == searchResolutionsOrder_.end()) {
    searchResolutionsOrder_.push_back("");
  }
  noteChange();
}

void FileUtils::addSearchResolutionsOrder(const std::string& order, bool front) {
  std::string dir = withSlash(order);
  // Unlike addSearchPath, a known entry stays where it is, even when `front` is set.
  if (std::find(searchResolutionsOrder_.begin(), searchResolutionsOrder_.end(), dir) != searchResolutionsOrder_.end()) {
    return;
  }
  if (front) {
    searchResolutionsOrder_.insert(searchResolutionsOrder_.begin(), dir);
  } else {
    searchResolutionsOrder_.push_back(dir);
  }
  noteChange();
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
  if (filename.empty()) return "";
  if (isAbsolutePath(filename)) return isRegularFile(filename) ? filename : "";
  // The search path outranks the resolution: with paths a/ and b/ and the order hd/, "", the tries
  // are a/hd/x, a/x, b/hd/x, b/x. The first regular file wins, and "" means none was found.
  for (const std::string& dir : searchPaths_) {
    for (const std::string& resolution : searchResolutionsOrder_) {
      std::string path = dir + resolution + filename;
      if (isRegularFile(path)) return path;
    }
  }
  return "";
}

void FileUtils::setWritablePath(const std::string& path) { writablePath_ = withSlash(path); }

bool FileUtils::isFileExist(const std::string& filename) const { return !fullPathForFilename(filename).empty(); }

bool FileUtils::isDirectoryExist(const std::string& dirPath) const {
  if (dirPath.empty()) return false;
  if (isAbsolutePath(dirPath)) return isDirectory(dirPath);
  for (const std::string& dir : searchPaths_) {
    for (const std::string& resolution : searchResolutionsOrder_) {
      if (isDirectory(dir + resolution + dirPath)) return true;
    }
  }
  return false;
}

bool FileUtils::createDirectory(const std::string& dirPath) const {
  if (dirPath.empty()) return false;
  std::error_code ec;
  fs::create_directories(dirPath, ec);
  // The state on disk decides, so a folder that already existed counts as success.
  return isDirectory(dirPath);
}

bool FileUtils::removeDirectory(const std::string& dirPath) const {
  if (!isDirectory(dirPath)) return false;
  std::error_code ec;
  fs::remove_all(dirPath, ec);
  // Counted even after an error, because part of the tree may already be gone.
  noteChange();
  return !ec;
}

bool FileUtils::removeFile(const std::string& filepath) const {
  // The type test keeps folders out; those go through removeDirectory.
  const bool removed = isRegularFile(filepath) && ::unlink(filepath.c_str()) == 0;
  if (removed) noteChange();
  return removed;
}

bool FileUtils::renameFile(const std::string& path, const std::string& oldname, const std::string& name) const {
  return renameFile(withSlash(path) + oldname, withSlash(path) + name);
}

bool FileUtils::renameFile(const std::string& oldfullpath, const std::string& newfullpath) const {
  // An existing file at the new path is replaced.
  const bool renamed = std::rename(oldfullpath.c_str(), newfullpath.c_str()) == 0;
  if (renamed) noteChange();
  return renamed;
}

long FileUtils::getFileSize(const std::string& filepath) const {
  std::string path = fullPathForFilename(filepath);
  struct stat st;
  // -1 tells a missing file from an empty one, whose size is 0.
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return -1;
  return static_cast<long>(st.st_size);
}

Data FileUtils::getDataFromFile(const std::string& filename) const {
  Data data;
  std::string path = fullPathForFilename(filename);
  if (path.empty()) return data;
  std::ifstream in(path, std::ios::binary);
  if (!in) return data;
  std::vector<unsigned char>& bytes = data.buffer();
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // A read error discards what was read so far, so callers do not get part of a file.
  if (in.bad()) data.clear();
  return data;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
  Data data = getDataFromFile(filename);
  return std::string(data.buffer().begin(), data.buffer().end());
}

// Writes a sibling file and renames it over the target, so a failed write leaves the old content
// in place. The sibling shares the folder because a rename cannot cross file systems. The folder
// has to exist, or fopen fails.
bool FileUtils::writeBytes(const void* bytes, size_t size, const std::string& fullPath) const {
  if (fullPath.empty() || isDirectory(fullPath)) return false;
  std::string temp = fullPath + ".tmp";
  FILE* file = std::fopen(temp.c_str(), "wb");
  if (!file) return false;
  // Empty Data hands over a null pointer, so fwrite is skipped for size 0 and an empty file
  // results.
  bool ok = size == 0 || std::fwrite(bytes, 1, size, file) == size;
  // `ok` stands last so that the flush and the close run even after a failed write; the other way
  // round the file would stay open.
  ok = (std::fflush(file) == 0) && ok;
  ok = (std::fclose(file) == 0) && ok;
  if (ok) ok = std::rename(temp.c_str(), fullPath.c_str()) == 0;
  if (!ok) ::unlink(temp.c_str());
  if (ok) noteChange();
  return ok;
}

bool FileUtils::writeStringToFile(const std::string& dataStr, const std::string& fullPath) const {
  return writeBytes(dataStr.data(), dataStr.size(), fullPath);
}

bool FileUtils::writeDataToFile(const Data& data, const std::string& fullPath) const {
  return writeBytes(data.getBytes(), data.getSize(), fullPath);
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
  PlistPtr root = readPlist(getDataFromFile(filename));
  // A missing or unreadable file and a list with another root type all give an empty map.
  if (!root || plist_get_node_type(root.get()) != PLIST_DICT) return ValueMap();
  return fromPlist(root.get()).asValueMap();
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& filename) const {
  PlistPtr root = readPlist(getDataFromFile(filename));
  if (!root || plist_get_node_type(root.get()) != PLIST_ARRAY) return ValueVector();
  return fromPlist(root.get()).asValueVector();
}

namespace {
// A key or string with a NUL cannot be written whole.
bool holdsNul(const Value& value) {
  switch (value.getType()) {
    case Value::Type::STRING:
      return value.asString().find('\0') != std::string::npos;
    case Value::Type::VECTOR:
      return std::any_of(value.asValueVector().begin(), value.asValueVector().end(), holdsNul);
    case Value::Type::MAP:
      for (const auto& [key, item] : value.asValueMap()) {
        if (key.find('\0') != std::string::npos || holdsNul(item)) return true;
      }
      return false;
    default:
      return false;
  }
}

bool writePlist(const FileUtils& files, const Value& value, const std::string& fullPath) {
  if (holdsNul(value)) {
    log("FileUtils: %s not written: a key or string holds a NUL", fullPath.c_str());
    return false;
  }
  PlistPtr root(toPlist(value));
  // A value of type NONE has no tree, so nothing is written.
  if (!root) return false;
  char* xml = nullptr;
  uint32_t length = 0;
  plist_to_xml(root.get(), &xml, &length);
  if (!xml) return false;
  // Copied by length, since the text belongs to the library and is released with its own function.
  std::string text(xml, length);
  plist_to_xml_free(xml);
  return files.writeStringToFile(text, fullPath);
}
}  // namespace

bool FileUtils::writeToFile(const ValueMap& dict, const std::string& fullPath) const {
  return writeValueMapToFile(dict, fullPath);
}

bool FileUtils::writeValueMapToFile(const ValueMap& dict, const std::string& fullPath) const {
  return writePlist(*this, Value(dict), fullPath);
}

bool FileUtils::writeValueVectorToFile(const ValueVector& vector, const std::string& fullPath) const {
  return writePlist(*this, Value(vector), fullPath);
}

}  // namespace engine
