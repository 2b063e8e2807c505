/*
 * Drives the card menu and the lists behind it by tapping their nodes, with the tests' own
 * handlers answering the lock and favourite requests. The list tests fill the card world before
 * they open a scene, act through a cell and its window, and then step frames until the answer is
 * in. The point is mostly the order of things: an icon may change only after the server has
 * confirmed. Where a button leads to another scene, a test may replace the route with a recorder,
 * and TearDown() puts the app's routes back.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "App/AppRegistry.h"
#include "Core/SceneRouter.h"
#include "GameData/CharacterCardData.h"
#include "GameData/GameDataManager.h"
#include "Scene/Card/AllCardScene.h"
#include "Scene/Card/CardHolderScene.h"
#include "Scene/Card/CardMenuScene.h"
#include "Scene/CardWorld.h"
#include "Scene/Card/CollectionScene.h"
#include "Scene/Card/GrowCardScene.h"
#include "Scene/Home/MainScene.h"
#include "Scene/Card/ResolutionCardScene.h"
#include "Scene/SceneTest.h"
#include "UI/Button.h"
#include "UI/ScrollView.h"
#include "Widget/Card/CardCollectionWindowLayer.h"
#include "Widget/Card/CardHolderWindowLayer.h"
#include "Widget/Card/CardWindowLayer.h"
#include "Widget/List/CharaCardListItemButtonNode.h"
#include "Widget/Layer/FooterLayer.h"
#include "Widget/Window/HelpWindowLayer.h"
#include "Widget/List/ScrollViewNode.h"

using testserver::RecordedRequest;
using testserver::Reply;
using testserver::Value;

namespace {

class CardMenuSceneTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    mountDataServerOnApi();
    makeReturningPlayer();
    for (int help : {30000001, 10000007, 10000009, 10000010, 10000011, 10000012}) markHelpSeen(help);
  }

  // The recorders registered by tests capture local vectors by reference. Those are gone when this
  // runs, so the routes must be replaced before anything goes through them again.
  void TearDown() override {
    SceneTest::TearDown();
    // Some tests stand in for a scene: the app's own come back.
    AppRegistry::registerScenes();
  }

  // A list scene on screen with its grid built.
  template <class T>
  T* openList(T* scene) {
    // The session is issued and set before the scene is shown, so that requests sent while it
    // opens already carry an id the test server knows.
    NetworkClient::getInstance()->setSessionId(server->issueSession());
    EXPECT_NE(scene, nullptr);
    engine::Director::getInstance()->replaceScene(scene);
    EXPECT_TRUE(settle());
    EXPECT_TRUE(runUntil([scene] { return !scene->isBuilding(); }));
    return scene;
  }

  // Gives nullptr if no cell shows the card, which is how a test proves that a card is not listed.
  // Tests look the cell up anew for each check and keep no pointer to it, so a grid rebuilt in
  // between does no harm.
  static CharaCardListItemButtonNode* cellOf(BaseCardListScene* list, int cardId) {
    for (engine::Node* node : list->getGrid()->getContentList()) {
      auto* cell = dynamic_cast<CharaCardListItemButtonNode*>(node);
      if (cell && cell->getCardId() == cardId) return cell;
    }
    return nullptr;
  }

  static bool iconShown(CharaCardListItemButtonNode* cell, const char* part) {
    // A missing cell or part counts as not shown. A false result therefore says nothing about the
    // cell being there, and the holder test asserts that separately.
    engine::Node* icon = cell ? cell->getButtonPart(part) : nullptr;
    return icon && icon->isVisible();
  }

  bool tapCell(engine::Node* cell) {
    // The result tells whether the tap was delivered, not whether the cell reacted: the blank cell
    // in the collection test gives true and opens nothing.
    const bool tapped = cell && engine::NodeDriver::tapNode(cell->getChildByName("Button"));
    step(2);
    return tapped;
  }

  // Taps a window's switch "Window/<name>/CheckBox" once it is open.
  bool toggle(BaseWindowNode* window, const std::string& name) {
    // A window that does not reach the opened state in time gives false, and no tap is sent.
    if (!runUntil([window] { return window->getState() == BaseWindowNode::STATE_OPENED; })) return false;
    const bool tapped = engine::NodeDriver::tap(window, "Window/" + name + "/CheckBox");
    step();
    return tapped;
  }

  static cardworld::World threeCards() {
    cardworld::World world;
    world.packs = {1, 7};
    // The third value is the pack: 70 is the only card of pack 7, while 1 to 3 are in pack 1. The
    // -1 makes card 3 one that was never owned.
    world.cards = {{1}, {2}, {3, 0, 1, -1}, {70, 0, 7}};
    return world;
  }
};

}  // namespace

TEST_F(CardMenuSceneTest, FooterCardButtonOpensTheMenuWhoseRowsLeadToTheirScreens) {
  cardworld::fill(threeCards());
  auto* home = startScene<MainScene>();
  ASSERT_TRUE(engine::NodeDriver::tap(home->getFooter(), "FooterSprite/CardButton/Button"));
  ASSERT_TRUE(runUntilScene<CardMenuScene>());
  auto* menu = runningScene<CardMenuScene>();
  EXPECT_EQ(menu->getListView()->getCellLayoutSize().height, 100);
  ASSERT_EQ(menu->getListView()->getContentList().size(), 5u);

  // Deck construction goes through the registry's deck selection, with no duel to choose for.
  std::vector<int> decks;
  // Takes the place of the real deck selection and only records the value it is given, so no scene
  // change follows.
  SceneRouter::registerScene(SceneId::DeckSelect, [&decks](const SceneArgs& args) {
    decks.push_back(args.value);
    EXPECT_FALSE(args.payload.has_value());
  });
  ASSERT_TRUE(tapCell(menu->getListView()->getScrollArea()->getChildByTag(0)));
  EXPECT_EQ(decks, std::vector<int>{-1});

  // Each row opens its list; no row takes a second tap during the fade.
  const auto opened = [this](int row, const std::function<bool()>& reached) {
    auto* fresh = startScene<CardMenuScene>();
    // The menu has a single column, so the tag is just the row times 100: row 3 has tag 300. Each
    // call starts a new menu, because the previous one was left for the row's screen.
    ASSERT_TRUE(tapCell(fresh->getListView()->getScrollArea()->getChildByTag(row * 100)));
    for (engine::Node* item : fresh->getListView()->getContentList()) {
      // Looked at before the next scene is up, and for all rows, not just the tapped one.
      EXPECT_FALSE(static_cast<BaseButtonNode*>(item)->getButton()->isTouchEnabled());
    }
    EXPECT_TRUE(reached()) << row;
    EXPECT_TRUE(settle());
  };
  opened(1, [this] { return runUntilScene<CardHolderScene>(); });
  opened(2, [this] { return runUntilScene<GrowCardScene>(); });
  opened(3, [this] { return runUntilScene<ResolutionCardScene>(); });
  opened(4, [this] { return runUntilScene<CollectionScene>(); });
}

TEST_F(CardMenuSceneTest, TheDeckBuildingStepMasksTheMenuOnceItsHelpCloses) {
  struct Case {
    int step;
    bool mask;
  };
  // The values on both sides of 5000 get no mask, so it belongs to that step and is not simply
  // shown from there on or up to there.
  for (const Case& c : {Case{5000, true}, Case{4000, false}, Case{99999999, false}}) {
    SCOPED_TRACE(c.step);
    // Set before the scene starts, since the mask is expected as soon as the menu is up.
    GameDataManager::getInstance()->getUserData()->setTutorialStep(c.step);
    auto* menu = startScene<CardMenuScene>();
    EXPECT_EQ(menu->getTutorialMask() != nullptr, c.mask);
    if (c.mask) {
      EXPECT_EQ(menu->getTutorialMask()->getLocalZOrder(), 1100);
      // Shown again, it is still one mask.
      menu->dispTutorialMask();
      int masks = 0;
      // Adds 1 for each child with the mask's name. The children are counted because
      // getTutorialMask() gives a single pointer and would not reveal a second mask.
      for (engine::Node* child : menu->getChildren()) masks += child->getName() == "LayerStep5000_CardMenuItem";
      EXPECT_EQ(masks, 1);
    }
  }
}

// The lock icon follows the server: the request goes out when the window closes with the switch
// changed, and the cell shows the lock only once the answer is in; a refused lock changes nothing.
TEST_F(CardMenuSceneTest, HolderLocksACardOnlyAfterTheServerConfirms) {
  cardworld::fill(threeCards());
  std::vector<int> locks;
  bool refuse = false;
  server->setHandler("card/lock", [&](const RecordedRequest& req) {
    // Recorded before the refusal is decided, so a refused request appears in the list too.
    locks.push_back(static_cast<int>(req.decoded["lock"].asInt()));
    EXPECT_EQ(req.decoded["card_id"].asInt(), 2);
    EXPECT_EQ(req.decoded["subspecies_no"].asInt(), 0);
    if (refuse) return Reply::error(-911, "refused");
    const int lock = static_cast<int>(req.decoded["lock"].asInt());
    Value state = Value::map({{"card_id", "2"}, {"subspecies_no", "0"}, {"count", "1"}, {"is_lock", std::to_string(lock)},
                              {"regist_date", cardworld::date()}, {"update_date", cardworld::date()}});
    // The delay set on this reply leaves frames between request and answer, in which the test can
    // see that the lock is not shown yet.
    return Reply::ok(Value::map({{"card_id", 2}, {"subspecies_no", 0}, {"lock", lock},
                                 {"user_card_state", Value::array({state})}}))
        .after(300);
  });
  auto* holder = openList(CardHolderScene::create());
  // Held cards only: card 3 was never owned; pack 7 is listed for card 70.
  EXPECT_EQ(cellOf(holder, 3), nullptr);
  EXPECT_EQ(holder->getPacks().size(), 2u);
  ASSERT_NE(cellOf(holder, 2), nullptr);
  EXPECT_FALSE(iconShown(cellOf(holder, 2), "LockIcon"));

  // Closing without a change sends nothing.
  ASSERT_TRUE(tapCell(cellOf(holder, 2)));
  ASSERT_TRUE(tapWindowButton(holder->getCharacterWindow(), "CloseButton"));
  ASSERT_TRUE(settle());
  EXPECT_TRUE(locks.empty());

  ASSERT_TRUE(tapCell(cellOf(holder, 2)));
  ASSERT_TRUE(toggle(holder->getCharacterWindow(), "LockButton"));
  ASSERT_TRUE(tapWindowButton(holder->getCharacterWindow(), "CloseButton"));
  // Waits for the request only, not for its answer, so the next check sees the cell while the
  // reply is still on its way. After settle() the icon must be there.
  ASSERT_TRUE(runUntil([&locks] { return !locks.empty(); }));
  EXPECT_FALSE(iconShown(cellOf(holder, 2), "LockIcon"));
  ASSERT_TRUE(settle());
  EXPECT_EQ(locks, std::vector<int>{1});
  EXPECT_TRUE(iconShown(cellOf(holder, 2), "LockIcon"));
  // The card returned is the caller's to delete, hence the unique_ptr. It is read from the
  // database to show that the lock was stored and not just drawn.
  std::unique_ptr<CharacterCardData> stored(ClientDatabaseManager::getInstance()->getHoldCharacterCard(2, 0));
  ASSERT_NE(stored, nullptr);
  EXPECT_TRUE(stored->isLock());

  refuse = true;
  ASSERT_TRUE(tapCell(cellOf(holder, 2)));
  // The window opens with the switch on, from the lock just confirmed, so toggling it now asks for
  // 0.
  EXPECT_TRUE(holder->getCharacterWindow()->isOnLock());
  ASSERT_TRUE(toggle(holder->getCharacterWindow(), "LockButton"));
  ASSERT_TRUE(tapWindowButton(holder->getCharacterWindow(), "CloseButton"));
  ASSERT_TRUE(settle());
  EXPECT_EQ(locks, (std::vector<int>{1, 0}));
  // The request for 0 did go out but was refused, so the icon keeps the last confirmed state.
  EXPECT_TRUE(iconShown(cellOf(holder, 2), "LockIcon"));
  EXPECT_TRUE(openWindows().empty());
}

TEST_F(CardMenuSceneTest, CollectionLeavesCardsNeverOwnedBlankAndMovesTheFavouriteAfterTheAnswer) {
  cardworld::fill(threeCards());
  UserData* user = GameDataManager::getInstance()->getUserData();
  user->setFavoriteCardId(1);
  user->setFavoriteSubspeciesNo(0);
  std::vector<std::pair<int, int>> sent;
  server->setHandler("user/set_favorite_card", [&sent](const RecordedRequest& req) {
    const int id = static_cast<int>(req.decoded["favorite_card_id"].asInt());
    const int sub = static_cast<int>(req.decoded["favorite_subspecies_no"].asInt());
    sent.emplace_back(id, sub);
    return Reply::ok(Value::map({{"favorite_card_id", id}, {"favorite_subspecies_no", sub}}));
  });
  auto* collection = openList(CollectionScene::create());
  // Every card of the pack has a cell; the never-owned one is bound to nothing and takes no tap.
  ASSERT_EQ(collection->getGrid()->getContentList().size(), 3u);
  // Row 0, column 2 is the third cell, that of card 3. It is found by its place because a cell
  // without a card cannot be looked up by id.
  auto* blank = dynamic_cast<CharaCardListItemButtonNode*>(
      collection->getGrid()->getScrollArea()->getChildByTag(ScrollViewNode::getCellTagNo(0, 2)));
  ASSERT_NE(blank, nullptr);
  EXPECT_EQ(blank->getCard(), nullptr);
  ASSERT_TRUE(tapCell(blank));
  // Leaves time for a window to appear, so that finding none means something.
  step(30);
  EXPECT_TRUE(openWindows().empty());
  EXPECT_TRUE(iconShown(cellOf(collection, 1), "FavoriteIcon"));
  EXPECT_FALSE(iconShown(cellOf(collection, 2), "FavoriteIcon"));

  struct Case {
    int tapped;
    std::pair<int, int> sent;
    std::vector<bool> marks;  // cards 1 and 2
  };
  // The cases build on each other: the first turns off favourite 1 and sends -1 with 0 for none,
  // and the second starts without a favourite and sets card 2. Swapped, the expected marks would
  // not hold.
  const Case cases[] = {
      {1, {-1, 0}, {false, false}},  // the favourite switched off
      {2, {2, 0}, {false, true}},    // another card made the favourite
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tapped);
    ASSERT_TRUE(tapCell(cellOf(collection, c.tapped)));
    CardCollectionWindowLayer* window = collection->getCharacterWindow();
    EXPECT_EQ(window->isOnFavorite(), c.tapped == 1);
    ASSERT_TRUE(toggle(window, "FavoriteButton"));
    ASSERT_TRUE(tapWindowButton(window, "CloseButton"));
    ASSERT_TRUE(settle());
    // An ASSERT, because back() on an empty vector is undefined.
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), c.sent);
    EXPECT_EQ(iconShown(cellOf(collection, 1), "FavoriteIcon"), c.marks[0]);
    EXPECT_EQ(iconShown(cellOf(collection, 2), "FavoriteIcon"), c.marks[1]);
  }
  EXPECT_EQ(user->getFavoriteCardId(), 2);
}

TEST_F(CardMenuSceneTest, AllCardsFromTheGachaShowItsPackWithoutOverwritingTheRememberedOne) {
  cardworld::fill(threeCards());
  // Remembers pack 1 beforehand, so that it can be told apart from the pack 7 the scene is opened
  // with.
  ClientDatabaseManager::getInstance()->setCardListPackId(CARD_LIST_ALL, 1);
  auto* all = openList(AllCardScene::create(7));
  EXPECT_EQ(all->getSelectedPackId(), 7);
  ASSERT_NE(cellOf(all, 70), nullptr);
  EXPECT_EQ(ClientDatabaseManager::getInstance()->getCardListPackId(CARD_LIST_ALL), 1);
  ASSERT_TRUE(tapCell(cellOf(all, 70)));
  ASSERT_TRUE(tapWindowButton(all->getCharacterWindow(), "CloseButton"));
  ASSERT_TRUE(settle());

  // Back leads to the gacha menu on that pack.
  std::vector<int> gacha;
  // Records the pack the back button hands over, in place of opening the gacha scene.
  SceneRouter::registerScene(SceneId::Gacha, [&gacha](const SceneArgs& args) { gacha.push_back(args.value); });
  ASSERT_TRUE(engine::NodeDriver::tap(all->getContentsLayer(), "BackButton/Button"));
  step(2);
  EXPECT_EQ(gacha, std::vector<int>{7});

  // Opened from the other menu it starts on the remembered pack and remembers a new choice.
  auto* plain = openList(AllCardScene::create(-1));
  // Created with -1, the scene has no pack given and falls back to the remembered 1, which the
  // visit to pack 7 left alone.
  EXPECT_EQ(plain->getSelectedPackId(), 1);
  plain->selectPack(7);
  // Comes before the database check because the choice need not be written within selectPack()
  // itself.
  ASSERT_TRUE(settle());
  EXPECT_EQ(ClientDatabaseManager::getInstance()->getCardListPackId(CARD_LIST_ALL), 7);
}
