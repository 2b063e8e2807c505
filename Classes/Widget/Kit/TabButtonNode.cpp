#include "Widget/Kit/TabButtonNode.h"

void TabButtonNode::onLoaded() { BaseButtonNode::onLoaded(); }

void TabButtonNode::onEnded() {
  retain();  // the click callback may take the tab out of its group's tree
  BaseButtonNode::onEnded();
  on();
  release();
}

void TabButtonNode::on() { setEnabled(false); }

void TabButtonNode::off() { setEnabled(true); }
