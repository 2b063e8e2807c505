/*
 * Starts the endless "loop" animation at load, after binding its timeline to the button's nodes.
 */
#include "Widget/Kit/MissionButtonNode.h"

const char* const MissionButtonNode::CSB_FILE_PATH = "node/button/NodeButtonMission.csb";

void MissionButtonNode::onLoaded() {
  BaseButtonNode::onLoaded();
  addActionTimeLine(CSB_FILE_PATH, true);
  playAnimation("loop", true);
}
