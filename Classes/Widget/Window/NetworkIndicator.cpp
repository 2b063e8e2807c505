/*
 * Keeps one connecting window and moves its visibility between scenes. Showing reuses the window
 * while it is still in the given scene and otherwise builds a new one there; hiding closes it but
 * keeps the reference for the next show.
 */
#include "Widget/Window/NetworkIndicator.h"

#include "Base/Log.h"
#include "Core/GameCSLoader.h"
#include "Engine/Scene.h"
#include "Widget/Window/ConnectWindowLayer.h"

const char* const NetworkIndicator::CSB_FILE_PATH = "layer/window/LayerWindowConnect.csb";

namespace {
NetworkIndicator* s_instance = nullptr;
}

NetworkIndicator* NetworkIndicator::getInstance() {
  if (!s_instance) s_instance = new NetworkIndicator();
  return s_instance;
}

void NetworkIndicator::destroyInstance() {
  delete s_instance;
  s_instance = nullptr;
}

NetworkIndicator::~NetworkIndicator() { releaseWindow(); }

void NetworkIndicator::releaseWindow() {
  if (!m_window) return;
  // Its later leaving must not touch the indicator.
  m_window->setOnExitCallback(nullptr);
  m_window->release();
  m_window = nullptr;
}

void NetworkIndicator::setVisible(bool visible, engine::Scene* scene) {
  if (visible == m_visible) return;
  if (visible) {
    // Leaves m_visible false, so a later call with a scene still takes effect.
    if (!scene) return;
    if (!m_window || m_window->getScene() != scene) {
      releaseWindow();
      m_window = GameCSLoader::createNode<ConnectWindowLayer*>(CSB_FILE_PATH);
      if (!m_window) {
        engine::log("NetworkIndicator : no connecting window %s", CSB_FILE_PATH);
      } else {
        // Keeps the pointer valid after the scene drops its child, since the next show asks it for
        // its scene.
        m_window->retain();
        // Without this, the next show would be taken as a repeat and skipped.
        m_window->setOnExitCallback([this] { m_visible = false; });
        scene->addChild(m_window, WINDOW_Z_ORDER);
      }
    }
  }
  m_visible = visible;
  if (!m_window) return;
  if (visible) {
    m_window->open();
  } else {
    m_window->close();
  }
}
