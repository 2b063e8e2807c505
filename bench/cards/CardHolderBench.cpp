// The card holder opened on a pack of N held cards: the scene with its layouts and pack list, the
// pack's cards read from the local database, and the first screen of cells (4 rows of 3) built and laid
// out in the grid. The baseline does the same work the plain way: the statements the open ran (recorded
// from its connection) replayed by SQLCipher in one read transaction on a connection already open, every
// column of every row read; the scene's layouts loaded by the layout loader; and the first screen's cells
// loaded and put into a grid. Prints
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
#include "BenchStatementReplay.h"
#include "BenchTempDir.h"
#include "Core/GameCSLoader.h"
#include "Engine/AutoreleasePool.h"
#include "Engine/Director.h"
#include "Engine/GLView.h"
#include "GameData/CharacterCardData.h"
#include "GameData/Database/ClientDatabaseKey.h"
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
#include "Widget/Card/CardHolderWindowLayer.h"
#include "Widget/Layer/FooterLayer.h"
#include "Widget/Layer/HeaderLayer.h"
#include "Widget/List/CharaCardListItemButtonNode.h"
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

sqlite3* g_reference = nullptr;

// Every layout the holder's scene loads.
const char* const SCENE_LAYOUTS[] = {
    HeaderLayer::CSB_FILE_PATH,
    FooterLayer::CSB_FILE_PATH,
    BaseCardListScene::GRID_CSB_FILE_PATH,
    CardHolderScene::CONTENTS_CSB_FILE_PATH,
    BaseCardListScene::ZOOM_CHARA_CSB_FILE_PATH,
    BaseCardListScene::ZOOM_VARKE_CSB_FILE_PATH,
    BaseCardListScene::FILTER_CHARA_CSB_FILE_PATH,
    BaseCardListScene::FILTER_VARKE_CSB_FILE_PATH,
    BaseCardListScene::PACK_WINDOW_CSB_FILE_PATH,
    BaseCardListScene::MESSAGE_WINDOW_CSB_FILE_PATH,
    BaseCardListScene::DISPLAY_MESSAGE_CSB_FILE_PATH,
    CardHolderWindowLayer::CHARA_CSB_FILE_PATH,
    CardHolderWindowLayer::VARKE_CSB_FILE_PATH,
};

// The open done the plain way.
void plainOpen(const std::vector<bench::RecordedStatement>& statements) {
  bench::StatementRecorder::replay(g_reference, statements);
  std::vector<engine::Node*> layouts;
  for (const char* path : SCENE_LAYOUTS) {
    if (engine::Node* node = GameCSLoader::createNode(path)) {
      node->retain();
      layouts.push_back(node);
    }
  }
  auto* grid = GameCSLoader::createNode<ScrollViewNode*>(BaseCardListScene::GRID_CSB_FILE_PATH);
  if (!grid) std::abort();
  grid->retain();
  grid->setColumnNum(3);
  grid->setCellSize(160, 224);
  for (int i = 0; i < FIRST_SCREEN; ++i) {
    grid->setContent(i / 3, i % 3, GameCSLoader::createNode(BaseCardListScene::CHARA_CELL_CSB_FILE_PATH));
  }
  grid->removeAllContent();
  grid->release();
  for (engine::Node* node : layouts) node->release();
  engine::AutoreleasePool::getInstance()->drain();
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

  g_reference = bench::StatementRecorder::openKeyed(
      database->getFilePath(), ClientDatabaseKey::rawKey(engine::Settings::getInstance()->getString(
                                                             ClientDatabaseManager::CLIENT_DATABASE_PASSWORD_SETTING),
                                                         database->getFilePath()));
  bench::StatementRecorder::install();
  database->closeConnection();  // the next open is traced
  const auto large_statements = bench::StatementRecorder::record([] { openHolder(LARGE_PACK); });
  const auto small_statements = bench::StatementRecorder::record([] { openHolder(SMALL_PACK); });
  bench::StatementRecorder::uninstall();
  database->closeConnection();  // measured on an untraced connection

  const bench::Ratio large = bench::measure([] { openHolder(LARGE_PACK); }, [&] { plainOpen(large_statements); }, 9);
  bench::printGoal("card_holder_open", large, 3.0);
  const bench::Ratio small = bench::measure([] { openHolder(SMALL_PACK); }, [&] { plainOpen(small_statements); }, 9);
  bench::printFigure("card_holder_open_200", "ratio " + std::to_string(small.ratio) + " ours " +
                                                 std::to_string(small.oursMs) + " ms reference " +
                                                 std::to_string(small.referenceMs) + " ms");

  bench::StatementRecorder::forget(g_reference);
  sqlite3_close(g_reference);
  director->reset();
  engine::AutoreleasePool::getInstance()->drain();
  GameCSLoader::finalize();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return 0;
}
