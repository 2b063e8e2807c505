/*
 * Adapts a switch to a scrolling list: touches go on to the list as well, and the click listener
 * tells a tap from a drag by the distance between the touch's start and end.
 */
#include "Widget/List/ListItemSwitchNode.h"

#include "Core/SoundManager.h"
#include "UI/CheckBox.h"

void ListItemSwitchNode::onLoaded() {
  BaseSwitchNode::onLoaded();
  engine::ui::CheckBox* box = getCheckBox();
  if (!box) return;
  box->setSwallowTouches(false);
  box->addClickEventListener([this](engine::Ref*) {
    engine::ui::CheckBox* b = getCheckBox();
    // Moving exactly 20 still counts as a tap; only a longer way is a drag.
    if (b->getTouchEndPosition().distance(b->getTouchBeganPosition()) > DRAG_LIMIT) {
      // The box toggles itself right after this listener: flipping first cancels that toggle.
      b->setSelected(!b->isSelected());
    } else {
      SoundManager::getInstance()->playSe("se_001");
    }
  });
}

void ListItemSwitchNode::setTouchEnabled(bool enabled) {
  BaseSwitchNode::setTouchEnabled(enabled);
  // Comes after the base call, so the list keeps getting touches whatever that call sets.
  if (enabled && getCheckBox()) getCheckBox()->setSwallowTouches(false);
}

void ListItemSwitchNode::onEnded() {
  setPressMarkerVisible(false);
  setLocalZOrderToDefault();
}
