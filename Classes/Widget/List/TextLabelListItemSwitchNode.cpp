/*
 * Reads and writes the name label under the switch's check box. The label is looked up on each
 * call, so with no box or no label the setter does nothing and the getter returns an empty string.
 */
#include "Widget/List/TextLabelListItemSwitchNode.h"

#include "UI/CheckBox.h"
#include "UI/Text.h"

const char* const TextLabelListItemSwitchNode::CSB_FILE_PATH = "node/switch/NodeSwitchListItemTextLabel.csb";

namespace {
engine::ui::Text* nameText(engine::ui::CheckBox* box) {
  return box ? dynamic_cast<engine::ui::Text*>(box->getChildByName("NameText")) : nullptr;
}
}  // namespace

void TextLabelListItemSwitchNode::setTextLabel(const std::string& text) {
  if (auto* label = nameText(getCheckBox())) label->setString(text);
}

std::string TextLabelListItemSwitchNode::getTextLabel() const {
  auto* label = nameText(getCheckBox());
  return label ? label->getString() : std::string();
}
