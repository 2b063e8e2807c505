#pragma once

#include <string>

#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Text/RestTimeText.h"

// A button used as a row or cell of a scrolling list: touches also reach the list below, and a
// release counts as a click only when the finger hardly moved.
class ListItemButtonNode : public BaseButtonNode {
 public:
  CREATE_FUNC(ListItemButtonNode);

  void onLoaded() override;
  void onEnded() override;

  // A row's parts hang under "Button"; null when missing.
  engine::Node* getButtonPart(const std::string& name) const;

 protected:
  ListItemButtonNode() = default;

  // Each does nothing when the part is missing.
  void setPartText(const std::string& name, const std::string& text);
  void setPartVisible(const std::string& name, bool visible);
  void setPartSerial(const std::string& name, int number);
  // Rows that only show data never click.
  void disableTouch();
  // The shop rows' time left: a date a year away empties and hides it; otherwise only the text
  // changes (the layouts show it).
  void showShopRestDate(const std::string& date);
  // The battle rows' time left, with these texts: shown, or hidden with its frame when there are no
  // keys, no date or no end.
  void showRestDate(const std::string& date, const RestTimeText::Keys* keys);
};
