#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/LoopbackServer.h"

namespace testserver {

// The canned player's decks as the server keeps them: deck/save replaces a deck's name and cards,
// and the user_deck and user_deck_card tables of the data sync read them back.
class CannedDecks {
 public:
  static constexpr int MAX_NAME_LENGTH = 12;

  // Answers deck/save on the server; the store lives as long as the handler.
  static std::shared_ptr<CannedDecks> install(LoopbackServer& server);

  // Table rows in column order (dates left for the caller), or null for another table.
  bool rows(const std::string& table, std::vector<std::vector<std::string>>& out) const;

 private:
  struct Card {
    int seqNo;
    int cardId;
    int subspeciesNo;
    int order;
  };
  struct Deck {
    int deckId;
    std::string name;
    std::vector<Card> cards;
  };

  Reply save(const RecordedRequest& request);

  mutable std::mutex mutex_;
  std::vector<Deck> decks_ = {{1, "デッキ1", {{0, 1, 1, 1}}}};
};

}  // namespace testserver
