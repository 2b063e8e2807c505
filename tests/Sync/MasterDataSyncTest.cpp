#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Base/Log.h"
#include "Download/DownloadFixture.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "Native/JavaActivity.h"
#include "Network/NetworkFixture.h"
#include "server/MasterDataServer.h"

namespace {

using testserver::MasterDataServer;
using testserver::Reply;
using testserver::Value;

std::vector<Value> cardRows(int count, int firstId = 1, const char* name = "card") {
  std::vector<Value> rows;
  for (int i = 0; i < count; ++i) {
    const std::string id = std::to_string(firstId + i);
    rows.push_back(MasterDataServer::row(
        "MstCardRecord", {id, "0", "1", "1", id, "1", name, "1", "10", "1", "3", "-1", "10", "0", "2016-01-01 00:00:00",
                          "2016-01-0" + std::to_string(1 + i % 9) + " 00:00:00"}));
  }
  return rows;
}

std::vector<Value> itemRows(int count) {
  std::vector<Value> rows;
  for (int i = 0; i < count; ++i) rows.push_back(MasterDataServer::row("UserItemRecord", {std::to_string(i + 1), "2"}));
  return rows;
}

class MasterDataSyncTest : public NetworkFixture {
 protected:
  void SetUp() override {
    engine::JavaActivity::getInstance()->setFilesDir(tmp / "files");
    NetworkFixture::SetUp();
    master = std::make_unique<MasterDataServer>(*server);
    db = std::make_unique<ClientDatabaseManager>(tmp.path() + "/");
    ClientDatabaseManager::setReturnToTitleHandler([this] { ++titleReturns; });
    engine::setLogSink([](const std::string&) {});
  }
  void TearDown() override {
    NetworkFixture::TearDown();
    ClientDatabaseManager::setReturnToTitleHandler(nullptr);
    engine::setLogSink(nullptr);
  }

  // Delegate targets.
 public:
  void onChecked(std::vector<std::string> stale) {
    ++checks;
    staleTables = stale;
  }
  void onSynced(bool ok) {
    ++syncs;
    lastSyncOk = ok;
  }

 protected:
  void runCheck(const std::vector<std::string>* tables = nullptr) {
    const int before = checks + titleReturns;
    if (tables) {
      db->startCheckUpdate(*tables, MakeDelegate(this, &MasterDataSyncTest::onChecked));
    } else {
      db->startFirstCheckUpdate(MakeDelegate(this, &MasterDataSyncTest::onChecked));
    }
    ASSERT_TRUE(pumpUntil([&] { return checks + titleReturns > before; }));
  }

  void runSync(const std::string& table) {
    const int before = syncs + titleReturns;
    db->startSync(table, MakeDelegate(this, &MasterDataSyncTest::onSynced));
    ASSERT_TRUE(pumpUntil([&] { return syncs + titleReturns > before; }));
    ASSERT_TRUE(pumpAll());
  }

  int count(const std::string& table) {
    if (!db->openDB()) return -100;
    const int n = db->getRecordCount(table);
    db->closeDB();
    return n;
  }

  downloadtest::TempDir tmp;
  std::unique_ptr<MasterDataServer> master;
  std::unique_ptr<ClientDatabaseManager> db;
  int checks = 0;
  int syncs = 0;
  int titleReturns = 0;
  bool lastSyncOk = false;
  std::vector<std::string> staleTables;
};

TEST_F(MasterDataSyncTest, FirstCheckSendsEveryTableInOrderAndReportsStaleOnes) {
  runCheck();
  const Value sent = master->lastTableState();
  const auto& names = ClientDatabaseManager::getSyncTableNames();
  ASSERT_EQ(names.size(), 21u);
  EXPECT_EQ(names.front(), "mst_card");
  EXPECT_EQ(names.back(), "user_help_state");
  ASSERT_EQ(sent.items().size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    const Value& s = sent.items()[i];
    EXPECT_EQ(s.keys(), (std::vector<std::string>{"table", "record", "update"}));
    EXPECT_EQ(s["table"].asString(), names[i]);
    EXPECT_EQ(s["record"].asInt(), 0) << names[i];  // fresh install
    EXPECT_EQ(s["update"].asString(), "") << names[i];
  }
  EXPECT_EQ(checks, 1);
  EXPECT_TRUE(staleTables.empty());

  // With rows the state carries their count and newest date; stale names come in answer order.
  master->setRows("mst_card", cardRows(3));
  runSync("mst_card");
  master->setStale({"mst_pack", "mst_card"});
  runCheck();
  EXPECT_EQ(master->lastTableState().items()[0]["record"].asInt(), 3);
  EXPECT_EQ(master->lastTableState().items()[0]["update"].asString(), "2016-01-03 00:00:00");
  EXPECT_EQ(staleTables, (std::vector<std::string>{"mst_pack", "mst_card"}));

  // A refused check goes back to the title and leaves the delegate alone.
  server->enqueue("master_data/check_update", Reply::error(-10, "maintenance"));
  runCheck();
  EXPECT_EQ(titleReturns, 1);
  EXPECT_EQ(checks, 2);
}

TEST_F(MasterDataSyncTest, PagesRunUpToTotalDividedByPerPage) {
  struct Case {
    const char* table;
    std::vector<Value> rows;
    std::vector<int> pages;
  } cases[] = {
      {"mst_card", cardRows(250), {0, 1, 2}},
      {"user_item", itemRows(200), {0, 1, 2}},  // the last page is empty
      {"mst_news", {}, {0}},
  };
  for (auto& c : cases) {
    master->setRows(c.table, c.rows);
    const int before = syncs;
    runSync(c.table);
    EXPECT_EQ(syncs, before + 1) << c.table;
    EXPECT_EQ(master->pagesAsked(c.table), c.pages) << c.table;
    EXPECT_EQ(count(c.table), static_cast<int>(c.rows.size())) << c.table;
  }
  // A second sync replaces the rows instead of adding to them; an empty table commits as empty.
  master->setRows("mst_card", cardRows(5, 1000));
  runSync("mst_card");
  EXPECT_EQ(count("mst_card"), 5);
  master->setRows("mst_card", {});
  runSync("mst_card");
  EXPECT_EQ(count("mst_card"), 0);
  EXPECT_EQ(titleReturns, 0);
}

TEST_F(MasterDataSyncTest, FailedInsertOrFailedPageKeepsTheOldRows) {
  master->setRows("mst_card", cardRows(150));
  runSync("mst_card");
  ASSERT_EQ(count("mst_card"), 150);

  // The second record of the first page repeats the first one's key.
  std::vector<Value> rows = cardRows(120, 5000);
  rows[1] = rows[0];
  master->setRows("mst_card", rows);
  const int before = syncs;
  runSync("mst_card");
  EXPECT_EQ(syncs, before + 1);
  EXPECT_EQ(master->pagesAsked("mst_card").back(), 0);  // no further page after the failure
  EXPECT_EQ(count("mst_card"), 150);

  // A page that fails (here the second) rolls back too, and returns to the title without the delegate.
  master->setRows("mst_card", cardRows(150, 7000));
  master->failPage("mst_card", 1, Reply::raw("", 500));
  runSync("mst_card");
  EXPECT_EQ(titleReturns, 1);
  EXPECT_EQ(syncs, before + 1);
  EXPECT_EQ(count("mst_card"), 150);
  db->openDB();
  EXPECT_EQ(db->getLastUpdate("mst_card"), "2016-01-09 00:00:00");
  db->closeDB();
}

TEST_F(MasterDataSyncTest, ServersThatDoNotAdvanceStillEnd) {
  master->setRows("mst_card", cardRows(30));
  runSync("mst_card");

  // record_per_page 0: this page is the last one.
  master->setRecordPerPage(0);
  master->setRows("mst_card", cardRows(40, 100));
  runSync("mst_card");
  EXPECT_EQ(master->pagesAsked("mst_card").size(), 2u);
  EXPECT_EQ(count("mst_card"), 40);

  // Always answering page 0 of a big table: stopped at the second page, old rows kept.
  master->setRecordPerPage(10);
  master->setStuckPage(0);
  master->setRows("mst_card", cardRows(10, 500));
  master->setTotalCount(1000000);
  const int before = syncs;
  runSync("mst_card");
  EXPECT_EQ(syncs, before + 1);
  EXPECT_EQ(master->pagesAsked("mst_card"), (std::vector<int>{0, 0, 0, 1}));
  EXPECT_EQ(count("mst_card"), 40);
}

// A page answer of the wrong table or page, or a commit that fails, ends the sync as a failure with
// the old rows kept.
TEST_F(MasterDataSyncTest, AnswersForAnotherTableOrPageAndFailedCommitsKeepTheOldRows) {
  master->setRows("mst_card", cardRows(150));
  runSync("mst_card");
  ASSERT_TRUE(lastSyncOk);
  ASSERT_EQ(count("mst_card"), 150);

  auto page = [](const char* table, int current, int count = 100) {
    Value rows = Value::array();
    rows.items() = cardRows(count, 9000 + 100 * current);
    Value fields = Value::map({{"total_count", 300}, {"record_per_page", 100}, {"current_page", current}});
    if (table) fields.set("table", table);
    fields.set("mst_card", rows);
    return Reply::ok(fields);
  };
  struct Case {
    int asked;
    Reply reply;
  } cases[] = {
      {1, page("mst_card", 2)},  // skips a page forward
      {0, page("mst_card", 1)},
      {0, page(nullptr, 0)},
      {0, page("MST_CARD", 0)},
      {0, page("mst_pack", 0)},
      {0, page("no_such_table", 0)},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.reply.fields.dump());
    master->failPage("mst_card", c.asked, c.reply);
    const int before = syncs;
    lastSyncOk = true;
    runSync("mst_card");
    EXPECT_EQ(syncs, before + 1);
    EXPECT_FALSE(lastSyncOk);
    EXPECT_EQ(master->pagesAsked("mst_card").back(), c.asked);
    EXPECT_EQ(count("mst_card"), 150);
    EXPECT_EQ(count("mst_pack"), 0);
  }
  EXPECT_EQ(titleReturns, 0);

  // A reader on another connection makes the commit busy.
  master->failPage("mst_card", 0, page("mst_card", 0));
  master->failPage("mst_card", 1, page("mst_card", 1));
  master->failPage("mst_card", 2, page("mst_card", 2));
  master->failPage("mst_card", 3, page("mst_card", 3, 0));  // 300 / 100: a last, empty page is asked too
  ClientDatabaseManager reader(tmp.path() + "/");
  ASSERT_TRUE(reader.openDB());
  ASSERT_TRUE(reader.beginTransaction());
  ASSERT_EQ(reader.getRecordCount("mst_card"), 150);
  runSync("mst_card");
  EXPECT_FALSE(lastSyncOk);
  reader.rollbackTransaction();
  reader.closeDB();
  EXPECT_EQ(count("mst_card"), 150);
  runSync("mst_card");
  EXPECT_TRUE(lastSyncOk);
  EXPECT_EQ(count("mst_card"), 300);
}

// A page answer of the right table and page whose rows do not arrive (no list, an empty one, one under
// another key, fewer or more than its total_count, or a total that changes between pages) keeps the old rows.
TEST_F(MasterDataSyncTest, RowsThatDoNotMatchTheTotalKeepTheOldRows) {
  master->setRows("mst_card", cardRows(3));
  runSync("mst_card");
  ASSERT_TRUE(lastSyncOk);

  // A page of mst_card with `rows` under `key` (none when null).
  auto page = [](int current, int total, const char* key, int rows) {
    Value fields = Value::map(
        {{"table", "mst_card"}, {"total_count", total}, {"record_per_page", 100}, {"current_page", current}});
    if (key) {
      Value list = Value::array();
      list.items() = cardRows(rows, 9000 + 100 * current);
      fields.set(key, list);
    }
    return Reply::ok(fields);
  };
  struct Case {
    const char* what;
    Reply first;
    Reply second;
    std::vector<int> pages;
  } cases[] = {
      {"no list", page(0, 3, nullptr, 0), page(1, 3, nullptr, 0), {0}},
      {"empty list", page(0, 3, "mst_card", 0), page(1, 3, "mst_card", 0), {0}},
      {"list under another key", page(0, 3, "MST_CARD", 3), page(1, 3, "MST_CARD", 0), {0}},
      {"two pages, no lists", page(0, 150, nullptr, 0), page(1, 150, nullptr, 0), {0}},  // stops at the first
      {"two pages, both empty", page(0, 150, "mst_card", 0), page(1, 150, "mst_card", 0), {0, 1}},
      {"second page empty", page(0, 150, "mst_card", 100), page(1, 150, "mst_card", 0), {0, 1}},
      {"more rows than the total", page(0, 2, "mst_card", 3), page(1, 2, "mst_card", 0), {0}},
      {"total changes", page(0, 150, "mst_card", 100), page(1, 120, "mst_card", 20), {0, 1}},
      {"negative total", page(0, -1, "mst_card", 0), page(1, -1, "mst_card", 0), {0}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    master->failPage("mst_card", 0, c.first);
    master->failPage("mst_card", 1, c.second);
    const std::size_t asked = master->pagesAsked("mst_card").size();
    lastSyncOk = true;
    runSync("mst_card");
    EXPECT_FALSE(lastSyncOk);
    const std::vector<int> pages = master->pagesAsked("mst_card");
    EXPECT_EQ(std::vector<int>(pages.begin() + static_cast<std::ptrdiff_t>(asked), pages.end()), c.pages);
    EXPECT_EQ(count("mst_card"), 3);
  }

  // Truly empty on the server: a total of 0 and an empty list still syncs to empty.
  master->failPage("mst_card", 0, page(0, 0, "mst_card", 0));
  runSync("mst_card");
  EXPECT_TRUE(lastSyncOk);
  EXPECT_EQ(count("mst_card"), 0);
  EXPECT_EQ(titleReturns, 0);
}

// A page that lacks the keys saying which page it is, how many rows the table has or which rows it holds
// keeps the old rows, even where the defaults would add up to an empty table.
TEST_F(MasterDataSyncTest, PagesWithoutTheirCountPageOrListKeepTheOldRows) {
  master->setRows("mst_card", cardRows(3));
  runSync("mst_card");
  ASSERT_TRUE(lastSyncOk);

  const Value emptyList = Value::array();
  struct Case {
    const char* what;
    Value fields;
  } cases[] = {
      {"neither list nor total_count",
       Value::map({{"table", "mst_card"}, {"record_per_page", 100}, {"current_page", 0}})},
      {"no total_count",
       Value::map({{"table", "mst_card"}, {"record_per_page", 100}, {"current_page", 0}, {"mst_card", emptyList}})},
      {"total_count 0, no list",
       Value::map({{"table", "mst_card"}, {"total_count", 0}, {"record_per_page", 100}, {"current_page", 0}})},
      {"no current_page",
       Value::map({{"table", "mst_card"}, {"total_count", 0}, {"record_per_page", 100}, {"mst_card", emptyList}})},
      {"the list of another table", Value::map({{"table", "mst_card"},
                                                {"total_count", 0},
                                                {"record_per_page", 100},
                                                {"current_page", 0},
                                                {"mst_pack", emptyList}})},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    master->failPage("mst_card", 0, Reply::ok(c.fields));
    const int before = syncs;
    lastSyncOk = true;
    runSync("mst_card");
    EXPECT_EQ(syncs, before + 1);
    EXPECT_FALSE(lastSyncOk);
    EXPECT_EQ(count("mst_card"), 3);
  }

  // Every key there, saying the table is empty: it syncs to empty.
  master->failPage("mst_card", 0,
                   Reply::ok(Value::map({{"table", "mst_card"},
                                         {"total_count", 0},
                                         {"record_per_page", 100},
                                         {"current_page", 0},
                                         {"mst_card", emptyList}})));
  runSync("mst_card");
  EXPECT_TRUE(lastSyncOk);
  EXPECT_EQ(count("mst_card"), 0);
  EXPECT_EQ(titleReturns, 0);
}

TEST_F(MasterDataSyncTest, TableNamesOutsideTheSyncedListChangeNothing) {
  master->setRows("mst_card", cardRows(4));
  runSync("mst_card");
  for (const char* name :
       {"user_message", "app_card_list_state", "sqlite_master", "mst_card; DROP TABLE mst_pack", "MST_CARD", ""}) {
    const int before = syncs;
    runSync(name);
    EXPECT_EQ(syncs, before + 1) << name;
    EXPECT_TRUE(master->pagesAsked(name).empty()) << name;
  }
  EXPECT_EQ(count("mst_card"), 4);
  EXPECT_EQ(count("mst_pack"), 0);
  EXPECT_EQ(titleReturns, 0);
}

TEST_F(MasterDataSyncTest, FatalAnswerMidSyncLeavesNothingOpen) {
  master->setRows("mst_card", cardRows(150));
  runSync("mst_card");

  // The scene's fatal hook takes the failure, so the page callback is dropped and never runs.
  int hooked = 0;
  client->setFatalErrorDelegate([&](const NetworkClient::Code&, const std::string&) {
    ++hooked;
    return true;
  });
  master->setRows("mst_card", cardRows(150, 900));
  master->failPage("mst_card", 1, Reply::error(-1, "session expired"));
  db->startSync("mst_card", MakeDelegate(this, &MasterDataSyncTest::onSynced));
  ASSERT_TRUE(pumpUntil([&] { return hooked == 1; }));
  ASSERT_TRUE(pumpAll());
  EXPECT_EQ(syncs, 1);

  // The next use of the database finds the old rows, and the next sync runs and commits.
  EXPECT_EQ(count("mst_card"), 150);
  master->setRows("mst_card", cardRows(20, 3000));
  runSync("mst_card");
  EXPECT_EQ(syncs, 2);
  EXPECT_EQ(count("mst_card"), 20);
  // Nothing stays open after the sync: a fresh connection of its own sees the committed rows.
  ClientDatabaseManager other(tmp.path() + "/");
  ASSERT_TRUE(other.openDB());
  EXPECT_EQ(other.getRecordCount("mst_card"), 20);
  other.closeDB();
}

}  // namespace
