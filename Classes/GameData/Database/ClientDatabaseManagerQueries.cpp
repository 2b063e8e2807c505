// Name, deck, item, reward set, message, news, help and card-list queries of the local database.
#include <algorithm>
#include <memory>

#include "GameData/Database/ClientDatabaseManager.h"

// This has to come before sqlite3.h, since a macro the header tests has an effect there just when
// it is already defined.
#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include "GameData/Database/ClientDatabaseScope.h"
#include "GameData/Database/SqliteStatement.h"
#include "GameData/DeckData.h"
#include "GameData/ExpData.h"
#include "GameData/HelpData.h"
#include "GameData/ItemData.h"
#include "GameData/MessageData.h"
#include "GameData/NewsData.h"
#include "GameData/SetData.h"
#include "GameData/TitleData.h"

namespace {

// Turns owned objects into the raw pointers that callers must delete. Reserving first means that
// push_back does not allocate once a pointer has been released, so an allocation failure cannot
// lose an object.
template <typename T>
std::vector<T*> release(std::vector<std::unique_ptr<T>>& owned) {
  std::vector<T*> list;
  list.reserve(owned.size());
  for (auto& p : owned) list.push_back(p.release());
  return list;
}

}  // namespace

// An empty text stands for an unknown id as well as a database that did not open.
std::string ClientDatabaseManager::getCharacterName(int characterId) {
  ClientDatabaseScope scope(this);
  if (!scope.isOpen()) return "";
  SqliteStatement stmt(connection_, "SELECT \"name\" FROM \"mst_character\" WHERE \"character_id\" = ?;");
  stmt.bind(characterId);
  return stmt.step() ? stmt.columnText(0) : "";
}

std::string ClientDatabaseManager::getTitleName(int titleId) {
  ClientDatabaseScope scope(this);
  if (!scope.isOpen()) return "";
  SqliteStatement stmt(connection_, "SELECT \"name\" FROM \"mst_title\" WHERE \"title_id\" = ?;");
  stmt.bind(titleId);
  return stmt.step() ? stmt.columnText(0) : "";
}

TitleData* ClientDatabaseManager::getTitle(int titleId) {
  ClientDatabaseScope scope(this);
  if (!scope.isOpen()) return nullptr;
  SqliteStatement stmt(connection_, "SELECT \"identifier\", \"name\" FROM \"mst_title\" WHERE \"title_id\" = ?;");
  stmt.bind(titleId);
  return stmt.step() ? new TitleData(titleId, stmt.columnText(0), stmt.columnText(1)) : nullptr;
}

// Looks for this exact level and does not fall back to a nearby one, so a level without a row
// gives null.
ExpData* ClientDatabaseManager::getExp(int expId, int level) {
  ClientDatabaseScope scope(this);
  if (!scope.isOpen()) return nullptr;
  SqliteStatement stmt(connection_, "SELECT \"total_exp\" FROM \"mst_exp\" WHERE \"exp_id\" = ? AND \"level\" = ?;");
  stmt.bind(expId).bind(level);
  return stmt.step() ? new ExpData(expId, level, stmt.columnInt(0)) : nullptr;
}

std::vector<std::pair<int, std::string>> ClientDatabaseManager::getDeckList() {
  std::vector<std::pair<int, std::string>> list;
  ClientDatabaseScope scope(this);
  if (!scope.isOpen()) return list;
  SqliteStatement stmt(connection_, "SELECT \"deck_id\", \"name\" FROM \"user_deck\" ORDER BY \"deck_id\" ASC;");
  while (stmt.step()) list.emplace_back(stmt.columnInt(0), stmt.columnText(1));
  // Rows go straight into the returned list, so a read that failed part way has to empty it again.
  if (!stmt.isDone()) list.clear();
  return list;
}

// Returns a deck object even when the database does not open or the deck has no row, so callers
// have to look at the contents and not test for null. The caller owns the deck.
DeckData* ClientDatabaseManager::getDeck(int deckId) {
  auto deck = std::make_unique<DeckData>();
  ClientDatabaseScope scope(this);
  if (!scope.isOpen()) return deck.release();

  SqliteStatement head(connection_, "SELECT \"name\" FROM \"user_deck\" WHERE \"deck_id\" = ?;");
  head.bind(deckId);
  if (head.step()) {
    deck->setDeckId(deckId);
    deck->setDeckName(head.columnText(0));
  }

  struct Row {
    int slot;
    int cardId;
    int subspeciesNo;
    int order;
  };
  std::vector<Row> rows;
  SqliteStatement cards(connection_,
                        "SELECT \"seq_no\", \"card_id\", \"subspecies_no\", \"order\" FROM \"user_deck_card\""
                        " WHERE \"deck_id\" = ?;");
  cards.bind(deckId);
  while (cards.step()) rows.push_back({cards.columnInt(0), cards.columnInt(1), cards.columnInt(2), cards.columnInt(3)});
  // With no card rows the deck goes back with at most its id and name.
  if (rows.empty()) return deck.release();

  std::vector<std::pair<int, int>> characterIds;
  // Points into rows, which must not grow or be reordered from here on.
  const Row* varkeRow = nullptr;
  for (const Row& row : rows) {
    // The row's seq_no doubles as the slot: 0 up to SLOT_COUNT - 1 is a character slot, and a
    // number above 99 marks the Varke card. Numbers between are ignored, and of several rows above
    // 99 the last one read wins.
    if (row.slot >= 0 && row.slot < DeckData::SLOT_COUNT) {
      characterIds.emplace_back(row.cardId, row.subspeciesNo);
    } else if (row.slot > 99) {
      varkeRow = &row;
    }
  }
  // The DECK variant accepts cards with a count of 0 and reads their skills at once. The cards
  // come back in no set order, so each is matched to its slot by id and subspecies number.
  for (CharacterCardData* card : queryCharacterCardList(CardVariant::DECK, characterIds)) {
    // Frees the card if no row takes it.
    std::unique_ptr<CharacterCardData> owned(card);
    for (const Row& row : rows) {
      if (row.slot < 0 || row.slot >= DeckData::SLOT_COUNT) continue;
      if (row.cardId != card->getCardId() || row.subspeciesNo != card->getSubspeciesNo()) continue;
      // The deck takes the pointer, leaving owned empty, so the loop has to stop after this slot;
      // a second match would place null.
      deck->placeCharacter(row.slot, owned.release());
      deck->setOrder(row.slot, row.order);
      break;
    }
  }
  if (varkeRow) {
    std::vector<VarkeCardData*> varke =
        queryVarkeCardList(CardVariant::DECK, {{varkeRow->cardId, varkeRow->subspeciesNo}});
    for (size_t i = 0; i < varke.size(); ++i) {
      if (i == 0) {
        deck->placeVarkeCard(varke[i]);
      } else {
        delete varke[i];
      }
    }
  }
  return deck.release();
}

// The where text must hold exactly one parameter, which value is bound to, and it may refer to the
// alias i. Callers pass fixed conditions and bind the number.
std::vector<ItemData*> ClientDatabaseManager::queryItems(const std::string& where, int value, bool held) {
  std::vector<ItemData*> result;
  ClientDatabaseScope scope(this);
  if (!scope.isOpen()) return result;
  std::string sql = "SELECT i.\"item_id\", i.\"type\", i.\"value\", i.\"name\", i.\"explain\", i.\"icon\", ";
  // For held items the inner join drops those with no player row or a count of 0. Otherwise a
  // literal 0 fills the count column, so the rows are read the same way and a count of 0 does not
  // say that the player has none.
  sql += held ? "ui.\"count\" FROM \"mst_item\" i JOIN \"user_item\" ui ON ui.\"item_id\" = i.\"item_id\""
                " AND ui.\"count\" > 0"
              : "0 FROM \"mst_item\" i";
  sql += " WHERE " + where + ";";
  SqliteStatement stmt(connection_, sql);
  stmt.bind(value);
  std::vector<std::unique_ptr<ItemData>> items;
  while (stmt.step()) {
    items.emplace_back(new ItemData(stmt.columnInt(0), static_cast<ItemType>(stmt.columnInt(1)), stmt.columnText(2),
                                    stmt.columnText(3), stmt.columnText(4), stmt.columnText(5), stmt.columnInt(6)));
  }
  // On a failed read items frees what was built and the caller gets an empty list.
  if (!stmt.isDone()) return result;
  return release(items);
}

namespace {
ItemData* firstItem(std::vector<ItemData*> items) {
  if (items.empty()) return nullptr;
  for (size_t i = 1; i < items.size(); ++i) delete items[i];
  return items.front();
}
}  // namespace

// Reads in parts of 500, so 1200 ids take three statements of 500, 500 and 200. The items do not
// follow the order of the ids, unknown ids are absent, and the count is set to 0. An error in one
// part gives an empty list.
std::vector<ItemData*> ClientDatabaseManager::getItemList(const std::vector<int>& itemIds) {
  std::vector<ItemData*> result;
  ClientDatabaseScope scope(this);
  if (!scope.isOpen()) return result;
  std::vector<std::unique_ptr<ItemData>> items;
  // Under SQLite's limit of bound values per statement.
  const size_t chunk = 500;
  for (size_t start = 0; start < itemIds.size(); start += chunk) {
    const size_t end = std::min(itemIds.size(), start + chunk);
    std::string sql =
        "SELECT \"item_id\", \"type\", \"value\", \"name\", \"explain\", \"icon\" FROM \"mst_item\""
        " WHERE \"item_id\" IN (";
    for (size_t i = start; i < end; ++i) sql += i == start ? "?" : ", ?";
    sql += ");";
    SqliteStatement stmt(connection_, sql);
    for (size_t i = start; i < end; ++i) stmt.bind(itemIds[i]);
    while (stmt.step()) {
      items.emplace_back(new ItemData(stmt.columnInt(0), static_cast<ItemType>(stmt.columnInt(1)), stmt.columnText(2),
                                      stmt.columnText(3), stmt.columnText(4), stmt.columnText(5), 0));
    }
    if (!stmt.isDone()) return result;
  }
  return release(items);
}

ItemData* ClientDatabaseManager::getItem(int itemId) {
  return firstItem(queryItems("i.\"item_id\" = ?", itemId, false));
}

// Unlike getItem, this gives null for an item the player has no copy of, and its count is the
// player's.
ItemData* ClientDatabaseManager::getHoldItemById(int itemId) {
  return firstItem(queryItems("i.\"item_id\" = ?", itemId, true));
}

std::vector<ItemData*> ClientDatabaseManager::getItemByType(ItemType type) {
  return queryItems("i.\"type\" = ?", static_cast<int>(type), false);
}

std::vector<ItemData*> ClientDatabaseManager::getHoldItemByType(ItemType type) {
  return queryItems("i.\"type\" = ?", static_cast<int>(type), true);
}

SetData* ClientDatabaseManager::getSet(int setId) {
  // The entries' items and cards are read on the same connection and transaction.
  ClientDatabaseScope scope(this, ClientDatabaseScope::Use::READ_ONLY);
  if (!scope.isOpen()) return nullptr;
  // The rows are copied out and the statement closed before addEntries runs, as that step reads
  // items and cards itself.
  std::vector<SetData::Entry> rows;
  {
    SqliteStatement stmt(connection_,
                         "SELECT \"type\", \"id\", \"count\" FROM \"mst_set\" WHERE \"set_id\" = ?"
                         " ORDER BY \"seq_no\";");
    stmt.bind(setId);
    while (stmt.step()) rows.push_back({stmt.columnInt(0), stmt.columnText(1), stmt.columnInt(2)});
    if (!stmt.isDone()) return nullptr;
  }
  // A set without entries is treated like an unknown one.
  if (rows.empty()) return nullptr;
  auto set = std::make_unique<SetData>(setId);
  set->addEntries(rows);
  return set.release();
}

// Gives the newest messages first and leaves out those with a status of 3 or more. In SQLite a
// negative limit means no limit.
std::vector<MessageData*> ClientDatabaseManager::getMessageList(int limit) {
  std::vector<MessageData*> result;
  ClientDatabaseScope scope(this);
  if (!scope.isOpen()) return result;
  SqliteStatement stmt(connection_,
                       "SELECT \"seq_no\", \"receive_date\", \"title\", \"body\", \"attach_type\", \"attach_id\","
                       " \"attach_value\", \"is_important\", \"status\" FROM \"user_message\" WHERE \"status\" < 3"
                       " ORDER BY \"receive_date\" DESC LIMIT ?;");
  stmt.bind(limit);
  std::vector<std::unique_ptr<MessageData>> messages;
  while (stmt.step()) {
    messages.emplace_back(new MessageData(stmt.columnInt(0), stmt.columnText(1), stmt.columnText(2), stmt.columnText(3),
                                          stmt.columnInt(4), stmt.columnText(5), stmt.columnInt(6), stmt.columnBool(7),
                                          static_cast<MessageData::Status>(stmt.columnInt(8))));
  }
  if (!stmt.isDone()) return result;
  return release(messages);
}

// Setting the deleted status removes the rows instead of updating them. An empty list counts as
// success and does not touch the database.
bool ClientDatabaseManager::updateUserMessageStatus(const std::vector<int>& seqNos, int status) {
  if (seqNos.empty()) return true;
  ClientDatabaseScope scope(this);
  if (!scope.isOpen()) return false;
  std::string in;
  for (size_t i = 0; i < seqNos.size(); ++i) in += i == 0 ? "?" : ", ?";
  const bool remove = status == MessageData::STATUS_DELETED;
  SqliteStatement stmt(connection_,
                       remove ? "DELETE FROM \"user_message\" WHERE \"seq_no\" IN (" + in + ");"
                              : "UPDATE \"user_message\" SET \"status\" = ? WHERE \"seq_no\" IN (" + in + ");");
  // The UPDATE text has the status parameter ahead of the ids, while the DELETE text has none, so
  // binding it there would shift the ids by one.
  if (!remove) stmt.bind(status);
  for (int seqNo : seqNos) stmt.bind(seqNo);
  return stmt.execute();
}

bool ClientDatabaseManager::clearUserMessage() {
  ClientDatabaseScope scope(this);
  return scope.isOpen() && executeSql("DELETE FROM \"user_message\";");
}

namespace {
// News shown at the bound time: started, not yet finished, and on every day or on today's weekday.
const char* const NEWS_NOW =
    " FROM \"mst_news\" WHERE \"start\" <= ? AND \"finish\" > ? AND (\"day_of_week\" = -1 OR \"day_of_week\" = ?)";
}  // namespace

std::vector<NewsData*> ClientDatabaseManager::getNewsList() {
  std::vector<NewsData*> result;
  ClientDatabaseScope scope(this);
  if (!scope.isOpen()) return result;
  // The time is taken once, so that the start and finish tests use the same moment. The three
  // values are bound in the order of NEWS_NOW: time, time, weekday.
  const std::string now = nowText();
  SqliteStatement stmt(connection_,
                       std::string("SELECT \"news_id\", \"title\", \"body\"") + NEWS_NOW + " ORDER BY \"order\" DESC;");
  stmt.bind(now).bind(now).bind(nowWeekday());
  std::vector<std::unique_ptr<NewsData>> news;
  while (stmt.step()) news.emplace_back(new NewsData(stmt.columnInt(0), stmt.columnText(1), stmt.columnText(2)));
  if (!stmt.isDone()) return result;
  return release(news);
}

// Uses the same condition as getNewsList, so a change to NEWS_NOW affects both the count and the
// list.
int ClientDatabaseManager::getNewsNum() {
  ClientDatabaseScope scope(this);
  if (!scope.isOpen()) return 0;
  const std::string now = nowText();
  SqliteStatement stmt(connection_, std::string("SELECT COUNT(*)") + NEWS_NOW + ";");
  stmt.bind(now).bind(now).bind(nowWeekday());
  return stmt.step() ? stmt.columnInt(0) : 0;
}

// Joins help entries with their images, one row per image, and folds them into one object per
// entry. An entry without content rows is left out by the inner join.
std::vector<HelpData*> ClientDatabaseManager::queryHelp(const std::string& where, int value) {
  std::vector<HelpData*> result;
  ClientDatabaseScope scope(this);
  if (!scope.isOpen()) return result;
  SqliteStatement stmt(connection_,
                       "SELECT h.\"help_id\", h.\"type\", h.\"title\", hc.\"file_path\" FROM \"mst_help\" h"
                       " JOIN \"mst_help_content\" hc ON hc.\"help_id\" = h.\"help_id\" WHERE " +
                           where + " ORDER BY h.\"order\" ASC, h.\"help_id\", hc.\"seq_no\" ASC;");
  stmt.bind(value);
  std::vector<std::unique_ptr<HelpData>> pages;
  while (stmt.step()) {
    const int id = stmt.columnInt(0);
    // A new id starts a new entry, which works because the rows of one entry are adjacent. The
    // sort includes help_id for this: if entries 4 and 9 share an order value, their images could
    // otherwise mix and 4 might start twice.
    if (pages.empty() || pages.back()->getId() != id) {
      pages.emplace_back(new HelpData(id, static_cast<HelpType>(stmt.columnInt(1)), stmt.columnText(2)));
    }
    pages.back()->addImagePath(stmt.columnText(3));
  }
  if (!stmt.isDone()) return result;
  return release(pages);
}

HelpData* ClientDatabaseManager::getHelp(int helpId) {
  std::vector<HelpData*> pages = queryHelp("h.\"help_id\" = ?", helpId);
  if (pages.empty()) return nullptr;
  for (size_t i = 1; i < pages.size(); ++i) delete pages[i];
  return pages.front();
}

std::vector<HelpData*> ClientDatabaseManager::getHelpList(const HelpType& type) {
  return queryHelp("h.\"type\" = ?", static_cast<int>(type));
}

// The existence of the row is the state, so its columns are not read. An unopened database also
// gives false.
bool ClientDatabaseManager::getHelpState(int helpId) {
  ClientDatabaseScope scope(this);
  if (!scope.isOpen()) return false;
  SqliteStatement stmt(connection_, "SELECT 1 FROM \"user_help_state\" WHERE \"help_id\" = ?;");
  stmt.bind(helpId);
  return stmt.step();
}

// Returns -1 when no pack has been stored for this list or the database cannot be read.
int ClientDatabaseManager::getCardListPackId(const CardListType& type) {
  ClientDatabaseScope scope(this);
  if (!scope.isOpen()) return -1;
  SqliteStatement stmt(connection_, "SELECT \"pack_id\" FROM \"app_card_list_state\" WHERE \"card_list_id\" = ?;");
  stmt.bind(static_cast<int>(type));
  return stmt.step() ? stmt.columnInt(0) : -1;
}

// Replaces the stored pack by deleting the old row and inserting a new one, which works the same
// whether or not a row existed.
bool ClientDatabaseManager::setCardListPackId(const CardListType& type, int packId) {
  ClientDatabaseScope scope(this);
  if (!scope.isOpen()) return false;
  // One transaction: one flush to disk for both statements, and no list left without a row.
  const bool own = sqlite3_get_autocommit(connection_) != 0 && beginTransaction();
  // Rolls back just a transaction begun here. With autocommit off an outer transaction is open,
  // and ending it is left to whoever began it.
  const auto fail = [&] {
    if (own) rollbackTransaction();
    return false;
  };
  SqliteStatement remove(connection_, keptStatement("DELETE FROM \"app_card_list_state\" WHERE \"card_list_id\" = ?;"));
  remove.bind(static_cast<int>(type));
  if (!remove.execute()) return fail();
  SqliteStatement insert(
      connection_, keptStatement("INSERT INTO \"app_card_list_state\" (\"card_list_id\", \"pack_id\") VALUES (?, ?);"));
  insert.bind(static_cast<int>(type)).bind(packId);
  if (!insert.execute()) return fail();
  // Without a transaction of its own the method succeeds here. Otherwise the result depends on the
  // commit, and a failed commit is rolled back and reported as false.
  return !own || commitTransaction() || fail();
}
