// A picture file (PNG or JPEG): what is decoded has the size its header gave, within the cap.
#include <cairo.h>

#include <string>

#include "Engine/Image.h"
#include "Render/PictureCache.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Image header;
  // Kept for later instead of returning at once: an unread header matters only if the decoder
  // accepts the same bytes.
  const bool known = header.initWithImageData(data, size);
  std::string error;
  cairo_surface_t* surface = engine::PictureCache::decode(data, size, error);
  if (!surface) {
    if (error.empty()) fuzz::fail("a refused picture gave no reason");
    return 0;
  }
  // Both sizes are read before the surface is destroyed, since they belong to it.
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  cairo_surface_destroy(surface);
  if (width > engine::PictureCache::MAX_SIDE || height > engine::PictureCache::MAX_SIDE) {
    fuzz::fail("a picture larger than the cap was decoded");
  }
  // An unknown header fails here too, as its width and height would mean nothing.
  if (!known || width != header.getWidth() || height != header.getHeight()) {
    fuzz::fail("the decoded size is not the header's");
  }
  return 0;
}
