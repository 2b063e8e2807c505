/*
 * Runs a window through closed, opening, opened, closing and back to closed, with the last frame
 * of each animation completing the step. While it is shown, a modal listener holds back touches
 * from what lies beneath, and its buttons react only in the opened state. Each stage is announced
 * to the host through custom events, and the owner's callbacks run after the matching event.
 * Derived windows attach their buttons by name once the base has loaded.
 */
#include "Widget/Window/BaseWindowNode.h"

#include "Core/SoundManager.h"
#include "Engine/Director.h"
#include "Engine/EventDispatcher.h"
#include "Engine/EventListenerTouchOneByOne.h"
#include "Engine/HostEvents.h"
#include "Widget/Kit/BaseButtonNode.h"

const char* const BaseWindowNode::ANIMATION_CSB_FILE_PATH = "layer/window/LayerWindowAnimation.csb";

void BaseWindowNode::onLoaded() {
  BaseWidgetNode::onLoaded();
  addActionTimeLine(ANIMATION_CSB_FILE_PATH, true);
  if (engine::Node* window = getChildByName("Window")) {
    // Gathered before close(true) below, which turns their touch off. Only direct children of
    // "Window" are found.
    for (engine::Node* child : window->getChildren()) {
      if (auto* button = dynamic_cast<BaseButtonNode*>(child)) m_windowButtons.push_back(button);
    }
  }
  close(true);
  setPlaySe(true);
}

void BaseWindowNode::onExit() {
  // A window leaving the scene gives up its modal listener at once and can be opened again later.
  close(true);
  BaseWidgetNode::onExit();
}

void BaseWindowNode::open() {
  // Ignored while the window is opening, open or closing.
  if (m_state == STATE_CLOSED) doOpen();
}

void BaseWindowNode::close(bool immediate) {
  if (!immediate) {
    // An animated close works only from the opened state, so a second tap during the animation
    // does nothing.
    if (m_state == STATE_OPENED) doClose();
    return;
  }
  // Loading also ends up here, and a window that was never shown must not announce a closing. The
  // closed callback is not run on this immediate path.
  const bool wasShown = m_state != STATE_NEW && m_state != STATE_CLOSED;
  // Dropped first, so an opening or closing cut short cannot complete later.
  clearAnimationLastFrameCallback();
  resetAnimationToEndFrame(getCloseAnimationName());
  endModal();
  m_state = STATE_CLOSED;
  setEnabledTouchButton(false);
  setVisible(false);
  if (wasShown) notifyHost(engine::HostEvents::WINDOW_CLOSED);
}

void BaseWindowNode::notifyHost(const char* eventName) {
  if (auto* dispatcher = engine::Director::getInstance()->getEventDispatcher()) {
    // The event data lives on this stack frame, so a listener must not keep its address.
    engine::HostEvents::Window window{this, "", isWaitingWindow()};
    dispatcher->dispatchCustomEvent(eventName, &window);
  }
}

void BaseWindowNode::doOpen() {
  m_state = STATE_OPENING;
  notifyHost(engine::HostEvents::WINDOW_OPENING);
  setVisible(true);
  startModal();
  if (m_playSe) SoundManager::getInstance()->playSe("se_003");
  setAnimationLastFrameCallback(getOpenAnimationName(), [this] {
    callOpened();
    clearAnimationLastFrameCallback();
  });
  playAnimation(getOpenAnimationName(), false);
}

void BaseWindowNode::callOpened() {
  m_state = STATE_OPENED;
  setEnabledTouchButton(true);
  notifyHost(engine::HostEvents::WINDOW_OPENED);
  if (m_openedCallback) {
    // A copy is called, so the callback may replace itself.
    auto callback = m_openedCallback;
    callback(this);
  }
}

void BaseWindowNode::doClose() {
  m_state = STATE_CLOSING;
  if (m_playSe) SoundManager::getInstance()->playSe("se_004b");
  setEnabledTouchButton(false);
  setAnimationLastFrameCallback(getCloseAnimationName(), [this] {
    // Hidden and unhooked before the closed callback runs, so that a callback that opens the
    // window again gets a visible window with its own opening hook.
    retain();
    endModal();
    setVisible(false);
    clearAnimationLastFrameCallback();
    callClosed();
    // Balances the retain() above, which keeps the window alive if the closed callback removes it
    // from its parent.
    release();
  });
  playAnimation(getCloseAnimationName(), false);
}

void BaseWindowNode::callClosed() {
  m_state = STATE_CLOSED;
  notifyHost(engine::HostEvents::WINDOW_CLOSED);
  if (m_closedCallback) {
    auto callback = m_closedCallback;
    callback(this);
  }
}

void BaseWindowNode::setEnabledTouchButton(bool enabled) {
  for (BaseButtonNode* button : m_windowButtons) button->setEnabledTouch(enabled);
}

void BaseWindowNode::startModal() {
  // One listener at a time; a second would be left without a pointer to remove it by.
  if (m_modalListener) return;
  auto* listener = engine::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  // Claiming each touch that arrives, together with swallowing, stops it here. Scene graph
  // priority lets the window's own buttons, drawn above it, have the touch first.
  listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
  m_modalListener.reset(listener);
}

void BaseWindowNode::endModal() {
  if (!m_modalListener) return;
  getEventDispatcher()->removeEventListener(m_modalListener.get());
  m_modalListener.reset();
}

engine::Node* BaseWindowNode::getWindowPart(const std::string& name) const {
  engine::Node* window = getChildByName("Window");
  return window ? window->getChildByName(name) : nullptr;
}

BaseButtonNode* BaseWindowNode::getWindowButton(const std::string& name) const {
  return dynamic_cast<BaseButtonNode*>(getWindowPart(name));
}

// The action is passed by address and read at each tap, so it must live as long as the button, as
// a member of the window does. Null means the button has no action of its own.
BaseButtonNode* BaseWindowNode::bindWindowButton(const std::string& name, std::function<void()>* action, bool closes,
                                                 bool cancelSound) {
  BaseButtonNode* button = getWindowButton(name);
  if (!button) return nullptr;
  if (cancelSound) button->setClickSeCancel();
  button->setClickCallback([this, action, closes](BaseButtonNode*) {
    if (action && *action) {
      // The action runs before the close starts, while the window is still open, and through a
      // copy so that it may be reassigned meanwhile.
      auto callback = *action;
      callback();
    }
    if (closes) close(false);
  });
  return button;
}
