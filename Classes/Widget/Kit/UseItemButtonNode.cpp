/*
 * Keeps the needed and held counts and compares them again after either changes, so the setters
 * can be called in any order. Holding 2 of 3 disables the button, 3 of 3 enables it.
 */
#include "Widget/Kit/UseItemButtonNode.h"

#include "GameData/ItemData.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "UI/TextBMFont.h"
#include "Widget/Kit/ItemIconNode.h"

void UseItemButtonNode::setItemIconPath(const std::string& path) {
  if (!getButton()) return;
  if (auto* icon = dynamic_cast<ItemIconNode*>(getButton()->getChildByName("IconWidget"))) icon->setIconPath(path);
}

void UseItemButtonNode::setItemConsumeNum(int count) {
  m_needed = count;
  setTextLabelNumber("CostNumber", count);
  updateState();
}

void UseItemButtonNode::setItemNum(int count) {
  m_held = count;
  setBMFontLabelNumber("RestNumber", count);
  updateState();
}

// Sets the icon and the held count; the needed count stays as it was.
void UseItemButtonNode::setItemData(const ItemData& item) {
  setItemIconPath(item.getIconPath());
  setItemNum(item.getCount());
}

void UseItemButtonNode::updateState() { setEnabled(m_held >= m_needed); }
