#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CardData;
class UserBaseInfoNode;
namespace engine {
class Scene;
}

// The favourite cards of the players a list shows (friends, requests, search results, rankers): read
// from the local database by card id and subspecies number, their pictures downloaded before the list.
class UserFavoriteCards {
 public:
  UserFavoriteCards();
  ~UserFavoriteCards();
  UserFavoriteCards(const UserFavoriteCards&) = delete;
  UserFavoriteCards& operator=(const UserFavoriteCards&) = delete;

  // Replaces the cards by those of the pairs (card id, subspecies number) and registers the download of
  // their pictures; false when none is known.
  bool load(const std::vector<std::pair<int, int>>& cards);
  // Null for a card id of 0 or less and for a card not in the list.
  const CardData* find(int cardId, int subspeciesNo) const;
  void clear();
  bool empty() const { return m_cards.empty(); }

  // A player's panel: name, rank and the favourite card, or none.
  static void fillUserInfo(UserBaseInfoNode* panel, const std::string& name, int rank, const CardData* card);

 private:
  std::vector<std::unique_ptr<CardData>> m_cards;
  std::map<std::pair<int, int>, const CardData*> m_byNumbers;  // the first card of each (id, subspecies)
};
