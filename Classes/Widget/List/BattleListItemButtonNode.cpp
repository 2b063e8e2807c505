/*
 * Writes the duel mode's name into the row's "NameText" part.
 */
#include "Widget/List/BattleListItemButtonNode.h"

void BattleListItemButtonNode::setModeName(const std::string& name) { setPartText("NameText", name); }
