/*
 * Adds an exchange button to the card window and passes the experience number and the enabled
 * state on to it.
 */
#include "Widget/Card/CardResolutionWindowLayer.h"

#include "Widget/Kit/BaseButtonNode.h"

const char* const CardResolutionWindowLayer::CHARA_CSB_FILE_PATH = "layer/window/LayerWindowCardResolutionChara.csb";
const char* const CardResolutionWindowLayer::VARKE_CSB_FILE_PATH = "layer/window/LayerWindowCardResolutionVarke.csb";

void CardResolutionWindowLayer::onLoaded() {
  CardWindowLayer::onLoaded();
  m_resolutionButton.reset(bindWindowButton("ResolutionButton", &m_resolutionCallback, false, false));
}

void CardResolutionWindowLayer::setExp(int exp) {
  // The button exists only after onLoaded; a value set earlier is dropped, not remembered, so call
  // this once the layout is loaded.
  if (m_resolutionButton) m_resolutionButton->setTextLabelNumber("ExpNumber", exp);
}

void CardResolutionWindowLayer::setEnabled(bool enabled) {
  if (m_resolutionButton) m_resolutionButton->setEnabled(enabled);
}
