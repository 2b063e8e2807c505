/*
 * Hands the card to the "CardImageView" child, or does nothing without one.
 */
#include "Widget/Layer/PackAnimeNode.h"

#include "Widget/Card/CardImageViewNode.h"

void PackAnimeNode::setCardImage(const CardData& card) {
  if (auto* view = dynamic_cast<CardImageViewNode*>(getChildByName("CardImageView"))) view->setCardData(card, false);
}
