// The master-data sync of card rows in pages of 1,000 from the loopback server into the encrypted
// database, next to a plain bulk insert of the same rows into SQLCipher (one transaction, one prepared
// statement, on a connection that is already open and keyed).
#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Base/Settings.h"
#include "BenchRatio.h"
#include "BenchTempDir.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/Database/ClientDatabaseSchema.h"
#include "GameData/GameDataManager.h"
#include "GameData/Network/NetworkClient.h"
#include "Native/JavaActivity.h"
#include "Net/HttpClient.h"
#include "server/LoopbackServer.h"
#include "server/MasterDataServer.h"

namespace {

const int ROWS = 20000;
const int PER_PAGE = 1000;

using Rows = std::vector<std::vector<std::string>>;

// Builds one row per id from 1 to count, sixteen texts bound by position, so their order must
// match the insert statement's parameters. For i = 200 the third value is 1 + 200 / 200 = 2 and
// the fourth is 1 + 200 % 5 = 1.
Rows cardValues(int count) {
  Rows rows;
  for (int i = 1; i <= count; ++i) {
    const std::string id = std::to_string(i);
    rows.push_back({id, "0", std::to_string(1 + i / 200), std::to_string(1 + i % 5), id, std::to_string(1 + i % 2),
                    "カード" + id, std::to_string(i % 50), "20", "1", std::to_string(i % 10), "-1", "10", "0",
                    "2016-01-01 00:00:00", "2016-02-01 00:00:00"});
  }
  return rows;
}

// Holds both sides of the comparison: the server and the client database that syncs from it, and a
// plain SQLCipher connection with the same password setting, schema and rows.
struct World {
  std::string dir;
  std::unique_ptr<testserver::LoopbackServer> server;
  std::unique_ptr<testserver::MasterDataServer> master;
  std::unique_ptr<ClientDatabaseManager> db;
  sqlite3* plain = nullptr;
  std::string insertSql;
  Rows rows;

  World() {
    dir = bench::makeTempDir("tarvo-sync-bench");
    if (dir.empty()) std::abort();
    engine::JavaActivity::getInstance()->setFilesDir(dir);
    server = std::make_unique<testserver::LoopbackServer>(
        engine::Settings::getInstance()->getString(NetworkClient::MESSAGE_SALT_SETTING));
    // The address and session go into process-wide singletons, so they are set before the first
    // sync.
    GameDataManager::getInstance()->getUrlData()->setApiEndPoint(server->baseUrl());
    NetworkClient::getInstance()->setSessionId(server->issueSession());
    master = std::make_unique<testserver::MasterDataServer>(*server);
    // 20,000 rows make 20 pages, and the tenfold run makes 200.
    master->setRecordPerPage(PER_PAGE);
    db = std::make_unique<ClientDatabaseManager>(dir + "/");

    const std::string key =
        engine::Settings::getInstance()->getString(ClientDatabaseManager::CLIENT_DATABASE_PASSWORD_SETTING);
    sqlite3_open((dir + "/plain.db").c_str(), &plain);
    // SQLCipher needs the key right after opening, before the first statement touches the file.
    sqlite3_key(plain, key.data(), static_cast<int>(key.size()));
    for (const auto& sql : ClientDatabaseSchema::getCreateStatements())
      sqlite3_exec(plain, sql.c_str(), nullptr, nullptr, nullptr);
    insertSql = ClientDatabaseSchema::getInsertStatement(*ClientDatabaseSchema::findTable("mst_card"));
  }
  ~World() {
    // Both databases close before their directory is removed.
    sqlite3_close(plain);
    db.reset();
    server.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // Gives both sides the same values. The texts stay in the rows member because plainInsert()
  // binds them in place.
  void setRows(int count) {
    rows = cardValues(count);
    std::vector<testserver::Value> values;
    for (const auto& r : rows) values.push_back(testserver::MasterDataServer::row("MstCardRecord", r));
    master->setRows("mst_card", std::move(values));
  }
};

class SyncDone {
 public:
  void onFinished(bool ok) {
    done = true;
    success = ok;
  }
  bool done = false;
  bool success = false;
};

// Runs one whole sync on the calling thread, pumping responses until the callback has set done.
// The delegate points at the local object, so the function must not return earlier.
void syncOnce(World& w) {
  engine::HttpClient* http = engine::HttpClient::getInstance();
  SyncDone finished;
  w.db->startSync("mst_card", MakeDelegate(&finished, &SyncDone::onFinished));
  while (!finished.done) {
    http->waitForResponse(std::chrono::milliseconds(20));
    http->pump();
  }
  // A failed sync would be timed for less work and spoil the ratio.
  if (!finished.success) std::abort();
}

void plainInsert(World& w) {
  // The delete shares the transaction with the inserts, so each repeat starts from an empty table
  // and replaces the rows instead of colliding with them.
  sqlite3_exec(w.plain, "BEGIN; DELETE FROM \"mst_card\";", nullptr, nullptr, nullptr);
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(w.plain, w.insertSql.c_str(), -1, &stmt, nullptr);
  for (const auto& row : w.rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      // Parameters count from 1. SQLITE_STATIC makes no copy, so the row's strings must stay
      // unchanged until the step is done.
      sqlite3_bind_text(stmt, static_cast<int>(i + 1), row[i].c_str(), static_cast<int>(row[i].size()), SQLITE_STATIC);
    }
    if (sqlite3_step(stmt) != SQLITE_DONE) std::abort();
    // A stepped statement must be reset before it takes new bindings.
    sqlite3_reset(stmt);
  }
  sqlite3_finalize(stmt);
  sqlite3_exec(w.plain, "COMMIT;", nullptr, nullptr, nullptr);
}

// Also false when the database does not open. The count must match exactly, so missing and
// leftover rows both show.
bool storedAll(World& w, int count) {
  if (!w.db->openDB()) return false;
  const bool ok = w.db->getRecordCount("mst_card") == count;
  w.db->closeDB();
  return ok;
}

}  // namespace

int main() {
  World w;
  w.setRows(ROWS);
  const bench::Ratio once = bench::measure([&] { syncOnce(w); }, [&] { plainInsert(w); }, 11);
  if (!storedAll(w, ROWS)) bench::printFigure("sync_20000", "did not store every row");
  bench::printGoal("sync_20000", once, 1.3);
  // Replaces the first set with 200,000 rows on both sides; ids 1 to 20,000 occur again, so the
  // check below expects 200,000 and not 220,000.
  w.setRows(ROWS * 10);
  const bench::Ratio tenfold = bench::measure([&] { syncOnce(w); }, [&] { plainInsert(w); }, 3);
  if (!storedAll(w, ROWS * 10)) bench::printFigure("sync_20000_x10", "did not store every row");
  bench::printTenfold("sync_20000", once, tenfold);
  return 0;
}
