#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/FontMetrics.h"
#include "Engine/Node.h"
#include "Engine/TextLayout.h"

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// A text node. System-font labels are measured with the system font metrics (FreeType on the
// Japanese-capable system font; tests may swap in fixed advances); bitmap-font labels with their
// ".fnt" description. The content size is the laid-out text, or the fixed dimensions when set.
class Label : public Node {
 public:
  enum class LabelType { SYSTEM_FONT, TTF, BMFONT };

  static Label* create();
  static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                     const Size& dimensions = Size::ZERO,
                                     TextHAlignment hAlignment = TextHAlignment::LEFT,
                                     TextVAlignment vAlignment = TextVAlignment::TOP);
  static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                              const Size& dimensions = Size::ZERO, TextHAlignment hAlignment = TextHAlignment::LEFT,
                              TextVAlignment vAlignment = TextVAlignment::TOP);
  // A missing description still gives a label (logged), measured with fixed advances.
  static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                 TextHAlignment hAlignment = TextHAlignment::LEFT, int maxLineWidth = 0);

  // Metrics of every system-font and TTF label from now on; null restores the system font.
  static void setSystemFontMetrics(std::shared_ptr<const FontMetrics> metrics);
  static std::shared_ptr<const FontMetrics> getSystemFontMetrics();

  virtual void setString(const std::string& text);
  // A text without line breaks whose width the caller already summed from this label's metrics at its
  // size, glyph by glyph in text order: laid out as setString() would, without measuring again.
  // Labels that wrap measure as setString() does.
  void setMeasuredString(std::string text, float width);
  virtual const std::string& getString() const { return text_; }
  int getStringLength() const { return static_cast<int>(TextLayout::utf8Length(text_)); }
  int getStringNumLines() const { return static_cast<int>(lines_.size()); }
  const std::vector<TextLine>& getLines() const { return lines_; }
  LabelType getLabelType() const { return type_; }

  void setSystemFontName(const std::string& font);
  const std::string& getSystemFontName() const { return fontName_; }
  void setSystemFontSize(float size);
  float getSystemFontSize() const { return fontSize_; }
  bool setBMFontFilePath(const std::string& fntFile);
  const std::string& getBMFontFilePath() const { return bmFontFile_; }

  // A width above 0 wraps lines; a height above 0 fixes the label's height.
  void setDimensions(float width, float height);
  Size getDimensions() const { return dimensions_; }
  void setWidth(float width) { setDimensions(width, dimensions_.height); }
  void setMaxLineWidth(float width);
  float getMaxLineWidth() const { return maxLineWidth_; }
  void setAlignment(TextHAlignment h, TextVAlignment v);
  void setHorizontalAlignment(TextHAlignment h) { setAlignment(h, vAlignment_); }
  void setVerticalAlignment(TextVAlignment v) { setAlignment(hAlignment_, v); }
  TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
  TextVAlignment getVerticalAlignment() const { return vAlignment_; }
  float getLineHeight() const;

  void setTextColor(const Color4B& color) { textColor_ = color; }
  const Color4B& getTextColor() const { return textColor_; }
  void enableOutline(const Color4B& color, int size) {
    outlineColor_ = color;
    outlineSize_ = size;
  }
  int getOutlineSize() const { return outlineSize_; }
  const Color4B& getOutlineColor() const { return outlineColor_; }
  void enableShadow(const Color4B& color, const Size& offset) {
    shadowColor_ = color;
    shadowOffset_ = offset;
    shadowEnabled_ = true;
  }
  bool isShadowEnabled() const { return shadowEnabled_; }
  const Color4B& getShadowColor() const { return shadowColor_; }
  const Size& getShadowOffset() const { return shadowOffset_; }
  void disableEffect() {
    outlineSize_ = 0;
    shadowEnabled_ = false;
  }

  // x of a line's left edge inside the label, by the horizontal alignment.
  float getLineOffsetX(int line) const;
  // The metrics the lines were laid out with, so drawing places glyphs where layout measured them.
  const FontMetrics& getFontMetrics() const { return metrics(); }
  // The size glyphs are laid out at (a bitmap font's own size is its description's).
  float getLayoutFontSize() const;

 protected:
  Label() = default;
  void relayout();
  void takeCurrentMetrics();
  // A text a subclass laid out and draws itself: no lines of the label's own.
  void setLaidOutText(std::string text, float fontSize, const Size& size);
  const FontMetrics& metrics() const;

 private:
  LabelType type_ = LabelType::SYSTEM_FONT;
  std::string text_;
  std::string fontName_;
  float fontSize_ = 12.0f;
  std::string bmFontFile_;
  std::shared_ptr<const FontMetrics> bmMetrics_;
  std::shared_ptr<const FontMetrics> activeMetrics_;  // the system metrics at the last layout
  Size dimensions_;
  float maxLineWidth_ = 0.0f;
  TextHAlignment hAlignment_ = TextHAlignment::LEFT;
  TextVAlignment vAlignment_ = TextVAlignment::TOP;
  Color4B textColor_ = Color4B::WHITE;
  Color4B outlineColor_;
  int outlineSize_ = 0;
  Color4B shadowColor_;
  Size shadowOffset_;
  bool shadowEnabled_ = false;
  std::vector<TextLine> lines_;
};

}  // namespace engine
