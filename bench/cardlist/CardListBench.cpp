// Opening the all-cards list of one pack in a running scene: the scene made with its header, footer and
// grid, the pack's character and Varke cards read from the encrypted database, and frames run until the
// first screen of cells is built and laid out; next to the raw library running the statements that read
// those rows, inside one read transaction on a connection keyed with the raw key. At 200 and at 2,000
// cards of one pack, so the growth shows. The cards are not held: none has a picture to fetch, so no
// server is asked (a held card's pictures are checked with the server first).
//
// The grid builds a cell for every card, three a frame, whatever the screen shows: the figure lines give
// the time until every cell is built, at both sizes.
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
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
#include "Engine/Scene.h"
#include "GameData/CharacterCardData.h"
#include "GameData/Database/ClientDatabaseKey.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/Download/ResourceManager.h"
#include "GameData/PackData.h"
#include "GameData/Record/Master/MstCardRecord.h"
#include "GameData/Record/Master/MstCardStatusRecord.h"
#include "GameData/Record/Master/MstCharacterRecord.h"
#include "GameData/Record/Master/MstPackRecord.h"
#include "GameData/Record/Master/MstSkillsetRecord.h"
#include "GameData/Record/Master/MstTitleRecord.h"
#include "GameData/VarkeCardData.h"
#include "Native/JavaActivity.h"
#include "Scene/Card/BaseCardListScene.h"
#include "UI/ScrollView.h"
#include "Widget/List/CharaCardListItemButtonNode.h"
#include "Widget/Layer/FooterLayer.h"
#include "Widget/Layer/HeaderLayer.h"
#include "Widget/List/ScrollViewNode.h"
#include "Widget/List/VarkeCardListItemButtonNode.h"

namespace {

const int SMALL_PACK = 1;  // 200 cards
const int LARGE_PACK = 2;  // 2,000 cards
const int VARKE_EVERY = 10;  // one card in ten is a Varke card

void fill(ClientDatabaseManager* m) {
  const std::string d = "2024-01-01 00:00:00";
  m->openDB();
  m->beginTransaction();
  m->insertMstTitle({"1", "BN", "Bench", d, d});
  m->insertMstCharacter({"1", "Chara", d, d});
  m->insertMstSkillset({"1", "1", "1", "1", d, d});
  int cardId = 0;
  for (int pack : {SMALL_PACK, LARGE_PACK}) {
    const std::string p = std::to_string(pack);
    m->insertMstPack({p, "1", p, "Pack" + p, "g", "1", "1", d, d});
    for (int i = 1; i <= (pack == SMALL_PACK ? 200 : 2000); ++i) {
      const std::string id = std::to_string(++cardId);
      const bool varke = i % VARKE_EVERY == 0;
      m->insertMstCard({id, "0", p, std::to_string(1 + i % 4), std::to_string(i), varke ? "2" : "1", "Card" + id, "1",
                        "10", "1", std::to_string(1 + i % 9), "1", "10", "0", d, d});
      for (int level = 1; level <= 3; ++level) {
        m->insertMstCardStatus({id, "0", std::to_string(level), std::to_string(1 << (i % 3)), "5",
                                std::to_string(1 + i % 3), std::to_string(100 * level), std::to_string(10 * level), d,
                                d});
      }
    }
  }
  m->commitTransaction();
  m->closeDB();
}

// The all-cards list over the local database, with the shipped header, footer, grid and cells.
class BenchCardListScene : public BaseCardListScene {
 public:
  static BenchCardListScene* create(int packId) {
    auto* scene = new BenchCardListScene(packId);
    if (scene->init()) {
      scene->autorelease();
      return scene;
    }
    delete scene;
    return nullptr;
  }

  DisplayMode getMode() override { return DISPLAY_MODE_CHARACTER; }
  void buildScreen() override {
    addHeaderLayer(HeaderLayer::CSB_FILE_PATH);
    addFooterLayer(FooterLayer::CSB_FILE_PATH, true);
    addGridLayer();
  }
  std::vector<PackData*> getPackList() override {
    // The pack to open first: the lists open on the pack chosen last.
    std::vector<PackData*> packs = ClientDatabaseManager::getInstance()->getPackList();
    for (size_t i = 0; i < packs.size(); ++i) {
      if (packs[i]->getPackId() == m_packId) std::swap(packs[0], packs[i]);
    }
    return packs;
  }
  int getInitialPackId(std::vector<PackData*>& packs) override {
    return packs.empty() ? -1 : packs.front()->getPackId();
  }
  std::vector<CharacterCardData*> getCharacterCardList(int packId) override {
    return ClientDatabaseManager::getInstance()->getAllCharacterCardInPack(packId);
  }
  std::vector<VarkeCardData*> getVarkeCardList(int packId) override {
    return ClientDatabaseManager::getInstance()->getAllVarkeCardInPack(packId);
  }
  engine::Node* createCharacterCardNode(CharacterCardData* card) override {
    auto* cell = GameCSLoader::createNode<CharaCardListItemButtonNode*>("node/button/NodeButtonListItemCharaCard.csb");
    if (cell) cell->bind(card);
    return cell;
  }
  engine::Node* createVarkeCardNode(VarkeCardData* card) override {
    auto* cell = GameCSLoader::createNode<VarkeCardListItemButtonNode*>("node/button/NodeButtonListItemVarkeCard.csb");
    if (cell) cell->bind(card);
    return cell;
  }

 private:
  explicit BenchCardListScene(int packId) : BaseCardListScene(CARD_LIST_ALL), m_packId(packId) {}
  int m_packId;
};

void frame() { engine::Director::getInstance()->mainLoop(1.0f / 60.0f); }

// The cells of one screen of the grid: its whole rows, and the row cut at its bottom edge.
int firstScreenCells(const BenchCardListScene* scene) {
  const ScrollViewNode* grid = scene->getGrid();
  const float height = grid && grid->getScrollArea() ? grid->getScrollArea()->getContentSize().height : 1136.0f;
  return BaseCardListScene::CHARACTER_COLUMNS *
         static_cast<int>(std::ceil(height / BaseCardListScene::CHARACTER_CELL_HEIGHT));
}

// Opens the list and runs frames until the first screen of cells is built (or every cell), then reads the
// cells' places; the milliseconds that took, the leaving afterwards untimed. `cells` gets the cells
// built, 0 when the list never showed one.
double openList(int packId, bool everyCell, int& cells) {
  cells = 0;
  BenchCardListScene* scene = nullptr;
  float sink = 0.0f;
  const double ms = bench::timeMs([&] {
    scene = BenchCardListScene::create(packId);
    if (!scene) return;
    engine::Director::getInstance()->replaceScene(scene);
    const int wanted = everyCell ? -1 : firstScreenCells(scene);
    for (int frames = 0; frames < 10000; ++frames) {
      frame();
      const int built = scene->getCellCount();
      if (engine::Director::getInstance()->getRunningScene() == scene && built > 0 &&
          ((!everyCell && built >= wanted) || !scene->isBuilding()))
        break;
    }
    for (engine::Node* cell : scene->getGrid() ? scene->getGrid()->getContentList() : std::vector<engine::Node*>()) {
      sink += cell->getPosition().y;
      ++cells;
    }
  });
  engine::Director::getInstance()->replaceScene(engine::Scene::create());
  frame();
  engine::AutoreleasePool::getInstance()->clear();
  // The cells asked for their missing pictures; the next open starts as this one did.
  ResourceManager::destroyInstance();
  if (sink < -1e30f) std::puts("");
  return ms;
}

sqlite3* g_reference = nullptr;

sqlite3* referenceConnection() {
  if (!g_reference) {
    ClientDatabaseManager* db = ClientDatabaseManager::getInstance();
    const std::string key = ClientDatabaseKey::rawKey(
        engine::Settings::getInstance()->getString(ClientDatabaseManager::CLIENT_DATABASE_PASSWORD_SETTING),
        db->getFilePath());
    g_reference = bench::StatementRecorder::openKeyed(db->getFilePath(), key);
  }
  return g_reference;
}

// The statements that read the pack's rows: both card lists of the pack, as the list reads them.
std::vector<bench::RecordedStatement> cardStatements(int packId) {
  return bench::StatementRecorder::record([packId] {
    ClientDatabaseManager* db = ClientDatabaseManager::getInstance();
    for (CharacterCardData* card : db->getAllCharacterCardInPack(packId)) delete card;
    for (VarkeCardData* card : db->getAllVarkeCardInPack(packId)) delete card;
  });
}

}  // namespace

int main() {
  engine::setLogSink([](const std::string&) {});  // card pictures and sounds are not on this machine
  const std::string dir = bench::makeTempDir("tarvo-cardlist-bench");
  if (dir.empty()) {
    bench::printFigure("card_list_open", "no temporary directory");
    return 0;
  }
  setenv("TARVO_FILES_DIR", dir.c_str(), 1);
  engine::JavaActivity::getInstance()->setFilesDir(dir);
  bench::StatementRecorder::install();
  auto* director = engine::Director::getInstance();
  director->setOpenGLView(engine::GLView::createWithRect("bench", engine::Rect(0, 0, 640, 1136)));
  director->runWithScene(engine::Scene::create());
  frame();
  GameCSLoader::initialize();
  AppRegistry::registerReaders();
  fill(ClientDatabaseManager::getInstance());

  const int packs[2] = {SMALL_PACK, LARGE_PACK};
  bench::Ratio opens[2];
  double everyCellMs[2] = {0.0, 0.0};
  int everyCellCount[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    const std::vector<bench::RecordedStatement> statements = cardStatements(packs[i]);
    int cells = 0;
    openList(packs[i], false, cells);
    if (cells <= 0) {
      bench::printFigure("card_list_open", "the list showed no cell");
      return 0;
    }
    opens[i] = bench::measureTimed([&] { return openList(packs[i], false, cells); },
                                   [&] {
                                     return bench::timeMs([&] {
                                       bench::StatementRecorder::replay(referenceConnection(), statements);
                                     });
                                   },
                                   9);
    std::vector<double> times;
    for (int round = 0; round < 3; ++round) times.push_back(openList(packs[i], true, everyCellCount[i]));
    everyCellMs[i] = bench::median(times);
  }
  bench::printGoal("card_list_open", opens[1], 3.0);
  std::printf("card_list_open figure 200 cards: ratio %.2f ours %.3f ms reference %.3f ms\n", opens[0].ratio,
              opens[0].oursMs, opens[0].referenceMs);
  std::printf("card_list_open figure every cell built: %d cells %.1f ms, %d cells %.1f ms (x%.1f)\n", everyCellCount[0],
              everyCellMs[0], everyCellCount[1], everyCellMs[1],
              everyCellMs[0] > 0 ? everyCellMs[1] / everyCellMs[0] : 0.0);
  std::fflush(stdout);
  bench::StatementRecorder::forget(g_reference);
  sqlite3_close(g_reference);
  bench::StatementRecorder::uninstall();
  GameCSLoader::finalize();
  director->reset();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return 0;
}
