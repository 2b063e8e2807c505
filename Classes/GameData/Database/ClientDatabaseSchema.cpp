/*
 * Holds the layout of the local database as one constant list and derives the SQL text from it.
 * The list is built on first use and then shared, so lookups can hand out pointers into it. The
 * CREATE and INSERT texts both walk a table's columns in list order, and that order is also what
 * the database manager checks record fields against. A change to a column here therefore has to be
 * matched by the record class that fills the table.
 */
#include "GameData/Database/ClientDatabaseSchema.h"

namespace {

const char* const INT_NN = "Integer NOT NULL";
// In SQLite this exact declaration makes the column an alias of the row id, so it accepts only
// integers. It already declares the primary key, so it belongs only in tables whose key list has a
// single column.
const char* const INT_KEY = "Integer PRIMARY KEY";
const char* const TEXT_NN = "Text NOT NULL";

// Appends the two dates after the table's own columns, so a matching record must list them last,
// in this order. The argument is taken by value, which lets the function extend and return its own
// copy.
std::vector<ClientDatabaseColumn> withDates(std::vector<ClientDatabaseColumn> columns) {
  columns.push_back({"regist_date", "Datetime NOT NULL"});
  columns.push_back({"update_date", "Datetime NOT NULL"});
  return columns;
}

// SQLite index names are unique across the whole database, not per table, so the caller passes a
// name that contains the table's. With a repeated name, IF NOT EXISTS would silently skip the
// second index.
ClientDatabaseIndex updateDateIndex(const char* name) { return {name, {"update_date"}}; }

// Each entry gives the name, columns, key and indexes of a table. Column order is significant,
// because records are matched and bound by position. Tables with a key of several columns declare
// those columns as INT_NN: an INT_KEY among them would give the table two primary keys, which
// SQLite rejects. An edit here does not alter a table that already exists in a database file, as
// the tables are created with IF NOT EXISTS.
std::vector<ClientDatabaseTable> buildTables() {
  // Boolean defaults are written as 1: this SQLite reads a bare "true" as the text 'true'.
  return {
      {"mst_card",
       withDates({{"card_id", INT_NN},
                  {"subspecies_no", INT_NN},
                  {"pack_id", INT_NN},
                  {"rarity", INT_NN},
                  {"seq_no", INT_NN},
                  {"type", INT_NN},
                  {"name", TEXT_NN},
                  {"character_id", "Integer NOT NULL DEFAULT -1"},
                  {"base_max_level", "Integer NOT NULL DEFAULT -1"},
                  {"exp_id", "Integer NOT NULL DEFAULT -1"},
                  {"cost", INT_NN},
                  {"skillset_id", "Integer NOT NULL DEFAULT -1"},
                  {"decomposition_exp", INT_NN},
                  {"has_cutin", "Boolean NOT NULL DEFAULT 0"}}),
       {"card_id", "subspecies_no"},
       {updateDateIndex("mst_card_update_date"), {"mst_card_pack_and_type", {"pack_id", "type"}}}},
      {"mst_exp",
       withDates({{"exp_id", INT_NN}, {"level", INT_NN}, {"total_exp", INT_NN}}),
       {"exp_id", "level"},
       {updateDateIndex("mst_exp_update_date")}},
      {"mst_card_status",
       withDates({{"card_id", INT_NN},
                  {"subspecies_no", INT_NN},
                  {"level", INT_NN},
                  {"color", INT_NN},
                  {"link", INT_NN},
                  {"range", INT_NN},
                  {"hp", INT_NN},
                  {"attack", INT_NN}}),
       {"card_id", "subspecies_no", "level"},
       {updateDateIndex("mst_card_status_update_date")}},
      {"mst_pack",
       withDates({{"pack_id", INT_KEY},
                  {"title_id", INT_NN},
                  {"seq_no", INT_NN},
                  {"name", TEXT_NN},
                  {"graphics", TEXT_NN},
                  {"order", INT_NN},
                  {"can_decomposition", "Boolean NOT NULL DEFAULT 1"}}),
       {"pack_id"},
       {updateDateIndex("mst_pack_update_date")}},
      {"mst_title",
       withDates({{"title_id", INT_KEY}, {"identifier", TEXT_NN}, {"name", TEXT_NN}}),
       {"title_id"},
       {updateDateIndex("mst_title_update_date")}},
      {"mst_character",
       withDates({{"character_id", INT_KEY}, {"name", TEXT_NN}}),
       {"character_id"},
       {updateDateIndex("mst_character_update_date")}},
      {"mst_skillset",
       withDates({{"skillset_id", INT_NN}, {"level", INT_NN}, {"seq_no", INT_NN}, {"skill_id", INT_NN}}),
       {"skillset_id", "level", "seq_no"},
       {updateDateIndex("mst_skillset_update_date")}},
      {"mst_skill",
       withDates({{"skill_id", INT_KEY},
                  {"type", INT_NN},
                  {"cost", "Integer NOT NULL DEFAULT 0"},
                  {"name", "Text NOT NULL DEFAULT ''"}}),
       {"skill_id"},
       {updateDateIndex("mst_skill_update_date")}},
      {"mst_skill_effect_link",
       withDates({{"skill_id", INT_NN},
                  {"seq_no", INT_NN},
                  {"skill_effect_id", INT_NN},
                  {"variable", "Text NOT NULL DEFAULT ''"}}),
       {"skill_id", "seq_no"},
       {updateDateIndex("mst_skill_effect_link_update_date")}},
      {"mst_skill_effect",
       withDates({{"skill_effect_id", INT_KEY}, {"type", INT_NN}, {"text", TEXT_NN}}),
       {"skill_effect_id"},
       {updateDateIndex("mst_skill_effect_update_date")}},
      {"mst_item",
       withDates({{"item_id", INT_KEY},
                  {"type", INT_NN},
                  {"value", "Text"},
                  {"name", TEXT_NN},
                  {"explain", TEXT_NN},
                  {"icon", TEXT_NN}}),
       {"item_id"},
       {updateDateIndex("mst_item_update_date")}},
      {"mst_set",
       withDates({{"set_id", INT_NN}, {"seq_no", INT_NN}, {"type", INT_NN}, {"id", TEXT_NN}, {"count", INT_NN}}),
       {"set_id", "seq_no"},
       {updateDateIndex("mst_set_update_date")}},
      {"mst_news",
       withDates({{"news_id", INT_KEY},
                  {"title", TEXT_NN},
                  {"body", TEXT_NN},
                  {"order", INT_NN},
                  {"start", "Datetime"},
                  {"finish", "Datetime"},
                  {"day_of_week", "Integer"}}),
       {"news_id"},
       {updateDateIndex("mst_news_update_date")}},
      {"mst_help",
       withDates({{"help_id", INT_KEY}, {"type", INT_NN}, {"title", TEXT_NN}, {"order", INT_NN}}),
       {"help_id"},
       {updateDateIndex("mst_help_update_date")}},
      {"mst_help_content",
       withDates({{"help_id", INT_NN}, {"seq_no", INT_NN}, {"file_path", TEXT_NN}}),
       {"help_id", "seq_no"},
       {updateDateIndex("mst_help_content_update_date")}},
      {"user_card_growth",
       withDates({{"card_id", INT_KEY},
                  {"max_level", INT_NN},
                  {"current_level", "Integer NOT NULL DEFAULT 1"},
                  {"skill_level", "Integer NOT NULL DEFAULT 1"}}),
       {"card_id"},
       {updateDateIndex("user_card_growth_update_date")}},
      {"user_card_state",
       withDates({{"card_id", INT_NN},
                  {"subspecies_no", INT_NN},
                  {"count", INT_NN},
                  {"is_lock", "Boolean NOT NULL DEFAULT 0"}}),
       {"card_id", "subspecies_no"},
       {updateDateIndex("user_card_state_update_date")}},
      {"user_deck",
       withDates({{"deck_id", INT_KEY}, {"name", TEXT_NN}}),
       {"deck_id"},
       {updateDateIndex("user_deck_update_date")}},
      {"user_deck_card",
       withDates({{"deck_id", INT_NN},
                  {"seq_no", INT_NN},
                  {"card_id", INT_NN},
                  {"subspecies_no", INT_NN},
                  {"order", "Integer"}}),
       {"deck_id", "seq_no"},
       {updateDateIndex("user_deck_card_update_date")}},
      {"user_item",
       withDates({{"item_id", INT_KEY}, {"count", INT_NN}}),
       {"item_id"},
       {updateDateIndex("user_item_update_date")}},
      {"user_help_state",
       withDates({{"help_id", INT_KEY}}),
       {"help_id"},
       {updateDateIndex("user_help_state_update_date")}},
      {"user_message",
       {{"seq_no", INT_KEY},
        {"receive_date", "Datetime NOT NULL"},
        {"title", TEXT_NN},
        {"body", TEXT_NN},
        {"attach_type", "Integer"},
        {"attach_id", "Text"},
        {"attach_value", "Integer"},
        {"is_important", "Boolean NOT NULL"},
        {"status", INT_NN}},
       {"seq_no"},
       {{"user_message_receive_date", {"receive_date"}}}},
      {"app_card_list_state", {{"card_list_id", INT_KEY}, {"pack_id", INT_NN}}, {"card_list_id"}, {}},
  };
}

}  // namespace

// The match is exact and case-sensitive, although SQLite itself ignores case in column names:
// "Card_id" is not found where "card_id" is declared.
bool ClientDatabaseTable::hasColumn(const std::string& column) const {
  for (const auto& c : columns) {
    if (column == c.name) return true;
  }
  return false;
}

const std::vector<ClientDatabaseTable>& ClientDatabaseSchema::getTables() {
  // Initialized once, on the first call, and C++ makes that safe when several threads arrive
  // together. Being const, the vector never reallocates, so references and pointers to its tables
  // hold until the program ends.
  static const std::vector<ClientDatabaseTable> tables = buildTables();
  return tables;
}

// Compares the text of the names one table after another. The pointer returned refers to the
// shared list, so callers can keep it and must not delete it.
const ClientDatabaseTable* ClientDatabaseSchema::findTable(const std::string& name) {
  for (const auto& table : getTables()) {
    if (name == table.name) return &table;
  }
  return nullptr;
}

// Only wraps the name and does not double quote characters inside it, so it is meant for the
// schema's own identifiers, which contain none.
std::string ClientDatabaseSchema::quote(const char* identifier) { return std::string("\"") + identifier + "\""; }

// Every statement uses IF NOT EXISTS, so the whole list can be run again on a database that
// already has the tables. A table comes before its indexes because CREATE INDEX needs the table to
// exist. For mst_card this gives three statements: the table, then its two indexes.
std::vector<std::string> ClientDatabaseSchema::getCreateStatements() {
  std::vector<std::string> statements;
  for (const auto& table : getTables()) {
    std::string sql = "CREATE TABLE IF NOT EXISTS " + quote(table.name) + " (";
    for (size_t i = 0; i < table.columns.size(); ++i) {
      if (i > 0) sql += ", ";
      sql += quote(table.columns[i].name) + " " + table.columns[i].type;
    }
    // A single key column carries PRIMARY KEY in its declared type, so the clause is written only
    // for longer keys. For mst_exp it reads PRIMARY KEY ("exp_id", "level").
    if (table.key.size() > 1) {
      sql += ", PRIMARY KEY (";
      for (size_t i = 0; i < table.key.size(); ++i) {
        if (i > 0) sql += ", ";
        sql += quote(table.key[i]);
      }
      sql += ")";
    }
    sql += ");";
    statements.push_back(sql);
    // A table with an empty index list, such as app_card_list_state, adds nothing here.
    for (const auto& index : table.indexes) {
      std::string idx = "CREATE INDEX IF NOT EXISTS " + quote(index.name) + " ON " + quote(table.name) + " (";
      // The order of the columns counts: the index on pack_id and type serves a search by pack_id
      // alone, but not a direct lookup by type alone.
      for (size_t i = 0; i < index.columns.size(); ++i) {
        if (i > 0) idx += ", ";
        idx += quote(index.columns[i]);
      }
      idx += ");";
      statements.push_back(idx);
    }
  }
  return statements;
}

// For mst_exp the result is INSERT INTO "mst_exp" ("exp_id", "level", "total_exp", "regist_date",
// "update_date") VALUES (?, ?, ?, ?, ?); Since every column is named, the DEFAULT values of the
// schema do not come into play for rows inserted this way.
std::string ClientDatabaseSchema::getInsertStatement(const ClientDatabaseTable& table) {
  std::string sql = "INSERT INTO " + quote(table.name) + " (";
  std::string values;
  // Both lists grow in the same pass, so the nth parameter belongs to the nth column. The comma
  // goes before each item except the first, which leaves none trailing.
  for (size_t i = 0; i < table.columns.size(); ++i) {
    if (i > 0) {
      sql += ", ";
      values += ", ";
    }
    sql += quote(table.columns[i].name);
    values += "?";
  }
  return sql + ") VALUES (" + values + ");";
}
