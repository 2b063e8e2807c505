/*
 * Shows a card as a cell of a list. Loading hides the optional parts, bind() sets the picture and
 * the rarity, and the caller then asks for the lock, count, cost or deck marks it wants. Marks
 * that depend on the card do nothing while none is bound.
 */
#include "Widget/List/VarkeCardListItemButtonNode.h"

#include "GameData/VarkeCardData.h"
#include "Widget/Card/CardImageViewNode.h"
#include "Widget/Card/CardListItemUtil.h"

void VarkeCardListItemButtonNode::onLoaded() {
  ListItemButtonNode::onLoaded();
  CardListItemUtil::hideParts(this, {"SerialRarity", "LockIcon", "CountFrame", "CostFrame", "DeckInIcon"});
}

void VarkeCardListItemButtonNode::bind(const VarkeCardData* card) {
  m_card = card;
  // Binding null forgets the card but leaves the picture and marks already shown as they are.
  if (!card) return;
  if (auto* image = dynamic_cast<CardImageViewNode*>(getButtonPart("CardImageView"))) image->setCardData(*card, true);
  showRarity();
}

void VarkeCardListItemButtonNode::showRarity() {
  if (m_card) CardListItemUtil::showRarity(this, *m_card);
}

void VarkeCardListItemButtonNode::showLockIcon() {
  if (m_card) CardListItemUtil::showLockIcon(this, *m_card);
}

void VarkeCardListItemButtonNode::showInDeckIcon() { setPartVisible("DeckInIcon", true); }

void VarkeCardListItemButtonNode::showCardCount() {
  if (m_card) CardListItemUtil::showCardCount(this, *m_card);
}

void VarkeCardListItemButtonNode::showCost() {
  if (m_card) CardListItemUtil::showCost(this, *m_card);
}
