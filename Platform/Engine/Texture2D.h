#pragma once

#include <string>

#include "Engine/Geometry.h"
#include "Engine/Ref.h"

namespace engine {

class Image;

// A texture as far as a headless engine needs one: its key (the file path or URL) and its pixel size.
class Texture2D : public Ref {
 public:
  Texture2D() = default;

  bool initWithImage(const Image* image);
  bool initWithSize(int width, int height);

  int getPixelsWide() const { return width_; }
  int getPixelsHigh() const { return height_; }
  Size getContentSize() const { return Size(static_cast<float>(width_), static_cast<float>(height_)); }
  const std::string& getPath() const { return path_; }
  void setPath(const std::string& path) { path_ = path; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::string path_;
};

}  // namespace engine
