/*
 * Keeps the player's decks in memory and serves them two ways: the deck/save handler checks a
 * request and overwrites the deck it names, and rows lists the same decks as table rows of
 * strings. Both lock one mutex, so a reader sees a deck either before or after a save, never half
 * changed.
 */
#include "server/CannedDeck.h"

namespace testserver {

namespace {

const char* const kDate = "2016-03-05 09:07:03";

// Characters, not bytes: a deck name is counted as the player typed it.
std::size_t codePoints(const std::string& text) {
  std::size_t count = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so "デッキ1" counts as 4
  // although it takes 10 bytes.
  for (unsigned char c : text) count += (c & 0xc0) != 0x80;
  return count;
}

}  // namespace

std::shared_ptr<CannedDecks> CannedDecks::install(LoopbackServer& server) {
  auto decks = std::make_shared<CannedDecks>();
  // The handler holds a shared_ptr, so the store stays alive even if the caller drops the returned
  // one.
  server.setHandler("deck/save", [decks](const RecordedRequest& request) { return decks->save(request); });
  return decks;
}

bool CannedDecks::rows(const std::string& table, std::vector<std::vector<std::string>>& out) const {
  std::lock_guard<std::mutex> lock(mutex_);
  // Cleared before the name is looked at, so an unknown table also leaves out empty.
  out.clear();
  if (table == "user_deck") {
    for (const Deck& deck : decks_) out.push_back({std::to_string(deck.deckId), deck.name});
    return true;
  }
  if (table == "user_deck_card") {
    for (const Deck& deck : decks_) {
      for (const Card& card : deck.cards) {
        out.push_back({std::to_string(deck.deckId), std::to_string(card.seqNo), std::to_string(card.cardId),
                       std::to_string(card.subspeciesNo), std::to_string(card.order)});
      }
    }
    return true;
  }
  return false;
}

Reply CannedDecks::save(const RecordedRequest& request) {
  const int deckId = static_cast<int>(request.decoded["deck_id"].asInt());
  const std::string name = request.decoded["name"].asString();
  if (name.empty()) return Reply::error(-503, "name empty");
  if (codePoints(name) > MAX_NAME_LENGTH) return Reply::error(-504, "name too long");
  std::vector<Card> cards;
  // Read into a local list before the lock is taken, as this step needs no shared state.
  for (const Value& card : request.decoded["card"].items()) {
    cards.push_back({static_cast<int>(card["seq_no"].asInt()), static_cast<int>(card["card_id"].asInt()),
                     static_cast<int>(card["subspecies_no"].asInt()), static_cast<int>(card["order"].asInt())});
  }
  std::lock_guard<std::mutex> lock(mutex_);
  Deck* kept = nullptr;
  for (Deck& deck : decks_) {
    if (deck.deckId == deckId) kept = &deck;
  }
  // A save never creates a deck; an unknown id leaves the store untouched.
  if (!kept) return Reply::error(-502, "no such deck");
  kept->name = name;
  // The new list replaces the old one whole, so cards the request leaves out are gone from the
  // deck.
  kept->cards = cards;
  Value deckCards = Value::array();
  for (const Card& card : cards) {
    deckCards.items().push_back(Value::map({{"deck_id", std::to_string(deckId)},
                                            {"seq_no", std::to_string(card.seqNo)},
                                            {"card_id", std::to_string(card.cardId)},
                                            {"subspecies_no", std::to_string(card.subspeciesNo)},
                                            {"order", std::to_string(card.order)},
                                            {"regist_date", kDate},
                                            {"update_date", kDate}}));
  }
  return Reply::ok(Value::map(
      {{"user_deck", Value::map({{"deck_id", std::to_string(deckId)},
                                 {"name", name},
                                 {"regist_date", kDate},
                                 {"update_date", kDate}})},
       {"user_deck_card", deckCards}}));
}

}  // namespace testserver
