/*
 * Drives the growth buttons of a character card window. onLoaded binds each button to its callback
 * member, and the setters then write counts, experience and item icons onto the buttons. Several
 * setters also decide whether a button is enabled, without a stored state between them, so the
 * last call wins.
 */
#include "Widget/Card/CardGrowWindowLayer.h"

#include "GameData/ItemData.h"
#include "UI/Button.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Kit/ItemIconNode.h"

const char* const CardGrowWindowLayer::CSB_FILE_PATH = "layer/window/LayerWindowCardGrowChara.csb";

namespace {

// A count of uses: none left disables the button and shows 0.
void setUseCount(BaseButtonNode* button, const char* label, int count) {
  if (!button) return;
  // A count of -1 disables the button and shows 0; a count of 1 leaves it usable.
  button->setEnabled(count > 0);
  button->setBMFontLabelNumber(label, count > 0 ? count : 0);
}

// The icon hangs under the engine button inside the node, not under the node itself. A missing
// button or an icon of another type gives null.
ItemIconNode* itemIconOf(BaseButtonNode* button) {
  engine::ui::Button* inner = button ? button->getButton() : nullptr;
  return inner ? dynamic_cast<ItemIconNode*>(inner->getChildByName("IconWidget")) : nullptr;
}

}  // namespace

void CardGrowWindowLayer::onLoaded() {
  CardWindowLayer::onLoaded();
  // The address of the callback member is passed, not the function it holds at this moment, which
  // may still be empty.
  m_maxUpButton.reset(bindWindowButton("MaxUpButton", &m_maxUpCallback, false, false));
  m_maxUpUseItemButton.reset(bindWindowButton("MaxUpUseItemButton", &m_maxUpUseItemCallback, false, false));
  m_levelUpButton.reset(bindWindowButton("LvUpButton", &m_levelUpCallback, false, false));
  m_skillUpUseItemButton.reset(bindWindowButton("SkillUpUseItemButton", &m_skillLevelUpUseItemCallback, false, false));
}

void CardGrowWindowLayer::setMaxUpNum(int count) {
  if (!m_maxUpButton) return;
  // Unlike the item buttons, a count of 1 is not enough here: 1 is shown on a disabled button, 2
  // enables it.
  m_maxUpButton->setEnabled(count > 1);
  m_maxUpButton->setBMFontLabelNumber("RestNumber", count);
}

void CardGrowWindowLayer::setMaxUpUseItemNum(int count) {
  setUseCount(m_maxUpUseItemButton.get(), "RestNumber", count);
}

void CardGrowWindowLayer::setLevelUpNum(int count) {
  // Only the number changes; whether the button is enabled is up to setExp and setEnabledLevelUp.
  if (m_levelUpButton) m_levelUpButton->setBMFontLabelNumber("RestNumber", count);
}

void CardGrowWindowLayer::setSkillLevelUpUseItemNum(int count) {
  setUseCount(m_skillUpUseItemButton.get(), "RestNumber", count);
}

void CardGrowWindowLayer::setExp(int exp) {
  if (!m_levelUpButton) return;
  // This overrides an earlier setEnabledLevelUp(false) when exp is positive, so a block has to be
  // set after the experience.
  m_levelUpButton->setEnabled(exp > 0);
  m_levelUpButton->setTextLabelNumber("ExpNumber", exp > 0 ? exp : 0);
}

void CardGrowWindowLayer::setEnabledLevelUp(bool enabled) {
  if (m_levelUpButton) m_levelUpButton->setEnabled(enabled);
}

// Covers both ways of raising the cap; a later setMaxUpNum or setMaxUpUseItemNum decides anew for
// its own button.
void CardGrowWindowLayer::setEnabledMaxUp(bool enabled) {
  if (m_maxUpButton) m_maxUpButton->setEnabled(enabled);
  if (m_maxUpUseItemButton) m_maxUpUseItemButton->setEnabled(enabled);
}

void CardGrowWindowLayer::setEnabledSkillLevel(bool enabled) {
  if (m_skillUpUseItemButton) m_skillUpUseItemButton->setEnabled(enabled);
}

void CardGrowWindowLayer::setItemDataMaxLevelUp(const ItemData* item) {
  ItemIconNode* icon = itemIconOf(m_maxUpUseItemButton.get());
  if (!icon) return;
  // An item given after a null one makes the icon visible again.
  icon->setVisible(item != nullptr);
  if (item) icon->setItemData(*item);
}

void CardGrowWindowLayer::setItemDataSkillLevelUp(const ItemData& item) {
  if (ItemIconNode* icon = itemIconOf(m_skillUpUseItemButton.get())) icon->setItemData(item);
}
