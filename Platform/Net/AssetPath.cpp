#include "Net/AssetPath.h"

#include <sys/stat.h>

namespace engine {

bool AssetPath::isSafeRelative(const std::string& path, bool allowTrailingSlash) {
  if (path.empty() || path[0] == '/') return false;
  if (path.find('\\') != std::string::npos || path.find(':') != std::string::npos ||
      path.find('\0') != std::string::npos) {
    return false;
  }
  std::string body = path;
  if (allowTrailingSlash && body.size() > 1 && body.back() == '/') body.pop_back();
  std::size_t start = 0;
  while (true) {
    std::size_t end = body.find('/', start);
    std::string part = body.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return true;
}

bool AssetPath::resolve(const std::string& storage, const std::string& relative, std::string* out,
                        bool allowTrailingSlash) {
  if (storage.empty() || !isSafeRelative(relative, allowTrailingSlash)) return false;
  std::string base = storage;
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  std::string rel = relative;
  if (!rel.empty() && rel.back() == '/') rel.pop_back();
  // No ".." can occur, so the join stays below the storage unless an existing part is a link elsewhere.
  std::string current = base;
  std::size_t start = 0;
  while (start <= rel.size()) {
    std::size_t end = rel.find('/', start);
    if (end == std::string::npos) end = rel.size();
    current += "/" + rel.substr(start, end - start);
    struct stat st;
    if (lstat(current.c_str(), &st) == 0) {
      if (S_ISLNK(st.st_mode)) return false;
    } else {
      break;  // nothing below a missing part can be a link yet
    }
    start = end + 1;
  }
  *out = base + "/" + rel;
  return true;
}

std::string AssetPath::directoryOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

}  // namespace engine
