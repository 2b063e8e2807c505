/*
 * Shows one card enlarged, choosing layout and content by where the card came from. Each
 * constructor sets one of the two source pointers, and duelCard_ being set is what later selects
 * the match layouts and the live values. The first getDisplayObject() call builds the window
 * through cardData() and build(); later calls reopen the same one, so its values are those of the
 * moment it was built.
 */
#include "Duel/Window/CardDetailWindow.h"

#include "Core/GameCSLoader.h"
#include "Duel/Card/InDuelCharacterCard.h"
#include "Engine/Node.h"
#include "GameData/CharacterCardData.h"
#include "GameData/VarkeCardData.h"
#include "Widget/Card/CardBaseInfoCharaNode.h"
#include "Widget/Card/CardBaseInfoVarkeNode.h"
#include "Widget/Card/CardWindowLayer.h"

CardDetailWindow::CardDetailWindow(CardData* card) : card_(card) {}

CardDetailWindow::CardDetailWindow(InDuelCard* card) : duelCard_(card) {}

CardDetailWindow::~CardDetailWindow() = default;

CardData* CardDetailWindow::cardData() const {
  if (duelCard_) return duelCard_->getCard();
  return card_;
}

// Returns null when there is no card, the type is not handled, the data's class does not fit its
// type, or the layout fails to load. A layout without its info node is still returned, just not
// filled.
CardWindowLayer* CardDetailWindow::build() {
  CardData* card = cardData();
  if (!card) return nullptr;
  const CardType type = card->getType();
  if (type == 1 || type == 3) {
    auto* chara = dynamic_cast<CharacterCardData*>(card);
    if (!chara) return nullptr;
    auto* window = GameCSLoader::createNode<CardWindowLayer*>(duelCard_ ? CardWindowLayer::ZOOM_MATCH_CHARA_CSB_FILE_PATH
                                                                        : CardWindowLayer::ZOOM_CHARA_CSB_FILE_PATH);
    if (!window) return nullptr;
    CardBaseInfoCharaNode* info = window->getCharaCardInfoNode();
    if (!info) return window;
    info->build(chara);
    // The current values come after build(), which is given only the card data. The cast yields
    // null for a card that is not on the board, and then this whole block is skipped.
    if (auto* board = dynamic_cast<InDuelCharacterCard*>(duelCard_)) {
      info->setLink(board->getCurrentColor(), board->getCurrentLink());
      info->setRange(board->getCurrentRange());
      info->setCurrentHp(board->getCurrentHp());
      info->setCurrentAttack(board->getCurrentAttack());
      for (const auto& icon : board->getAttackAreaIconList()) info->addAttackAreaIcon(icon.first);
      for (const auto& icon : board->getStatusIconList()) info->addStatusIcon(icon.first);
      info->setSkillIcon(board->getActiveSkillStatus());
    }
    return window;
  }
  if (type == 2) {
    auto* varke = dynamic_cast<VarkeCardData*>(card);
    if (!varke) return nullptr;
    auto* window = GameCSLoader::createNode<CardWindowLayer*>(duelCard_ ? CardWindowLayer::ZOOM_MATCH_VARKE_CSB_FILE_PATH
                                                                        : CardWindowLayer::ZOOM_VARKE_CSB_FILE_PATH);
    if (!window) return nullptr;
    CardBaseInfoVarkeNode* info = window->getVarkeCardInfoNode();
    if (!info) return window;
    info->build(varke);
    // Here the skill status is the one live value, and it is available on InDuelCard itself, so no
    // cast is needed.
    if (duelCard_) info->setSkillIcon(duelCard_->getActiveSkillStatus());
    return window;
  }
  return nullptr;
}

engine::Node* CardDetailWindow::getDisplayObject() {
  if (!built_) {
    // Set before the result is known, so a failed build is not tried again and later calls return
    // null.
    built_ = true;
    window_.reset(build());
  }
  if (!window_) return nullptr;
  window_->open();
  return window_.get();
}

void CardDetailWindow::setZOrder(int zOrder) {
  zOrder_ = zOrder;
  // The order is stored in any case, but a reorder needs a parent, which the window has only once
  // it is in the scene.
  if (window_ && window_->getParent()) window_->getParent()->reorderChild(window_.get(), zOrder);
}
