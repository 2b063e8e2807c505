#pragma once

#include <map>
#include <memory>
#include <string>

#include "Engine/FontMetrics.h"

namespace engine {

// Advances of a bitmap font, read from the text form of a ".fnt" description ("common lineHeight=",
// "char id= xadvance="). The font size argument is ignored: a bitmap font has one size.
class BMFontMetrics : public FontMetrics {
 public:
  // Null when the file is missing or has no glyphs.
  static std::shared_ptr<const BMFontMetrics> load(const std::string& fntFile);
  // Parses the description text itself.
  static std::shared_ptr<const BMFontMetrics> parse(const std::string& text);

  float advance(char32_t codepoint, float fontSize) const override;
  float lineHeight(float fontSize) const override { return lineHeight_; }
  float getLineHeight() const { return lineHeight_; }

 private:
  float lineHeight_ = 0.0f;
  std::map<char32_t, float> advances_;
};

}  // namespace engine
