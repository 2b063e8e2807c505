#pragma once

#include <map>
#include <memory>
#include <string>

#include "Engine/FontMetrics.h"

namespace engine {

// Advances of a bitmap font, read from the text form of a ".fnt" description ("common lineHeight=",
// "char id= xadvance="), with where each glyph sits on its page picture ("page id= file=", "char x= y=
// width= height= xoffset= yoffset= page="). The font size argument is ignored: a bitmap font has one size.
class BMFontMetrics : public FontMetrics {
 public:
  struct Glyph {
    int x = 0, y = 0, width = 0, height = 0;  // on the page, pixels from its top-left corner
    int xOffset = 0, yOffset = 0;             // from the pen position and the line's top
    int page = 0;
  };

  // Null when the file is missing or has no glyphs.
  static std::shared_ptr<const BMFontMetrics> load(const std::string& fntFile);
  // Parses the description text itself.
  static std::shared_ptr<const BMFontMetrics> parse(const std::string& text);

  float advance(char32_t codepoint, float fontSize) const override;
  float lineHeight(float fontSize) const override { return lineHeight_; }
  float getLineHeight() const { return lineHeight_; }
  // Null for characters the font lacks.
  const Glyph* getGlyph(char32_t codepoint) const;
  // The page picture's file name as the description gives it (relative to the description), or "".
  std::string getPageFile(int page) const;

 private:
  float lineHeight_ = 0.0f;
  std::map<char32_t, float> advances_;
  std::map<char32_t, Glyph> glyphs_;
  std::map<int, std::string> pages_;
};

}  // namespace engine
