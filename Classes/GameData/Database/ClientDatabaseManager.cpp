/*
 * Opens, keys and reuses one encrypted SQLite file, counting nested uses so that operations can
 * call each other on a single connection. The handle sits in connection_ while an operation runs
 * and moves to keptConnection_ when the last use ends, so the two are not set together. Each
 * successful openDB() needs its own closeDB(); statements, transactions and table state work on
 * connection_ in between. Prepared statements outlive an operation and are dropped when the handle
 * closes. The constructor creates the tables when the versioned file is missing.
 */
#include "GameData/Database/ClientDatabaseManager.h"

// Must stand before sqlite3.h, which declares sqlite3_key() only when this is defined.
#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "Base/Log.h"
#include "Base/Settings.h"
#include "Core/NativeBridge.h"
#include "GameData/Database/ClientDatabaseKey.h"
#include "GameData/Database/ClientDatabaseSchema.h"
#include "GameData/Database/SqliteStatement.h"

const char* const ClientDatabaseManager::CLIENT_DATABASE_DIR_NAME = "M4Lvrx3SB3jA";
const char* const ClientDatabaseManager::CLIENT_DATABASE_FILE_NAME = "XdtSGXYc8XbJ";
const char* const ClientDatabaseManager::CLIENT_DATABASE_PASSWORD_SETTING = "db_passphrase";

namespace {
ClientDatabaseManager* g_instance = nullptr;
}  // namespace

// Compares with g_instance instead of calling getInstance(), so asking does not create the
// database. It is false until the constructor has returned.
bool ClientDatabaseManager::isInstance() const { return this == g_instance; }

ClientDatabaseManager* ClientDatabaseManager::getInstance() {
  static ClientDatabaseManager* instance = [] {
    auto* manager = new ClientDatabaseManager(NativeBridge::getKeepingStoragePath());
    g_instance = manager;
    // The process's database lives to the end; its connection is closed at exit.
    std::atexit([] { getInstance()->closeConnection(); });
    return manager;
  }();
  return instance;
}

// Builds the same path as the constructor without creating the manager. The two must stay alike:
// the key depends on the salt read from that file, so another path could prepare a key that
// connect() does not ask for.
void ClientDatabaseManager::prepareKey() {
  const std::string storage = NativeBridge::getKeepingStoragePath();
  if (storage.empty()) return;
  ClientDatabaseKey::prepare(engine::Settings::getInstance()->getString(CLIENT_DATABASE_PASSWORD_SETTING),
                             storage + CLIENT_DATABASE_DIR_NAME + "/" + CLIENT_DATABASE_FILE_NAME +
                                 std::to_string(CLIENT_DATABASE_VERSION));
}

ClientDatabaseManager::ClientDatabaseManager(const std::string& keepingStoragePath)
    : clock_([] { return std::time(nullptr); }) {
  namespace fs = std::filesystem;
  // Without a keeping storage the paths would fall back to the working directory; stay without a database.
  if (keepingStoragePath.empty()) {
    engine::log("ClientDatabase: no keeping storage for the database");
    return;
  }
  directoryPath_ = keepingStoragePath + CLIENT_DATABASE_DIR_NAME + "/";
  filePath_ = directoryPath_ + CLIENT_DATABASE_FILE_NAME + std::to_string(CLIENT_DATABASE_VERSION);
  // The error_code overloads report file system failures here instead of throwing out of the
  // constructor.
  std::error_code ec;
  // The version is part of the file name: going from 5 to 6 makes this test fail for a device that
  // holds only the version 5 file, and the tables are then built anew.
  if (fs::exists(filePath_, ec)) return;
  // A missing file means a first start or a new schema version: older files go with the directory.
  if (fs::exists(directoryPath_, ec)) fs::remove_all(directoryPath_, ec);
  if (fs::create_directories(directoryPath_, ec)) {
    initialize();
  } else {
    engine::log("ClientDatabase: cannot create %s", directoryPath_.c_str());
  }
}

ClientDatabaseManager::~ClientDatabaseManager() {
  if (connection_) disconnect(connection_);
  if (keptConnection_) disconnect(keptConnection_);
}

bool ClientDatabaseManager::openDB() {
  // Must come before the depth check; otherwise this call would nest inside the transaction of a
  // sync whose answer was dropped.
  if (syncOpen_ && syncAnswerToken_.expired()) closeAbandonedSync();
  if (connection_) {
    ++openDepth_;
    return true;
  }
  if (filePath_.empty()) return false;
  const std::string passphrase = engine::Settings::getInstance()->getString(CLIENT_DATABASE_PASSWORD_SETTING);
  if (passphrase.empty()) {
    engine::log("ClientDatabase: the pass phrase setting \"%s\" is missing", CLIENT_DATABASE_PASSWORD_SETTING);
    closeConnection();
    return false;
  }
  // Checked only when no operation is open; a nested openDB() has already returned on the running
  // connection.
  if (keptConnection_ && !keptConnectionIsCurrent(passphrase)) closeConnection();
  if (!keptConnection_ && !connect(passphrase)) return false;
  // The handle moves rather than being shared, so closeConnection(), which looks only at
  // keptConnection_, cannot close it under a running operation.
  connection_ = keptConnection_;
  keptConnection_ = nullptr;
  openDepth_ = 1;
  return true;
}

bool ClientDatabaseManager::connect(const std::string& passphrase) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(filePath_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    engine::log("ClientDatabase: cannot open %s: %s", filePath_.c_str(), db ? sqlite3_errmsg(db) : "out of memory");
    // SQLite can hand back a handle even when opening fails, and it must still be closed; closing
    // null does nothing.
    sqlite3_close(db);
    return false;
  }
  // The raw key is the pass phrase's key for this file's salt, derived once per process.
  const std::string key = ClientDatabaseKey::rawKey(passphrase, filePath_);
  if (key.empty()) {
    engine::log("ClientDatabase: no key could be derived for %s", filePath_.c_str());
    sqlite3_close(db);
    return false;
  }
  // With 32 key bytes and 16 salt bytes the text is 64 + 32 hex digits plus x and two quotes, 99
  // characters. SQLCipher takes this form as the finished key and skips its own slow derivation.
  sqlite3_key(db, key.data(), static_cast<int>(key.size()));
  // Keying never fails by itself; the first read tells a wrong key or a foreign file.
  if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr) != SQLITE_OK) {
    engine::log("ClientDatabase: %s cannot be read with the pass phrase (wrong key or not a database): %s",
                filePath_.c_str(), sqlite3_errmsg(db));
    sqlite3_close(db);
    return false;
  }
  struct stat st {};
  if (stat(filePath_.c_str(), &st) == 0) {
    connectionDevice_ = st.st_dev;
    connectionInode_ = st.st_ino;
  }
  connectionPassphrase_ = passphrase;
  keptConnection_ = db;
  return true;
}

// A kept connection serves the next call only for the same pass phrase and the same file on disk.
bool ClientDatabaseManager::keptConnectionIsCurrent(const std::string& passphrase) const {
  // An open handle stays on the old file after the path is deleted and recreated, so device and
  // inode are compared, not just the name.
  struct stat st {};
  return passphrase == connectionPassphrase_ && stat(filePath_.c_str(), &st) == 0 && st.st_dev == connectionDevice_ &&
         st.st_ino == connectionInode_;
}

// Statements are finalized first because sqlite3_close() refuses a connection that still has any.
// Both maps can be emptied whole, as they belong to the one handle in use or kept.
void ClientDatabaseManager::disconnect(sqlite3* db) {
  for (auto& entry : insertStatements_) sqlite3_finalize(entry.second);
  insertStatements_.clear();
  for (auto& entry : keptStatements_) sqlite3_finalize(entry.second);
  keptStatements_.clear();
  if (sqlite3_close(db) != SQLITE_OK) engine::log("ClientDatabase: close failed: %s", sqlite3_errmsg(db));
}

// After two openDB() calls the first closeDB() lowers the depth from 2 to 1 and leaves everything
// open; the second reaches 0 and parks the connection. False means nothing was open.
bool ClientDatabaseManager::closeDB() {
  if (!connection_) return false;
  if (--openDepth_ > 0) return true;
  // Closing the file used to end a transaction left open; the kept connection must not carry it on.
  if (!sqlite3_get_autocommit(connection_)) rollbackTransaction();
  keptConnection_ = connection_;
  connection_ = nullptr;
  openDepth_ = 0;
  return true;
}

void ClientDatabaseManager::closeConnection() {
  if (!keptConnection_) return;
  disconnect(keptConnection_);
  keptConnection_ = nullptr;
  connectionPassphrase_.clear();
}

// Keyed by the address of the table definition, so callers must pass the same object each time.
// The manager owns the statement and callers must not finalize it. A failed prepare is not stored,
// so the next call tries again.
sqlite3_stmt* ClientDatabaseManager::insertStatement(const ClientDatabaseTable& table) {
  if (!connection_) return nullptr;
  auto found = insertStatements_.find(&table);
  if (found != insertStatements_.end()) return found->second;
  const std::string sql = ClientDatabaseSchema::getInsertStatement(table);
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(connection_, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK) {
    engine::log("ClientDatabase: prepare failed: %s", sqlite3_errmsg(connection_));
    return nullptr;
  }
  insertStatements_.emplace(&table, stmt);
  return stmt;
}

// Keyed by the exact SQL text, and entries stay until the connection closes. Bind changing values
// instead of writing them into the text, or each value adds another statement.
sqlite3_stmt* ClientDatabaseManager::keptStatement(const std::string& sql) {
  if (!connection_) return nullptr;
  auto found = keptStatements_.find(sql);
  if (found != keptStatements_.end()) return found->second;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(connection_, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK) {
    engine::log("ClientDatabase: prepare failed: %s", sqlite3_errmsg(connection_));
    return nullptr;
  }
  keptStatements_.emplace(sql, stmt);
  return stmt;
}

bool ClientDatabaseManager::executeSql(const std::string& sql) {
  if (!connection_) return false;
  char* error = nullptr;
  if (sqlite3_exec(connection_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    engine::log("ClientDatabase: %s", error ? error : "statement failed");
    // The message is allocated by SQLite and must be released with its own function; null is
    // accepted.
    sqlite3_free(error);
    return false;
  }
  return true;
}

// Transaction statements run with every operation: prepared once per connection like the other kept ones.
bool ClientDatabaseManager::executeKept(const char* sql) {
  if (!connection_) return false;
  SqliteStatement stmt(connection_, keptStatement(sql));
  if (stmt.execute()) return true;
  engine::log("ClientDatabase: %s failed: %s", sql, sqlite3_errmsg(connection_));
  return false;
}

// SQLite does not nest BEGIN, so this returns false when a transaction is already open.
bool ClientDatabaseManager::beginTransaction() { return executeKept("BEGIN;"); }

bool ClientDatabaseManager::commitTransaction() { return executeKept("COMMIT;"); }

bool ClientDatabaseManager::rollbackTransaction() { return executeKept("ROLLBACK;"); }

bool ClientDatabaseManager::beginReadTransaction() {
  // Only the outermost use may begin one. A lookup made during a sync runs at depth 2 or inside
  // the sync's transaction, gets false and simply reads within it.
  if (!connection_ || openDepth_ != 1 || !sqlite3_get_autocommit(connection_)) return false;
  return executeKept("BEGIN;");
}

// Commits whatever transaction is open, so call it only after beginReadTransaction() returned
// true; otherwise it would commit an outer operation's half-written rows.
void ClientDatabaseManager::endReadTransaction() {
  if (connection_ && !sqlite3_get_autocommit(connection_)) executeKept("COMMIT;");
}

void ClientDatabaseManager::createTable() {
  for (const auto& sql : ClientDatabaseSchema::getCreateStatements()) executeSql(sql);
}

void ClientDatabaseManager::initialize() {
  if (!openDB()) return;
  createTable();
  closeDB();
}

bool ClientDatabaseManager::clear() {
  namespace fs = std::filesystem;
  if (directoryPath_.empty()) return false;
  // The handle must go before the files do, or it would keep working on the deleted file.
  closeConnection();
  std::error_code ec;
  if (fs::exists(directoryPath_, ec)) {
    fs::remove_all(directoryPath_, ec);
    if (ec) {
      engine::log("ClientDatabase: cannot remove %s", directoryPath_.c_str());
      return false;
    }
  }
  fs::create_directories(directoryPath_, ec);
  // create_directories() also returns false when the directory already exists, so the error code
  // and the directory itself decide.
  if (ec || !fs::is_directory(directoryPath_, ec)) {
    engine::log("ClientDatabase: cannot create %s", directoryPath_.c_str());
    return false;
  }
  initialize();
  return true;
}

// The name that reaches the SQL comes from the schema's definition, not from the caller. -1 means
// an unknown table or a failed read, while 0 is a table that is really empty.
int ClientDatabaseManager::getRecordCount(const std::string& table) {
  const ClientDatabaseTable* def = ClientDatabaseSchema::findTable(table);
  if (!def) return -1;
  SqliteStatement stmt(connection_, "SELECT count(*) FROM " + ClientDatabaseSchema::quote(def->name) + ";");
  return stmt.step() ? stmt.columnInt(0) : -1;
}

std::string ClientDatabaseManager::getLastUpdate(const std::string& table) {
  const ClientDatabaseTable* def = ClientDatabaseSchema::findTable(table);
  if (!def || !def->hasColumn("update_date")) return "";
  SqliteStatement stmt(connection_, "SELECT \"update_date\" FROM " + ClientDatabaseSchema::quote(def->name) +
                                        " ORDER BY \"update_date\" DESC LIMIT 1;");
  return stmt.step() ? stmt.columnText(0) : "";
}

TableState ClientDatabaseManager::getTableState(const std::string& table) {
  TableState state;
  state.table = table;
  state.record = getRecordCount(table);
  // A count of 0 or -1 skips the second query and leaves the update text empty.
  state.update = state.record > 0 ? getLastUpdate(table) : "";
  return state;
}

void ClientDatabaseManager::setClock(Clock clock) {
  // An empty function would throw when called, so it restores the system clock instead.
  clock_ = clock ? std::move(clock) : Clock([] { return std::time(nullptr); });
}

// UTC, whatever the device's time zone. Time 0 gives "1970-01-01 00:00:00"; the fixed width makes
// text order the same as time order.
std::string ClientDatabaseManager::nowText() const {
  const std::time_t now = clock_();
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof(buf), "%Y-%m-%d %H:%M:%S", &tm);
  return buf;
}

// Counts from 0 for Sunday to 6 for Saturday, in UTC; time 0, a Thursday, gives 4.
int ClientDatabaseManager::nowWeekday() const {
  const std::time_t now = clock_();
  std::tm tm{};
  gmtime_r(&now, &tm);
  return tm.tm_wday;
}
