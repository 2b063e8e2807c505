/*
 * Binds the layout's bar at load and passes percentages to it; without a bar, setting does nothing
 * and reading gives 0.
 */
#include "Widget/Kit/BaseProgressBarNode.h"

#include "UI/LoadingBar.h"

void BaseProgressBarNode::onLoaded() {
  BaseWidgetNode::onLoaded();
  engine::Node* frame = getChildByName("Frame");
  m_bar.reset(frame ? dynamic_cast<engine::ui::LoadingBar*>(frame->getChildByName("Bar")) : nullptr);
}

void BaseProgressBarNode::setPercent(int percent) {
  if (m_bar) m_bar->setPercent(static_cast<float>(percent));
}

// The cast drops the fraction: 41.9 reads as 41.
int BaseProgressBarNode::getPercent() const { return m_bar ? static_cast<int>(m_bar->getPercent()) : 0; }
