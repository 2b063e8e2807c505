/*
 * Declares a text prompt that inherits its answer buttons and event from the OK/cancel base, and
 * overrides only opening and closing to handle the keyboard.
 */
#pragma once

#include <string>

#include "Widget/Window/OkCancelWindowNode.h"

class TextBoxNode;

// One line of text input under an explanation.
class InputTextWindowLayer : public OkCancelWindowNode {
 public:
  CREATE_FUNC(InputTextWindowLayer);

  static const char* const CSB_FILE_PATH;

  void setExplain(const std::string& text);
  void setMaxTextLength(int length);
  std::string getText() const;
  void setText(const std::string& text);

 protected:
  InputTextWindowLayer() = default;

  void doOpen() override;
  void doClose() override;
  TextBoxNode* getTextBox() const;
};
