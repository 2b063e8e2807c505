/*
 * Detaches the card's node only while it has a parent; otherwise nothing happens.
 */
#include "Duel/Process/DelayExitCardProcess.h"

#include "Duel/Card/InDuelCard.h"
#include "Engine/Node.h"

void DelayExitCardProcess::onSuccess() {
  engine::Node* node = card_ ? card_->getDisplayObject() : nullptr;
  if (node && node->getParent()) node->removeFromParent();
}
