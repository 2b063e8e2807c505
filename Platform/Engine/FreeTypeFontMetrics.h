#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "Engine/FontMetrics.h"

namespace engine {

// Measures glyphs of a TrueType font file with FreeType. Advances are cached per size.
class FreeTypeFontMetrics : public FontMetrics {
 public:
  // Null when the file cannot be opened as a font.
  static std::unique_ptr<FreeTypeFontMetrics> create(const std::string& fontPath);
  ~FreeTypeFontMetrics() override;

  float advance(char32_t codepoint, float fontSize) const override;
  float lineHeight(float fontSize) const override;
  bool hasGlyph(char32_t codepoint) const;

  // The Japanese-capable font the system labels are measured with.
  static const char* const DEFAULT_FONT_PATH;

 private:
  FreeTypeFontMetrics() = default;
  void setSize(float fontSize) const;

  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine
