#pragma once

#include <functional>
#include <string>

#include "Widget/Window/BaseWindowNode.h"

// A quest duel: its name and description, start and close.
class DuelQuestWindowLayer : public BaseWindowNode {
 public:
  CREATE_FUNC(DuelQuestWindowLayer);

  static const char* const CSB_FILE_PATH;

  void onLoaded() override;
  void setTitle(const std::string& title);
  // Replaces the description and shows its top.
  void setText(const std::string& text);
  void setCancelCallback(std::function<void()> fn) { m_cancelCallback = std::move(fn); }
  void setStartCallback(std::function<void()> fn) { m_startCallback = std::move(fn); }

 protected:
  DuelQuestWindowLayer() = default;

 private:
  std::function<void()> m_cancelCallback;
  std::function<void()> m_startCallback;
};
