#include "Render/GlyphFonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "Base/Log.h"
#include "Engine/FreeTypeFontMetrics.h"
#include "Files/FileUtils.h"

namespace engine {

namespace {

const cairo_user_data_key_t kFaceKey = {};

void doneFace(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

bool isFontFileName(const std::string& name) {
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos) return false;
  std::string ext = name.substr(dot + 1);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext == "ttf" || ext == "otf" || ext == "ttc";
}

}  // namespace

GlyphFonts* GlyphFonts::getInstance() {
  // Never destroyed: Cairo releases its cached faces (and with them the FreeType faces) at exit on its own
  // schedule, after which the library must still be there.
  static GlyphFonts* instance = new GlyphFonts();
  return instance;
}

GlyphFonts::GlyphFonts() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) {
    log("GlyphFonts: FreeType could not start; text is not drawn");
    return;
  }
  library_ = library;
  for (const char* path : {FreeTypeFontMetrics::LATIN_FONT_PATH, FreeTypeFontMetrics::DEFAULT_FONT_PATH}) {
    if (const Face* face = openFile(path)) system_.push_back(*face);
  }
  if (system_.empty()) return;
  // Lines are as high as the last face's line height (see FreeTypeFontMetrics).
  const auto* last = static_cast<FT_Face>(system_.back().ftFace);
  if (last->height > 0) ascentRatio_ = static_cast<float>(last->ascender) / static_cast<float>(last->height);
}

const GlyphFonts::Face* GlyphFonts::openFile(const std::string& path) {
  auto found = files_.find(path);
  if (found != files_.end()) return found->second.ftFace ? &found->second : nullptr;
  Face& entry = files_[path];
  if (!library_) return nullptr;
  FT_Face face = nullptr;
  if (FT_New_Face(static_cast<FT_Library>(library_), path.c_str(), 0, &face) != 0) {
    log("GlyphFonts: cannot open font %s", path.c_str());
    return nullptr;
  }
  FT_Select_Charmap(face, FT_ENCODING_UNICODE);
  cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
  if (cairo_font_face_set_user_data(cairoFace, &kFaceKey, face, doneFace) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(cairoFace);
    FT_Done_Face(face);
    return nullptr;
  }
  entry.ftFace = face;
  entry.cairoFace = cairoFace;
  return &entry;
}

const GlyphFonts::Face* GlyphFonts::faceForName(const std::string& fontName) {
  if (fontName.empty() || !isFontFileName(fontName)) return nullptr;
  auto found = byName_.find(fontName);
  if (found != byName_.end()) return found->second;
  const std::string full = FileUtils::getInstance()->fullPathForFilename(fontName);
  const Face* face = full.empty() ? nullptr : openFile(full);
  byName_[fontName] = face;
  return face;
}

GlyphFonts::Glyph GlyphFonts::lookup(char32_t codepoint, const std::string& fontName) {
  if (const Face* face = faceForName(fontName)) {
    const FT_UInt index = FT_Get_Char_Index(static_cast<FT_Face>(face->ftFace), codepoint);
    if (index != 0) return Glyph{face->cairoFace, index};
  }
  for (const Face& face : system_) {
    const FT_UInt index = FT_Get_Char_Index(static_cast<FT_Face>(face.ftFace), codepoint);
    if (index != 0) return Glyph{face.cairoFace, index};
  }
  return system_.empty() ? Glyph{} : Glyph{system_.back().cairoFace, 0};
}

}  // namespace engine
