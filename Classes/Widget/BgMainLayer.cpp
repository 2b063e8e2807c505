/*
 * Adds the layout's own timeline first, then plays its "loop" animation.
 */
#include "Widget/BgMainLayer.h"

const char* const BgMainLayer::CSB_FILE_PATH = "layer/bg/LayerBgMain.csb";

void BgMainLayer::onLoaded() {
  BaseWidgetNode::onLoaded();
  addActionTimeLine(CSB_FILE_PATH, true);
  playAnimation("loop", true);
}
