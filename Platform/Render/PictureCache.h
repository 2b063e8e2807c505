#pragma once

#include <map>
#include <string>

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

// Picture files decoded for drawing (PNG through Cairo, JPEG through libjpeg), by full path. A file
// that is missing or cannot be decoded is logged once and then drawn as a placeholder.
class PictureCache {
 public:
  // Larger pictures are refused rather than decoded (a broken or hostile header could ask for gigabytes).
  static constexpr int MAX_SIDE = 8192;

  PictureCache() = default;
  ~PictureCache();

  // The decoded picture of a file (a name the search paths resolve, or a full path), or null. Owned by
  // the cache.
  cairo_surface_t* get(const std::string& file);
  // Decodes bytes of a PNG or JPEG file; null (and `error` set) when they are neither or are broken.
  // The caller owns the result.
  static cairo_surface_t* decode(const unsigned char* data, size_t length, std::string& error);

  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

 private:
  std::map<std::string, cairo_surface_t*> pictures_;  // owned; null for files that failed
};

}  // namespace engine
