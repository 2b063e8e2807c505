// The home, shop and gacha screens, each fed one hostile server answer: the first byte picks the screen,
// the rest is the whole body of the answer to the list it asks for (for the gacha, to the draw). The
// screen then runs until it has settled.
#include <cstdint>
#include <string>

#include "Scene/CardWorld.h"
#include "Scene/Gacha/GachaMenuScene.h"
#include "Scene/Home/FriendScene.h"
#include "Scene/Home/FriendSearchScene.h"
#include "Scene/Home/MissionScene.h"
#include "Scene/Home/PresentBoxScene.h"
#include "Scene/Home/RankingScene.h"
#include "Scene/Menu/ShopMenuScene.h"
#include "Scene/SceneTest.h"
#include "fuzz/FuzzTarget.h"

namespace {

class MenuAnswers : public SceneTest {
 public:
  void TestBody() override {}

  void run(uint8_t screen, const std::string& body) {
    SetUp();
    makeReturningPlayer();
    // The canned world's cards and its pack, for the rows that show a card and for the draw.
    cardworld::World world;
    world.cards = {{1}, {2, 0, 1, 2, false, 3}, {3, 0, 1, -1, true}};
    cardworld::fill(world);
    // The answer may hand out any session id; what the server then refuses is not this target's concern.
    server->setSessionRequired(false);
    const testserver::Reply answer = testserver::Reply::raw(body);
    switch (screen % 8) {
      case 0:
        server->enqueue("present/getlist", answer);
        startScene<PresentBoxScene>();
        break;
      case 1:
        server->enqueue("friend/get", answer);
        startScene<FriendScene>();
        break;
      case 2:
        server->enqueue("friend/get_request", answer);
        startScene<FriendScene>();
        break;
      case 3: {
        auto* search = startScene<FriendSearchScene>();
        server->enqueue("friend/search", answer);
        search->searchUser();
        break;
      }
      case 4:
        server->enqueue("ranking/getlist", answer);
        startScene<RankingScene>();
        break;
      case 5:
        server->enqueue("mission/getlist", answer);
        startScene<MissionScene>();
        break;
      case 6:
        server->enqueue("shop/getlist", answer);
        startScene<ShopMenuScene>();
        break;
      case 7:
        draw(answer);
        break;
    }
    settle();
    TearDown();
  }

 private:
  // The first offer of the first pack, drawn.
  void draw(const testserver::Reply& answer) {
    publish("images/pack_icon", {{"pack_icon_1.png", "x"}});
    NetworkClient::getInstance()->setSessionId(server->issueSession());
    GachaMenuScene* gacha = GachaMenuScene::create(GachaMenuScene::INVALID_PACK_ID);
    if (!gacha) return;
    engine::Director::getInstance()->replaceScene(gacha);
    settle();
    GachaMenuScene::GachaData* page = gacha->getCurrentGachaData();
    if (!page || page->getItems().empty()) return;
    gacha->openUseWindow(page->getItems().front());
    settle();
    server->enqueue("pack/exchange", answer);
    gacha->exchange();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  MenuAnswers harness;
  harness.run(data[0], std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  return 0;
}
