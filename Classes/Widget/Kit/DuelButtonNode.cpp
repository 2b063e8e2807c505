/*
 * Starts the endless "loop" animation at load, after binding its timeline to the button's nodes.
 */
#include "Widget/Kit/DuelButtonNode.h"

const char* const DuelButtonNode::CSB_FILE_PATH = "node/button/NodeButtonDuel.csb";

void DuelButtonNode::onLoaded() {
  BaseButtonNode::onLoaded();
  addActionTimeLine(CSB_FILE_PATH, true);
  playAnimation("loop", true);
}
