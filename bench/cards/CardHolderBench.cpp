// The card holder opened on a pack of N held cards: the scene with its layouts and pack list, the
// pack's cards read from the local database, and the first screen of cells (4 rows of 3) built and laid
// out in the grid; next to the plain SQLCipher query of the same rows, every column read, on a
// connection that is already open. Prints
//   card_holder_open ratio R bound 3       (2,000 cards)
//   card_holder_open_200 figure ...        (200 cards)
#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "App/AppRegistry.h"
#include "Base/Log.h"
#include "Base/Settings.h"
#include "BenchRatio.h"
#include "BenchTempDir.h"
#include "Core/GameCSLoader.h"
#include "Engine/AutoreleasePool.h"
#include "Engine/Director.h"
#include "Engine/GLView.h"
#include "GameData/CharacterCardData.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/Record/Master/MstCardRecord.h"
#include "GameData/Record/Master/MstCardStatusRecord.h"
#include "GameData/Record/Master/MstCharacterRecord.h"
#include "GameData/Record/Master/MstPackRecord.h"
#include "GameData/Record/Master/MstTitleRecord.h"
#include "GameData/Record/UserCardGrowthRecord.h"
#include "GameData/Record/UserCardStateRecord.h"
#include "GameData/VarkeCardData.h"
#include "Native/JavaActivity.h"
#include "Scene/Card/CardHolderScene.h"
#include "Widget/List/ScrollViewNode.h"

namespace {

const int SMALL_PACK = 1;  // 200 cards
const int LARGE_PACK = 2;  // 2,000 cards
const int FIRST_SCREEN = 12;

void fill(ClientDatabaseManager* m) {
  const std::string d = "2024-01-01 00:00:00";
  m->openDB();
  m->beginTransaction();
  m->insertMstTitle({"1", "BN", "Bench", d, d});
  m->insertMstCharacter({"1", "Chara", d, d});
  int cardId = 0;
  for (int pack : {SMALL_PACK, LARGE_PACK}) {
    const std::string p = std::to_string(pack);
    m->insertMstPack({p, "1", p, "Pack" + p, "g", p, "1", d, d});
    for (int i = 1; i <= (pack == SMALL_PACK ? 200 : 2000); ++i) {
      const std::string id = std::to_string(++cardId);
      m->insertMstCard({id, "0", p, "1", std::to_string(i), "1", "Card" + id, "1", "10", "1", "3", "0", "10", "0", d,
                        d});
      for (const char* level : {"1", "2", "3"}) m->insertMstCardStatus({id, "0", level, "1", "5", "1", "100", "10", d, d});
      m->insertUserCardState({id, "0", "2", "0", d, d}, false);
      m->insertUserCardGrowth({id, "10", "3", "1", d, d}, false);
    }
  }
  m->commitTransaction();
  m->closeDB();
}

// The holder as the player opens it, without the picture download (no data server here).
void openHolder(int pack) {
  CardHolderScene* holder = CardHolderScene::create();
  if (!holder) std::abort();
  holder->retain();
  std::vector<CharacterCardData*> characters = holder->getCharacterCardList(pack);
  std::vector<VarkeCardData*> varkes = holder->getVarkeCardList(pack);
  ScrollViewNode* grid = holder->getGrid();
  grid->setColumnNum(3);
  grid->setCellSize(160, 224);
  for (int i = 0; i < FIRST_SCREEN && i < static_cast<int>(characters.size()); ++i) {
    grid->setContent(i / 3, i % 3, holder->createCharacterCardNode(characters[i]));
  }
  grid->removeAllContent();
  for (CharacterCardData* card : characters) delete card;
  for (VarkeCardData* card : varkes) delete card;
  holder->release();
  engine::AutoreleasePool::getInstance()->drain();
}

const char* const REFERENCE_SQL =
    "SELECT c.*, p.*, t.*, ch.\"name\", ug.*, st.*, us.* FROM \"mst_card\" c"
    " JOIN \"mst_pack\" p ON p.\"pack_id\" = c.\"pack_id\""
    " JOIN \"mst_title\" t ON t.\"title_id\" = p.\"title_id\""
    " LEFT JOIN \"mst_character\" ch ON ch.\"character_id\" = c.\"character_id\""
    " JOIN \"user_card_state\" us ON us.\"card_id\" = c.\"card_id\" AND us.\"subspecies_no\" = c.\"subspecies_no\""
    " AND us.\"count\" > 0"
    " LEFT JOIN \"user_card_growth\" ug ON ug.\"card_id\" = c.\"card_id\""
    " LEFT JOIN \"mst_card_status\" st ON st.\"card_id\" = c.\"card_id\" AND st.\"subspecies_no\" = c.\"subspecies_no\""
    " AND st.\"level\" = ug.\"current_level\""
    " WHERE c.\"pack_id\" = ? AND c.\"type\" = ? ORDER BY c.\"seq_no\";";

sqlite3* g_reference = nullptr;

// The pack's held characters and Varke cards, every column read.
void plainQuery(int pack) {
  long sink = 0;
  for (int type : {1, 2}) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(g_reference, REFERENCE_SQL, -1, &stmt, nullptr) != SQLITE_OK) std::abort();
    sqlite3_bind_int(stmt, 1, pack);
    sqlite3_bind_int(stmt, 2, type);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      for (int c = 0, n = sqlite3_column_count(stmt); c < n; ++c) {
        const unsigned char* text = sqlite3_column_text(stmt, c);
        sink += text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(stmt, c)).size() : 0;
      }
    }
    sqlite3_finalize(stmt);
  }
  if (sink == -1) std::puts("");
}

}  // namespace

int main() {
  engine::setLogSink([](const std::string&) {});  // no pictures ship: every missing file would be logged
  const std::string dir = bench::makeTempDir("tarvo-card-holder-bench");
  if (dir.empty()) return 1;
  engine::JavaActivity::getInstance()->setFilesDir(dir);
  auto* director = engine::Director::getInstance();
  director->setOpenGLView(engine::GLView::createWithRect("bench", engine::Rect(0, 0, 640, 1136)));
  AppRegistry::registerReaders();
  ClientDatabaseManager* database = ClientDatabaseManager::getInstance();
  fill(database);

  const std::string key =
      engine::Settings::getInstance()->getString(ClientDatabaseManager::CLIENT_DATABASE_PASSWORD_SETTING);
  sqlite3_open_v2(database->getFilePath().c_str(), &g_reference, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_key(g_reference, key.data(), static_cast<int>(key.size()));

  const bench::Ratio large = bench::measure([] { openHolder(LARGE_PACK); }, [] { plainQuery(LARGE_PACK); }, 9);
  bench::printGoal("card_holder_open", large, 3.0);
  const bench::Ratio small = bench::measure([] { openHolder(SMALL_PACK); }, [] { plainQuery(SMALL_PACK); }, 9);
  bench::printFigure("card_holder_open_200", "ratio " + std::to_string(small.ratio) + " ours " +
                                                 std::to_string(small.oursMs) + " ms reference " +
                                                 std::to_string(small.referenceMs) + " ms");

  sqlite3_close(g_reference);
  director->reset();
  engine::AutoreleasePool::getInstance()->drain();
  GameCSLoader::finalize();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return 0;
}
