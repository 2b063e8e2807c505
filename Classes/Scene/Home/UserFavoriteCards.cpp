#include "Scene/Home/UserFavoriteCards.h"

#include "GameData/CharacterCardData.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/Download/ResourceManager.h"
#include "Widget/Card/UserBaseInfoNode.h"

UserFavoriteCards::UserFavoriteCards() = default;
UserFavoriteCards::~UserFavoriteCards() = default;

bool UserFavoriteCards::load(const std::vector<std::pair<int, int>>& cards) {
  clear();
  for (CharacterCardData* card : ClientDatabaseManager::getInstance()->getCharacterCardList(cards)) {
    if (card) m_cards.emplace_back(card);
  }
  ResourceManager* resources = ResourceManager::getInstance();
  for (const auto& card : m_cards) {
    resources->registerTargetCardResource(ResourceManager::CARD_RESOURCE_TYPE_IMAGE, *card, false);
  }
  return !m_cards.empty();
}

const CardData* UserFavoriteCards::find(int cardId, int subspeciesNo) const {
  if (cardId <= 0) return nullptr;
  for (const auto& card : m_cards) {
    if (card->getCardId() == cardId && card->getSubspeciesNo() == subspeciesNo) return card.get();
  }
  return nullptr;
}

void UserFavoriteCards::clear() { m_cards.clear(); }

void UserFavoriteCards::fillUserInfo(UserBaseInfoNode* panel, const std::string& name, int rank, const CardData* card) {
  if (!panel) return;
  panel->setPlayerName(name);
  panel->setPlayerRank(rank);
  if (card) {
    panel->setFavoriteCard(*card, false);
  } else {
    panel->clearFavoriteCard();
  }
}
