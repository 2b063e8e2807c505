#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "GameData/CardData.h"
#include "GameData/GameDataManager.h"
#include "Scene/CardWorld.h"
#include "Scene/Gacha/GachaMenuScene.h"
#include "Scene/Gacha/PackOpenArgs.h"
#include "Scene/MenuSceneCapture.h"
#include "Scene/SceneTest.h"
#include "UI/Button.h"
#include "UI/ScrollView.h"
#include "UI/Text.h"
#include "UI/TextBMFont.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Layer/BgGachaLayer.h"
#include "Widget/List/PageViewNode.h"
#include "Widget/List/ScrollViewNode.h"
#include "Widget/Window/CheckWindowLayer.h"
#include "Widget/Window/GachaUseTicketWindowLayer.h"
#include "Widget/Window/MessageWindowLayer.h"

using testserver::RecordedRequest;
using testserver::Reply;
using testserver::Value;

namespace {

Value offer(int id, int pack, const std::string& name, int consumeType, int consumeId, int value, int order,
            int limit = 0, int count = 0) {
  return Value::map({{"offer_id", id},
                     {"pack_id", pack},
                     {"name", name},
                     {"explain", name + " explained"},
                     {"consume_type", consumeType},
                     {"consume_id", consumeId},
                     {"consume_value", value},
                     {"order", order},
                     {"limit", limit},
                     {"count", count},
                     {"start", "2016-03-01 00:00:00"},
                     {"finish", "2030-03-31 23:59:59"}});
}

Value stateRow(int cardId, int count) {
  return Value::map({{"card_id", std::to_string(cardId)},
                     {"subspecies_no", "0"},
                     {"count", std::to_string(count)},
                     {"is_lock", "0"},
                     {"regist_date", cardworld::date()},
                     {"update_date", cardworld::date()}});
}

std::string labelOf(engine::Node* node) {
  if (auto* text = dynamic_cast<engine::ui::Text*>(node)) return text->getString();
  if (auto* font = dynamic_cast<engine::ui::TextBMFont*>(node)) return font->getString();
  return "<none>";
}

// One offer row as the player reads it: name, price, what is held, the draws left.
struct Row {
  std::string name;
  std::string price;
  std::string held;
  std::string rest;
  bool operator==(const Row& o) const { return name == o.name && price == o.price && held == o.held && rest == o.rest; }
};

std::ostream& operator<<(std::ostream& out, const Row& row) {
  return out << "{" << row.name << ", " << row.price << ", " << row.held << ", " << row.rest << "}";
}

// The gacha menu over a local database of packs and items, the pack icons on the data server.
class GachaMenuSceneTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    makeReturningPlayer();
    markHelpSeen(10000013);
    publish("images/pack_icon", {{"pack_001.png", "x"}, {"pack_002.png", "x"}, {"pack_003.png", "x"}});
    GameDataManager::getInstance()->getUserData()->setTutorialStep(TUTORIAL_STEP_FINISHED);
  }

  void answerOffers(const std::vector<Value>& offers) {
    server->setHandler("pack/getlist", [offers](const RecordedRequest&) {
      Value items = Value::array();
      for (const Value& o : offers) items.items().push_back(o);
      return Reply::ok(Value::map({{"items", items}}));
    });
  }

  GachaMenuScene* open(const cardworld::World& world, int packId) {
    cardworld::fill(world);
    NetworkClient::getInstance()->setSessionId(server->issueSession());
    GachaMenuScene* scene = GachaMenuScene::create(packId);
    EXPECT_NE(scene, nullptr);
    engine::Director::getInstance()->replaceScene(scene);
    EXPECT_TRUE(settle());
    return scene;
  }

  static ScrollViewNode* list(GachaMenuScene* scene) { return scene->getBackground()->getGachaListView(); }

  static engine::Node* rowNode(GachaMenuScene* scene, int row) {
    return list(scene)->getScrollArea()->getChildByTag(row * 100);
  }

  static std::vector<Row> rows(GachaMenuScene* scene) {
    std::vector<Row> out;
    for (int i = 0;; ++i) {
      engine::Node* node = rowNode(scene, i);
      if (!node) break;
      const auto part = [node](const std::string& path) {
        return labelOf(engine::NodeDriver::findNode(node, "Button/" + path));
      };
      out.push_back({part("ItemInfo/NameText"), part("TiketCountText"), part("TiketValueText"), part("RestText")});
    }
    return out;
  }

  static std::vector<std::string> names(GachaMenuScene* scene) {
    std::vector<std::string> out;
    for (const Row& row : rows(scene)) out.push_back(row.name);
    return out;
  }

  void tapRow(GachaMenuScene* scene, int row) {
    engine::Node* node = rowNode(scene, row);
    ASSERT_NE(node, nullptr) << "row " << row;
    ASSERT_TRUE(engine::NodeDriver::tapNode(node->getChildByName("Button")));
    step();
  }

  static int currentPage(GachaMenuScene* scene) {
    return scene->getBackground()->getTitlePageView()->getCurrentPageIndex();
  }
};

using Names = std::vector<std::string>;

}  // namespace

// Item offers are listed while at least their price is held, gem offers whatever the gems; points of
// other kinds and other consume types never. Order 1 comes before order 2, equal orders keep the answer's.
TEST_F(GachaMenuSceneTest, OffersListedAreThoseThatCanBePaidInTheirOrder) {
  cardworld::World world;
  world.items = {{7, 3, "", 3}, {8, 3, "", 1}};
  GameDataManager::getInstance()->getUserData()->setGem(120);
  answerOffers({offer(1, 1, "gems later", 1, 2, 30, 2), offer(2, 1, "ticket held", 2, 7, 3, 1, 5, 2),
                offer(3, 1, "ticket short", 2, 8, 2, 1), offer(4, 1, "medals", 1, 0, 10, 1),
                offer(5, 1, "exp", 1, 1, 10, 1), offer(6, 1, "other kind", 3, 2, 1, 1),
                offer(7, 9, "unknown pack", 1, 2, 30, 1), offer(8, 1, "ticket never held", 2, 9, 1, 1),
                offer(9, 1, "gems first", 1, 2, 50, 1)});
  GachaMenuScene* scene = open(world, -1);
  EXPECT_EQ(rows(scene), (std::vector<Row>{{"ticket held", "3", "3", "残り：3"},
                                           {"gems first", "50", "120", ""},
                                           {"gems later", "30", "120", ""}}));
  ASSERT_EQ(scene->getGachaList().size(), 1u);
}

// Pages follow the order in which packs first come in the answer; the menu opens on the page of the
// pack it is given, on the first for -1 or a pack not on offer; a turn lists that page's offers, and
// the all-cards button takes the page's pack.
TEST_F(GachaMenuSceneTest, ThePageOfTheGivenPackAndTheTurnOfPages) {
  struct Case {
    int packId;
    int page;
    Names listed;
  };
  const Case cases[] = {{-1, 0, {"of 3"}}, {2, 2, {"of 2"}}, {1, 1, {"of 1", "of 1 too"}}, {7, 0, {"of 3"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.packId);
    wipeStorage();
    markHelpSeen(10000013);
    cardworld::World world;
    world.packs = {1, 2, 3};
    answerOffers({offer(1, 3, "of 3", 1, 2, 30, 1), offer(2, 1, "of 1", 1, 2, 30, 1), offer(3, 2, "of 2", 1, 2, 30, 1),
                  offer(4, 1, "of 1 too", 1, 2, 30, 2)});
    GachaMenuScene* scene = open(world, c.packId);
    ASSERT_EQ(scene->getGachaList().size(), 3u);
    EXPECT_EQ(currentPage(scene), c.page);
    EXPECT_EQ(names(scene), c.listed);
  }

  auto* scene = runningScene<GachaMenuScene>();
  ASSERT_NE(scene, nullptr);
  // On the first page (pack 3): the next page is pack 1's, and from the last the ring wraps.
  scene->getBackground()->getTitlePageView()->jumpIndex(0);
  scene->getBackground()->getTitlePageView()->gotoNext();
  ASSERT_TRUE(runUntil([scene] { return names(scene) == Names{"of 1", "of 1 too"}; }));
  ASSERT_TRUE(settle());

  MenuSceneCapture allCards(SceneId::AllCard);
  ASSERT_TRUE(engine::NodeDriver::tap(scene->getBackground(), "GoToAllCardButton/Button"));
  step();
  ASSERT_EQ(allCards.opened.size(), 1u);
  EXPECT_EQ(allCards.opened[0].value, 1);
  // The rows are off once the scene is being left.
  auto* row = dynamic_cast<BaseButtonNode*>(rowNode(scene, 0));
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(row->getButton()->isTouchEnabled());
}

// A draw: the price window, the question, the server asked whether the offer is still there, the
// exchange; every copy shows the count the player had right after drawing it, a card not in the local
// database is left out. Gems are taken from the answer only for a gem offer.
TEST_F(GachaMenuSceneTest, ADrawHandsEachCopyWithItsCountToThePackOpening) {
  struct Case {
    const char* name;
    Value offer;
    const char* question;
    int attachType;
    int afterValue;  // what the server says is left of what was paid
    int gems;        // the player's gems then
  };
  const Case cases[] = {
      {"ticket", offer(21, 1, "ticket", 2, 7, 2, 1), "チケットを使用してパックを引きます。\nよろしいですか？", 1, 4, 120},
      {"gems", offer(22, 1, "gems", 1, 2, 30, 1), "ヴァルケジェムを使用してパックを引きます。\nよろしいですか？", 0,
       90, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wipeStorage();
    markHelpSeen(10000013);
    server->clearRequests();
    GameDataManager::getInstance()->getUserData()->setGem(120);
    cardworld::World world;
    world.items = {{7, 3, "", 5}};
    world.cards = {{1, 0, 1, 1}, {2, 0, 1, 1}};
    answerOffers({c.offer});
    const int offerId = static_cast<int>(c.offer["offer_id"].asInt());
    server->setHandler("pack/exchange", [&c, offerId](const RecordedRequest& req) {
      EXPECT_EQ(req.decoded["offer_id"].asInt(), offerId);
      // Card 1 three times (held 3 after the draw), card 2 once, and a card this client does not know.
      Value states = Value::array({stateRow(1, 3), stateRow(2, 2), stateRow(99, 1), stateRow(1, 3), stateRow(1, 3)});
      return Reply::ok(Value::map({{"offer_id", offerId},
                                   {"after_value", c.afterValue},
                                   {"attach_type", c.attachType},
                                   {"attach_id", ""},
                                   {"attach_value", 0},
                                   {"user_card_growth", Value::array()},
                                   {"user_card_state", states},
                                   {"user_item", Value::array()}}));
    });
    MenuSceneCapture packOpen(SceneId::PackOpen);
    GachaMenuScene* scene = open(world, -1);
    tapRow(scene, 0);
    GachaUseTicketWindowLayer* ticket = scene->getTicketWindow();
    ASSERT_TRUE(runUntil([ticket] { return ticket->getState() == BaseWindowNode::STATE_OPENED; }));
    EXPECT_EQ(labelOf(engine::NodeDriver::findNode(ticket, "Window/OkButton/Button/CostNumber")),
              std::to_string(c.offer["consume_value"].asInt()));
    EXPECT_EQ(labelOf(engine::NodeDriver::findNode(ticket, "Window/OkButton/Button/RestNumber")),
              std::string(c.name) == "ticket" ? "5" : "120");
    ASSERT_TRUE(tapWindowButton(ticket, "OkButton"));
    EXPECT_EQ(windowText(scene->getCheckWindow()), c.question);
    ASSERT_TRUE(tapWindowButton(scene->getCheckWindow(), "OkButton"));
    ASSERT_TRUE(settle());

    ASSERT_EQ(requestPaths(), (Paths{"pack/getlist", "pack/is_available", "pack/exchange"}));
    EXPECT_EQ(server->requests()[1].decoded["offer_id"].asInt(), offerId);
    ASSERT_EQ(packOpen.opened.size(), 1u);
    const auto* args = std::any_cast<PackOpenArgs>(&packOpen.opened[0].payload);
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(args->packId, 1);
    EXPECT_EQ(args->present, c.attachType > 0);
    std::vector<std::pair<int, int>> drawn;
    for (const auto& card : *args->cards) drawn.emplace_back(card->getCardId(), card->getHoldCount());
    EXPECT_EQ(drawn, (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {1, 2}, {1, 3}}));
    EXPECT_EQ(GameDataManager::getInstance()->getUserData()->getGem(), c.gems);
  }
}

// Every refusal is the server's message, and the player stays on the menu; no offer at all is a
// message that leads home.
TEST_F(GachaMenuSceneTest, RefusalsShowTheServersMessage) {
  const char* const refused = "カードの付与に失敗しました。誠にお手数ですが、サポートへの連絡をお願いします。";
  struct Case {
    const char* path;
    Paths sent;
  };
  const Case cases[] = {{"pack/getlist", {"pack/getlist"}},
                        {"pack/is_available", {"pack/getlist", "pack/is_available"}},
                        {"pack/exchange", {"pack/getlist", "pack/is_available", "pack/exchange"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    wipeStorage();
    markHelpSeen(10000013);
    server->clearRequests();
    answerOffers({offer(31, 1, "gems", 1, 2, 30, 1)});
    server->enqueue(c.path, Reply::error(-911, "no"));
    GameDataManager::getInstance()->getUserData()->setGem(100);
    MenuSceneCapture packOpen(SceneId::PackOpen);
    GachaMenuScene* scene = open(cardworld::World(), -1);
    if (std::string(c.path) != "pack/getlist") {
      tapRow(scene, 0);
      ASSERT_TRUE(tapWindowButton(scene->getTicketWindow(), "OkButton"));
      ASSERT_TRUE(tapWindowButton(scene->getCheckWindow(), "OkButton"));
      ASSERT_TRUE(settle());
      ASSERT_EQ(runningScene<GachaMenuScene>(), scene);
      EXPECT_EQ(names(scene), Names{"gems"});
    } else {
      EXPECT_TRUE(rows(scene).empty());
    }
    EXPECT_EQ(requestPaths(), c.sent);
    EXPECT_EQ(openWindowOf<MessageWindowLayer>(), scene->getMessageWindow());
    EXPECT_EQ(windowText(scene->getMessageWindow()), refused);
    EXPECT_TRUE(packOpen.opened.empty());
    EXPECT_EQ(runningScene<GachaMenuScene>(), scene);
  }

  wipeStorage();
  markHelpSeen(10000013);
  MenuSceneCapture home(SceneId::Main);
  answerOffers({});
  GachaMenuScene* scene = open(cardworld::World(), -1);
  EXPECT_EQ(windowText(scene->getMessageWindow()), "引けるパックはありません。");
  EXPECT_TRUE(home.opened.empty());
  ASSERT_TRUE(tapWindowButton(scene->getMessageWindow(), "OkButton"));
  ASSERT_TRUE(settle());
  EXPECT_EQ(home.opened.size(), 1u);
}

// During the pack step the select-pack mask is shown after the help, taken away while the ticket
// window is open and shown again when it is cancelled; other steps show none.
TEST_F(GachaMenuSceneTest, ThePackStepMaskMakesWayForTheTicketWindow) {
  GameDataManager::getInstance()->getUserData()->setTutorialStep(4000);
  cardworld::World world;
  world.items = {{10000000, 3, "", 1}};
  answerOffers({offer(41, 1, "tutorial ticket", 2, 10000000, 1, 1)});
  GachaMenuScene* scene = open(world, -1);
  ASSERT_NE(scene->getTutorialMask(), nullptr);
  EXPECT_EQ(scene->getTutorialMask()->getName(), "LayerStep4000_SelectPackUI");
  EXPECT_EQ(scene->getTutorialMask()->getLocalZOrder(), 1100);
  tapRow(scene, 0);
  EXPECT_EQ(scene->getTutorialMask(), nullptr);
  ASSERT_TRUE(tapWindowButton(scene->getTicketWindow(), "CloseButton"));
  ASSERT_TRUE(settle());
  ASSERT_NE(scene->getTutorialMask(), nullptr);
  EXPECT_EQ(scene->getTutorialMask()->getName(), "LayerStep4000_SelectPackUI");

  wipeStorage();
  markHelpSeen(10000013);
  GameDataManager::getInstance()->getUserData()->setTutorialStep(5000);
  GachaMenuScene* later = open(world, -1);
  EXPECT_EQ(later->getTutorialMask(), nullptr);
}
