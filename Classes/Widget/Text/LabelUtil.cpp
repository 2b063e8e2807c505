/*
 * Reads and writes text across two label classes by trying one cast after the other. A null
 * pointer fails both casts, so it takes the same way out as a node of another class.
 */
#include "Widget/Text/LabelUtil.h"

#include "UI/Text.h"
#include "UI/TextBMFont.h"

bool setLabelString(engine::Node* label, const std::string& text) {
  if (auto* plain = dynamic_cast<engine::ui::Text*>(label)) {
    plain->setString(text);
    return true;
  }
  if (auto* bitmap = dynamic_cast<engine::ui::TextBMFont*>(label)) {
    bitmap->setString(text);
    return true;
  }
  return false;
}

std::string getLabelString(const engine::Node* label) {
  if (auto* plain = dynamic_cast<const engine::ui::Text*>(label)) return plain->getString();
  if (auto* bitmap = dynamic_cast<const engine::ui::TextBMFont*>(label)) return bitmap->getString();
  return "";
}
