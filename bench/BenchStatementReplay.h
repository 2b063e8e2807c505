#pragma once

// The statements a database call runs, recorded from its own connection with SQLite's trace hook (with
// their bound values and the rows it read of each), and replayed by the raw library inside one read
// transaction on another connection: the plain-SQLCipher baseline of a call.
#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct RecordedStatement {
  std::string sql;
  int rows = 0;
};

class StatementRecorder {
 public:
  static constexpr const char* KEY_CHECK = "SELECT count(*) FROM sqlite_master;";

  // Every connection opened from now on is traced.
  static void install() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(traceEveryConnection)); }
  static void uninstall() { sqlite3_reset_auto_extension(); }
  // Statements of this connection (the baseline's own) are never recorded.
  static void ignore(sqlite3* db) { state().ignored = db; }

  // The baseline's connection: the file opened by the raw library, keyed with the raw key and checked,
  // never recorded.
  static sqlite3* openKeyed(const std::string& path, const std::string& rawKey) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    ignore(db);
    sqlite3_key(db, rawKey.data(), static_cast<int>(rawKey.size()));
    if (sqlite3_exec(db, KEY_CHECK, nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
    return db;
  }

  static std::vector<RecordedStatement> record(const std::function<void()>& call) {
    State& s = state();
    s.recorded.clear();
    s.running.clear();
    s.recording = true;
    call();
    s.recording = false;
    return s.recorded;
  }

  // The rows the call read of each statement, every column of them, in one read transaction.
  static void replay(sqlite3* db, const std::vector<RecordedStatement>& statements) {
    if (sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
    long sink = 0;
    for (const RecordedStatement& recorded : statements) {
      const std::string& sql = recorded.sql;
      sqlite3_stmt* stmt = nullptr;
      if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK) std::abort();
      // A statement that gave no row still runs once (a write, or a read that found nothing).
      for (int step = 0; step < std::max(recorded.rows, 1) && sqlite3_step(stmt) == SQLITE_ROW; ++step) {
        for (int c = 0, n = sqlite3_column_count(stmt); c < n; ++c) {
          if (sqlite3_column_type(stmt, c) == SQLITE_INTEGER) {
            sink += sqlite3_column_int(stmt, c);
          } else {
            const unsigned char* text = sqlite3_column_text(stmt, c);
            sink += text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(stmt, c)).size() : 0;
          }
        }
      }
      sqlite3_finalize(stmt);
    }
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    if (sink == -1) std::puts("");
  }

 private:
  struct State {
    bool recording = false;
    sqlite3* ignored = nullptr;
    std::vector<RecordedStatement> recorded;
    std::map<sqlite3_stmt*, size_t> running;
  };
  static State& state() {
    static State s;
    return s;
  }

  static int onTrace(unsigned type, void* context, void* p, void* x) {
    State& s = state();
    auto* db = static_cast<sqlite3*>(context);
    if (!s.recording || db == s.ignored) return 0;
    auto* stmt = static_cast<sqlite3_stmt*>(p);
    if (type == SQLITE_TRACE_ROW) {
      auto it = s.running.find(stmt);
      if (it != s.running.end()) ++s.recorded[it->second].rows;
      return 0;
    }
    const char* unexpanded = static_cast<const char*>(x);
    if (unexpanded && unexpanded[0] == '-' && unexpanded[1] == '-') return 0;  // a trigger's comment
    char* sql = sqlite3_expanded_sql(stmt);
    if (sql && std::string(sql) != KEY_CHECK) {
      s.running[stmt] = s.recorded.size();
      s.recorded.push_back({sql, 0});
    }
    sqlite3_free(sql);
    return 0;
  }

  static int traceEveryConnection(sqlite3* db, char**, const void*) {
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT | SQLITE_TRACE_ROW, onTrace, db);
    return SQLITE_OK;
  }
};

}  // namespace bench
