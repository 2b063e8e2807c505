/*
 * Formats the price with MoneyString and writes it into the button's "ValueNumber" label, if both
 * exist.
 */
#include "Widget/Kit/UsePointButtonNode.h"

#include "Core/MoneyString.h"
#include "UI/Button.h"
#include "UI/Text.h"

void UsePointButtonNode::setPoint(int point) {
  if (!getButton()) return;
  if (auto* label = dynamic_cast<engine::ui::Text*>(getButton()->getChildByName("ValueNumber"))) {
    label->setString(MoneyString(point).getString());
  }
}
