/*
 * Adds the card name to the common panel for Varke cards.
 */
#include "Widget/Card/CardBaseInfoVarkeNode.h"

#include "GameData/VarkeCardData.h"
#include "Widget/Text/LabelUtil.h"

void CardBaseInfoVarkeNode::onLoaded() {
  CardBaseInfoNode::onLoaded();
  m_cardName.reset(getChildByName("CardName"));
}

bool CardBaseInfoVarkeNode::build(const VarkeCardData* card) {
  // A null card keeps the previous content and still returns true.
  if (!card) return true;
  setCardName(card->getCardName());
  buildCommon(*card);
  return true;
}

void CardBaseInfoVarkeNode::setCardName(const std::string& text) { setLabelString(m_cardName.get(), text); }
