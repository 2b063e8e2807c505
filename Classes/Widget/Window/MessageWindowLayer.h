#pragma once

#include <functional>
#include <string>

#include "Widget/Window/BaseWindowNode.h"

// A message with one OK button that closes it.
class MessageWindowLayer : public BaseWindowNode {
 public:
  CREATE_FUNC(MessageWindowLayer);

  static const char* const CSB_FILE_PATH;
  static const char* const CSB_FILE_PATH_LONG;
  static const char* const CSB_FILE_PATH_MIDDLE;
  static const char* const CSB_FILE_PATH_LEVEL_UP;
  static const char* const CSB_FILE_PATH_MAX_LEVEL_UP;
  static const char* const CSB_FILE_PATH_SKILL_LEVEL_UP;

  void onLoaded() override;
  // Into "Text", or else anew into the text view.
  void setText(const std::string& text);
  // OK then runs fn instead of closing; the caller closes the window.
  void setOkButtonCallback(std::function<void(BaseButtonNode*)> fn);

 protected:
  MessageWindowLayer() = default;
};
