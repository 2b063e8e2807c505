#pragma once

// The statements a database call runs, recorded from its own connection with SQLite's trace hook (with
// their bound values and the rows it read of each), and replayed by the raw library inside one read
// transaction on another connection: the plain-SQLCipher baseline of a call. A statement the call keeps
// prepared from one use to the next (it has run before: its step count is not 0) is kept prepared by the replay too,
// and bound with the recorded values; every other statement is prepared for its one run, as the call does.
#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

// A value bound to a statement, as its expanded SQL writes it.
struct BoundValue {
  enum Type { INTEGER, REAL, TEXT, NULL_VALUE } type = NULL_VALUE;
  long long integer = 0;
  double real = 0.0;
  std::string text;
};

struct RecordedStatement {
  std::string sql;          // with its values written in
  std::string templateSql;  // as prepared; empty when its values could not be read back
  std::vector<BoundValue> values;
  bool kept = false;  // the caller reuses the prepared statement
  int rows = 0;
};

// The values of a statement's parameters, read off its expanded SQL next to its template; false when the
// two do not line up.
inline bool readBoundValues(const std::string& templ, const std::string& expanded, std::vector<BoundValue>& values) {
  size_t i = 0, j = 0;
  char quote = 0;
  while (i < templ.size()) {
    const char c = templ[i];
    if (!quote && c == '?') {
      for (++i; i < templ.size() && std::isdigit(static_cast<unsigned char>(templ[i]));) ++i;
      BoundValue v;
      if (expanded.compare(j, 4, "NULL") == 0) {
        j += 4;
      } else if (j < expanded.size() && expanded[j] == '\'') {
        v.type = BoundValue::TEXT;
        for (++j; j < expanded.size(); ++j) {
          if (expanded[j] != '\'') {
            v.text += expanded[j];
          } else if (j + 1 < expanded.size() && expanded[j + 1] == '\'') {
            v.text += '\'';
            ++j;
          } else {
            break;
          }
        }
        if (j >= expanded.size()) return false;
        ++j;
      } else {
        const size_t start = j;
        while (j < expanded.size() && (std::isdigit(static_cast<unsigned char>(expanded[j])) ||
                                       std::strchr("+-.eE", expanded[j]) != nullptr)) {
          ++j;
        }
        const std::string number = expanded.substr(start, j - start);
        if (number.empty()) return false;
        if (number.find_first_of(".eE") != std::string::npos) {
          v.type = BoundValue::REAL;
          v.real = std::strtod(number.c_str(), nullptr);
        } else {
          v.type = BoundValue::INTEGER;
          v.integer = std::strtoll(number.c_str(), nullptr, 10);
        }
      }
      values.push_back(std::move(v));
      continue;
    }
    if (j >= expanded.size() || expanded[j] != c) return false;
    if (quote && c == quote) {
      quote = 0;
    } else if (!quote && (c == '\'' || c == '"')) {
      quote = c;
    }
    ++i;
    ++j;
  }
  return j == expanded.size();
}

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

  // The call as it runs again and again: run once first, then recorded.
  static std::vector<RecordedStatement> record(const std::function<void()>& call) {
    call();
    State& s = state();
    s.recorded.clear();
    s.running.clear();
    s.recording = true;
    call();
    s.recording = false;
    // A statement reused anywhere in the call counts as kept wherever it runs.
    std::map<std::string, bool> kept;
    for (const RecordedStatement& r : s.recorded) kept[r.templateSql] = kept[r.templateSql] || r.kept;
    for (RecordedStatement& r : s.recorded) r.kept = !r.templateSql.empty() && kept[r.templateSql];
    return s.recorded;
  }

  static bool isTransactionControl(const std::string& sql) {
    for (const char* word : {"BEGIN", "COMMIT", "ROLLBACK", "END"}) {
      if (sql.compare(0, std::strlen(word), word) == 0) return true;
    }
    return false;
  }

  // Finalizes the statements the replay keeps for this connection; call it before closing the connection.
  static void forget(sqlite3* db) {
    auto& cache = state().prepared;
    for (auto it = cache.begin(); it != cache.end();) {
      if (it->first.first == db) {
        sqlite3_finalize(it->second);
        it = cache.erase(it);
      } else {
        ++it;
      }
    }
  }

  // The rows the call read of each statement, every column of them, in one read transaction.
  static void replay(sqlite3* db, const std::vector<RecordedStatement>& statements) {
    if (sqlite3_exec(db, "BEGIN;", nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
    long sink = 0;
    for (const RecordedStatement& recorded : statements) {
      // The call's own transaction statements: the replay runs everything in its one transaction.
      if (isTransactionControl(recorded.sql)) continue;
      const std::string& sql = recorded.kept ? recorded.templateSql : recorded.sql;
      sqlite3_stmt* stmt = recorded.kept ? state().prepared[{db, sql}] : nullptr;
      if (!stmt) {
        if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK) {
          std::abort();
        }
        if (recorded.kept) state().prepared[{db, sql}] = stmt;
      }
      for (size_t i = 0; recorded.kept && i < recorded.values.size(); ++i) {
        const BoundValue& v = recorded.values[i];
        const int index = static_cast<int>(i) + 1;
        if (v.type == BoundValue::INTEGER) sqlite3_bind_int64(stmt, index, v.integer);
        if (v.type == BoundValue::REAL) sqlite3_bind_double(stmt, index, v.real);
        if (v.type == BoundValue::TEXT) {
          sqlite3_bind_text(stmt, index, v.text.data(), static_cast<int>(v.text.size()), SQLITE_STATIC);
        }
      }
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
      if (recorded.kept) {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
      } else {
        sqlite3_finalize(stmt);
      }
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
    std::map<std::pair<sqlite3*, std::string>, sqlite3_stmt*> prepared;  // the replay's kept statements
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
      RecordedStatement recorded;
      recorded.sql = sql;
      recorded.templateSql = sqlite3_sql(stmt);
      if (!readBoundValues(recorded.templateSql, recorded.sql, recorded.values)) recorded.templateSql.clear();
      recorded.kept = sqlite3_stmt_status(stmt, SQLITE_STMTSTATUS_VM_STEP, 0) > 0;
      s.recorded.push_back(std::move(recorded));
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
