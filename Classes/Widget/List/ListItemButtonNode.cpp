/*
 * Gives list rows their click rule and the helpers that fill their parts. The button's click
 * listener measures how far the finger travelled and calls the base class's onEnded() or
 * onCanceled(), while this class's own onEnded() only resets the look of the row. The part helpers
 * look parts up through getButtonPart(), so a row may leave parts out.
 */
#include "Widget/List/ListItemButtonNode.h"

#include "UI/Button.h"
#include "Widget/Kit/BaseSerialNode.h"
#include "Widget/Text/LabelUtil.h"
#include "Widget/Text/RestTimeText.h"

void ListItemButtonNode::onLoaded() {
  BaseButtonNode::onLoaded();
  engine::ui::Button* button = getButton();
  if (!button) return;
  // Without this the button would keep the touches to itself and the list could not be scrolled
  // from a row.
  button->setSwallowTouches(false);
  button->addClickEventListener([this](engine::Ref*) {
    engine::ui::Button* b = getButton();
    // A finger that moved exactly LIST_CLICK_DISTANCE already counts as a drag.
    if (b->getTouchEndPosition().distance(b->getTouchBeganPosition()) < LIST_CLICK_DISTANCE) {
      // The base class is named outright: a plain onEnded() would run the override below, which
      // reports no click.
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

engine::Node* ListItemButtonNode::getButtonPart(const std::string& name) const {
  engine::ui::Button* button = getButton();
  return button ? button->getChildByName(name) : nullptr;
}

void ListItemButtonNode::setPartText(const std::string& name, const std::string& text) {
  setLabelString(getButtonPart(name), text);
}

void ListItemButtonNode::setPartVisible(const std::string& name, bool visible) {
  if (engine::Node* part = getButtonPart(name)) part->setVisible(visible);
}

void ListItemButtonNode::setPartSerial(const std::string& name, int number) {
  if (auto* serial = dynamic_cast<BaseSerialNode*>(getButtonPart(name))) serial->setNumber(number);
}

void ListItemButtonNode::disableTouch() {
  if (engine::ui::Button* button = getButton()) button->setTouchEnabled(false);
}

void ListItemButtonNode::showShopRestDate(const std::string& date) {
  if (!getButtonPart("RestDateText")) return;
  std::string text;
  if (RestTimeText::make(date, RestTimeText::PLAIN, text)) {
    setPartText("RestDateText", text);
    return;
  }
  // Reached when make() gives no text for the date; the frame goes too, so no empty box is left.
  setPartVisible("RestDateText", false);
  setPartVisible("RestDateFrame", false);
  setPartText("RestDateText", "");
}

void ListItemButtonNode::showRestDate(const std::string& date, const RestTimeText::Keys* keys) {
  std::string text;
  // The order matters: keys is dereferenced only after the null test, and an empty date never
  // reaches make().
  const bool shown = keys && !date.empty() && RestTimeText::make(date, *keys, text);
  if (shown) setPartText("RestDateText", text);
  // Set both ways, so a row hidden by an earlier call shows again once it gets a usable date.
  setPartVisible("RestDateText", shown);
  setPartVisible("RestDateFrame", shown);
}
