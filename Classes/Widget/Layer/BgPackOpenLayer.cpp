/*
 * Plays two one-shot animations from the timeline bound on load.
 */
#include "Widget/Layer/BgPackOpenLayer.h"

const char* const BgPackOpenLayer::CSB_FILE_PATH = "layer/bg/LayerBgPackOpen.csb";

void BgPackOpenLayer::onLoaded() {
  BaseWidgetNode::onLoaded();
  addActionTimeLine(CSB_FILE_PATH, true);
}

void BgPackOpenLayer::PlayAnimationIn() {
  // Registered anew for each way in, because the callback clears itself after reporting.
  // m_finishCallback stays set for the next time.
  setAnimationLastFrameCallback("PackOpenIn", [this] {
    if (m_finishCallback) m_finishCallback();
    clearAnimationLastFrameCallback();
  });
  playAnimation("PackOpenIn", false);
}

void BgPackOpenLayer::PlayAnimationOut() { playAnimation("PackOpenOut", false); }
