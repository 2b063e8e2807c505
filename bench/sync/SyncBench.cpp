// Cost of the master-data sync: 20,000 card rows in pages of 1,000 from the loopback server into the
// encrypted database, next to a plain bulk insert of the same rows into SQLCipher in one transaction.
#include <benchmark/benchmark.h>

#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Base/Settings.h"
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

std::vector<std::vector<std::string>> cardValues() {
  std::vector<std::vector<std::string>> rows;
  for (int i = 1; i <= ROWS; ++i) {
    const std::string id = std::to_string(i);
    rows.push_back({id, "0", std::to_string(1 + i / 200), std::to_string(1 + i % 5), id, std::to_string(1 + i % 2),
                    "カード" + id, std::to_string(i % 50), "20", "1", std::to_string(i % 10), "-1", "10", "0",
                    "2016-01-01 00:00:00", "2016-02-01 00:00:00"});
  }
  return rows;
}

struct World {
  std::string dir;
  std::unique_ptr<testserver::LoopbackServer> server;
  std::unique_ptr<testserver::MasterDataServer> master;
  std::unique_ptr<ClientDatabaseManager> db;
  std::vector<std::vector<std::string>> rows = cardValues();

  World() {
    dir = (std::filesystem::temp_directory_path() / "tarvo-sync-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) std::abort();
    engine::JavaActivity::getInstance()->setFilesDir(dir);
    server = std::make_unique<testserver::LoopbackServer>(
        engine::Settings::getInstance()->getString(NetworkClient::MESSAGE_SALT_SETTING));
    GameDataManager::getInstance()->getUrlData()->setApiEndPoint(server->baseUrl());
    NetworkClient::getInstance()->setSessionId(server->issueSession());
    master = std::make_unique<testserver::MasterDataServer>(*server);
    std::vector<testserver::Value> values;
    for (const auto& r : rows) values.push_back(testserver::MasterDataServer::row("MstCardRecord", r));
    master->setRows("mst_card", std::move(values));
    master->setRecordPerPage(PER_PAGE);
    db = std::make_unique<ClientDatabaseManager>(dir + "/");
  }
  ~World() {
    db.reset();
    server.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

World& world() {
  static World w;
  return w;
}

class SyncDone {
 public:
  void onFinished() { done = true; }
  bool done = false;
};

void BM_SyncCardsFromServer(benchmark::State& state) {
  World& w = world();
  engine::HttpClient* http = engine::HttpClient::getInstance();
  for (auto _ : state) {
    SyncDone finished;
    w.db->startSync("mst_card", MakeDelegate(&finished, &SyncDone::onFinished));
    while (!finished.done) {
      http->waitForResponse(std::chrono::milliseconds(20));
      http->pump();
    }
  }
  if (w.db->openDB()) {
    if (w.db->getRecordCount("mst_card") != ROWS) state.SkipWithError("the sync did not store every row");
    w.db->closeDB();
  }
  state.SetItemsProcessed(state.iterations() * ROWS);
}

void BM_PlainBulkInsert(benchmark::State& state) {
  World& w = world();
  const ClientDatabaseTable* table = ClientDatabaseSchema::findTable("mst_card");
  const std::string path = w.dir + "/plain.db";
  const std::string key =
      engine::Settings::getInstance()->getString(ClientDatabaseManager::CLIENT_DATABASE_PASSWORD_SETTING);
  {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_key(db, key.data(), static_cast<int>(key.size()));
    for (const auto& sql : ClientDatabaseSchema::getCreateStatements())
      sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  const std::string insert = ClientDatabaseSchema::getInsertStatement(*table);
  for (auto _ : state) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_key(db, key.data(), static_cast<int>(key.size()));
    sqlite3_exec(db, "BEGIN; DELETE FROM \"mst_card\";", nullptr, nullptr, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, insert.c_str(), -1, &stmt, nullptr);
    for (const auto& row : w.rows) {
      for (std::size_t i = 0; i < row.size(); ++i) {
        sqlite3_bind_text(stmt, static_cast<int>(i + 1), row[i].c_str(), static_cast<int>(row[i].size()),
                          SQLITE_STATIC);
      }
      if (sqlite3_step(stmt) != SQLITE_DONE) state.SkipWithError("insert failed");
      sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  state.SetItemsProcessed(state.iterations() * ROWS);
}

BENCHMARK(BM_SyncCardsFromServer)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainBulkInsert)->Unit(benchmark::kMillisecond)->UseRealTime();

// Prints the usual table, then the figure that matters: how much the sync costs over the bare insert.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && run.iterations > 0)
        seconds_[run.benchmark_name()] = run.real_accumulated_time / static_cast<double>(run.iterations);
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    auto sync = seconds_.find("BM_SyncCardsFromServer/real_time");
    auto plain = seconds_.find("BM_PlainBulkInsert/real_time");
    if (sync != seconds_.end() && plain != seconds_.end() && plain->second > 0) {
      std::printf("sync / plain bulk insert of %d rows: %.2f (%.1f ms vs %.1f ms)\n", ROWS,
                  sync->second / plain->second, sync->second * 1e3, plain->second * 1e3);
    }
  }

 private:
  std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
