/*
 * Connects the favourite switch of the collection window to a callback. The switch handler reads
 * the callback when a toggle happens, so it may be set or replaced after loading.
 */
#include "Widget/Card/CardCollectionWindowLayer.h"

#include "Widget/Kit/BaseSwitchNode.h"

const char* const CardCollectionWindowLayer::CHARA_CSB_FILE_PATH = "layer/window/LayerWindowCardCollectionChara.csb";
const char* const CardCollectionWindowLayer::VARKE_CSB_FILE_PATH = "layer/window/LayerWindowCardCollectionVaarke.csb";

void CardCollectionWindowLayer::onLoaded() {
  CardWindowLayer::onLoaded();
  m_switch.reset(dynamic_cast<BaseSwitchNode*>(getWindowPart("FavoriteButton")));
  if (!m_switch) return;
  m_switch->setChangeCallback([this](BaseSwitchNode*, bool on) {
    if (!m_favoriteCallback) return;
    // The copy keeps the function alive while it runs, even if it replaces m_favoriteCallback.
    auto callback = m_favoriteCallback;
    callback(on);
  });
}

void CardCollectionWindowLayer::setOnFavorite(bool on) {
  if (m_switch) m_switch->setOnOff(on);
}

// Without a switch the card counts as not favourite.
bool CardCollectionWindowLayer::isOnFavorite() const { return m_switch && m_switch->isOn(); }
