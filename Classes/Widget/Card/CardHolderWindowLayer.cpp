/*
 * Connects the lock switch of the holder window to a callback. The handler looks the callback up
 * at each toggle, so it can be set before or after loading.
 */
#include "Widget/Card/CardHolderWindowLayer.h"

#include "Widget/Kit/BaseSwitchNode.h"

const char* const CardHolderWindowLayer::CHARA_CSB_FILE_PATH = "layer/window/LayerWindowCardHolderChara.csb";
const char* const CardHolderWindowLayer::VARKE_CSB_FILE_PATH = "layer/window/LayerWindowCardHolderVarke.csb";

void CardHolderWindowLayer::onLoaded() {
  CardWindowLayer::onLoaded();
  m_switch.reset(dynamic_cast<BaseSwitchNode*>(getWindowPart("LockButton")));
  if (!m_switch) return;
  m_switch->setChangeCallback([this](BaseSwitchNode*, bool on) {
    if (!m_lockCallback) return;
    // The call runs on a copy, so the callback may replace m_lockCallback while it runs.
    auto callback = m_lockCallback;
    callback(on);
  });
}

void CardHolderWindowLayer::setOnLock(bool on) {
  if (m_switch) m_switch->setOnOff(on);
}

// Without a switch the card counts as unlocked.
bool CardHolderWindowLayer::isOnLock() const { return m_switch && m_switch->isOn(); }
