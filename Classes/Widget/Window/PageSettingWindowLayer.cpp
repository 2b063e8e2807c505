/*
 * Hands out the number chooser, looked up on each call; null when missing or of another type.
 */
#include "Widget/Window/PageSettingWindowLayer.h"

#include "Widget/Kit/NumberSettingNode.h"

const char* const PageSettingWindowLayer::CSB_FILE_PATH = "layer/window/LayerWindowPageSetting.csb";

NumberSettingNode* PageSettingWindowLayer::getNumberSettingNode() const {
  return dynamic_cast<NumberSettingNode*>(getWindowPart("NumberSetting"));
}
