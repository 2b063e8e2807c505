#include "Widget/ListItemButtonNode.h"

#include "UI/Button.h"

void ListItemButtonNode::onLoaded() {
  BaseButtonNode::onLoaded();
  engine::ui::Button* button = getButton();
  if (!button) return;
  button->setSwallowTouches(false);
  button->addClickEventListener([this](engine::Ref*) {
    engine::ui::Button* b = getButton();
    if (b->getTouchEndPosition().distance(b->getTouchBeganPosition()) < LIST_CLICK_DISTANCE) {
      BaseButtonNode::onEnded();
    } else {
      BaseButtonNode::onCanceled();
    }
  });
}

void ListItemButtonNode::onEnded() {
  // Clicks come through the click listener, which knows how far the finger went.
  setPressMarkerVisible(false);
  setLocalZOrderToDefault();
}
