#pragma once

#include <string>
#include <vector>

#include "Engine/FontMetrics.h"

namespace engine {

// One laid-out line of a label.
struct TextLine {
  std::string text;
  float width = 0.0f;
};

// Line breaking and measuring of UTF-8 text. Lines break at "\n" and, with a positive width limit,
// before the glyph that would overflow: at the last blank of a Latin word, or between any two
// CJK characters, never putting closing punctuation such as "。" or "」" at the start of a line nor an opening
// bracket at its end.
class TextLayout {
 public:
  static std::u32string decodeUtf8(const std::string& text);
  static std::string encodeUtf8(const std::u32string& text);
  static size_t utf8Length(const std::string& text);
  // True when encodeUtf8(decodeUtf8(text)) gives the text back: no broken or overlong sequence.
  static bool isCanonicalUtf8(const std::string& text);
  // The first `count` characters of text (whole characters, never a cut byte sequence).
  static std::string utf8Prefix(const std::string& text, size_t count);

  static std::vector<TextLine> wrap(const std::string& text, const FontMetrics& metrics, float fontSize,
                                    float maxWidth);
  static float lineWidth(const std::u32string& line, const FontMetrics& metrics, float fontSize);
};

}  // namespace engine
