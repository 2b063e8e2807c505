/*
 * Runs ClientDatabaseManager on real encrypted files in a temporary directory: creating the
 * tables, refusing a wrong key or a foreign file, starting over, and keeping a connection between
 * calls. Constructing a manager already prepares the file, while openDB and closeDB bracket the
 * calls that need an open database. The pass phrase comes from the process-wide settings, which
 * some tests change, so the fixture reloads them after each test. Log lines are collected because
 * the reason for a refused open shows only there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "Base/Log.h"
#include "Base/Settings.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/Database/ClientDatabaseSchema.h"
#include "GameData/GameDataTestEnv.h"
#include "GameData/Record/UserItemRecord.h"

// Has to stand before the include: sqlite3.h declares sqlite3_key only when this is defined.
#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

namespace fs = std::filesystem;

namespace {

// Reads the whole file unconverted, so that two states of it can be compared byte by byte. A file
// that cannot be opened gives an empty string.
std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ClientDatabaseManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = testenv::makeTempDir("clientdb") + "/";
    // The sink holds a pointer to this fixture, so TearDown must unset it before the object goes
    // away.
    engine::setLogSink([this](const std::string& line) { logs_ += line + "\n"; });
  }
  void TearDown() override {
    engine::setLogSink(nullptr);
    engine::Settings::getInstance()->loadFile(engine::Settings::defaultFilePath());
    // With an error code, a failed removal does not throw out of TearDown.
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  std::string root_;
  std::string logs_;
};

TEST_F(ClientDatabaseManagerTest, FirstUseCreatesAnEncryptedFileWithEveryTable) {
  ClientDatabaseManager db(root_);
  EXPECT_EQ(db.getFilePath(), root_ + "M4Lvrx3SB3jA/XdtSGXYc8XbJ5");
  ASSERT_TRUE(fs::exists(db.getFilePath()));
  // An unencrypted SQLite file starts with these 16 bytes. The length is given because the last
  // one is a zero byte, which the string would otherwise lose.
  EXPECT_NE(readBytes(db.getFilePath()).substr(0, 16), std::string("SQLite format 3\0", 16));

  EXPECT_EQ(ClientDatabaseSchema::getTables().size(), 23u);
  EXPECT_EQ(ClientDatabaseSchema::getCreateStatements().size(), 46u);
  ASSERT_TRUE(db.openDB());
  // A set drops repeated names, so its size of 23 below proves that no table is listed twice.
  std::set<std::string> names;
  for (const auto& table : ClientDatabaseSchema::getTables()) {
    names.insert(table.name);
    EXPECT_EQ(db.getRecordCount(table.name), 0) << table.name;
  }
  EXPECT_EQ(names.size(), 23u);
  // Only names from the schema are counted: sqlite_master exists in each SQLite file and still
  // gives -1, as does a name with SQL attached.
  EXPECT_EQ(db.getRecordCount("sqlite_master"), -1);
  EXPECT_EQ(db.getRecordCount("mst_card; DROP TABLE mst_card"), -1);
  const TableState unknown = db.getTableState("no_such_table");
  EXPECT_EQ(unknown.record, -1);
  EXPECT_EQ(unknown.update, "");

  EXPECT_TRUE(db.insertUserItem({"7", "3", "2024-01-01 00:00:00", "2024-02-03 04:05:06"}, false));
  EXPECT_TRUE(db.insertUserItem({"8", "1", "2024-01-01 00:00:00", "2024-01-09 00:00:00"}, false));
  // The update value is the latest date in the table, not that of the row added last: item 8 was
  // inserted second but carries the earlier date.
  const TableState items = db.getTableState("user_item");
  EXPECT_EQ(items.table, "user_item");
  EXPECT_EQ(items.record, 2);
  EXPECT_EQ(items.update, "2024-02-03 04:05:06");
  EXPECT_TRUE(db.closeDB());
  EXPECT_FALSE(db.closeDB());
}

TEST_F(ClientDatabaseManagerTest, KeywordColumnsAreDeclaredQuoted) {
  const auto statements = ClientDatabaseSchema::getCreateStatements();
  // The table comes before its indexes, since SQLite cannot create an index on a table that does
  // not exist yet.
  EXPECT_EQ(statements[0],
            "CREATE TABLE IF NOT EXISTS \"mst_card\" (\"card_id\" Integer NOT NULL, \"subspecies_no\" Integer NOT "
            "NULL, \"pack_id\" Integer NOT NULL, \"rarity\" Integer NOT NULL, \"seq_no\" Integer NOT NULL, \"type\" "
            "Integer NOT NULL, \"name\" Text NOT NULL, \"character_id\" Integer NOT NULL DEFAULT -1, "
            "\"base_max_level\" Integer NOT NULL DEFAULT -1, \"exp_id\" Integer NOT NULL DEFAULT -1, \"cost\" Integer "
            "NOT NULL, \"skillset_id\" Integer NOT NULL DEFAULT -1, \"decomposition_exp\" Integer NOT NULL, "
            "\"has_cutin\" Boolean NOT NULL DEFAULT 0, \"regist_date\" Datetime NOT NULL, \"update_date\" Datetime "
            "NOT NULL, PRIMARY KEY (\"card_id\", \"subspecies_no\"));");
  EXPECT_EQ(statements[1], "CREATE INDEX IF NOT EXISTS \"mst_card_update_date\" ON \"mst_card\" (\"update_date\");");
  EXPECT_EQ(statements[2],
            "CREATE INDEX IF NOT EXISTS \"mst_card_pack_and_type\" ON \"mst_card\" (\"pack_id\", \"type\");");
  EXPECT_EQ(statements.back(),
            "CREATE TABLE IF NOT EXISTS \"app_card_list_state\" (\"card_list_id\" Integer PRIMARY KEY, \"pack_id\" "
            "Integer NOT NULL);");
}

TEST_F(ClientDatabaseManagerTest, WrongKeyAndForeignFileAreRefusedAndLeftUntouched) {
  std::string path;
  {
    // The first manager lives in its own block, so its connection is gone before the file's bytes
    // are taken for comparison.
    ClientDatabaseManager db(root_);
    path = db.getFilePath();
    ASSERT_TRUE(db.openDB());
    ASSERT_TRUE(db.insertUserItem({"7", "3", "d", "d"}, false));
    db.closeDB();
  }
  const std::string before = readBytes(path);

  engine::Settings::getInstance()->setString("db_passphrase", "WrongPhrase1");
  ClientDatabaseManager db(root_);
  // Messages from the constructor are dropped, so the ones checked next come from openDB.
  logs_.clear();
  EXPECT_FALSE(db.openDB());
  EXPECT_NE(logs_.find("wrong key or not a database"), std::string::npos);
  // The log may name the cause but must not contain the pass phrase.
  EXPECT_EQ(logs_.find("WrongPhrase1"), std::string::npos);
  EXPECT_EQ(db.getRecordCount("user_item"), -1);
  // Without a usable database a read gives null and a write gives false; neither may replace the
  // file.
  EXPECT_EQ(db.getHoldItemById(7), nullptr);
  EXPECT_FALSE(db.updateUserItem({{"8", "1", "d", "d"}}));
  EXPECT_EQ(readBytes(path), before);

  // A missing setting is reported differently from a wrong key, so the two can be told apart in
  // the log.
  engine::Settings::getInstance()->remove("db_passphrase");
  EXPECT_FALSE(db.openDB());
  EXPECT_NE(logs_.find("pass phrase setting"), std::string::npos);

  engine::Settings::getInstance()->loadFile(engine::Settings::defaultFilePath());
  {
    // The temporary stream is closed at the end of the statement, so the text is on disk before it
    // is read back.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "this is not a database, just some text padding it out";
  }
  const std::string foreign = readBytes(path);
  EXPECT_FALSE(db.openDB());
  EXPECT_EQ(readBytes(path), foreign);
}

TEST_F(ClientDatabaseManagerTest, MissingFileRebuildsTheDirectoryAndClearStartsOver) {
  std::string dir;
  {
    ClientDatabaseManager db(root_);
    dir = db.getDirectoryPath();
    std::ofstream(dir + "XdtSGXYc8XbJ4") << "old schema";
    // With the current file missing, the next constructor rebuilds the directory, which also takes
    // away the file under the other name.
    fs::remove(db.getFilePath());
  }
  ClientDatabaseManager db(root_);
  EXPECT_FALSE(fs::exists(dir + "XdtSGXYc8XbJ4"));
  ASSERT_TRUE(db.openDB());
  EXPECT_EQ(db.getRecordCount("user_message"), 0);
  // This row makes the count of 0 after clear() meaningful: the table was emptied and not just
  // empty from the start.
  ASSERT_TRUE(db.insertUserItem({"7", "3", "d", "d"}, false));
  db.closeDB();

  ASSERT_TRUE(db.clear());
  ASSERT_TRUE(db.openDB());
  EXPECT_EQ(db.getRecordCount("user_item"), 0);
  db.closeDB();

  // A device where the directory was never made.
  fs::remove_all(dir);
  // clear() has to succeed with nothing to delete, and create both the directory and the file.
  EXPECT_TRUE(db.clear());
  ASSERT_TRUE(db.openDB());
  EXPECT_EQ(db.getRecordCount("mst_card"), 0);
  db.closeDB();
}

TEST_F(ClientDatabaseManagerTest, WithoutKeepingStorageThereIsNoDatabase) {
  ClientDatabaseManager db("");
  EXPECT_FALSE(db.openDB());
  EXPECT_FALSE(db.clear());
  EXPECT_TRUE(db.getDeckList().empty());
  // With an empty root the directory name would become a relative path, so this checks that
  // nothing was made in the working directory.
  EXPECT_FALSE(fs::exists("M4Lvrx3SB3jA"));
}

TEST_F(ClientDatabaseManagerTest, RecordsThatDoNotMatchTheTableAreRefused) {
  ClientDatabaseManager db(root_);
  ASSERT_TRUE(db.openDB());
  // A non-integer row id is a datatype mismatch; other columns take text as sent.
  EXPECT_FALSE(db.insertUserItem({"x", "3", "d", "d"}, false));
  // The text is stored as a value and not run as SQL. The count of 1 shows that the table survived
  // and that the refused row left nothing.
  EXPECT_TRUE(db.insertUserItem({"7", "'); DROP TABLE user_item; --", "d", "d"}, false));
  EXPECT_EQ(db.getRecordCount("user_item"), 1);
  db.closeDB();
}

}  // namespace

namespace {

// A file written before the key was derived once per process, with the fixture world in it.
const char* const kLegacyFile = TARVO_SOURCE_DIR "/tests/GameData/data/database-v5.db";

}  // namespace

TEST_F(ClientDatabaseManagerTest, FilesOfEitherKeyFormOpenWithThePassPhrase) {
  const std::string legacyDir = root_ + "legacy/";
  fs::create_directories(legacyDir + ClientDatabaseManager::CLIENT_DATABASE_DIR_NAME);
  // Puts together the same path the manager uses: root, directory, file name, version. The copy
  // must be there before the manager is constructed, or the manager would create a new file
  // instead.
  const std::string legacyPath = legacyDir + ClientDatabaseManager::CLIENT_DATABASE_DIR_NAME + "/" +
                                 ClientDatabaseManager::CLIENT_DATABASE_FILE_NAME +
                                 std::to_string(ClientDatabaseManager::CLIENT_DATABASE_VERSION);
  fs::copy_file(kLegacyFile, legacyPath);
  {
    ClientDatabaseManager legacy(legacyDir);
    EXPECT_EQ(legacy.getTitleName(5), "Title X");
    EXPECT_EQ(legacy.getDeckList(), (std::vector<std::pair<int, std::string>>{{1, "Main"}}));
  }

  // A file written now opens with the pass phrase alone, as SQLCipher keys it.
  std::string path;
  {
    ClientDatabaseManager db(root_);
    path = db.getFilePath();
    ASSERT_TRUE(db.openDB());
    ASSERT_TRUE(db.insertUserItem({"7", "3", "d", "d"}, false));
    db.closeDB();
  }
  const std::string phrase = engine::Settings::getInstance()->getString("db_passphrase");
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  // The key must be set before the first statement touches the file. Setting it does not test it;
  // a wrong key would show up when the SELECT is prepared, as that reads the schema.
  sqlite3_key(raw, phrase.data(), static_cast<int>(phrase.size()));
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT \"count\" FROM \"user_item\" WHERE \"item_id\" = 7;", -1, &stmt, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(stmt, 0), 3);
  // The statement is finalized first, because sqlite3_close refuses to close a connection that
  // still has one.
  sqlite3_finalize(stmt);
  sqlite3_close(raw);
}

TEST_F(ClientDatabaseManagerTest, ConnectionIsKeptBetweenCallsUntilClosed) {
  ClientDatabaseManager db(root_);
  ASSERT_TRUE(db.openDB());
  ASSERT_TRUE(db.beginTransaction());
  ASSERT_TRUE(db.insertUserItem({"7", "3", "d", "d"}, false));
  // A transaction still open when the call ends is rolled back, as closing the file did.
  EXPECT_TRUE(db.closeDB());
  // closeDB ends the use of the database but leaves the connection in place for the next openDB.
  EXPECT_TRUE(db.hasKeptConnection());
  EXPECT_FALSE(db.executeSql("SELECT 1;"));  // kept is not open
  ASSERT_TRUE(db.openDB());
  // The count of 0 confirms the rollback: the insert had succeeded inside the transaction that was
  // never committed.
  EXPECT_EQ(db.getRecordCount("user_item"), 0);
  db.closeDB();

  db.closeConnection();
  EXPECT_FALSE(db.hasKeptConnection());
  // Called without openDB, so it opens the database itself and again leaves a kept connection
  // behind.
  EXPECT_TRUE(db.updateUserItem({{"7", "3", "d", "d"}}));
  EXPECT_TRUE(db.hasKeptConnection());
  ASSERT_TRUE(db.openDB());
  EXPECT_EQ(db.getRecordCount("user_item"), 1);
  db.closeDB();

  // The kept connection does not outlive a change of pass phrase or of the file.
  engine::Settings::getInstance()->setString("db_passphrase", "WrongPhrase1");
  // Reusing the connection unlocked earlier would let this succeed with the wrong phrase.
  EXPECT_FALSE(db.openDB());
  EXPECT_FALSE(db.hasKeptConnection());
  engine::Settings::getInstance()->loadFile(engine::Settings::defaultFilePath());
  ASSERT_TRUE(db.openDB());
  db.closeDB();
  // On Unix systems an open connection can go on reading a deleted file, so reuse would still show
  // the old row.
  fs::remove(db.getFilePath());
  ASSERT_TRUE(db.openDB());
  EXPECT_EQ(db.getRecordCount("user_item"), -1);  // a new empty file: no tables until initialize()
  db.closeDB();
}
