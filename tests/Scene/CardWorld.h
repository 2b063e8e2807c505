/*
 * Builds the card data a screen test needs by writing rows directly into the local client
 * database. A test describes what it wants in a World of packs, cards, items and an optional deck,
 * and fill turns that into master rows plus user rows for what the player holds. The rows go in
 * within one transaction that fill opens and commits itself. Ids are not cross-checked, so a
 * card's pack has to be listed in packs, and a deck card in cards, for the matching rows to exist.
 */
#pragma once

#include <string>
#include <vector>

#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/Record/Master/MstCardRecord.h"
#include "GameData/Record/Master/MstCardStatusRecord.h"
#include "GameData/Record/Master/MstCharacterRecord.h"
#include "GameData/Record/Master/MstExpRecord.h"
#include "GameData/Record/Master/MstItemRecord.h"
#include "GameData/Record/Master/MstPackRecord.h"
#include "GameData/Record/Master/MstTitleRecord.h"
#include "GameData/Record/UserCardGrowthRecord.h"
#include "GameData/Record/UserCardStateRecord.h"
#include "GameData/Record/UserDeckCardRecord.h"
#include "GameData/Record/UserDeckRecord.h"
#include "GameData/Record/UserItemRecord.h"

// A local database of cards for the card screens, written straight into the tables.
namespace cardworld {

// One fixed timestamp for both date columns of each row, so that the data does not depend on when
// the test runs.
inline const char* date() { return "2016-03-05 09:07:03"; }

struct Card {
  int id;
  int subspecies = 0;
  int pack = 1;
  int count = 1;  // 0: owned once, -1: never owned
  bool varke = false;
  int rarity = 1;
  int level = 1;
  int maxLevel = 10;
  int topStatusLevel = 12;  // the highest level cap the card can reach
  bool locked = false;
  int exchangeExp = 10;
};

struct Item {
  int id;
  int type;
  std::string value;
  int held = 0;  // 0: not held
};

struct World {
  std::vector<int> packs = {1};
  std::vector<int> lockedPacks;  // packs whose cards cannot be exchanged
  std::vector<Card> cards;
  std::vector<Item> items;
  int topExpLevel = 12;  // the experience table's last level, 100 exp a level
  // Deck 1 holds these cards (id, subspecies).
  std::vector<std::pair<int, int>> deck;
};

inline void fill(const World& world) {
  ClientDatabaseManager* db = ClientDatabaseManager::getInstance();
  const std::string d = date();
  db->openDB();
  db->beginTransaction();
  db->insertMstTitle({"1", "TV", "Title", d, d});
  db->insertMstCharacter({"1", "Chara", d, d});
  for (int pack : world.packs) {
    bool locked = false;
    for (int p : world.lockedPacks) locked = locked || p == pack;
    const std::string id = std::to_string(pack);
    // The flag is inverted: a pack listed in lockedPacks gets "0", the others "1".
    db->insertMstPack({id, "1", id, "Pack " + id, "pack_00" + id, id, locked ? "0" : "1", d, d});
  }
  for (int level = 1; level <= world.topExpLevel; ++level) {
    // The exp grows from zero: level 1 is written with 0, level 2 with 100 and level 12 with 1100.
    db->insertMstExp({"1", std::to_string(level), std::to_string(100 * (level - 1)), d, d});
  }
  for (const Card& c : world.cards) {
    const std::string id = std::to_string(c.id);
    const std::string sub = std::to_string(c.subspecies);
    db->insertMstCard({id, sub, std::to_string(c.pack), std::to_string(c.rarity), id, c.varke ? "2" : "1",
                       "Card " + id, c.varke ? "0" : "1", "10", "1", "3", "0", std::to_string(c.exchangeExp), "0", d,
                       d});
    // Varke cards get neither status rows here nor a growth row below.
    if (!c.varke) {
      for (int level = 1; level <= c.topStatusLevel; ++level) {
        // The value that varies is 100 plus the level, so a test can tell levels apart: 101 at
        // level 1, 112 at level 12.
        db->insertMstCardStatus({id, sub, std::to_string(level), "4", "1", "1", std::to_string(100 + level), "30", d, d});
      }
    }
    // The master rows are already in by now, so a card with a negative count is known to the game
    // but not owned. A count of 0 passes and still gets its state row.
    if (c.count < 0) continue;
    db->insertUserCardState({id, sub, std::to_string(c.count), c.locked ? "1" : "0", d, d}, false);
    if (!c.varke) {
      db->insertUserCardGrowth(
          {id, std::to_string(c.maxLevel), std::to_string(c.level), "1", d, d}, true);
    }
  }
  for (const Item& item : world.items) {
    const std::string id = std::to_string(item.id);
    db->insertMstItem({id, std::to_string(item.type), item.value, "Item " + id, "explain", "item_001", d, d});
    if (item.held > 0) db->insertUserItem({id, std::to_string(item.held), d, d}, false);
  }
  if (!world.deck.empty()) {
    db->insertUserDeck({"1", "Deck", d, d});
    int slot = 0;
    for (const auto& [card, sub] : world.deck) {
      // Slots follow the order of the deck vector, starting at 0.
      const std::string s = std::to_string(slot++);
      db->insertUserDeckCard({"1", s, std::to_string(card), std::to_string(sub), s, d, d});
    }
  }
  db->commitTransaction();
  db->closeDB();
}

}  // namespace cardworld
