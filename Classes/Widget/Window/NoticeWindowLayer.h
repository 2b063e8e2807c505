#pragma once

#include <string>

#include "Widget/Window/BaseWindowNode.h"
#include "Widget/Kit/RetainedRef.h"

class TextScrollViewNode;

// A notice in a scrolling text view with an OK button that closes it.
class NoticeWindowLayer : public BaseWindowNode {
 public:
  CREATE_FUNC(NoticeWindowLayer);

  static const char* const CSB_FILE_PATH;

  void onLoaded() override;
  // Replaces the text; addText() appends to it. Both show the top.
  void setText(const std::string& text);
  void addText(const std::string& text);

 protected:
  NoticeWindowLayer() = default;

 private:
  RetainedRef<TextScrollViewNode> m_textView;
};
