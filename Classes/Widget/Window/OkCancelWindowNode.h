#pragma once

#include <functional>

#include "Widget/Window/BaseWindowNode.h"

// A window with the common "OkButton" and "CloseButton", reporting which one was chosen.
class OkCancelWindowNode : public BaseWindowNode {
 public:
  enum EventType { EVENT_TYPE_OK = 0, EVENT_TYPE_CANCEL = 1 };

  CREATE_FUNC(OkCancelWindowNode);

  void onLoaded() override;
  void setEventCallback(std::function<void(OkCancelWindowNode*, const EventType&)> fn) {
    m_eventCallback = std::move(fn);
  }

  virtual void callEvent(const EventType& type);
  // Report, then close.
  virtual void onSelectOk();
  virtual void onSelectCancel();

 protected:
  OkCancelWindowNode() = default;

 private:
  std::function<void(OkCancelWindowNode*, const EventType&)> m_eventCallback;
};
