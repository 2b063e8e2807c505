/*
 * Sets a present row's subject and marks by passing each value to a named part under the button; a
 * missing part is skipped.
 */
#include "Widget/List/PresentListItemButtonNode.h"

void PresentListItemButtonNode::setVisibleNewIcon(bool visible) { setPartVisible("NewIcon", visible); }

void PresentListItemButtonNode::setIconInfo(IconInfoRead info) { setPartSerial("IconSerial", info); }

void PresentListItemButtonNode::setPresentState(PresentState state) {
  if (state == PRESENT_STATE_NONE) {
    // Returns before the number is set, so -1 never reaches the serial.
    setPartVisible("PresentSerial", false);
    return;
  }
  // An earlier PRESENT_STATE_NONE may have hidden the mark, so it is turned on again.
  setPartVisible("PresentSerial", true);
  setPartSerial("PresentSerial", state);
}

void PresentListItemButtonNode::setVisibleImportantIcon(bool visible) { setPartVisible("ImportantIcon", visible); }

void PresentListItemButtonNode::setSubject(const std::string& subject) { setPartText("NameText", subject); }
