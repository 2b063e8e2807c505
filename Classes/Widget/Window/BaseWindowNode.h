#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Widget/Kit/BaseWidgetNode.h"
#include "Widget/Kit/RetainedRef.h"

class BaseButtonNode;
namespace engine {
class EventListenerTouchOneByOne;
}

// A modal window: its visible parts hang under the child "Window". It opens and closes with the
// shared window animations, plays the window sounds, swallows every touch its own buttons do not
// take while shown, and reports the end of an opening and of an animated closing.
class BaseWindowNode : public BaseWidgetNode {
 public:
  enum State { STATE_NEW = 0, STATE_OPENING = 1, STATE_OPENED = 2, STATE_CLOSING = 3, STATE_CLOSED = 4 };

  CREATE_FUNC(BaseWindowNode);

  static const char* const ANIMATION_CSB_FILE_PATH;

  void onExit() override;
  void onLoaded() override;
  // Only from closed.
  virtual void open();
  // Immediate: in any state, silent, no closed callback. Animated: only from opened.
  virtual void close(bool immediate);

  void setOpenedCallback(std::function<void(BaseWindowNode*)> fn) { m_openedCallback = std::move(fn); }
  void setClosedCallback(std::function<void(BaseWindowNode*)> fn) { m_closedCallback = std::move(fn); }
  void setPlaySe(bool play) { m_playSe = play; }
  bool isPlaySe() const { return m_playSe; }
  // A dim (disabled) button stays untouchable.
  void setEnabledTouchButton(bool enabled);
  void startModal();
  void endModal();
  bool isModal() const { return static_cast<bool>(m_modalListener); }

  int getState() const { return m_state; }
  const std::vector<BaseButtonNode*>& getWindowButtons() const { return m_windowButtons; }

 protected:
  BaseWindowNode() = default;

  virtual void doOpen();
  virtual void doClose();
  virtual void callOpened();
  virtual void callClosed();
  // Tells the desktop host (engine::HostEvents) that this window opened or closed.
  void notifyHost(const char* eventName);
  // A window that tells the player the game waits for the server or a download; the host's pictures wait for
  // it to go.
  virtual bool isWaitingWindow() const { return false; }
  virtual std::string getOpenAnimationName() const { return "WindowOpen"; }
  virtual std::string getCloseAnimationName() const { return "WindowClose"; }

  // The button under "Window" of that name, or null.
  BaseButtonNode* getWindowButton(const std::string& name) const;
  // The child of "Window" of that name, or null.
  engine::Node* getWindowPart(const std::string& name) const;
  // Binds the button of "Window" of that name, when there is one: a click runs *action (when set)
  // and then, for a closing button, close(false). A cancel button clicks with "se_002".
  BaseButtonNode* bindWindowButton(const std::string& name, std::function<void()>* action, bool closes,
                                   bool cancelSound);

 private:
  int m_state = STATE_NEW;
  std::function<void(BaseWindowNode*)> m_openedCallback;
  std::function<void(BaseWindowNode*)> m_closedCallback;
  bool m_playSe = false;
  RetainedRef<engine::EventListenerTouchOneByOne> m_modalListener;
  std::vector<BaseButtonNode*> m_windowButtons;  // children of "Window", not retained
};
