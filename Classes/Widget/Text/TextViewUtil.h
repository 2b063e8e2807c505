#pragma once

#include <string>

class TextScrollViewNode;

// Fills a dialog's text view anew: cleared, the text added (below or in front), the top shown.
// Nothing without a view.
void fillTextViewAnew(TextScrollViewNode* view, const std::string& text, bool inFront);
