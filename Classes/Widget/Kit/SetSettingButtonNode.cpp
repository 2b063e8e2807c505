/*
 * Writes the text into the button's "NameText" label, or does nothing if either is missing.
 */
#include "Widget/Kit/SetSettingButtonNode.h"

#include "UI/Button.h"
#include "UI/Text.h"

void SetSettingButtonNode::setText(const std::string& text) {
  if (!getButton()) return;
  if (auto* label = dynamic_cast<engine::ui::Text*>(getButton()->getChildByName("NameText"))) label->setString(text);
}
