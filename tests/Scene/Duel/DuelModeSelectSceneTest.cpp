/*
 * Drives the duel mode list and the deck selection behind it through taps and frames, against a
 * test server with canned or queued replies. SetUp() installs the canned modes and the recorder;
 * tests that go on to a deck first call syncDecks() to log in, then openModes() to reach the list.
 * From there a tapped row leads to the deck list, directly or through a quest or event window, and
 * a tapped deck starts a duel or enters an event. The checks read the running scene, its windows
 * and the requests the server has recorded. Because much of the work is spread over frames, the
 * helpers wait for a state instead of assuming it.
 */
#include <string>
#include <vector>

#include "App/AppRegistry.h"
#include "Core/SceneRouter.h"
#include "Core/SystemText.h"
#include "Duel/DuelController.h"
#include "GameData/GameDataManager.h"
#include "GameData/RegulationData.h"
#include "Native/JavaActivity.h"
#include "Scene/Duel/DeckSelectScene.h"
#include "Scene/Duel/DuelModeSelectScene.h"
#include "Scene/Home/MainScene.h"
#include "Scene/Home/RankingScene.h"
#include "Scene/MenuSceneCapture.h"
#include "Scene/SceneTest.h"
#include "UI/Button.h"
#include "UI/Text.h"
#include "UI/TextBMFont.h"
#include "Widget/List/BattleListItemButtonNode.h"
#include "Widget/List/BattleRankListItemButtonNode.h"
#include "Widget/Window/CheckWindowLayer.h"
#include "Widget/Window/DuelEventWindowLayer.h"
#include "Widget/Window/DuelQuestWindowLayer.h"
#include "Widget/List/EventListItemButtonNode.h"
#include "Widget/Layer/HeaderLayer.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/List/QuestListItemButtonNode.h"
#include "Widget/List/ScrollViewNode.h"
#include "Widget/Kit/TabButtonSetNode.h"
#include "server/CannedDuelModes.h"
#include "server/ScriptedBattle.h"

using testserver::CannedDuelModes;
using testserver::Reply;
using testserver::ScriptedBattles;
using testserver::Value;

namespace {

// Duel mode selection and deck selection against the canned modes, with the pre-duel loading scene
// replaced by a recorder.
class DuelModeSelectSceneTest : public SceneTest {
 protected:
  // The base set-up comes first because the lines after it use the server. The finished tutorial
  // and the help marked as seen keep first-time guidance out of the way of the taps.
  void SetUp() override {
    SceneTest::SetUp();
    GameDataManager::getInstance()->getUserData()->setTutorialStep(TUTORIAL_STEP_FINISHED);
    markHelpSeen(TutorialManager::TUTORIAL_ID_DUEL_MODE_SELECT);
    CannedDuelModes::install(*server);
    // The recorder notes the battle id at the moment the scene would open and builds no scene, so
    // a test that gets this far ends its duel flow here.
    SceneRouter::registerScene(SceneId::PreDuelLoading, [this](const SceneArgs&) {
      battleAtPreDuel.push_back(DuelController::getInstance()->getBattleId());
    });
  }

  // The recorder holds a pointer to this fixture, so the real scenes have to be registered again
  // before the next test; otherwise the registry would keep calling into a destroyed object.
  void TearDown() override {
    SceneTest::TearDown();
    AppRegistry::registerScenes();
  }

  // The canned player's decks and cards, as the start-up check leaves them.
  void syncDecks() {
    ASSERT_TRUE(NetworkClient::saveDeviceId("device-0001"));
    ASSERT_TRUE(UserData::saveMyUserId("100000001"));
    // No favourite card: the test data server holds no card files.
    server->setHandler("user/get", [canned = server->handler("user/get")](const testserver::RecordedRequest& r) {
      Reply reply = canned(r);
      reply.fields.set("favorite_card_id", Value(0));
      return reply;
    });
    // Logs in through the title scene as a player would, which fills the client database; the
    // tests count on exactly one deck being there.
    touchTitle(startTitle());
    ASSERT_TRUE(runUntilScene<MainScene>());
    ASSERT_TRUE(settle());
    ASSERT_EQ(ClientDatabaseManager::getInstance()->getDeckList().size(), 1u);
    markHelpSeen(TutorialManager::TUTORIAL_ID_DUEL_MODE_SELECT);
    // Drops the login's requests, so that requestPaths() in a test lists just what the duel scenes
    // send.
    server->clearRequests();
  }

  // Opens the list on a tab, 0 to 2, or with -1 on the battle tab, and returns once it can be
  // tapped. It checks with EXPECT because ASSERT cannot be used in a function that returns a
  // value; callers therefore test the pointer themselves.
  DuelModeSelectScene* openModes(int tab = -1) {
    NetworkClient::getInstance()->setSessionId(server->issueSession());
    SceneArgs args;
    args.value = tab;
    EXPECT_TRUE(SceneRouter::open(SceneId::DuelModeSelect, args));
    EXPECT_TRUE(runUntilScene<DuelModeSelectScene>());
    DuelModeSelectScene* scene = runningScene<DuelModeSelectScene>();
    // Waits for three things: a recorded request, so the wait does not end before the server was
    // asked; the end of the row building; and a connecting window that is gone or closed, so that
    // it does not cover the rows. The null check on scene comes first because a failed opening
    // still gets here.
    EXPECT_TRUE(runUntil([this, scene] {
      const BaseWindowNode* connecting = NetworkIndicator::getInstance()->getWindow();
      return scene && !scene->isBuilding() && !server->requests().empty() &&
             (!connecting || !connecting->getScene() || connecting->getState() == BaseWindowNode::STATE_CLOSED);
    }));
    return scene;
  }

  // The list is a copy taken at this moment; ask again after a tab change, because the rows are
  // rebuilt.
  static std::vector<engine::Node*> rows(DuelModeSelectScene* scene) {
    return scene->getListView()->getContentList();
  }

  // An index past the end gives false, so a missing row fails the caller's ASSERT instead of
  // reading outside the list.
  static bool tapRow(ScrollViewNode* list, size_t index) {
    const auto content = list->getContentList();
    return index < content.size() && engine::NodeDriver::tapNode(content[index]->getChildByName("Button"));
  }

  // The fallback text makes a row without a name label fail the comparison readably, without a
  // null access.
  static std::string rowName(engine::Node* row) {
    auto* name = dynamic_cast<engine::ui::Text*>(engine::NodeDriver::findNode(row, "Button/NameText"));
    return name ? name->getString() : "<none>";
  }

  void tapTab(DuelModeSelectScene* scene, const std::string& name) {
    ASSERT_TRUE(engine::NodeDriver::tap(scene->getContentsLayer(), "Tab/" + name + "/Button"));
    // One frame lets the tap take effect. Without it the wait below could end at once, as the old
    // list is no longer building.
    step();
    ASSERT_TRUE(runUntil([scene] { return !scene->isBuilding(); }));
  }

  // Both conditions count: a label that holds the right text while the message is hidden is not
  // shown to the player.
  static bool displayMessageShown(DuelModeSelectScene* scene, const std::string& text) {
    auto* label = dynamic_cast<engine::ui::Text*>(
        engine::NodeDriver::findNode(scene->getDisplayMessage(), "Frame/LabelText"));
    return scene->getDisplayMessage()->isVisible() && label && label->getString() == text;
  }

  // One entry for each opening of the pre-duel loading, in order, so comparing the whole vector
  // also catches a second opening.
  std::vector<unsigned int> battleAtPreDuel;
};

}  // namespace

// The scene is created by hand because openModes() returns only after the build, and this test has
// to see the frames in between.
TEST_F(DuelModeSelectSceneTest, BattleTabBuildsOneRowPerFrameAndEndsWithTheRanking) {
  NetworkClient::getInstance()->setSessionId(server->issueSession());
  DuelModeSelectScene* scene = DuelModeSelectScene::create(DuelModeSelectScene::CATEGORY_BATTLE);
  ASSERT_NE(scene, nullptr);
  engine::Director::getInstance()->replaceScene(scene);
  // Stops in the frame where the modes have arrived but no row exists yet, the starting point for
  // the counts.
  ASSERT_TRUE(runUntil([scene] { return !scene->getModes().empty(); }));
  ASSERT_TRUE(scene->isBuilding());
  EXPECT_TRUE(rows(scene).empty());
  EXPECT_EQ(scene->getCategory(), DuelModeSelectScene::CATEGORY_BATTLE);
  EXPECT_EQ(scene->getRankPoint(), 1250);
  // Quests and the event cost no frame: free, free of one title, rank, then the ranking row.
  std::vector<size_t> counts;
  while (scene->isBuilding()) {
    step();
    counts.push_back(rows(scene).size());
  }
  // The frame that adds the ranking row also ends the build; one more frame would add a second 4.
  EXPECT_EQ(counts, (std::vector<size_t>{1, 2, 3, 4}));
  const auto list = rows(scene);
  EXPECT_NE(dynamic_cast<BattleListItemButtonNode*>(list[0]), nullptr);
  EXPECT_EQ(rowName(list[0]), "フリーデュエル");
  EXPECT_EQ(rowName(list[1]), "フリーデュエル（同作品のみ）");
  EXPECT_NE(dynamic_cast<BattleRankListItemButtonNode*>(list[2]), nullptr);
  EXPECT_EQ(rowName(list[3]), "ランキング");
  EXPECT_FALSE(scene->getDisplayMessage()->isVisible());
  EXPECT_EQ(requestPaths(), Paths{"matching/getmode"});

  // The ranking row opens the ranking, once the fade has ended and the connecting window is gone.
  ASSERT_TRUE(runUntilScene<DuelModeSelectScene>());
  ASSERT_TRUE(runUntil([] {
    const BaseWindowNode* connecting = NetworkIndicator::getInstance()->getWindow();
    return !connecting || !connecting->getScene() || connecting->getState() == BaseWindowNode::STATE_CLOSED;
  }));
  ASSERT_TRUE(tapRow(scene->getListView(), 3));
  EXPECT_TRUE(runUntilScene<RankingScene>());
}

// A tab change filters the modes already held: after two changes the server has still seen a
// single matching/getmode.
TEST_F(DuelModeSelectSceneTest, TabsRebuildFromTheKeptModes) {
  DuelModeSelectScene* scene = openModes();
  ASSERT_NE(scene, nullptr);
  tapTab(scene, "ButtonQuest");
  EXPECT_EQ(scene->getCategory(), DuelModeSelectScene::CATEGORY_QUEST);
  ASSERT_EQ(rows(scene).size(), 2u);
  EXPECT_NE(dynamic_cast<QuestListItemButtonNode*>(rows(scene)[0]), nullptr);
  EXPECT_EQ(rowName(rows(scene)[1]), "森の試練");
  tapTab(scene, "ButtonEvent");
  ASSERT_EQ(rows(scene).size(), 1u);
  EXPECT_EQ(dynamic_cast<EventListItemButtonNode*>(rows(scene)[0])->getIconType(), 0);
  EXPECT_FALSE(scene->getDisplayMessage()->isVisible());
  EXPECT_EQ(requestPaths(), Paths{"matching/getmode"});
}

TEST_F(DuelModeSelectSceneTest, EmptyEventTabSaysSoAndAnEmptyQuestTabDoesNot) {
  // The queued reply is used in place of the canned one and holds a single free mode, so two of
  // the three tabs have nothing to list.
  server->enqueue("matching/getmode",
                  Reply::ok(Value::map({{"rank_point", 0},
                                        {"result", Value::array({CannedDuelModes::mode(1, 1, "フリーデュエル")})}})));
  DuelModeSelectScene* scene = openModes(2);
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(rows(scene).empty());
  EXPECT_TRUE(displayMessageShown(scene, "開催中のイベントはありません。"));
  EXPECT_EQ(scene->getDisplayMessage()->getLocalZOrder(), 11);
  // Calls setupList() directly, going through all tabs on the same reply. The message has to
  // disappear again on leaving the event tab, and the battle tab ends with two rows: the free mode
  // and the ranking.
  scene->setupList(DuelModeSelectScene::CATEGORY_QUEST);
  ASSERT_TRUE(runUntil([scene] { return !scene->isBuilding(); }));
  EXPECT_TRUE(rows(scene).empty());
  EXPECT_FALSE(scene->getDisplayMessage()->isVisible());
  scene->setupList(DuelModeSelectScene::CATEGORY_BATTLE);
  ASSERT_TRUE(runUntil([scene] { return !scene->isBuilding(); }));
  ASSERT_EQ(rows(scene).size(), 2u);
  EXPECT_EQ(rowName(rows(scene)[1]), "ランキング");
}

// The ranking row does not come from the server's list, so an empty result still leaves one row.
TEST_F(DuelModeSelectSceneTest, BattleTabWithoutModesKeepsTheRankingRow) {
  server->enqueue("matching/getmode", Reply::ok(Value::map({{"rank_point", 0}, {"result", Value::array()}})));
  DuelModeSelectScene* scene = openModes();
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(rows(scene).size(), 1u);
  EXPECT_EQ(rowName(rows(scene)[0]), "ランキング");
}

// The wait is on the message window, since a refused list never brings rows to wait for. The text
// comes from the client's own entry for code 1022, not from the words in the server's reply.
TEST_F(DuelModeSelectSceneTest, RefusedModeListShowsTheMessageAndNoRows) {
  server->enqueue("matching/getmode", Reply::error(-1022, "mode list refused"));
  NetworkClient::getInstance()->setSessionId(server->issueSession());
  ASSERT_TRUE(SceneRouter::open(SceneId::DuelModeSelect));
  ASSERT_TRUE(runUntilScene<DuelModeSelectScene>());
  DuelModeSelectScene* scene = runningScene<DuelModeSelectScene>();
  ASSERT_TRUE(runUntil([scene] { return scene->getMessageWindow()->getState() == BaseWindowNode::STATE_OPENED; }));
  EXPECT_EQ(windowText(scene->getMessageWindow()), SystemText::get("ST_ERROR_NETWORK_1022"));
  EXPECT_TRUE(rows(scene).empty());
  EXPECT_FALSE(scene->isBuilding());
}

// Follows mode 1 from its row to the deck list and on to matching/start. The request has to carry
// the chosen mode and deck, and the battle id from the reply, 41, has to be set before the
// pre-duel loading opens.
TEST_F(DuelModeSelectSceneTest, FreeDuelStartsWithTheFirstDeckAndReachesThePreDuelLoading) {
  syncDecks();
  ScriptedBattles battles(*server);
  // No favourite card to download: the test data server holds no card files.
  battles.add(41).opponent = ScriptedBattles::opponentInfo("opponent-1", "Rival", 12, 0, 0);
  battles.startWith(41);
  DuelModeSelectScene* scene = openModes();
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(tapRow(scene->getListView(), 0));
  ASSERT_TRUE(runUntilScene<DeckSelectScene>());
  DeckSelectScene* decks = runningScene<DeckSelectScene>();
  EXPECT_EQ(decks->getModeId(), 1);
  EXPECT_EQ(decks->getDuelModeType(), 1);
  ASSERT_NE(decks->getRegulation(), nullptr);
  EXPECT_EQ(decks->getRegulation()->getAllowDifferentTitle(), 1);
  ASSERT_EQ(decks->getListView()->getContentList().size(), 1u);
  ASSERT_TRUE(tapRow(decks->getListView(), 0));
  ASSERT_TRUE(runUntil([this] { return !battleAtPreDuel.empty(); }));
  EXPECT_EQ(battleAtPreDuel, (std::vector<unsigned int>{41}));
  // Lets outstanding work finish first, so that the path list would also show a request sent late.
  ASSERT_TRUE(settle());
  EXPECT_EQ(requestPaths(), (Paths{"matching/getmode", "matching/start"}));
  const auto start = server->requests().back().decoded;
  EXPECT_EQ(start["mode_id"].asInt(), 1);
  EXPECT_EQ(start["deck_id"].asInt(), 1);
}

TEST_F(DuelModeSelectSceneTest, RankDeckListShowsThePointsAndGoesBackToTheBattleTab) {
  syncDecks();
  DuelModeSelectScene* scene = openModes();
  ASSERT_NE(scene, nullptr);
  // Row 2 is the rank mode, after the two free ones.
  ASSERT_TRUE(tapRow(scene->getListView(), 2));
  ASSERT_TRUE(runUntilScene<DeckSelectScene>());
  DeckSelectScene* decks = runningScene<DeckSelectScene>();
  EXPECT_EQ(decks->getDuelModeType(), 5);
  auto* points = dynamic_cast<engine::ui::TextBMFont*>(decks->getContentsLayer()->getChildByName("RankPointNumber"));
  ASSERT_NE(points, nullptr);
  // The deck selection gets its points from the mode list's rank_point, the same 1250 the battle
  // tab reports.
  EXPECT_EQ(points->getString(), "1250");
  ASSERT_TRUE(engine::NodeDriver::tap(decks->getContentsLayer(), "BackButton/Button"));
  ASSERT_TRUE(runUntilScene<DuelModeSelectScene>());
  EXPECT_EQ(runningScene<DuelModeSelectScene>()->getCategory(), DuelModeSelectScene::CATEGORY_BATTLE);
}

// Row 1 of the quest tab is mode 5 of type 2. Going back must lead to the quest tab and not to the
// battle tab, which is where opening without a tab lands.
TEST_F(DuelModeSelectSceneTest, QuestGoesThroughItsWindowAndBackToTheQuestTab) {
  syncDecks();
  DuelModeSelectScene* scene = openModes(1);
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(tapRow(scene->getListView(), 1));
  DuelQuestWindowLayer* quest = scene->getQuestWindow();
  ASSERT_NE(quest, nullptr);
  EXPECT_EQ(quest->getLocalZOrder(), 1200);
  ASSERT_TRUE(tapWindowButton(quest, "StartButton"));
  ASSERT_TRUE(runUntilScene<DeckSelectScene>());
  EXPECT_EQ(runningScene<DeckSelectScene>()->getModeId(), 5);
  EXPECT_EQ(runningScene<DeckSelectScene>()->getDuelModeType(), 2);
  ASSERT_TRUE(engine::NodeDriver::tap(runningScene<DeckSelectScene>()->getContentsLayer(), "BackButton/Button"));
  ASSERT_TRUE(runUntilScene<DuelModeSelectScene>());
  EXPECT_EQ(runningScene<DuelModeSelectScene>()->getCategory(), DuelModeSelectScene::CATEGORY_QUEST);
}

// Covers an event not yet entered: the cost window, the deck list, the question, then
// matching/entry. The medals drop from 100 to 90, and both sections of the event get a local
// notification.
TEST_F(DuelModeSelectSceneTest, EventEntryPaysTheCostAndSchedulesBothPeriods) {
  syncDecks();
  GameDataManager::getInstance()->getConfigData()->enableReceivePush(true);
  // Set after syncDecks(), so the login cannot overwrite the amount.
  GameDataManager::getInstance()->getUserData()->setPoint(POINT_TYPE_MEDAL, 100);
  DuelModeSelectScene* scene = openModes(2);
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(tapRow(scene->getListView(), 0));
  DuelEventWindowLayer* window = scene->getEventWindow(DuelModeSelectScene::EVENT_WINDOW_TYPE_ENTRY_COST);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(tapWindowButton(window, "EntryButton"));
  ASSERT_TRUE(runUntilScene<DeckSelectScene>());
  DeckSelectScene* decks = runningScene<DeckSelectScene>();
  EXPECT_EQ(decks->getDuelModeType(), 3);
  EXPECT_FALSE(decks->isEntered());
  EXPECT_NE(decks->getContentsLayer()->getChildByName("ExplainButton"), nullptr);
  ASSERT_TRUE(tapRow(decks->getListView(), 0));
  CheckWindowLayer* check = decks->getCheckWindow();
  ASSERT_TRUE(runUntil([check] { return check->getState() == BaseWindowNode::STATE_OPENED; }));
  EXPECT_EQ(windowText(check), "春のイベントに、\nデッキ：「デッキ1」で参加します。\nよろしいですか？");
  ASSERT_TRUE(tapWindowButton(check, "OkButton"));
  MessageWindowLayer* message = decks->getMessageWindow();
  ASSERT_TRUE(runUntil([message] { return message->getState() == BaseWindowNode::STATE_OPENED; }));
  EXPECT_EQ(windowText(message), "春のイベントに、\nデッキ：「デッキ1」で参加登録しました。");
  EXPECT_EQ(GameDataManager::getInstance()->getUserData()->getMedal(), 90);
  const auto& notes = engine::JavaActivity::getInstance()->localNotifications();
  ASSERT_EQ(notes.size(), 2u);
  // Id 701 belongs to section 1 of mode 7 and id 702 to section 2. The rfind() calls with position
  // 0 test the start of the text, leaving what follows open.
  EXPECT_EQ(notes[0].id, 701);
  EXPECT_EQ(notes[1].id, 702);
  EXPECT_EQ(notes[0].text.rfind("春のイベントの第1区間が開始されました！", 0), 0u);
  EXPECT_EQ(notes[1].text.rfind("春のイベントの第2区間が開始されました！", 0), 0u);
  // A copy, so it stays valid while the server goes on recording. Being the last request, it also
  // shows that nothing was sent after the entry.
  const auto entry = server->requests().back();
  EXPECT_EQ(entry.path, "matching/entry");
  EXPECT_EQ(entry.decoded["mode_id"].asInt(), 7);
  ASSERT_TRUE(tapWindowButton(message, "OkButton"));
  ASSERT_TRUE(runUntilScene<MainScene>());
}

// Any entry status but 0 counts as entered: the deck starts the duel after the question.
TEST_F(DuelModeSelectSceneTest, EnteredEventStartsTheDuelWhateverItsEntryStatus) {
  syncDecks();
  ScriptedBattles battles(*server);
  // No favourite card to download: the test data server holds no card files.
  battles.add(42).opponent = ScriptedBattles::opponentInfo("opponent-1", "Rival", 12, 0, 0);
  battles.startWith(42);
  // Period status 1 with entry status 2 gives icon 3 and the battle window, and the deck selection
  // has to treat the 2 as entered just as it would a 1.
  server->enqueue("matching/getmode",
                  Reply::ok(Value::map({{"rank_point", 0},
                                        {"result", Value::array({CannedDuelModes::mode(
                                                       7, 3, "春の%deck_name%杯",
                                                       Value::map({{"period_status", 1}, {"entry_status", 2}}))})}})));
  DuelModeSelectScene* scene = openModes(2);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(dynamic_cast<EventListItemButtonNode*>(rows(scene)[0])->getIconType(), 3);
  ASSERT_TRUE(tapRow(scene->getListView(), 0));
  ASSERT_TRUE(tapWindowButton(scene->getEventWindow(DuelModeSelectScene::EVENT_WINDOW_TYPE_BATTLE), "StartButton"));
  ASSERT_TRUE(runUntilScene<DeckSelectScene>());
  DeckSelectScene* decks = runningScene<DeckSelectScene>();
  EXPECT_TRUE(decks->isEntered());
  // The explain button belongs to the entry flow; the entry test above expects it, an entered
  // player does not get it.
  EXPECT_EQ(decks->getContentsLayer()->getChildByName("ExplainButton"), nullptr);
  ASSERT_TRUE(tapRow(decks->getListView(), 0));
  CheckWindowLayer* check = decks->getCheckWindow();
  ASSERT_TRUE(runUntil([check] { return check->getState() == BaseWindowNode::STATE_OPENED; }));
  // The server's event name is put in as it stands, placeholder and all.
  EXPECT_EQ(windowText(check), "春の%deck_name%杯に、\nデッキ：「デッキ1」で試合開始します。\nよろしいですか？");
  ASSERT_TRUE(tapWindowButton(check, "OkButton"));
  ASSERT_TRUE(runUntil([this] { return !battleAtPreDuel.empty(); }));
  EXPECT_EQ(battleAtPreDuel, (std::vector<unsigned int>{42}));
}

// The error code decides where the message's OK button leads: -1022 goes back to the mode list,
// the other two to the title. One login serves all rounds, and openModes() issues a fresh session
// for each, wherever the previous round ended.
TEST_F(DuelModeSelectSceneTest, RefusedStartLeadsOnByItsCode) {
  struct Case {
    int code;
    bool toModes;  // else the title
  };
  const std::vector<Case> cases = {{-1022, true}, {-1005, false}, {-1401, false}};
  syncDecks();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Queued once per round, for the one matching/start that the round sends.
    server->enqueue("matching/start", Reply::error(c.code, "refused"));
    DuelModeSelectScene* scene = openModes();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(tapRow(scene->getListView(), 0));
    ASSERT_TRUE(runUntilScene<DeckSelectScene>());
    DeckSelectScene* decks = runningScene<DeckSelectScene>();
    ASSERT_TRUE(tapRow(decks->getListView(), 0));
    MessageWindowLayer* message = decks->getMessageWindow();
    ASSERT_TRUE(runUntil([message] { return message->getState() == BaseWindowNode::STATE_OPENED; }));
    if (c.code == -1005) {
      EXPECT_NE(windowText(message).find("-1005"), std::string::npos);
    }
    ASSERT_TRUE(tapWindowButton(message, "OkButton"));
    if (c.toModes) {
      ASSERT_TRUE(runUntilScene<DuelModeSelectScene>());
      // Lets the reopened mode list finish loading before the next round opens another scene of
      // the same type.
      ASSERT_TRUE(settle());
    } else {
      ASSERT_TRUE(runUntilScene<TitleScene>());
    }
  }
}

// Deck editing from the deck selection while another download runs: the tap does nothing and every
// button stays on; after the run the same tap goes on to the editor's download.
TEST_F(DuelModeSelectSceneTest, ADeckTapWhileADownloadRunsLeavesEveryButtonOn) {
  syncDecks();
  MenuSceneCapture editor(SceneId::DeckEdit);
  MenuSceneCapture title(SceneId::Title);  // where the editor's download, failing here, would lead
  NetworkClient::getInstance()->setSessionId(server->issueSession());
  DeckSelectScene* decks = DeckSelectScene::createForEdit();
  ASSERT_NE(decks, nullptr);
  engine::Director::getInstance()->replaceScene(decks);
  ASSERT_TRUE(runUntilScene<DeckSelectScene>());
  ASSERT_TRUE(settle());
  ASSERT_EQ(decks->getListView()->getContentList().size(), 1u);
  // False can mean a missing button as well as a disabled one. The first check on the back button
  // expects true at the same path, so the later false means that it was switched off.
  const auto touchable = [](engine::Node* root, const std::string& path) {
    auto* button = dynamic_cast<engine::ui::Button*>(engine::NodeDriver::findNode(root, path));
    return button && button->isTouchEnabled();
  };
  ResourceManager* resources = ResourceManager::getInstance();
  // Registers one card image and starts fetching it, so that the resource manager is busy when the
  // deck is chosen.
  resources->registerTargetCardResource(ResourceManager::CARD_RESOURCE_TYPE_IMAGE, "TV01-001", true);
  resources->startDownload(decks, false);
  ASSERT_TRUE(resources->isDownloading());
  // Called directly in place of a tap. The buttons must not be switched off before the call knows
  // it can go on, or the player would be left on a screen that takes no input.
  decks->gotoNextScene(1);
  EXPECT_TRUE(touchable(decks->getContentsLayer(), "BackButton/Button"));
  EXPECT_TRUE(touchable(decks->getListView()->getContentList()[0], "Button"));
  ASSERT_TRUE(runUntil([resources] { return !resources->isDownloading(); }));
  // The refused call is not kept for later: the end of the download alone opens no editor, and it
  // takes a second call to go on.
  EXPECT_TRUE(editor.opened.empty());
  decks->gotoNextScene(1);
  EXPECT_FALSE(touchable(decks->getContentsLayer(), "BackButton/Button"));
}
