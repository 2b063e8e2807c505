// One frame of the deck editor while a card is dragged over a full board (nine character cards and the
// Varke card): the touch snapshot offered to every slot card, the dragged card following the finger,
// the trash box test and the other cards' updates. Its CPU time is set against the 16.7 ms a frame may
// take. Prints:
//   deck_drag_frame ratio <frame CPU ms / 16.7> bound 0.02
//   deck_drag_frame figure ...
#include <stdlib.h>
#include <time.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "App/AppRegistry.h"
#include "Base/Log.h"
#include "BenchRatio.h"
#include "BenchTempDir.h"
#include "Core/GameCSLoader.h"
#include "Duel/Element/DeckEditCard.h"
#include "Engine/AutoreleasePool.h"
#include "Engine/Director.h"
#include "Engine/GLView.h"
#include "Files/FileUtils.h"
#include "GameData/CharacterCardData.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/DeckData.h"
#include "GameData/GameDataManager.h"
#include "GameData/PackData.h"
#include "GameData/Record/UserHelpStateRecord.h"
#include "GameData/UserData.h"
#include "GameData/VarkeCardData.h"
#include "Host/NodeDriver.h"
#include "Scene/Deck/DeckEditScene.h"
#include "Widget/Tutorial/TutorialManager.h"

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 60.0;

double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

PackData* pack() { return new PackData(1, new TitleData(1, "TV", "T"), 1, "Pack", true, 1, 1, 1, ""); }

DeckData* fullDeck() {
  auto* deck = new DeckData();
  deck->setDeckName("デッキ1");
  for (int slot = 0; slot < DeckData::SLOT_COUNT; ++slot) {
    std::unique_ptr<CharacterCardData> card(new CharacterCardData(
        slot + 1, 1, pack(), RARITY_COMMON, slot + 1, CARD_TYPE_CHARACTER, "Sub", new CharacterData(slot + 1, "Chara"),
        1, 10, 10, 20, 1, 3, 4, 9, static_cast<AttackRange>(slot / 3 + 1), 100, 50, nullptr, 10, false, 1, false, true));
    deck->setCharacter(slot, card.get());
  }
  std::unique_ptr<VarkeCardData> varke(
      new VarkeCardData(50, 1, pack(), RARITY_COMMON, 50, "Varke", 3, nullptr, 5, false, 1, false, true));
  deck->setVarkeCard(varke.get());
  return deck;
}

}  // namespace

int main() {
  engine::setLogSink([](const std::string&) {});  // no card pictures ship: each would be logged
  const std::string files = bench::makeTempDir("deck-bench");
  if (files.empty()) {
    std::printf("deck_drag_frame figure -1 (no temporary directory)\n");
    return 1;
  }
  setenv("TARVO_FILES_DIR", files.c_str(), 1);
  auto* director = engine::Director::getInstance();
  director->setOpenGLView(engine::GLView::createWithRect("bench", engine::Rect(0, 0, 640, 1136)));
  engine::FileUtils::getInstance()->addSearchPath("csbs");
  AppRegistry::registerReaders();
  // The help was seen and the tutorial is over: nothing but the board opens, and no server is called.
  UserHelpStateRecord seen;
  seen.help_id = std::to_string(TutorialManager::TUTORIAL_ID_DECK_EDIT);
  seen.regist_date = seen.update_date = "2016-03-05 09:07:03";
  ClientDatabaseManager::getInstance()->updateUserHelpState({seen});
  GameDataManager::getInstance()->getUserData()->setTutorialStep(99999999);

  DeckEditScene* scene = DeckEditScene::create(fullDeck());
  if (!scene) {
    std::printf("deck_drag_frame figure -1 (the editor could not be built)\n");
    return 1;
  }
  director->runWithScene(scene);
  for (int i = 0; i < 10; ++i) director->mainLoop(1.0f / 60.0f);

  // The finger takes slot 4's card and circles over the board without letting go.
  const engine::Vec2 start(248, 526);
  engine::NodeDriver::touchBegin(start);
  director->mainLoop(1.0f / 60.0f);
  const int frames = 600;
  std::vector<double> times;
  times.reserve(frames);
  for (int i = 0; i < frames; ++i) {
    const float angle = static_cast<float>(i) * 0.05f;
    engine::NodeDriver::touchMove(start + engine::Vec2(std::cos(angle) * 180.0f, std::sin(angle) * 300.0f));
    const double before = threadCpuMs();
    director->mainLoop(1.0f / 60.0f);
    times.push_back(threadCpuMs() - before);
  }
  // The card must have followed the finger, or the frames timed did not drag anything.
  DeckEditCard* dragged = scene->getSlotCard(4);
  const bool dragging = dragged && !dragged->isFitFixedPosition() && dragged->getDisplayObject()->getScale() > 1.0f;
  engine::NodeDriver::touchEnd(start);
  director->mainLoop(1.0f / 60.0f);

  if (!dragging) {
    std::printf("deck_drag_frame figure -1 (the card did not follow the finger)\n");
    return 1;
  }
  const double ms = bench::median(times);
  std::printf("deck_drag_frame ratio %.4f bound 0.02\n", ms / kFrameBudgetMs);
  std::printf("deck_drag_frame figure %.4f ms CPU per frame (median of %d frames, a card dragged over nine character "
              "cards and the Varke card) against %.1f ms\n",
              ms, frames, kFrameBudgetMs);
  std::fflush(stdout);
  director->reset();
  engine::AutoreleasePool::getInstance()->drain();
  GameCSLoader::finalize();
  std::error_code ec;
  std::filesystem::remove_all(files, ec);
  return 0;
}
