/*
 * Builds draws of cards by hand, gives them to a PackOpenScene and steps frames until the scene's
 * state number shows how far the opening has come. The pack scenarios start with open, wait with
 * framesUntil and move on to the next card with closeCardWindow, so each step depends on the state
 * the one before it reached. Taps and touches play the part of the player, while the test server
 * records the lock requests and answers them. The last two cases drive GachaMenuScene instead, for
 * its stock text and for a very large exchange answer.
 */
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "Core/SystemText.h"
#include "Engine/TransitionScene.h"
#include "GameData/CharacterCardData.h"
#include "GameData/PackData.h"
#include "GameData/VarkeCardData.h"
#include "Scene/Gacha/GachaMenuScene.h"
#include "Scene/Home/MainScene.h"
#include "Scene/Gacha/PackOpenScene.h"
#include "Scene/MenuSceneCapture.h"
#include "Scene/SceneTest.h"
#include "Widget/Layer/BgPackOpenLayer.h"
#include "Widget/Card/CardBaseInfoCharaNode.h"
#include "Widget/Card/CardHolderWindowLayer.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/Card/OpenPackWindowLayer.h"
#include "UI/Text.h"
#include "Widget/Layer/PackAnimeNode.h"

using testserver::Reply;
using testserver::Value;

namespace {

// The id goes in twice, and the detail window shows it back: id 2 reads "ID:TV01-002A". The rarity
// is cast straight to the enum, so codes such as 100 pass through as they are. Each call makes its
// own pack, title and character, so two cards of one id are equal in number but share no object.
CharacterCardData* chara(int id, int rarity) {
  return new CharacterCardData(id, 1, new PackData(7, new TitleData(1, "TV", "T"), 1, "Pack", true, 1, 1, 1, ""),
                               static_cast<Rarity>(rarity), id, CARD_TYPE_CHARACTER, "Sub", new CharacterData(1, "Chara"),
                               1, 10, 10, 20, 1, 1, 4, 0, ATTACK_RANGE_1, 100, 50, nullptr, 10, false, 1, false, true);
}

// The same pack 7 as chara, but a different class of card, so the scene picks the other card type
// and with it the other card window.
VarkeCardData* varke(int id, int rarity) {
  return new VarkeCardData(id, 1, new PackData(7, new TitleData(1, "TV", "T"), 1, "Pack", true, 1, 1, 1, ""),
                           static_cast<Rarity>(rarity), id, "Varke", 1, nullptr, 5, false, 1, false, true);
}

class PackOpenSceneTest : public SceneTest {
 protected:
  // The tutorial step decides where the scene goes when it leaves: finished leads to
  // GachaMenuScene, and the present test overwrites it to end in MainScene. The session id is
  // issued by the test server itself, so that later requests carry one it knows.
  void SetUp() override {
    SceneTest::SetUp();
    mountDataServerOnApi();
    GameDataManager::getInstance()->getUserData()->setTutorialStep(TUTORIAL_STEP_FINISHED);
    NetworkClient::getInstance()->setSessionId(server->issueSession());
  }

  // The 7 is the pack id that comes back as the gacha menu's initial pack on leaving. Replacing
  // the scene only puts it in line; its states advance with the frames the caller steps. The cards
  // are moved in, so tests reach them afterwards through getCards().
  PackOpenScene* open(std::vector<CardData*> cards, bool present = false) {
    PackOpenScene* scene = PackOpenScene::create(7, std::move(cards), present, false);
    EXPECT_NE(scene, nullptr);
    engine::Director::getInstance()->replaceScene(scene);
    return scene;
  }

  // Frames until the state is reached (at most 10 s of wall time); the frames it took.
  int framesUntil(PackOpenScene* scene, int state) {
    int frames = 0;
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value. After a timeout the failure is recorded and the test goes on from whatever state the
    // scene is in.
    EXPECT_TRUE(runUntil([&] {
      ++frames;
      return scene->getState() == state;
    })) << "state " << state << " not reached, at " << scene->getState();
    // The check that finds the state is counted too, so one is taken off: a state that holds at
    // the first check gives 0, one found at the seventh gives 6.
    return frames - 1;
  }

  // Picks the window by the type of the card now shown, so it must run while that card's window is
  // up. A failed tap ends this helper only, not the test that called it.
  void closeCardWindow(PackOpenScene* scene) {
    OpenPackWindowLayer* window = scene->getCardWindow(scene->getCardType());
    ASSERT_TRUE(tapWindowButton(window, "NextButton"));
  }

  // The scene the fade under way leads to, or null.
  template <class T>
  static T* nextScene() {
    // The fade may still be queued as the next scene or may already be running, so both places are
    // tried. A fade that leads to another type of scene also gives null.
    engine::Director* director = engine::Director::getInstance();
    auto* fade = dynamic_cast<engine::TransitionScene*>(director->getNextScene());
    if (!fade) fade = dynamic_cast<engine::TransitionScene*>(director->getRunningScene());
    return fade ? dynamic_cast<T*>(fade->getInScene()) : nullptr;
  }

  // One frame runs between press and release, so the scene has a frame in which the touch is held.
  // None runs after the release; the caller's next framesUntil does that.
  static void touchScreen() {
    const engine::Vec2 point(320, 300);
    engine::NodeDriver::touchBegin(point);
    step();
    engine::NodeDriver::touchEnd(point);
  }
};

}  // namespace

// States: 1 the pack comes in, 2 its pause, 3 a rare pack waits, 4 it opens, 6 the card window, 7 its
// pause, 8 the present message, 9 leaving.
TEST_F(PackOpenSceneTest, OneCommonCardPausesSixFramesEachWayAndReturnsToTheGachaMenuOnce) {
  PackOpenScene* scene = open({chara(1, 1)});
  framesUntil(scene, 1);
  // Rarity 1 is not rare, so the scene goes on from the pause to the card window without a touch.
  EXPECT_FALSE(scene->isRare());
  // The pack stands in the middle of the screen over the background; the windows above it.
  ASSERT_NE(scene->getPackNode(), nullptr);
  EXPECT_EQ(scene->getPackNode()->getPosition().x, 320);
  EXPECT_EQ(scene->getPackNode()->getPosition().y, 568);
  EXPECT_EQ(scene->getPackNode()->getLocalZOrder(), 10);
  EXPECT_EQ(scene->getBackground()->getLocalZOrder(), 0);
  EXPECT_EQ(scene->getDetailWindow(CARD_TYPE_CHARACTER)->getLocalZOrder(), 1210);
  EXPECT_EQ(scene->getDetailWindow(CARD_TYPE_VARKE)->getLocalZOrder(), 1210);
  EXPECT_EQ(scene->getMessageWindow()->getLocalZOrder(), 1210);
  framesUntil(scene, 2);
  // Six frames of pause, the action on the seventh update (the frame the state began in is the first).
  EXPECT_EQ(framesUntil(scene, 6), 6);
  ASSERT_NE(scene->getCardWindow(CARD_TYPE_CHARACTER), nullptr);
  // Below the 1210 of the detail and message windows, so either of them covers the card window
  // when it opens.
  EXPECT_EQ(scene->getCardWindow(CARD_TYPE_CHARACTER)->getLocalZOrder(), 1200);
  closeCardWindow(scene);
  framesUntil(scene, 7);
  EXPECT_EQ(framesUntil(scene, 9), 6);
  EXPECT_EQ(scene->getOutAnimationCount(), 1);
  // Has to be read while the fade is under way: once the menu itself is running there is no
  // transition left to look into, and nextScene gives null.
  auto* gacha = nextScene<GachaMenuScene>();
  ASSERT_NE(gacha, nullptr);
  EXPECT_EQ(gacha->getInitialPackId(), 7);
  ASSERT_TRUE(runUntilScene<GachaMenuScene>());
}

TEST_F(PackOpenSceneTest, RareCardsWaitForATouchAndLaterCommonCardsSkipThePack) {
  // Three cards for three paths: the first card comes in its pack, the second common one goes
  // straight to its window, and the rare one brings the pack back.
  PackOpenScene* scene = open({chara(1, 1), chara(2, 1), chara(3, 3)});
  framesUntil(scene, 6);
  closeCardWindow(scene);
  // The second common card: the window at once, no pack animation.
  framesUntil(scene, 7);
  EXPECT_EQ(framesUntil(scene, 6), 6);
  EXPECT_EQ(scene->getCurrentIndex(), 1);
  closeCardWindow(scene);
  // The rare one shows its pack again and waits.
  framesUntil(scene, 3);
  EXPECT_TRUE(scene->isRare());
  // 120 frames is far beyond the six of a pause, so a state that ended by itself would have moved
  // on by now.
  step(120);
  EXPECT_EQ(scene->getState(), 3);
  touchScreen();
  framesUntil(scene, 4);
  framesUntil(scene, 6);
  ASSERT_TRUE(settle());
}

TEST_F(PackOpenSceneTest, RarityMarksByCode) {
  struct Case {
    bool varke;
    int rarity;
    bool rare;
    const char* mark;  // the mark's text, "" for none
    float y;
  };
  // A mark and the wait for a touch are separate: rarity 2 has a mark but is not rare, while 100,
  // 101 and 102 are rare and have none. The single "R" sits at 312, the wider marks at 325. y is
  // read only where a mark is expected.
  const Case cases[] = {{false, 1, false, "", 0},    {false, 2, false, "R", 312}, {false, 3, true, "RR", 325},
                        {false, 4, true, "RRR", 325}, {false, 100, true, "", 0},  {false, 101, true, "", 0},
                        {true, 102, true, "", 0},    {true, 3, true, "RR", 325}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rarity);
    PackOpenScene* scene = open({c.varke ? static_cast<CardData*>(varke(1, c.rarity)) : chara(1, c.rarity)});
    // Called directly, so no frames are needed to reach the first card. It sets the rare flag, the
    // card type and the window's mark from the card, so the checks below must come after it.
    ASSERT_TRUE(scene->createPackAnimeNode(scene->getCards().front()));
    EXPECT_EQ(scene->isRare(), c.rare);
    EXPECT_EQ(static_cast<int>(scene->getCardType()), c.varke ? 2 : 1);
    engine::Node* mark = scene->getCardWindow(scene->getCardType())->getRarityNode();
    if (*c.mark) {
      ASSERT_NE(mark, nullptr);
      EXPECT_EQ(mark->getPosition().y, c.y);
      auto* text = dynamic_cast<engine::ui::Text*>(mark->getChildByName("Rarity"));
      ASSERT_NE(text, nullptr);
      EXPECT_EQ(text->getString(), c.mark);
    } else {
      EXPECT_EQ(mark, nullptr);
    }
    ASSERT_TRUE(settle());
  }
}

// The detail stays hidden until the info button: it is filled with the shown card then, and only then.
TEST_F(PackOpenSceneTest, TheDetailIsFilledWhenTheInfoButtonIsPressed) {
  PackOpenScene* scene = open({chara(1, 1), chara(2, 1)});
  CardHolderWindowLayer* detail = scene->getDetailWindow(CARD_TYPE_CHARACTER);
  ASSERT_NE(detail, nullptr);
  ASSERT_NE(detail->getCharaCardInfoNode(), nullptr);
  auto* id = dynamic_cast<engine::ui::Text*>(detail->getCharaCardInfoNode()->getChildByName("Id"));
  ASSERT_NE(id, nullptr);
  // Kept from before any press, to show that the first card window does not touch the detail.
  const std::string unfilled = id->getString();
  for (const char* shown : {"ID:TV01-001A", "ID:TV01-002A"}) {
    SCOPED_TRACE(shown);
    framesUntil(scene, 6);
    EXPECT_NE(id->getString(), shown);
    // Only the first pass can compare with the unfilled text. In the second the detail has been
    // filled once, so all that holds is that it does not yet show card 2.
    if (std::string(shown) == "ID:TV01-001A") {
      EXPECT_EQ(id->getString(), unfilled);
    }
    ASSERT_TRUE(tapWindowButton(scene->getCardWindow(CARD_TYPE_CHARACTER), "InfoButton"));
    ASSERT_TRUE(runUntil([detail] { return detail->getState() == BaseWindowNode::STATE_OPENED; }));
    EXPECT_EQ(id->getString(), shown);
    // The detail lies above the card window, so it is closed and settled before the next button
    // underneath is tapped.
    detail->close(false);
    ASSERT_TRUE(settle());
    closeCardWindow(scene);
  }
}

TEST_F(PackOpenSceneTest, LockingACardDrawnTwiceLocksBothCopiesAfterTheAnswer) {
  // Two separate objects with id 1, and a card with id 2 that must stay as it is.
  PackOpenScene* scene = open({chara(1, 1), chara(1, 1), chara(2, 1)});
  framesUntil(scene, 6);
  CardHolderWindowLayer* detail = scene->getDetailWindow(CARD_TYPE_CHARACTER);
  ASSERT_NE(detail, nullptr);
  ASSERT_TRUE(tapWindowButton(scene->getCardWindow(CARD_TYPE_CHARACTER), "InfoButton"));
  ASSERT_TRUE(runUntil([detail] { return detail->getState() == BaseWindowNode::STATE_OPENED; }));
  // Switching the lock in the window does not change the card. The cards follow only once the
  // window is closed and the server has answered.
  detail->setOnLock(true);
  EXPECT_FALSE(scene->getCards()[0]->isLock());
  detail->close(false);
  ASSERT_TRUE(settle());
  // One request serves both copies, since it names the card by id and subspecies number and not by
  // its place in the draw. Stopping here on a mismatch also protects the index 0 below.
  ASSERT_EQ(requestPaths(), Paths{"card/lock"});
  EXPECT_EQ(server->requests()[0].decoded["card_id"].asInt(), 1);
  EXPECT_EQ(server->requests()[0].decoded["subspecies_no"].asInt(), 1);
  EXPECT_EQ(server->requests()[0].decoded["lock"].asInt(), 1);
  EXPECT_TRUE(scene->getCards()[0]->isLock());
  EXPECT_TRUE(scene->getCards()[1]->isLock());
  EXPECT_FALSE(scene->getCards()[2]->isLock());

  // A refused lock changes nothing.
  server->enqueue("card/lock", Reply::error(10000, "no"));
  scene->callLockApi(scene->getCards()[2], true);
  ASSERT_TRUE(settle());
  EXPECT_FALSE(scene->getCards()[2]->isLock());
}

TEST_F(PackOpenSceneTest, PresentMessageHoldsTheSceneUntilClosedAndTheTutorialGoesHome) {
  // Replaces the finished step from SetUp, which would lead to the gacha menu.
  GameDataManager::getInstance()->getUserData()->setTutorialStep(4000);
  PackOpenScene* scene = open({chara(1, 1)}, true);
  framesUntil(scene, 6);
  closeCardWindow(scene);
  framesUntil(scene, 8);
  step(120);
  EXPECT_EQ(scene->getState(), 8);
  // No leaving animation has begun, so it is the message that holds the scene and not a slow fade.
  EXPECT_EQ(scene->getOutAnimationCount(), 0);
  MessageWindowLayer* message = scene->getMessageWindow();
  EXPECT_EQ(windowText(message), SystemText::get("ST_MSG_PACK_OPEN_PRESENT"));
  ASSERT_TRUE(tapWindowButton(message, "OkButton"));
  ASSERT_TRUE(runUntil([scene] { return scene->getState() == 9; }));
  EXPECT_EQ(scene->getOutAnimationCount(), 1);
  EXPECT_NE(nextScene<MainScene>(), nullptr);
  ASSERT_TRUE(runUntilScene<MainScene>());
}

// create itself turns down an empty draw, so its result can be null. A draw of cards that cannot
// be shown does give a scene, which then leaves on its own.
TEST_F(PackOpenSceneTest, AnEmptyDrawMakesNoScene) { EXPECT_EQ(PackOpenScene::create(7, {}, false, false), nullptr); }

namespace {

// A card that is neither a character nor a Varke card: no pack can show it.
class OtherCard : public CardData {
 public:
  std::string getCardName() const override { return "other"; }
  CardData* clone() const override { return new OtherCard(); }
};

}  // namespace

// A card that cannot be shown is passed over; a draw with none to show goes back to the gacha menu.
TEST_F(PackOpenSceneTest, CardsThatCannotBeShownArePassedOver) {
  PackOpenScene* scene = open({new OtherCard(), chara(2, 1)});
  framesUntil(scene, PackOpenScene::STATE_APPEAR);
  // The index counts places in the draw, passed over cards included, so the first card shown is at
  // 1 here.
  EXPECT_EQ(scene->getCurrentIndex(), 1);
  // The first card shown still comes in its pack.
  framesUntil(scene, PackOpenScene::STATE_WINDOW);
  closeCardWindow(scene);
  framesUntil(scene, PackOpenScene::STATE_LEAVING);
  ASSERT_TRUE(runUntilScene<GachaMenuScene>());
  ASSERT_TRUE(settle());  // the menu's own downloads

  PackOpenScene* none = open({new OtherCard()});
  framesUntil(none, PackOpenScene::STATE_LEAVING);
  // The way out is taken once, with no card window to close before it.
  EXPECT_EQ(none->getOutAnimationCount(), 1);
  ASSERT_TRUE(runUntilScene<GachaMenuScene>());
  EXPECT_EQ(runningScene<GachaMenuScene>()->getInitialPackId(), 7);
}

// The stock text of an offer: limit - count worked out without wrapping, at most the int limit.
TEST_F(PackOpenSceneTest, TheStockLeftOfAnOfferNeverWraps) {
  GachaMenuScene* gacha = GachaMenuScene::create(7);
  ASSERT_NE(gacha, nullptr);
  engine::Director::getInstance()->replaceScene(gacha);
  ASSERT_TRUE(settle());
  // 3 - (-2147483648) is 2147483651, beyond an int, so the text stops at 2147483647. 1 -
  // 2147483647 is -2147483646, which fits and is shown negative. A limit of 0 gives an empty text
  // whatever the count. The lowest int is written as -2147483647 - 1 because 2147483648 is not an
  // int literal.
  struct Case {
    int limit;
    int count;
    std::string text;
  } cases[] = {{3, 1, "残り：2"},
               {3, -2147483647 - 1, "残り：2147483647"},
               {2147483647, -2147483647 - 1, "残り：2147483647"},
               {1, 2147483647, "残り：-2147483646"},
               {0, -2147483647 - 1, ""}};
  for (const Case& c : cases) {
    GachaMenuScene::GachaItemData offer;
    offer.limit = c.limit;
    offer.count = c.count;
    engine::Node* row = gacha->createGachaItemListItem(&offer);
    ASSERT_NE(row, nullptr);
    auto* text = dynamic_cast<engine::ui::Text*>(engine::NodeDriver::findNode(row, "Button/RestText"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), c.text) << c.limit << " " << c.count;
  }
}

// A draw of 5,000 cards the local database does not know: read within a frame, and with nothing to show
// the gacha menu comes back.
TEST_F(PackOpenSceneTest, ADrawOfFiveThousandUnknownCardsIsReadWithinAFrame) {
  // Ids 100000 to 104999, all different, with the numbers sent as strings.
  Value states = Value::array();
  for (int i = 0; i < 5000; ++i) {
    states.items().push_back(Value::map({{"card_id", std::to_string(100000 + i)},
                                         {"subspecies_no", "1"},
                                         {"count", "1"},
                                         {"is_lock", "0"},
                                         {"regist_date", "2016-03-05 09:07:03"},
                                         {"update_date", "2016-03-05 09:07:03"}}));
  }
  server->setHandler("pack/exchange", [states](const testserver::RecordedRequest&) {
    return Reply::ok(Value::map({{"offer_id", 1},
                                 {"consume_type", 2},
                                 {"consume_id", 1},
                                 {"consume_value", 1},
                                 {"after_value", 0},
                                 {"attach_type", 0},
                                 {"attach_id", ""},
                                 {"attach_value", 0},
                                 {"user_card_growth", Value::array()},
                                 {"user_card_state", states},
                                 {"user_item", Value::array()}}));
  });
  GachaMenuScene* gacha = GachaMenuScene::create(7);
  ASSERT_NE(gacha, nullptr);
  engine::Director::getInstance()->replaceScene(gacha);
  ASSERT_TRUE(settle());
  // Set up after the first menu has settled, so that what it records is the menu coming back after
  // the draw.
  MenuSceneCapture back(SceneId::Gacha);
  GachaMenuScene::GachaItemData offer;
  offer.id = 1;
  offer.consumeType = GachaMenuScene::CONSUME_TYPE_ITEM;
  // exchange takes no argument: it works on the offer handed over here, so this call has to come
  // first. The offer is passed by address and stays alive until the test ends.
  gacha->openUseWindow(&offer);
  gacha->exchange();
  auto* http = engine::HttpClient::getInstance();
  double longest = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (back.opened.empty() && std::chrono::steady_clock::now() < end) {
    // The wait for the answer lies outside the timed part, so the time measured is the frame's own
    // work.
    if (http->getPendingCount() > 0) http->waitForResponse(std::chrono::milliseconds(2));
    const auto start = std::chrono::steady_clock::now();
    step();
    // Keeps the longest single frame, since an average over many idle frames would hide the one
    // that reads the answer.
    longest =
        std::max(longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  ASSERT_EQ(back.opened.size(), 1u);
  EXPECT_EQ(back.opened[0].value, 7);
#if !defined(__SANITIZE_ADDRESS__)
  // The frame that reads the answer also writes its 5,000 rows to the local database: in the sanitizer
  // build that writing alone takes longer.
  EXPECT_LT(longest, 100.0);
#endif
}
