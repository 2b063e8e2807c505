/*
 * Reads the format and pixel size from the leading bytes of PNG, GIF or JPEG data, without
 * decoding pixels. The file variant loads all bytes and hands them to the memory variant.
 */
#include "Engine/Image.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

// Most significant byte first: the bytes 01 00 give 256.
unsigned be16(const unsigned char* p) { return (static_cast<unsigned>(p[0]) << 8) | p[1]; }
unsigned be32(const unsigned char* p) { return (be16(p) << 16) | be16(p + 2); }

}  // namespace

bool Image::initWithImageData(const unsigned char* data, size_t length) {
  if (!data) return false;
  static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // IHDR must be the first chunk; its width and height end at byte 24, hence the length check.
  if (length >= 24 && std::memcmp(data, kPng, 8) == 0 && std::memcmp(data + 12, "IHDR", 4) == 0) {
    width_ = static_cast<int>(be32(data + 16));
    height_ = static_cast<int>(be32(data + 20));
    format_ = "png";
    return width_ > 0 && height_ > 0;
  }
  // GIF stores its sizes low byte first, unlike the other two formats.
  if (length >= 10 && (std::memcmp(data, "GIF87a", 6) == 0 || std::memcmp(data, "GIF89a", 6) == 0)) {
    width_ = data[6] | (data[7] << 8);
    height_ = data[8] | (data[9] << 8);
    format_ = "gif";
    return width_ > 0 && height_ > 0;
  }
  if (length >= 4 && data[0] == 0xFF && data[1] == 0xD8) {
    // Walk the JPEG segments up to a start-of-frame marker.
    size_t i = 2;
    // The bound keeps the furthest read, i + 8, inside the data.
    while (i + 9 < length) {
      if (data[i] != 0xFF) return false;
      // Any number of 0xFF fill bytes may come before a marker.
      while (i + 9 < length && data[i + 1] == 0xFF) ++i;
      const unsigned char marker = data[i + 1];
      // These markers stand alone, with no length field to skip.
      if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
        i += 2;
        continue;
      }
      const unsigned segment = be16(data + i + 2);
      // C4, C8 and CC lie in the frame range but carry no frame size.
      const bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
      if (sof) {
        height_ = static_cast<int>(be16(data + i + 5));
        width_ = static_cast<int>(be16(data + i + 7));
        format_ = "jpeg";
        return width_ > 0 && height_ > 0;
      }
      // The length counts its own two bytes, so a smaller value is malformed.
      if (segment < 2) return false;
      i += 2 + segment;
    }
  }
  return false;
}

bool Image::initWithImageFile(const std::string& fullPath) {
  std::ifstream in(fullPath, std::ios::binary);
  if (!in) return false;
  // The extra parentheses keep this from being parsed as a function declaration.
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return initWithImageData(bytes.data(), bytes.size());
}

}  // namespace engine
