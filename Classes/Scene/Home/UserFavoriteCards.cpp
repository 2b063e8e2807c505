/*
 * Holds the favourite cards of listed users: they are read from the client database in one go,
 * registered for image download, then looked up by card id and subspecies. The lookup index points
 * at the same objects m_cards holds, so the two are filled and emptied together.
 */
#include "Scene/Home/UserFavoriteCards.h"

#include "GameData/CharacterCardData.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/Download/ResourceManager.h"
#include "Widget/Card/UserBaseInfoNode.h"

UserFavoriteCards::UserFavoriteCards() = default;
UserFavoriteCards::~UserFavoriteCards() = default;

bool UserFavoriteCards::load(const std::vector<std::pair<int, int>>& cards) {
  // The former set is dropped first, so it is gone even when false is returned.
  clear();
  for (CharacterCardData* card : ClientDatabaseManager::getInstance()->getCharacterCardList(cards)) {
    if (!card) continue;
    m_cards.emplace_back(card);
    // Keyed by the card's own numbers, not by the requested pair.
    m_byNumbers.emplace(std::make_pair(card->getCardId(), card->getSubspeciesNo()), card);
  }
  ResourceManager* resources = ResourceManager::getInstance();
  for (const auto& card : m_cards) {
    resources->registerTargetCardResource(ResourceManager::CARD_RESOURCE_TYPE_IMAGE, *card, false);
  }
  return !m_cards.empty();
}

const CardData* UserFavoriteCards::find(int cardId, int subspeciesNo) const {
  if (cardId <= 0) return nullptr;
  // Looked up once per row of lists that may hold thousands.
  const auto found = m_byNumbers.find({cardId, subspeciesNo});
  return found == m_byNumbers.end() ? nullptr : found->second;
}

void UserFavoriteCards::clear() {
  m_byNumbers.clear();
  m_cards.clear();
}

void UserFavoriteCards::fillUserInfo(UserBaseInfoNode* panel, const std::string& name, int rank, const CardData* card) {
  if (!panel) return;
  panel->setPlayerName(name);
  panel->setPlayerRank(rank);
  if (card) {
    panel->setFavoriteCard(*card, false);
  } else {
    // Otherwise a reused panel would keep showing the previous user's card.
    panel->clearFavoriteCard();
  }
}
