/*
 * Writes the news subject into the row's "NameText" part.
 */
#include "Widget/List/InformationListItemButtonNode.h"

void InformationListItemButtonNode::setSubject(const std::string& text) { setPartText("NameText", text); }
