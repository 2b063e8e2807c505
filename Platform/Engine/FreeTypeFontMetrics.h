#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "Engine/FontMetrics.h"

namespace engine {

// Measures glyphs with FreeType over a chain of font files: each character comes from the first font
// that has it (as on the device, where Latin text comes from the UI font and Japanese from the
// fallback font); the line height is the last font's. Advances are cached per size.
class FreeTypeFontMetrics : public FontMetrics {
 public:
  // Null when the file cannot be opened as a font.
  static std::unique_ptr<FreeTypeFontMetrics> create(const std::string& fontPath);
  // Fonts that cannot be opened are skipped; null when none can.
  static std::unique_ptr<FreeTypeFontMetrics> create(const std::vector<std::string>& fontPaths);
  // The system font chain: the Latin UI font, then the Japanese-capable fallback font.
  static std::unique_ptr<FreeTypeFontMetrics> createSystemFont();
  ~FreeTypeFontMetrics() override;

  float advance(char32_t codepoint, float fontSize) const override;
  float lineHeight(float fontSize) const override;
  bool hasGlyph(char32_t codepoint) const;

  // The Japanese-capable fallback font the system labels are measured with.
  static const char* const DEFAULT_FONT_PATH;
  static const char* const LATIN_FONT_PATH;

 private:
  FreeTypeFontMetrics() = default;

  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine
