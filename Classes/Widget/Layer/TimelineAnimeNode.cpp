/*
 * Binds the timeline first, then starts the loop if one is named.
 */
#include "Widget/Layer/TimelineAnimeNode.h"

void TimelineAnimeNode::onLoaded() {
  BaseWidgetNode::onLoaded();
  addActionTimeLine(m_csbPath, true);
  if (!m_loopAnimation.empty()) playAnimation(m_loopAnimation, true);
}
