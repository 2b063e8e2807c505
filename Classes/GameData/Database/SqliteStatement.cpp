#include "GameData/Database/SqliteStatement.h"

#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include "Base/Log.h"

SqliteStatement::SqliteStatement(sqlite3* db, const std::string& sql) : db_(db) {
  if (!db_) {
    ok_ = false;
    return;
  }
  if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK) {
    engine::log("ClientDatabase: prepare failed: %s", sqlite3_errmsg(db_));
    stmt_ = nullptr;
    ok_ = false;
  }
}

SqliteStatement::SqliteStatement(sqlite3* db, sqlite3_stmt* kept) : db_(db), stmt_(kept), ok_(db && kept), kept_(true) {}

SqliteStatement::~SqliteStatement() {
  if (!stmt_) return;
  if (kept_) {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  } else {
    sqlite3_finalize(stmt_);
  }
}

SqliteStatement& SqliteStatement::bind(int value) {
  if (isValid() && sqlite3_bind_int(stmt_, nextParam_, value) != SQLITE_OK) ok_ = false;
  ++nextParam_;
  return *this;
}

SqliteStatement& SqliteStatement::bind(const std::string& value) {
  if (isValid() && sqlite3_bind_text(stmt_, nextParam_, value.data(), static_cast<int>(value.size()),
                                     SQLITE_TRANSIENT) != SQLITE_OK) {
    ok_ = false;
  }
  ++nextParam_;
  return *this;
}

SqliteStatement& SqliteStatement::bindUnowned(std::string_view value) {
  if (isValid() && sqlite3_bind_text(stmt_, nextParam_, value.data(), static_cast<int>(value.size()), SQLITE_STATIC) !=
                       SQLITE_OK) {
    ok_ = false;
  }
  ++nextParam_;
  return *this;
}

bool SqliteStatement::step() {
  if (!isValid() || done_) return false;
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) {
    done_ = true;
  } else {
    engine::log("ClientDatabase: step failed: %s", sqlite3_errmsg(db_));
    ok_ = false;
  }
  return false;
}

bool SqliteStatement::execute() {
  while (step()) {
  }
  return isValid() && done_;
}

int SqliteStatement::columnInt(int column) const { return stmt_ ? sqlite3_column_int(stmt_, column) : 0; }

std::string SqliteStatement::columnText(int column) const {
  if (!stmt_) return "";
  const unsigned char* text = sqlite3_column_text(stmt_, column);
  if (!text) return "";
  return std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(stmt_, column)));
}

bool SqliteStatement::columnIsNull(int column) const {
  return !stmt_ || sqlite3_column_type(stmt_, column) == SQLITE_NULL;
}
