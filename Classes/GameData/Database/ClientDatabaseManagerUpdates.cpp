// Inserts of server records and the batched updates of the local database.
#include <map>
#include <string_view>

#include "Base/Log.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/Database/ClientDatabaseSchema.h"
#include "GameData/Database/ClientDatabaseScope.h"
#include "GameData/Database/SqliteStatement.h"
#include "GameData/Record/Master/MstCardRecord.h"
#include "GameData/Record/Master/MstCardStatusRecord.h"
#include "GameData/Record/Master/MstCharacterRecord.h"
#include "GameData/Record/Master/MstExpRecord.h"
#include "GameData/Record/Master/MstHelpContentRecord.h"
#include "GameData/Record/Master/MstHelpRecord.h"
#include "GameData/Record/Master/MstItemRecord.h"
#include "GameData/Record/Master/MstNewsRecord.h"
#include "GameData/Record/Master/MstPackRecord.h"
#include "GameData/Record/Master/MstSetRecord.h"
#include "GameData/Record/Master/MstSkillEffectLinkRecord.h"
#include "GameData/Record/Master/MstSkillEffectRecord.h"
#include "GameData/Record/Master/MstSkillRecord.h"
#include "GameData/Record/Master/MstSkillsetRecord.h"
#include "GameData/Record/Master/MstTitleRecord.h"
#include "GameData/Record/UserCardGrowthRecord.h"
#include "GameData/Record/UserCardStateRecord.h"
#include "GameData/Record/UserDeckCardRecord.h"
#include "GameData/Record/UserDeckRecord.h"
#include "GameData/Record/UserHelpStateRecord.h"
#include "GameData/Record/UserItemRecord.h"
#include "GameData/Record/UserMessageRecord.h"

// Every column of the table takes the record field of the same name. The column names come from
// the schema; a record whose fields do not line up with them is refused rather than misfiled.
template <typename Record>
bool ClientDatabaseManager::insertRecord(const char* tableName, const Record& record) {
  // A record type always goes to the same table, so its lookup and column check are made once.
  static const char* checkedName = nullptr;
  // These statics exist once per Record type, because each instantiation of the template has its
  // own set. The cached table pointer stays usable because the schema's table list is built once
  // and not changed afterwards.
  static const ClientDatabaseTable* checkedTable = nullptr;
  // This compares addresses, not text. Equal text at another address only makes the check run
  // again.
  if (tableName != checkedName) {
    const ClientDatabaseTable* table = ClientDatabaseSchema::findTable(tableName);
    if (!table) return false;
    size_t column = 0;
    bool matches = true;
    // Fields are matched to columns by position as well as by name, since values are bound in
    // field order. The size test comes first so that a surplus field does not index past the last
    // column.
    record.forEachField([&](std::string_view key, const std::string&) {
      if (column >= table->columns.size() || key != table->columns[column].name) matches = false;
      ++column;
    });
    // The count catches records that are too short. For mst_exp, a record with only the first four
    // of the five columns passes each name test, but 4 differs from 5 and it is refused.
    if (!matches || column != table->columns.size()) {
      engine::log("ClientDatabase: record fields do not match the columns of %s", tableName);
      return false;
    }
    // Stored only after a full match, so a mismatched record type is checked, logged and refused
    // on each insert.
    checkedName = tableName;
    checkedTable = table;
  }
  if (!connection_) return false;
  SqliteStatement stmt(connection_, insertStatement(*checkedTable));
  // The record outlives the statement's run, so its texts are bound without a copy.
  record.forEachField([&](std::string_view, const std::string& value) { stmt.bindUnowned(value); });
  return stmt.execute();
}

// Deletes the rows whose columns equal all the given pairs. The key needs at least one pair, as
// the text would otherwise end after WHERE and not be valid SQL. For user_card_state the condition
// becomes "card_id" = ? AND "subspecies_no" = ?.
bool ClientDatabaseManager::deleteByKey(const char* tableName,
                                        const std::vector<std::pair<const char*, std::string>>& key) {
  const ClientDatabaseTable* table = ClientDatabaseSchema::findTable(tableName);
  if (!table || !connection_) return false;
  std::string sql = "DELETE FROM " + ClientDatabaseSchema::quote(table->name) + " WHERE ";
  for (size_t i = 0; i < key.size(); ++i) {
    if (!table->hasColumn(key[i].first)) return false;
    if (i > 0) sql += " AND ";
    sql += ClientDatabaseSchema::quote(key[i].first) + " = ?";
  }
  // Names come from the schema and values are bound: the same key always makes the same statement.
  SqliteStatement stmt(connection_, keptStatement(sql + ";"));
  // Parameters are bound in the order in which the loop above wrote their placeholders. The
  // caller's key vector lives until this call returns, so the unowned texts outlast the run.
  for (const auto& k : key) stmt.bindUnowned(k.second);
  return stmt.execute();
}

// The master inserts neither delete an older row nor open a transaction. The schema's statement is
// a plain INSERT, so a row with the same primary key must be gone before.
bool ClientDatabaseManager::insertMstCard(const MstCardRecord& r) { return insertRecord("mst_card", r); }
bool ClientDatabaseManager::insertMstPack(const MstPackRecord& r) { return insertRecord("mst_pack", r); }
bool ClientDatabaseManager::insertMstTitle(const MstTitleRecord& r) { return insertRecord("mst_title", r); }
bool ClientDatabaseManager::insertMstExp(const MstExpRecord& r) { return insertRecord("mst_exp", r); }
bool ClientDatabaseManager::insertMstCardStatus(const MstCardStatusRecord& r) {
  return insertRecord("mst_card_status", r);
}
bool ClientDatabaseManager::insertMstCharacter(const MstCharacterRecord& r) { return insertRecord("mst_character", r); }
bool ClientDatabaseManager::insertMstSkillset(const MstSkillsetRecord& r) { return insertRecord("mst_skillset", r); }
bool ClientDatabaseManager::insertMstSkill(const MstSkillRecord& r) { return insertRecord("mst_skill", r); }
bool ClientDatabaseManager::insertMstSkillEffectLink(const MstSkillEffectLinkRecord& r) {
  return insertRecord("mst_skill_effect_link", r);
}
bool ClientDatabaseManager::insertMstSkillEffect(const MstSkillEffectRecord& r) {
  return insertRecord("mst_skill_effect", r);
}
bool ClientDatabaseManager::insertMstItem(const MstItemRecord& r) { return insertRecord("mst_item", r); }
bool ClientDatabaseManager::insertMstSet(const MstSetRecord& r) { return insertRecord("mst_set", r); }
bool ClientDatabaseManager::insertMstNews(const MstNewsRecord& r) { return insertRecord("mst_news", r); }
bool ClientDatabaseManager::insertMstHelp(const MstHelpRecord& r) { return insertRecord("mst_help", r); }
bool ClientDatabaseManager::insertMstHelpContent(const MstHelpContentRecord& r) {
  return insertRecord("mst_help_content", r);
}
bool ClientDatabaseManager::insertUserDeck(const UserDeckRecord& r) { return insertRecord("user_deck", r); }
bool ClientDatabaseManager::insertUserDeckCard(const UserDeckCardRecord& r) {
  return insertRecord("user_deck_card", r);
}

// With deleteFirst the record takes the place of the row with its key; without it, that key must
// be free. The two steps are atomic only inside a transaction of the caller, which can then
// restore the deleted row if the insert fails.
bool ClientDatabaseManager::insertUserCardGrowth(const UserCardGrowthRecord& r, bool deleteFirst) {
  if (deleteFirst && !deleteByKey("user_card_growth", {{"card_id", r.card_id}})) return false;
  return insertRecord("user_card_growth", r);
}

// Both key columns are needed: card 7 with subspecies 0 and card 7 with subspecies 1 are separate
// rows, and deleting by card_id alone would remove both.
bool ClientDatabaseManager::insertUserCardState(const UserCardStateRecord& r, bool deleteFirst) {
  if (deleteFirst && !deleteByKey("user_card_state", {{"card_id", r.card_id}, {"subspecies_no", r.subspecies_no}})) {
    return false;
  }
  return insertRecord("user_card_state", r);
}

// The whole row is replaced, so count becomes the record's value and is not added to the stored
// one.
bool ClientDatabaseManager::insertUserItem(const UserItemRecord& r, bool deleteFirst) {
  if (deleteFirst && !deleteByKey("user_item", {{"item_id", r.item_id}})) return false;
  return insertRecord("user_item", r);
}

bool ClientDatabaseManager::insertUserHelpState(const UserHelpStateRecord& r, bool deleteFirst) {
  if (deleteFirst && !deleteByKey("user_help_state", {{"help_id", r.help_id}})) return false;
  return insertRecord("user_help_state", r);
}

bool ClientDatabaseManager::insertUserMessage(const UserMessageRecord& r, bool deleteFirst) {
  if (deleteFirst && !deleteByKey("user_message", {{"seq_no", r.seq_no}})) return false;
  return insertRecord("user_message", r);
}

// Applies all records or none, in one transaction. Since each insert deletes its key first, the
// later of two records with one key wins: item 5 with count 3, then with count 4, ends at 4. An
// empty list succeeds without opening the database.
template <typename Record>
bool ClientDatabaseManager::updateBatch(const std::vector<Record>& records,
                                        bool (ClientDatabaseManager::*insert)(const Record&, bool)) {
  if (records.empty()) return true;
  // Declared before the transaction begins, so the scope is destroyed only after the commit or
  // rollback on every path.
  ClientDatabaseScope scope(this);
  if (!scope.isOpen() || !beginTransaction()) return false;
  for (const Record& record : records) {
    if (!(this->*insert)(record, true)) {
      rollbackTransaction();
      return false;
    }
  }
  // SQLite can leave a transaction open when COMMIT fails, for instance while the database is
  // busy, so it is ended explicitly.
  if (!commitTransaction()) {
    rollbackTransaction();
    return false;
  }
  return true;
}

bool ClientDatabaseManager::updateUserCardGrowth(const std::vector<UserCardGrowthRecord>& records) {
  // Record is deduced from both arguments, so pairing a list with another record type's insert
  // does not compile.
  return updateBatch(records, &ClientDatabaseManager::insertUserCardGrowth);
}

bool ClientDatabaseManager::updateUserCardState(const std::vector<UserCardStateRecord>& records) {
  return updateBatch(records, &ClientDatabaseManager::insertUserCardState);
}

bool ClientDatabaseManager::updateUserItem(const std::vector<UserItemRecord>& records) {
  return updateBatch(records, &ClientDatabaseManager::insertUserItem);
}

bool ClientDatabaseManager::updateUserHelpState(const std::vector<UserHelpStateRecord>& records) {
  return updateBatch(records, &ClientDatabaseManager::insertUserHelpState);
}

// Merges the given messages and leaves other rows alone, whereas replaceUserMessage also removes
// the rows that are not in its list.
bool ClientDatabaseManager::updateUserMessage(const std::vector<UserMessageRecord>& records) {
  return updateBatch(records, &ClientDatabaseManager::insertUserMessage);
}

// Replaces a deck and its whole card list. Rows are deleted by deckId but inserted with the
// deck_id held in the records, so callers pass records of that same deck.
bool ClientDatabaseManager::updateDeck(const std::string& deckId, const UserDeckRecord& deck,
                                       const std::vector<UserDeckCardRecord>& cards) {
  ClientDatabaseScope scope(this);
  if (!scope.isOpen() || !beginTransaction()) return false;
  // The chain stops at the first failure. Old cards are all deleted, so a deck going from 30 cards
  // to 28 keeps no leftover rows.
  bool ok = deleteByKey("user_deck", {{"deck_id", deckId}}) && insertUserDeck(deck) &&
            deleteByKey("user_deck_card", {{"deck_id", deckId}});
  for (size_t i = 0; ok && i < cards.size(); ++i) ok = insertUserDeckCard(cards[i]);
  if (ok) ok = commitTransaction();
  // Reached by a failed step and by a failed commit alike.
  if (!ok) rollbackTransaction();
  return ok;
}

// Makes the table hold just the given messages while writing only the differences. With rows 1, 2,
// 3 and records 2 (equal), 3 (changed) and 4, row 1 is deleted, 2 is skipped, 3 is replaced and 4
// is inserted. An empty list clears the table.
bool ClientDatabaseManager::replaceUserMessage(const std::vector<UserMessageRecord>& records) {
  // The last record of a seq no is the one kept, as when the records are inserted one after another.
  std::map<std::string, const UserMessageRecord*> wanted;
  // The map points into records, which must stay unchanged until the end of the call.
  for (const UserMessageRecord& record : records) wanted[record.seq_no] = &record;
  ClientDatabaseScope scope(this);
  if (!scope.isOpen() || !beginTransaction()) return false;
  const auto fail = [this] {
    rollbackTransaction();
    return false;
  };
  // Changes are collected here and made after the inner block, so the table is not modified while
  // the SELECT is still reading it.
  std::vector<std::string> gone;
  // A missing entry means a new message, false a changed one, true one that needs no write.
  std::map<std::string, bool> same;
  {
    // The columns must stay in the order of the record's fields, because the comparison below goes
    // by position.
    SqliteStatement rows(connection_,
                         keptStatement("SELECT \"seq_no\", \"receive_date\", \"title\", \"body\", \"attach_type\","
                                       " \"attach_id\", \"attach_value\", \"is_important\", \"status\""
                                       " FROM \"user_message\";"));
    while (rows.step()) {
      const std::string seqNo = rows.columnText(0);
      const auto found = wanted.find(seqNo);
      if (found == wanted.end()) {
        gone.push_back(seqNo);
        continue;
      }
      int column = 0;
      bool equal = true;
      // After the first difference column no longer advances, which does no harm because equal
      // can't become true again.
      found->second->forEachField(
          [&](std::string_view, const std::string& value) { equal = equal && rows.columnText(column++) == value; });
      same[seqNo] = equal;
    }
    // The loop also ends when a read fails. Taking that for the end of the table would treat
    // unread rows as new, and their inserts would collide with the stored keys.
    if (!rows.isDone()) return fail();
  }
  for (const std::string& seqNo : gone) {
    if (!deleteByKey("user_message", {{"seq_no", seqNo}})) return fail();
  }
  for (const auto& [seqNo, record] : wanted) {
    const auto known = same.find(seqNo);
    if (known != same.end() && known->second) continue;
    // The flag asks for a delete only when the key is already stored.
    if (!insertUserMessage(*record, known != same.end())) return fail();
  }
  // fail returns false, so a failed commit is rolled back and reported in one expression.
  return commitTransaction() || fail();
}
