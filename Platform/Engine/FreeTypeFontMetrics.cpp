#include "Engine/FreeTypeFontMetrics.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

#include "Base/Log.h"

namespace engine {

const char* const FreeTypeFontMetrics::DEFAULT_FONT_PATH = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";

struct FreeTypeFontMetrics::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  mutable std::mutex mutex;
  mutable float currentSize = -1.0f;
  mutable std::map<std::pair<int, char32_t>, float> advances;
  ~Impl() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

std::unique_ptr<FreeTypeFontMetrics> FreeTypeFontMetrics::create(const std::string& fontPath) {
  std::unique_ptr<FreeTypeFontMetrics> metrics(new FreeTypeFontMetrics());
  metrics->_impl = std::make_unique<Impl>();
  if (FT_Init_FreeType(&metrics->_impl->library) != 0) {
    log("FreeTypeFontMetrics: FreeType could not start");
    return nullptr;
  }
  if (FT_New_Face(metrics->_impl->library, fontPath.c_str(), 0, &metrics->_impl->face) != 0) {
    log("FreeTypeFontMetrics: cannot open font %s", fontPath.c_str());
    return nullptr;
  }
  FT_Select_Charmap(metrics->_impl->face, FT_ENCODING_UNICODE);
  return metrics;
}

FreeTypeFontMetrics::~FreeTypeFontMetrics() = default;

void FreeTypeFontMetrics::setSize(float fontSize) const {
  if (_impl->currentSize == fontSize) return;
  // 26.6 fixed point at 72 dpi: one point is one pixel, as in design units.
  FT_Set_Char_Size(_impl->face, 0, static_cast<FT_F26Dot6>(std::lround(fontSize * 64.0f)), 72, 72);
  _impl->currentSize = fontSize;
}

float FreeTypeFontMetrics::advance(char32_t codepoint, float fontSize) const {
  if (codepoint == U'\n') return 0.0f;
  std::lock_guard<std::mutex> lock(_impl->mutex);
  const auto key = std::make_pair(static_cast<int>(std::lround(fontSize * 64.0f)), codepoint);
  auto it = _impl->advances.find(key);
  if (it != _impl->advances.end()) return it->second;
  setSize(fontSize);
  float result = 0.0f;
  const FT_UInt index = FT_Get_Char_Index(_impl->face, codepoint);
  if (FT_Load_Glyph(_impl->face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_HINTING) == 0) {
    result = static_cast<float>(_impl->face->glyph->advance.x) / 64.0f;
  }
  _impl->advances.emplace(key, result);
  return result;
}

float FreeTypeFontMetrics::lineHeight(float fontSize) const {
  std::lock_guard<std::mutex> lock(_impl->mutex);
  const FT_Face face = _impl->face;
  if (face->units_per_EM == 0) return fontSize;
  return static_cast<float>(face->height) * fontSize / static_cast<float>(face->units_per_EM);
}

bool FreeTypeFontMetrics::hasGlyph(char32_t codepoint) const {
  std::lock_guard<std::mutex> lock(_impl->mutex);
  return FT_Get_Char_Index(_impl->face, codepoint) != 0;
}

}  // namespace engine
