#include "Render/PictureCache.h"

#include <cairo.h>
#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include "Base/Log.h"
#include "Engine/Image.h"
#include "Files/FileUtils.h"

namespace engine {

namespace {

struct PngReader {
  const unsigned char* data;
  size_t length;
  size_t offset;
};

cairo_status_t readPng(void* closure, unsigned char* out, unsigned int length) {
  auto* reader = static_cast<PngReader*>(closure);
  if (reader->length - reader->offset < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(out, reader->data + reader->offset, length);
  reader->offset += length;
  return CAIRO_STATUS_SUCCESS;
}

cairo_surface_t* decodePng(const unsigned char* data, size_t length, std::string& error) {
  PngReader reader{data, length, 0};
  cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(readPng, &reader);
  const cairo_status_t status = cairo_surface_status(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    error = cairo_status_to_string(status);
    cairo_surface_destroy(surface);
    return nullptr;
  }
  return surface;
}

// libjpeg reports fatal errors through error_exit, which must not return: jump back to the decoder.
struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void jpegErrorExit(j_common_ptr info) {
  auto* error = reinterpret_cast<JpegError*>(info->err);
  (*info->err->format_message)(info, error->message);
  std::longjmp(error->jump, 1);
}

void jpegSilence(j_common_ptr) {}

// Plain C objects only between setjmp and longjmp, so nothing is skipped on the way out.
cairo_surface_t* decodeJpeg(const unsigned char* data, size_t length, int maxSide, char* message,
                            size_t messageSize) {
  jpeg_decompress_struct info;
  JpegError error;
  std::memset(&info, 0, sizeof info);
  error.message[0] = '\0';
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = jpegErrorExit;
  error.manager.output_message = jpegSilence;
  cairo_surface_t* volatile surface = nullptr;
  if (setjmp(error.jump)) {
    std::snprintf(message, messageSize, "%s", error.message);
    jpeg_destroy_decompress(&info);
    if (surface) cairo_surface_destroy(surface);
    return nullptr;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, data, static_cast<unsigned long>(length));
  jpeg_read_header(&info, TRUE);
  // The size the decoder itself will use, whatever a walk over the segments found.
  if (info.image_width > static_cast<JDIMENSION>(maxSide) || info.image_height > static_cast<JDIMENSION>(maxSide)) {
    std::snprintf(message, messageSize, "larger than %d pixels a side", maxSide);
    jpeg_destroy_decompress(&info);
    return nullptr;
  }
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  info.out_color_space = JCS_EXT_BGRA;  // Cairo's ARGB32 in memory order, alpha filled opaque
#else
  info.out_color_space = JCS_EXT_ARGB;
#endif
  jpeg_start_decompress(&info);
  surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(info.output_width),
                                       static_cast<int>(info.output_height));
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    std::snprintf(message, messageSize, "%s", cairo_status_to_string(cairo_surface_status(surface)));
    cairo_surface_destroy(surface);
    jpeg_destroy_decompress(&info);
    return nullptr;
  }
  cairo_surface_flush(surface);
  unsigned char* pixels = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = pixels + static_cast<size_t>(info.output_scanline) * static_cast<size_t>(stride);
    jpeg_read_scanlines(&info, &row, 1);
  }
  cairo_surface_mark_dirty(surface);
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return surface;
}

}  // namespace

PictureCache::~PictureCache() {
  for (auto& entry : pictures_) {
    if (entry.second) cairo_surface_destroy(entry.second);
  }
}

cairo_surface_t* PictureCache::decode(const unsigned char* data, size_t length, std::string& error) {
  Image header;
  if (!header.initWithImageData(data, length)) {
    error = "not a picture";
    return nullptr;
  }
  if (header.getWidth() > MAX_SIDE || header.getHeight() > MAX_SIDE) {
    error = "larger than " + std::to_string(MAX_SIDE) + " pixels a side";
    return nullptr;
  }
  if (header.getFormat() == "png") return decodePng(data, length, error);
  if (header.getFormat() == "jpeg") {
    char message[JMSG_LENGTH_MAX] = "";
    cairo_surface_t* surface = decodeJpeg(data, length, MAX_SIDE, message, sizeof message);
    if (!surface) error = message;
    return surface;
  }
  error = header.getFormat() + " pictures are not decoded";
  return nullptr;
}

cairo_surface_t* PictureCache::get(const std::string& file) {
  if (file.empty()) return nullptr;
  auto found = pictures_.find(file);
  if (found != pictures_.end()) return found->second;
  cairo_surface_t*& slot = pictures_[file];
  FileUtils* files = FileUtils::getInstance();
  const std::string full = files->isAbsolutePath(file) ? file : files->fullPathForFilename(file);
  if (full.empty() || !files->isFileExist(full)) return nullptr;  // not on this machine: a placeholder, quietly
  const Data bytes = files->getDataFromFile(full);
  std::string error;
  slot = decode(bytes.getBytes(), static_cast<size_t>(bytes.getSize()), error);
  if (!slot) log("PictureCache: cannot draw %s: %s", file.c_str(), error.c_str());
  return slot;
}

}  // namespace engine
