#include "Widget/Kit/NewNumberNode.h"

#include <string>

#include "UI/TextBMFont.h"

const engine::Size NewNumberNode::DEFAULT_FRAME_SIZE(59, 58);

namespace {
// Label width the default frame holds; wider labels widen the frame by the difference.
constexpr float FRAME_LABEL_WIDTH = 30.0f;
}  // namespace

void NewNumberNode::setNumber(int number) {
  auto* label = dynamic_cast<engine::ui::TextBMFont*>(getChildByName("Number"));
  if (!label) return;
  setVisible(true);
  label->setString(std::to_string(number));
  if (number <= 0) {
    setVisible(false);
    return;
  }
  if (engine::Node* frame = getChildByName("Frame")) {
    engine::Size size = DEFAULT_FRAME_SIZE;
    const float width = label->getContentSize().width;
    if (width > FRAME_LABEL_WIDTH) size.width += width - FRAME_LABEL_WIDTH;
    frame->setContentSize(size);
  }
}
