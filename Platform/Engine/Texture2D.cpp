/*
 * Gives a texture its pixel size, directly or from an image, and refuses a null image or a
 * non-positive side.
 */
#include "Engine/Texture2D.h"

#include "Engine/Image.h"

namespace engine {

bool Texture2D::initWithImage(const Image* image) {
  if (!image) return false;
  return initWithSize(image->getWidth(), image->getHeight());
}

bool Texture2D::initWithSize(int width, int height) {
  if (width <= 0 || height <= 0) return false;
  width_ = width;
  height_ = height;
  return true;
}

}  // namespace engine
