// Cost of the local database as the game uses it: every operation opens and keys its own
// connection, so the key derivation is paid on each call.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "GameData/CharacterCardData.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/Record/MstCardRecord.h"
#include "GameData/Record/MstCardStatusRecord.h"
#include "GameData/Record/MstCharacterRecord.h"
#include "GameData/Record/MstPackRecord.h"
#include "GameData/Record/MstSkillEffectLinkRecord.h"
#include "GameData/Record/MstSkillEffectRecord.h"
#include "GameData/Record/MstSkillRecord.h"
#include "GameData/Record/MstSkillsetRecord.h"
#include "GameData/Record/MstTitleRecord.h"
#include "GameData/Record/UserCardGrowthRecord.h"
#include "GameData/Record/UserCardStateRecord.h"
#include "Native/JavaActivity.h"

namespace {

const int PACK_ID = 1;
const int CARDS_IN_PACK = 120;

// The device's files directory points at a scratch folder, so the singleton (which the skill
// text expansion also calls) works there.
std::string filesDir() {
  static const std::string path = [] {
    std::string dir = (std::filesystem::temp_directory_path() / "tarvo-database-bench-XXXXXX").string();
    if (!mkdtemp(dir.data())) std::abort();
    engine::JavaActivity::getInstance()->setFilesDir(dir);
    return dir;
  }();
  return path;
}

ClientDatabaseManager* database() {
  static ClientDatabaseManager* db = [] {
    filesDir();
    ClientDatabaseManager* m = ClientDatabaseManager::getInstance();
    const std::string d = "2024-01-01 00:00:00";
    m->openDB();
    m->beginTransaction();
    m->insertMstTitle({"1", "BN", "Bench", d, d});
    m->insertMstPack({std::to_string(PACK_ID), "1", "1", "Pack", "g", "1", "1", d, d});
    m->insertMstCharacter({"1", "Chara", d, d});
    m->insertMstSkill({"10", "0", "2", "Strike", d, d});
    m->insertMstSkillEffect({"1", "1", "deal %1 damage to %2", d, d});
    m->insertMstSkillEffectLink({"10", "1", "1", "300,CHARACTER(1)", d, d});
    m->insertMstSkillset({"1", "1", "1", "10", d, d});
    for (int i = 1; i <= CARDS_IN_PACK; ++i) {
      const std::string id = std::to_string(i);
      m->insertMstCard(
          {id, "0", std::to_string(PACK_ID), "1", id, "1", "Card" + id, "1", "10", "1", "3", "1", "10", "0", d, d});
      for (int level = 1; level <= 10; ++level) {
        m->insertMstCardStatus({id, "0", std::to_string(level), "1", "5", "1", "100", "10", d, d});
      }
      if (i % 2 == 0) {
        m->insertUserCardState({id, "0", "1", "0", d, d}, false);
        m->insertUserCardGrowth({id, "10", "3", "1", d, d}, false);
      }
    }
    m->commitTransaction();
    m->closeDB();
    return m;
  }();
  return db;
}

void BM_OpenAndKey(benchmark::State& state) {
  ClientDatabaseManager* db = database();
  for (auto _ : state) {
    if (!db->openDB()) state.SkipWithError("open failed");
    db->closeDB();
  }
}
BENCHMARK(BM_OpenAndKey)->Unit(benchmark::kMillisecond);

// The card holder's list: one public call, so one open and key derivation per call.
void BM_CardListQuery(benchmark::State& state) {
  ClientDatabaseManager* db = database();
  for (auto _ : state) {
    std::vector<CharacterCardData*> cards = db->getAllCharacterCardInPack(PACK_ID);
    benchmark::DoNotOptimize(cards.data());
    for (CharacterCardData* card : cards) delete card;
  }
}
BENCHMARK(BM_CardListQuery)->Unit(benchmark::kMillisecond);

// The same query on a connection already open: what is left without the key derivation.
void BM_CardListQueryOnOpenConnection(benchmark::State& state) {
  ClientDatabaseManager* db = database();
  db->openDB();
  for (auto _ : state) {
    std::vector<CharacterCardData*> cards = db->getAllCharacterCardInPack(PACK_ID);
    benchmark::DoNotOptimize(cards.data());
    for (CharacterCardData* card : cards) delete card;
  }
  db->closeDB();
}
BENCHMARK(BM_CardListQueryOnOpenConnection)->Unit(benchmark::kMillisecond);

void printKeyDerivationCost() {
  ClientDatabaseManager* db = database();
  const int opens = 5;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < opens; ++i) {
    db->openDB();
    db->closeDB();
  }
  const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
  std::printf("key derivation on each open: %.1f ms (mean of %d opens; every database call pays it once)\n",
              spent.count() / opens, opens);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  printKeyDerivationCost();
  benchmark::RunSpecifiedBenchmarks();
  std::error_code ec;
  std::filesystem::remove_all(filesDir(), ec);
  return 0;
}
