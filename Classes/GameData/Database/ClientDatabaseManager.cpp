#include "GameData/Database/ClientDatabaseManager.h"

#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include <filesystem>

#include "Base/Log.h"
#include "Base/Settings.h"
#include "Core/NativeBridge.h"
#include "GameData/Database/ClientDatabaseSchema.h"
#include "GameData/Database/SqliteStatement.h"

const char* const ClientDatabaseManager::CLIENT_DATABASE_DIR_NAME = "M4Lvrx3SB3jA";
const char* const ClientDatabaseManager::CLIENT_DATABASE_FILE_NAME = "XdtSGXYc8XbJ";
const char* const ClientDatabaseManager::CLIENT_DATABASE_PASSWORD_SETTING = "db_passphrase";

ClientDatabaseManager* ClientDatabaseManager::getInstance() {
  static ClientDatabaseManager* instance = new ClientDatabaseManager(NativeBridge::getKeepingStoragePath());
  return instance;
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
  std::error_code ec;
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
  if (connection_) sqlite3_close(connection_);
}

bool ClientDatabaseManager::openDB() {
  if (syncOpen_ && syncAnswerToken_.expired()) closeAbandonedSync();
  if (connection_) {
    ++openDepth_;
    return true;
  }
  if (filePath_.empty()) return false;
  const std::string passphrase = engine::Settings::getInstance()->getString(CLIENT_DATABASE_PASSWORD_SETTING);
  if (passphrase.empty()) {
    engine::log("ClientDatabase: the pass phrase setting \"%s\" is missing", CLIENT_DATABASE_PASSWORD_SETTING);
    return false;
  }
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(filePath_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    engine::log("ClientDatabase: cannot open %s: %s", filePath_.c_str(), db ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_close(db);
    return false;
  }
  sqlite3_key(db, passphrase.data(), static_cast<int>(passphrase.size()));
  // Keying never fails by itself; the first read tells a wrong key or a foreign file.
  if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr) != SQLITE_OK) {
    engine::log("ClientDatabase: %s cannot be read with the pass phrase (wrong key or not a database): %s",
                filePath_.c_str(), sqlite3_errmsg(db));
    sqlite3_close(db);
    return false;
  }
  connection_ = db;
  openDepth_ = 1;
  return true;
}

bool ClientDatabaseManager::closeDB() {
  if (!connection_) return false;
  if (--openDepth_ > 0) return true;
  const bool ok = sqlite3_close(connection_) == SQLITE_OK;
  if (!ok) engine::log("ClientDatabase: close failed: %s", sqlite3_errmsg(connection_));
  connection_ = nullptr;
  openDepth_ = 0;
  return ok;
}

bool ClientDatabaseManager::executeSql(const std::string& sql) {
  if (!connection_) return false;
  char* error = nullptr;
  if (sqlite3_exec(connection_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    engine::log("ClientDatabase: %s", error ? error : "statement failed");
    sqlite3_free(error);
    return false;
  }
  return true;
}

bool ClientDatabaseManager::beginTransaction() { return executeSql("BEGIN;"); }

bool ClientDatabaseManager::commitTransaction() { return executeSql("COMMIT;"); }

bool ClientDatabaseManager::rollbackTransaction() { return executeSql("ROLLBACK;"); }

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
  std::error_code ec;
  if (fs::exists(directoryPath_, ec)) {
    fs::remove_all(directoryPath_, ec);
    if (ec) {
      engine::log("ClientDatabase: cannot remove %s", directoryPath_.c_str());
      return false;
    }
  }
  fs::create_directories(directoryPath_, ec);
  if (ec || !fs::is_directory(directoryPath_, ec)) {
    engine::log("ClientDatabase: cannot create %s", directoryPath_.c_str());
    return false;
  }
  initialize();
  return true;
}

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
  state.update = state.record > 0 ? getLastUpdate(table) : "";
  return state;
}

void ClientDatabaseManager::setClock(Clock clock) {
  clock_ = clock ? std::move(clock) : Clock([] { return std::time(nullptr); });
}

std::string ClientDatabaseManager::nowText() const {
  const std::time_t now = clock_();
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof(buf), "%Y-%m-%d %H:%M:%S", &tm);
  return buf;
}

int ClientDatabaseManager::nowWeekday() const {
  const std::time_t now = clock_();
  std::tm tm{};
  gmtime_r(&now, &tm);
  return tm.tm_wday;
}
