/*
 * Builds a label from runs the caller has already measured. setSpans cuts the runs to the text,
 * takes the label's colour, font size and extent from them and hands the result to the label as
 * finished layout, while getSpanText later gives back the bytes of one run.
 */
#include "Engine/SpanLabel.h"

#include <algorithm>

namespace engine {

SpanLabel* SpanLabel::create() {
  auto* label = new SpanLabel();
  label->init();
  label->setAnchorPoint(Vec2::ZERO);
  label->autorelease();
  return label;
}

void SpanLabel::setSpans(std::string text, std::vector<TextSpan> spans) {
  spans_ = std::move(spans);
  float right = 0.0f;
  float height = 0.0f;
  float measuredSize = -1.0f;
  const TextSpan* first = nullptr;
  const std::shared_ptr<const FontMetrics> metrics = getSystemFontMetrics();
  for (TextSpan& span : spans_) {
    // Cuts the run to the text before the string is moved away below: with 5 bytes, begin 3 and
    // length 10 become 3 and 2, while begin 9 becomes 5 with length 0, which is skipped.
    span.begin = std::min(span.begin, text.size());
    span.length = std::min(span.length, text.size() - span.begin);
    if (span.length == 0) continue;
    if (!first) first = &span;
    right = std::max(right, span.x + std::max(span.width, 0.0f));
    // Only a change of size from the run before needs a new line height; the initial -1 makes the
    // first shown run count.
    if (span.fontSize != measuredSize) {
      measuredSize = span.fontSize;
      height = std::max(height, metrics->lineHeight(span.fontSize));
    }
  }
  // When no run shows anything, the first one still supplies colour and size, and the extent stays
  // 0 by 0.
  if (!first && !spans_.empty()) first = &spans_.front();
  setTextColor(first ? first->color : Color4B::WHITE);
  setLaidOutText(std::move(text), first ? first->fontSize : getSystemFontSize(), Size(right, height));
}

std::string_view SpanLabel::getSpanText(const TextSpan& span) const {
  // substr throws when begin lies past the end of the string, so pass runs that setSpans has cut.
  return std::string_view(getString()).substr(span.begin, span.length);
}

}  // namespace engine
