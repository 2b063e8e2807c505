/*
 * Compares the wanted state with the window's real state on each update, which onEnter()
 * schedules, and starts an animation only from fully opened or closed.
 */
#include "Widget/Window/ConnectWindowLayer.h"

const char* const ConnectWindowLayer::CSB_FILE_PATH = "layer/window/LayerWindowConnect.csb";

void ConnectWindowLayer::onEnter() {
  BaseWindowNode::onEnter();
  scheduleUpdate();
}

void ConnectWindowLayer::update(float /*dt*/) {
  if (!m_wantedOpen && getState() == STATE_OPENED) {
    // The base call is named outright because this class's own open() and close() only set the
    // flag.
    BaseWindowNode::close(false);
  } else if (m_wantedOpen && getState() == STATE_CLOSED) {
    BaseWindowNode::open();
  }
}

void ConnectWindowLayer::onLoaded() {
  BaseWindowNode::onLoaded();
  addActionTimeLine(CSB_FILE_PATH, true);
  setPlaySe(false);
}

void ConnectWindowLayer::open() { m_wantedOpen = true; }

void ConnectWindowLayer::close() { m_wantedOpen = false; }
