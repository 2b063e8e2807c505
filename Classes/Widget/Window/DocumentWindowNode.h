#pragma once

#include <string>

#include "Widget/Window/BaseWindowNode.h"
#include "Widget/Kit/RetainedRef.h"

class TextScrollViewNode;

// A legal document in a scrolling text view with a close button; it always opens at the top.
// Texts are added in front, so a document set twice shows the second text above the first.
class DocumentWindowNode : public BaseWindowNode {
 public:
  void onLoaded() override;
  void setText(const std::string& text);

 protected:
  explicit DocumentWindowNode(bool plainText) : m_plainText(plainText) {}

  void doOpen() override;

 private:
  RetainedRef<TextScrollViewNode> m_textView;
  bool m_plainText;
};
