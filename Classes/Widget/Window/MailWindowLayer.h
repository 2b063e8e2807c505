#pragma once

#include <functional>
#include <string>

#include "Widget/Window/BaseWindowNode.h"
#include "Widget/Kit/RetainedRef.h"

class TextScrollViewNode;

// A present-box message: subject, text, receive (stays open) and close.
class MailWindowLayer : public BaseWindowNode {
 public:
  CREATE_FUNC(MailWindowLayer);

  static const char* const CSB_FILE_PATH_MAIL;
  static const char* const CSB_FILE_PATH_PRESENT;

  void onLoaded() override;
  void setSubject(const std::string& subject);
  // Replaces the text; addText() appends to it. Both show the top.
  void setText(const std::string& text);
  void addText(const std::string& text);
  void setCancelCallback(std::function<void()> fn) { m_cancelCallback = std::move(fn); }
  void setReceiveCallback(std::function<void()> fn) { m_receiveCallback = std::move(fn); }
  void setEnabledButton(bool enabled);

 protected:
  MailWindowLayer() = default;

 private:
  std::function<void()> m_cancelCallback;
  std::function<void()> m_receiveCallback;
  RetainedRef<TextScrollViewNode> m_textView;
};
