#include "Engine/FreeTypeFontMetrics.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

#include "Base/Log.h"

namespace engine {

const char* const FreeTypeFontMetrics::DEFAULT_FONT_PATH = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
const char* const FreeTypeFontMetrics::LATIN_FONT_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct FreeTypeFontMetrics::Impl {
  FT_Library library = nullptr;
  std::vector<FT_Face> faces;
  std::vector<float> sizes;  // the size each face is set to
  mutable std::mutex mutex;
  std::map<std::pair<int, char32_t>, float> advances;
  ~Impl() {
    for (FT_Face face : faces) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

std::unique_ptr<FreeTypeFontMetrics> FreeTypeFontMetrics::create(const std::string& fontPath) {
  return create(std::vector<std::string>{fontPath});
}

std::unique_ptr<FreeTypeFontMetrics> FreeTypeFontMetrics::createSystemFont() {
  return create(std::vector<std::string>{LATIN_FONT_PATH, DEFAULT_FONT_PATH});
}

std::unique_ptr<FreeTypeFontMetrics> FreeTypeFontMetrics::create(const std::vector<std::string>& fontPaths) {
  std::unique_ptr<FreeTypeFontMetrics> metrics(new FreeTypeFontMetrics());
  metrics->_impl = std::make_unique<Impl>();
  Impl& impl = *metrics->_impl;
  if (FT_Init_FreeType(&impl.library) != 0) {
    log("FreeTypeFontMetrics: FreeType could not start");
    return nullptr;
  }
  for (const std::string& path : fontPaths) {
    FT_Face face = nullptr;
    if (FT_New_Face(impl.library, path.c_str(), 0, &face) != 0) {
      log("FreeTypeFontMetrics: cannot open font %s", path.c_str());
      continue;
    }
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    impl.faces.push_back(face);
    impl.sizes.push_back(-1.0f);
  }
  if (impl.faces.empty()) return nullptr;
  return metrics;
}

FreeTypeFontMetrics::~FreeTypeFontMetrics() = default;

float FreeTypeFontMetrics::advance(char32_t codepoint, float fontSize) const {
  if (codepoint == U'\n') return 0.0f;
  Impl& impl = *_impl;
  std::lock_guard<std::mutex> lock(impl.mutex);
  const auto key = std::make_pair(static_cast<int>(std::lround(fontSize * 64.0f)), codepoint);
  auto it = impl.advances.find(key);
  if (it != impl.advances.end()) return it->second;
  // The first font with the glyph; the last font's missing-glyph box otherwise.
  size_t pick = impl.faces.size() - 1;
  FT_UInt index = 0;
  for (size_t i = 0; i < impl.faces.size(); ++i) {
    index = FT_Get_Char_Index(impl.faces[i], codepoint);
    if (index != 0) {
      pick = i;
      break;
    }
  }
  FT_Face face = impl.faces[pick];
  if (impl.sizes[pick] != fontSize) {
    // 26.6 fixed point at 72 dpi: one point is one design unit.
    FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(fontSize * 64.0f)), 72, 72);
    impl.sizes[pick] = fontSize;
  }
  float result = 0.0f;
  if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_HINTING) == 0) {
    result = static_cast<float>(face->glyph->advance.x) / 64.0f;
  }
  impl.advances.emplace(key, result);
  return result;
}

float FreeTypeFontMetrics::lineHeight(float fontSize) const {
  std::lock_guard<std::mutex> lock(_impl->mutex);
  const FT_Face face = _impl->faces.back();
  if (face->units_per_EM == 0) return fontSize;
  return static_cast<float>(face->height) * fontSize / static_cast<float>(face->units_per_EM);
}

bool FreeTypeFontMetrics::hasGlyph(char32_t codepoint) const {
  std::lock_guard<std::mutex> lock(_impl->mutex);
  for (FT_Face face : _impl->faces) {
    if (FT_Get_Char_Index(face, codepoint) != 0) return true;
  }
  return false;
}

}  // namespace engine
