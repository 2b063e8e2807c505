#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Label.h"

namespace engine {

// One run of a row of text in its own colour and size, measured by the caller.
struct TextSpan {
  size_t begin = 0;  // the run's bytes in the label's string
  size_t length = 0;
  Color4B color = Color4B::WHITE;
  float fontSize = 12.0f;
  float x = 0.0f;      // left edge inside the label
  float width = 0.0f;  // the run's summed advances at its size
};

// A one-line system-font label made of coloured runs of its string, drawn run by run. The runs were
// measured by the caller with the system font metrics, glyph by glyph in text order, so nothing is
// measured again. Its colour and size are the first shown run's; it is as wide as the runs reach and as
// high as the line of its largest run that shows something.
class SpanLabel : public Label {
 public:
  static SpanLabel* create();

  // Runs outside the text are cut to it.
  void setSpans(std::string text, std::vector<TextSpan> spans);
  const std::vector<TextSpan>& getSpans() const { return spans_; }
  std::string_view getSpanText(const TextSpan& span) const;

 protected:
  SpanLabel() = default;

 private:
  std::vector<TextSpan> spans_;
};

}  // namespace engine
