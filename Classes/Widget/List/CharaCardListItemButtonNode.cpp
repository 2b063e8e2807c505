/*
 * Fills a card row from the bound card. onLoaded() hides the marks, bind() stores the card and
 * turns on the picture, range, link and rarity, and a list then calls the show methods for
 * whatever else it wants. The level, lock, skill, count and cost marks read the stored card, so
 * they have to come after bind().
 */
#include "Widget/List/CharaCardListItemButtonNode.h"

#include "GameData/CharacterCardData.h"
#include "Widget/Kit/BaseSerialNode.h"
#include "Widget/Card/CardImageViewNode.h"
#include "Widget/Card/CardListItemUtil.h"
#include "Widget/Card/LinkIconNode.h"

void CharaCardListItemButtonNode::onLoaded() {
  ListItemButtonNode::onLoaded();
  CardListItemUtil::hideParts(this, {"SerialLevel", "SerialRange", "LinkIconWidget", "SerialRarity", "FavoriteIcon",
                                     "LockIcon", "SkillLevelFrame", "CountFrame", "CostFrame", "DeckInIcon"});
}

void CharaCardListItemButtonNode::bind(const CharacterCardData* card) {
  // Only the pointer is kept. A null card ends here: the picture and marks already drawn stay as
  // they are, and the getters below return -1.
  m_card = card;
  if (!card) return;
  if (auto* image = dynamic_cast<CardImageViewNode*>(getButtonPart("CardImageView"))) image->setCardData(*card, true);
  showRange();
  showLink();
  showRarity();
}

void CharaCardListItemButtonNode::showRange() {
  auto* serial = dynamic_cast<BaseSerialNode*>(getButtonPart("SerialRange"));
  if (!m_card || !serial) return;
  serial->setNumber(m_card->getRange());
  serial->setVisible(true);
}

void CharaCardListItemButtonNode::showLink() {
  auto* icon = dynamic_cast<LinkIconNode*>(getButtonPart("LinkIconWidget"));
  if (!m_card || !icon) return;
  icon->setLink(m_card->getColor(), m_card->getLink());
  icon->setVisible(true);
}

void CharaCardListItemButtonNode::showRarity() {
  if (m_card) CardListItemUtil::showRarity(this, *m_card);
}

void CharaCardListItemButtonNode::showLevel() {
  auto* serial = dynamic_cast<BaseSerialNode*>(getButtonPart("SerialLevel"));
  // A negative level shows nothing, and the mark keeps its present state.
  if (!m_card || !serial || m_card->getCurrentLevel() < 0) return;
  serial->setNumber(m_card->getCurrentLevel());
  serial->setVisible(true);
}

void CharaCardListItemButtonNode::showLockIcon() {
  if (m_card) CardListItemUtil::showLockIcon(this, *m_card);
}

void CharaCardListItemButtonNode::hideInDeckIcon() { setPartVisible("DeckInIcon", false); }

void CharaCardListItemButtonNode::showInDeckIcon(int slot) {
  // Slots count from 0 but the mark counts from 1: slot 0 shows 1 and slot 8 shows 9. A slot
  // outside that range leaves the mark untouched.
  if (slot < 0 || slot > 8) return;
  engine::Node* icon = getButtonPart("DeckInIcon");
  if (!icon) return;
  if (auto* number = dynamic_cast<BaseSerialNode*>(icon->getChildByName("DeckInNumberSerial")))
    number->setNumber(slot + 1);
  icon->setVisible(true);
}

// Only stores the pair; call showFavoriteIcon() afterwards to bring the icon up to date.
void CharaCardListItemButtonNode::setFavoriteCardInfo(int cardId, int subspeciesNo) {
  m_favoriteCardId = cardId;
  m_favoriteSubspeciesNo = subspeciesNo;
}

bool CharaCardListItemButtonNode::isFavoriteCard() const {
  // Both numbers must match, so the same card id with another subspecies number is not the
  // favourite. With no card bound the answer is false.
  return m_card && m_card->getCardId() == m_favoriteCardId && m_card->getSubspeciesNo() == m_favoriteSubspeciesNo;
}

void CharaCardListItemButtonNode::showFavoriteIcon() { setPartVisible("FavoriteIcon", isFavoriteCard()); }

void CharaCardListItemButtonNode::showSkillLevel() {
  // A card without a skill leaves the frame as it was, which is hidden on a freshly loaded row.
  if (!m_card || !m_card->hasSkill()) return;
  CardListItemUtil::showNumberFrame(this, "SkillLevelFrame", "SkillLevelNumber", m_card->getCurrentSkillLevel());
}

void CharaCardListItemButtonNode::showCardCount() {
  if (m_card) CardListItemUtil::showCardCount(this, *m_card);
}

void CharaCardListItemButtonNode::showCost() {
  if (m_card) CardListItemUtil::showCost(this, *m_card);
}

void CharaCardListItemButtonNode::setDark(bool dark) {
  // White is the neutral tint and undoes the dark one, which brings each channel down to 50 of
  // 255, about a fifth.
  const engine::Color3B colour = dark ? engine::Color3B(50, 50, 50) : engine::Color3B(255, 255, 255);
  for (const char* name : {"CardImageView", "SerialLevel", "SerialRange", "LinkIconWidget", "SerialRarity",
                           "FavoriteIcon", "LockIcon", "SkillLevelFrame", "CountFrame", "CostFrame"}) {
    if (engine::Node* part = getButtonPart(name)) part->setColor(colour);
  }
}

int CharaCardListItemButtonNode::getCardId() const { return m_card ? m_card->getCardId() : -1; }

int CharaCardListItemButtonNode::getCardsubspeciesNo() const { return m_card ? m_card->getSubspeciesNo() : -1; }
