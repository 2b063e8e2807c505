#pragma once

#include <map>
#include <string>
#include <vector>

typedef struct _cairo_font_face cairo_font_face_t;

namespace engine {

// FreeType faces for drawing text with Cairo: the system chain (the Latin UI font, then the
// Japanese-capable fallback, as labels are measured) and any font file a label names, put in front of
// that chain. Each character is drawn from the first face that has it.
class GlyphFonts {
 public:
  struct Glyph {
    cairo_font_face_t* face = nullptr;  // null when no font could be opened at all
    unsigned long index = 0;            // 0 is the face's missing-glyph box
  };

  // Kept for the process: Cairo's font caches may hold the faces until exit.
  static GlyphFonts* getInstance();

  // The glyph of a character for a label of that font (a font file path, or a system font name).
  Glyph lookup(char32_t codepoint, const std::string& fontName);
  // Ascent of the line-height face as a share of its line height, to put baselines in a line box.
  float getAscentRatio() const { return ascentRatio_; }

  GlyphFonts(const GlyphFonts&) = delete;
  GlyphFonts& operator=(const GlyphFonts&) = delete;

 private:
  struct Face {
    void* ftFace = nullptr;  // FT_Face
    cairo_font_face_t* cairoFace = nullptr;
  };

  GlyphFonts();
  // Null when the file is not a font; failures are remembered so they are logged once.
  const Face* openFile(const std::string& path);
  // The font file a label's font name stands for, or null for system font names.
  const Face* faceForName(const std::string& fontName);

  void* library_ = nullptr;  // FT_Library
  std::vector<Face> system_;
  std::map<std::string, Face> files_;          // by full path; a null face for files that are no font
  std::map<std::string, const Face*> byName_;  // label font names resolved once
  float ascentRatio_ = 0.8f;
};

}  // namespace engine
