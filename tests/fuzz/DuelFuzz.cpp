// The duel scene fed a hostile battle log: a duel resumed at turn 3 whose first log answer is the whole
// input (the body as the server sends it), played for a few seconds of game time at double speed.
#include <cstdint>
#include <string>

#include "Duel/DuelController.h"
#include "GameData/ConfigData.h"
#include "Scene/Duel/DuelScene.h"
#include "Scene/SceneTest.h"
#include "Script/LuaEngine.h"
#include "fuzz/FuzzTarget.h"
#include "server/ScriptedBattle.h"

namespace {

constexpr uint32_t kBattleId = 4100;

class DuelLog : public SceneTest {
 public:
  void TestBody() override {}

  void run(const std::string& body) {
    SetUp();
    // The answer may hand out any session id; what the server then refuses is not this target's concern.
    server->setSessionRequired(false);
    engine::LuaEngine* lua = engine::LuaEngine::getInstance();
    engine::ScriptEngineManager::getInstance()->setScriptEngine(lua);
    makeReturningPlayer();
    GameDataManager::getInstance()->getConfigData()->setDuelSpeed(2.0f);
    testserver::ScriptedBattles battles(*server);
    testserver::ScriptedBattle& battle = battles.add(kBattleId);
    battle.turns[3].field = {testserver::ScriptedCard(0, 0, 11), testserver::ScriptedCard(1, 0, 12)};
    battles.resume(kBattleId, 3);
    NetworkClient::getInstance()->setSessionId(server->issueSession());
    DuelController::getInstance()->requestInterruptedDuelInfo(MakeDelegate(this, &DuelLog::onDuelInfo));
    if (runUntil([this] { return infoAnswered_; })) {
      server->enqueue("battle/log", testserver::Reply::raw(body));
      engine::Director::getInstance()->replaceScene(DuelScene::create());
      // Five seconds of the duel, answers delivered as they come.
      for (int frame = 0; frame < 300; ++frame) {
        auto* http = engine::HttpClient::getInstance();
        if (http->getPendingCount() > 0) http->waitForResponse(std::chrono::milliseconds(2));
        step();
      }
    }
    settle();
    GameDataManager::getInstance()->getConfigData()->setDuelSpeed(1.0f);
    TearDown();
    engine::LuaEngine::destroyInstance();
  }

  void onDuelInfo(DuelController::UserMap&) { infoAnswered_ = true; }

 private:
  bool infoAnswered_ = false;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DuelLog harness;
  harness.run(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
