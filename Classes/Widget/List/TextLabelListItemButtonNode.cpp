/*
 * Writes the row's text into its "NameText" part.
 */
#include "Widget/List/TextLabelListItemButtonNode.h"

void TextLabelListItemButtonNode::setText(const std::string& text) { setPartText("NameText", text); }
