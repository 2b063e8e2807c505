/*
 * Connects the three consent buttons to callback members by address, so callbacks set after
 * loading still take effect and an unset one does nothing.
 */
#include "Widget/Window/CheckUserPolicyWindowLayer.h"

const char* const CheckUserPolicyWindowLayer::CSB_FILE_PATH = "layer/window/LayerWindowCheckUserPolicy.csb";

void CheckUserPolicyWindowLayer::onLoaded() {
  bindWindowButton("UserPolicyButton", &m_userPolicyCallback, false, false);
  bindWindowButton("AgreeButton", &m_agreeCallback, false, false);
  bindWindowButton("DisAgreeButton", &m_disagreeCallback, false, true);
  BaseWindowNode::onLoaded();
}
