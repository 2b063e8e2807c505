#pragma once

#include <string>
#include <vector>

#include "Engine/Ref.h"

namespace engine {

// A decoded picture header: nothing is drawn headless, so only the format and the pixel size are kept.
// PNG, JPEG and GIF are recognised.
class Image : public Ref {
 public:
  Image() = default;

  bool initWithImageData(const unsigned char* data, size_t length);
  bool initWithImageFile(const std::string& fullPath);

  int getWidth() const { return width_; }
  int getHeight() const { return height_; }
  const std::string& getFormat() const { return format_; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::string format_;
};

}  // namespace engine
