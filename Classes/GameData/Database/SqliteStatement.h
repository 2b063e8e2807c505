#pragma once

#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement, finalized on destruction. Every value goes in as a bound parameter;
// parameters are numbered from 1 in the order of bind calls.
class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, const std::string& sql);
  // A statement prepared once and kept by its owner: reset and unbound on destruction, not finalized.
  SqliteStatement(sqlite3* db, sqlite3_stmt* kept);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  bool isValid() const { return stmt_ != nullptr && ok_; }

  SqliteStatement& bind(int value);
  SqliteStatement& bind(const std::string& value);
  // Binds the text without copying it; it must stay unchanged until the statement has run.
  SqliteStatement& bindUnowned(std::string_view value);

  // True while a row is there; check isDone() after the loop to tell the end from an error.
  bool step();
  bool isDone() const { return done_; }
  // Runs a statement without results; true when it finished without error.
  bool execute();

  int columnInt(int column) const;
  bool columnBool(int column) const { return columnInt(column) != 0; }
  // A NULL column reads as "".
  std::string columnText(int column) const;
  bool columnIsNull(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
  int nextParam_ = 1;
  bool ok_ = true;
  bool done_ = false;
  bool kept_ = false;
};
