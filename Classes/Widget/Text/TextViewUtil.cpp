/*
 * Replaces the content of a text view with one rich text and leaves its start showing.
 */
#include "Widget/Text/TextViewUtil.h"

#include "Widget/Text/TextScrollViewNode.h"

void fillTextViewAnew(TextScrollViewNode* view, const std::string& text, bool inFront) {
  if (!view) return;
  view->clear();
  if (inFront) {
    view->addTextToFront(text, false);
  } else {
    view->addTextToBack(text, false);
  }
  // clear() does not reset the scroll position and adding text may follow the end, so the top is
  // set last.
  view->head();
}
