#pragma once

#include <memory>
#include <string>

namespace engine {

// Glyph measures of one font, in points at a given font size. Labels ask this for every
// character they lay out, so a test can swap in exact numbers without a font file.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  virtual float advance(char32_t codepoint, float fontSize) const = 0;
  virtual float lineHeight(float fontSize) const = 0;
};

// Every glyph is `advanceRatio` x the font size wide and a line is `lineRatio` x the font size high.
class FixedAdvanceFontMetrics : public FontMetrics {
 public:
  explicit FixedAdvanceFontMetrics(float advanceRatio = 1.0f, float lineRatio = 1.0f)
      : _advanceRatio(advanceRatio), _lineRatio(lineRatio) {}
  float advance(char32_t codepoint, float fontSize) const override;
  float lineHeight(float fontSize) const override { return fontSize * _lineRatio; }

 private:
  float _advanceRatio;
  float _lineRatio;
};

}  // namespace engine
