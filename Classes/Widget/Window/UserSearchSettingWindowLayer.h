#pragma once

#include <string>

#include "Widget/Window/OkCancelWindowNode.h"

class TextBoxNode;

// The player search input: a user id of at most 12 characters.
class UserSearchSettingWindowLayer : public OkCancelWindowNode {
 public:
  CREATE_FUNC(UserSearchSettingWindowLayer);

  static const char* const CSB_FILE_PATH;
  static constexpr int MAX_TEXT_LENGTH = 12;

  void onLoaded() override;
  std::string getText() const;
  void setText(const std::string& text);

 protected:
  UserSearchSettingWindowLayer() = default;

  void doOpen() override;
  void doClose() override;
  TextBoxNode* getTextBox() const;
};
