#pragma once

#include <string>

#include "Duel/Window/InDuelWindowBase.h"

class BaseButtonNode;
class TextScrollViewNode;

// The duel log: one mark-up line per action, scrolled.
class InDuelLogWindow : public InDuelWindowBase {
 public:
  static const char* const NODE_CSB_FILE_PATH;

  InDuelLogWindow();
  ~InDuelLogWindow() override;

  void setEnable(bool enable) override;
  // Appends the line as mark-up at the end.
  void addLog(std::string line);
  void setCloseButtonCallback(FastDelegate0<void> fn) { close_ = fn; }
  TextScrollViewNode* getTextScrollView() const { return textView_; }

 private:
  TextScrollViewNode* textView_ = nullptr;  // parts of the layout
  BaseButtonNode* closeButton_ = nullptr;
  FastDelegate0<void> close_;
};
