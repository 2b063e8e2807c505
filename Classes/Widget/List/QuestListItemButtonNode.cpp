/*
 * Passes a quest row's two marks on to the named parts of its button.
 */
#include "Widget/List/QuestListItemButtonNode.h"

void QuestListItemButtonNode::setVisibleNewIcon(bool visible) { setPartVisible("NewIcon", visible); }

void QuestListItemButtonNode::setIconInfo(IconInfoClear info) { setPartSerial("IconSerial", info); }
