/*
 * Measures text and sets a label's content size from it. Changes to the text, font size, wrapping
 * or bitmap font pass through relayout(), which picks the metrics, wraps the text into lines and
 * derives the size. setMeasuredString() and setLaidOutText() are shortcuts for callers that have
 * already measured. System-font metrics are shared by the whole process and can be overridden,
 * while each label keeps the ones it was last laid out with.
 */
#include "Engine/Label.h"

#include <algorithm>

#include "Base/Log.h"
#include "Engine/BMFontMetrics.h"
#include "Engine/FreeTypeFontMetrics.h"

namespace engine {

namespace {

// The override lives in a function-local static, so it exists from first use; null means no
// override.
std::shared_ptr<const FontMetrics>& overrideMetrics() {
  static std::shared_ptr<const FontMetrics> metrics;
  return metrics;
}

// The font is opened once, on first need, and the outcome is kept: if that attempt fails, fixed
// advances stay in use for the rest of the run.
const std::shared_ptr<const FontMetrics>& systemMetrics() {
  static const std::shared_ptr<const FontMetrics> metrics = []() -> std::shared_ptr<const FontMetrics> {
    std::shared_ptr<const FontMetrics> ft = FreeTypeFontMetrics::createSystemFont();
    if (ft) return ft;
    log("Label: system font %s is missing; labels use fixed advances", FreeTypeFontMetrics::DEFAULT_FONT_PATH);
    return std::make_shared<FixedAdvanceFontMetrics>();
  }();
  return metrics;
}

// Bitmap fonts without their description: half-square glyphs, 24 points high.
const std::shared_ptr<const FontMetrics>& bmFallbackMetrics() {
  static const std::shared_ptr<const FontMetrics> metrics = std::make_shared<FixedAdvanceFontMetrics>(0.5f, 1.0f);
  return metrics;
}

constexpr float kBMFallbackSize = 24.0f;

// The metrics labels lay out with now, without touching the reference count.
const std::shared_ptr<const FontMetrics>& currentMetrics() {
  const std::shared_ptr<const FontMetrics>& chosen = overrideMetrics();
  return chosen ? chosen : systemMetrics();
}

}  // namespace

// Existing labels are not laid out again here; they keep their old metrics until their next
// layout.
void Label::setSystemFontMetrics(std::shared_ptr<const FontMetrics> metrics) { overrideMetrics() = std::move(metrics); }

std::shared_ptr<const FontMetrics> Label::getSystemFontMetrics() { return currentMetrics(); }

void Label::takeCurrentMetrics() {
  const std::shared_ptr<const FontMetrics>& current = currentMetrics();
  // Comparing first spares the reference count update in the usual case where nothing changed.
  if (activeMetrics_ != current) activeMetrics_ = current;
}

Label* Label::create() {
  auto* label = new Label();
  label->init();
  label->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  label->autorelease();
  return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
  // The fields are written directly so that the closing setString() does the only layout with all
  // of them in place.
  Label* label = create();
  label->type_ = LabelType::SYSTEM_FONT;
  label->fontName_ = font;
  label->fontSize_ = fontSize;
  label->dimensions_ = dimensions;
  label->hAlignment_ = hAlignment;
  label->vAlignment_ = vAlignment;
  label->setString(text);
  return label;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
  Label* label = createWithSystemFont(text, fontFile, fontSize, dimensions, hAlignment, vAlignment);
  // Changing the type after the layout is fine, because metrics() treats TTF and system-font
  // labels alike.
  label->type_ = LabelType::TTF;
  return label;
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text, TextHAlignment hAlignment,
                               int maxLineWidth) {
  Label* label = create();
  label->type_ = LabelType::BMFONT;
  label->hAlignment_ = hAlignment;
  label->maxLineWidth_ = static_cast<float>(maxLineWidth);
  // The font is loaded before the text is set, so the text is measured with the right glyphs.
  label->setBMFontFilePath(fntFile);
  label->setString(text);
  return label;
}

// Bitmap labels use their own description or the fixed fallback and ignore the system override.
// Other labels use the metrics of their last layout, or the current ones if they have not been
// laid out yet.
const FontMetrics& Label::metrics() const {
  if (type_ == LabelType::BMFONT) return bmMetrics_ ? *bmMetrics_ : *bmFallbackMetrics();
  return activeMetrics_ ? *activeMetrics_ : *getSystemFontMetrics();
}

float Label::getLayoutFontSize() const { return type_ == LabelType::BMFONT ? kBMFallbackSize : fontSize_; }

float Label::getLineHeight() const { return metrics().lineHeight(getLayoutFontSize()); }

void Label::setString(const std::string& text) {
  text_ = text;
  relayout();
}

void Label::setMeasuredString(std::string text, float width) {
  // With wrapping, one given width says nothing about where the lines break, so the text has to be
  // measured.
  const bool wraps = dimensions_.width > 0.0f || maxLineWidth_ > 0.0f;
  // A broken sequence is shown as its replacement character: the full layout writes it.
  if (wraps || type_ == LabelType::BMFONT || !TextLayout::isCanonicalUtf8(text)) {
    setString(text);
    return;
  }
  takeCurrentMetrics();
  text_ = std::move(text);
  lines_.clear();
  if (!text_.empty()) lines_.push_back(TextLine{text_, width});
  const float height = lines_.empty() ? 0.0f : metrics().lineHeight(fontSize_);
  // Mirrors relayout() for a single line: an empty text has no size, a negative width counts as 0,
  // and a fixed height wins over the measured one.
  setContentSize(Size(lines_.empty() ? 0.0f : std::max(width, 0.0f), dimensions_.height > 0.0f ? dimensions_.height : height));
}

// With no lines stored, getStringNumLines() gives 0 and getLineOffsetX() gives 0 for every index.
void Label::setLaidOutText(std::string text, float fontSize, const Size& size) {
  takeCurrentMetrics();
  fontSize_ = fontSize;
  text_ = std::move(text);
  lines_.clear();
  setContentSize(size);
}

// No layout is needed, since the name plays no part in choosing the metrics.
void Label::setSystemFontName(const std::string& font) { fontName_ = font; }

void Label::setSystemFontSize(float size) {
  fontSize_ = size;
  relayout();
}

// Also turns the label into a bitmap-font label. A false result still leaves it usable with the
// fallback metrics; an empty path fails without a log entry.
bool Label::setBMFontFilePath(const std::string& fntFile) {
  bmFontFile_ = fntFile;
  type_ = LabelType::BMFONT;
  bmMetrics_ = BMFontMetrics::load(fntFile);
  if (!bmMetrics_ && !fntFile.empty()) log("Label: cannot read bitmap font %s", fntFile.c_str());
  relayout();
  return bmMetrics_ != nullptr;
}

void Label::setDimensions(float width, float height) {
  dimensions_ = Size(width, height);
  relayout();
}

void Label::setMaxLineWidth(float width) {
  maxLineWidth_ = width;
  relayout();
}

// Alignment changes neither the line breaks nor the size; getLineOffsetX() reads it on demand.
void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
  hAlignment_ = h;
  vAlignment_ = v;
}

void Label::relayout() {
  takeCurrentMetrics();
  const float size = type_ == LabelType::BMFONT ? kBMFallbackSize : fontSize_;
  if (text_.empty()) {
    // Nothing to lay out: no lines, the fixed dimensions or nothing.
    lines_.clear();
    setContentSize(Size(dimensions_.width > 0.0f ? dimensions_.width : 0.0f, dimensions_.height > 0.0f ? dimensions_.height : 0.0f));
    return;
  }
  // A fixed width takes precedence over the maximum line width: with 200 and 300 set, lines wrap
  // at 200.
  const float wrapWidth = dimensions_.width > 0.0f ? dimensions_.width : maxLineWidth_;
  lines_ = TextLayout::wrap(text_, metrics(), size, wrapWidth);
  float width = 0.0f;
  for (const auto& line : lines_) width = std::max(width, line.width);
  if (text_.empty()) lines_.clear();
  // Three lines with a line height of 30 give 90, unless a fixed height replaces it.
  const float height = static_cast<float>(lines_.size()) * metrics().lineHeight(size);
  setContentSize(Size(dimensions_.width > 0.0f ? dimensions_.width : width,
                      dimensions_.height > 0.0f ? dimensions_.height : height));
}

float Label::getLineOffsetX(int line) const {
  if (line < 0 || line >= static_cast<int>(lines_.size())) return 0.0f;
  // For a content width of 200 and a line of 120, 80 is free: centring gives 40 and right
  // alignment 80. A line wider than a fixed width gives a negative offset.
  const float free = getContentSize().width - lines_[static_cast<size_t>(line)].width;
  switch (hAlignment_) {
    case TextHAlignment::CENTER:
      return free / 2.0f;
    case TextHAlignment::RIGHT:
      return free;
    default:
      return 0.0f;
  }
}

}  // namespace engine
