/*
 * Checks the chain of requests the home screen makes on entry and what it shows for the answers.
 * The order is an optional launch URL, an optional changed push token, then the notice status;
 * notices open one by one and are confirmed together before a present-box tutorial mask may
 * appear. The tests queue replies first, because startScene() already sets the chain going, and
 * then compare requestPaths() with the expected sequence. A refusal shows a message window, and
 * where it stands in the chain decides whether OK carries on. The last test covers where the
 * contents buttons lead.
 */
#include <string>
#include <vector>

#include "Core/SystemText.h"
#include "Core/UrlScheme.h"
#include "GameData/GameDataManager.h"
#include "Scene/Duel/DuelModeSelectScene.h"
#include "Scene/Home/FriendScene.h"
#include "Scene/Home/InformationScene.h"
#include "Scene/Home/MainScene.h"
#include "Scene/Home/MissionScene.h"
#include "Scene/Home/PresentBoxScene.h"
#include "Scene/SceneTest.h"
#include "UI/Button.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Layer/FooterLayer.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/Window/NoticeWindowLayer.h"

using testserver::Reply;
using testserver::Value;

namespace {

// During the present-box step the API keeps only this notice.
const char* const kTutorialRewardNotice =
    "チュートリアルクリア報酬がプレゼントボックスに送られました。プレゼントボックスを確認してみてください。";

// Builds the notice list for a status answer. Seq no 11 normally gets the body "notice 11"; at
// step 3000 the bodies are the reward text, whatever the seq no. An empty input gives an empty
// array, meaning no windows and no confirmation.
Value notices(const std::vector<int>& seqNos, int step) {
  Value list = Value::array();
  for (int seq : seqNos) {
    const std::string body = step == 3000 ? kTutorialRewardNotice : "notice " + std::to_string(seq);
    list.items().push_back(Value::map({{"seq_no", seq}, {"body", body}}));
  }
  return list;
}

// The two counts drive the badges, the notices drive the windows and the step picks the tutorial
// mask, so one reply sets up the whole home state.
Reply noticeStatus(int presents, int friends, const std::vector<int>& seqNos, int step) {
  return Reply::ok(Value::map({{"message_check_count", presents},
                               {"friend_check_count", friends},
                               {"notices", notices(seqNos, step)},
                               {"tutorial_step", step}}));
}

// Home entered with a session, the home help seen unless a test says otherwise.
class MainSceneTest : public SceneTest {
 protected:
  // A finished tutorial and a seen home help keep masks and help windows from covering what the
  // tests look at. Tests that need another step send it in the status answer.
  void SetUp() override {
    SceneTest::SetUp();
    GameDataManager::getInstance()->getUserData()->setTutorialStep(TUTORIAL_STEP_FINISHED);
    markHelpSeen(TutorialManager::TUTORIAL_ID_HOME);
  }

  // Gives 1 when the button's new mark is visible. A hidden mark and a missing node both give 0,
  // so an expected 0 does not prove that the node exists.
  static int badge(MainScene* home, const char* button) {
    auto* node = engine::NodeDriver::findNode(home->getRootLayer(),
                                              std::string("LayerContentsMain/") + button + "/Button/NewNumber");
    return node && node->isVisible() ? 1 : 0;
  }
};

}  // namespace

TEST_F(MainSceneTest, WithoutLaunchUrlOrNewTokenTheFirstCallIsNoticeStatus) {
  server->enqueue("notice/status", noticeStatus(2, 1, {}, TUTORIAL_STEP_FINISHED));
  auto* home = startScene<MainScene>();
  EXPECT_EQ(requestPaths(), Paths{"notice/status"});
  // The counts are stored in the user data as well as shown, so both places are checked.
  const UserData* user = GameDataManager::getInstance()->getUserData();
  EXPECT_EQ(user->getMessageCheckNum(), 2);
  EXPECT_EQ(user->getFriendCheckNum(), 1);
  EXPECT_EQ(badge(home, "PresentBoxButton"), 1);
  EXPECT_EQ(badge(home, "FriendButton"), 1);
  // The footer has its own new mark outside the contents layer, which badge() does not search.
  EXPECT_TRUE(engine::NodeDriver::findNode(home->getFooter(), "FooterSprite/MainButton/Button/NewNumber")->isVisible());
  EXPECT_TRUE(openWindows().empty());
}

TEST_F(MainSceneTest, LaunchUrlIsHandedOverOnceAndChangedTokenSent) {
  // Both optional steps are armed: a URL with the app's scheme, and a stored registration id that
  // differs from the one in the user data.
  UrlScheme::getInstance()->SetURL("com.halbering.tarvo://bonus7");
  engine::JavaActivity::getInstance()->setStoredRegistrationId("token-2");
  startScene<MainScene>();
  const auto requests = server->requests();
  // The order matters: the URL goes first, then the token, and the notice status last.
  ASSERT_EQ(requestPaths(), (Paths{"url/receive", "user/set_push_state", "notice/status"}));
  // Only the part after "://" is sent as the id.
  EXPECT_EQ(requests[0].decoded["id"].asString(), "bonus7");
  EXPECT_EQ(requests[1].decoded["device_token"].asString(), "token-2");
  // The URL is emptied and the token remembered once they are sent. Those two changes are what
  // make the second home below skip both requests.
  EXPECT_EQ(UrlScheme::getInstance()->GetURL(), "");
  EXPECT_EQ(GameDataManager::getInstance()->getUserData()->getDeviceToken(), "token-2");

  // The next home has nothing left to hand over.
  server->clearRequests();
  startScene<MainScene>();
  EXPECT_EQ(requestPaths(), Paths{"notice/status"});
}

// The scheme decides: without it there is no url/receive call, and the stored URL is left as it
// was instead of being emptied.
TEST_F(MainSceneTest, LaunchUrlWithoutTheSchemeIsKeptAndNotSent) {
  UrlScheme::getInstance()->SetURL("https://example.com/bonus7");
  startScene<MainScene>();
  EXPECT_EQ(requestPaths(), Paths{"notice/status"});
  EXPECT_EQ(UrlScheme::getInstance()->GetURL(), "https://example.com/bonus7");
}

// The bonus codes show their message and OK goes on; any other code that reaches the scene did the
// same nothing-at-all as a stuck indicator before, and now goes on the same way.
TEST_F(MainSceneTest, RefusedLaunchUrlShowsTheMessageAndOkContinues) {
  for (int code : {-1501, -1502, -1503, -1401}) {
    SCOPED_TRACE(code);
    // The server outlives a loop round, so the earlier requests are dropped to let each code be
    // compared with a fresh list.
    server->clearRequests();
    UrlScheme::getInstance()->SetURL("com.halbering.tarvo://bonus7");
    server->enqueue("url/receive", Reply::error(code, "refused"));
    auto* home = startScene<MainScene>();
    // The notice status has not been asked for yet; the chain stands still until the player taps
    // OK.
    EXPECT_EQ(requestPaths(), Paths{"url/receive"});
    MessageWindowLayer* message = home->getMessageWindow();
    EXPECT_EQ(openWindowOf<MessageWindowLayer>(), message);
    // The text key uses the code without its sign: -1501 looks up ST_ERROR_NETWORK_1501.
    EXPECT_EQ(windowText(message), SystemText::get(("ST_ERROR_NETWORK_" + std::to_string(-code)).c_str()));
    ASSERT_TRUE(tapWindowButton(message, "OkButton"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(requestPaths(), (Paths{"url/receive", "notice/status"}));
    // A refused URL is dropped as well, so the next home would not send it again.
    EXPECT_EQ(UrlScheme::getInstance()->GetURL(), "");
    EXPECT_TRUE(openWindows().empty());
  }
}

TEST_F(MainSceneTest, NoticesOpenOneAfterAnotherThenAreConfirmedOnce) {
  server->enqueue("notice/status", noticeStatus(1, 0, {11, 12, 13}, TUTORIAL_STEP_FINISHED));
  server->enqueue("notice/confirm", Reply::ok(Value::map({{"message_check_count", 0}, {"notices", Value::array()}})));
  auto* home = startScene<MainScene>();
  // The three windows exist from the start, but they open in turn. The loop relies on
  // getNoticeWindows() keeping the order of the answer.
  ASSERT_EQ(home->getNoticeWindows().size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    NoticeWindowLayer* window = home->getNoticeWindows()[i];
    ASSERT_EQ(openWindowOf<NoticeWindowLayer>(), window);
    // Still just the status call: closing the first or second notice must not confirm anything.
    EXPECT_EQ(requestPaths(), Paths{"notice/status"});
    ASSERT_TRUE(tapWindowButton(window, "OkButton"));
    // Gives the closing window and the next one's opening time to play before the next round looks
    // for an open window.
    step(20);
  }
  ASSERT_TRUE(settle());
  ASSERT_EQ(requestPaths(), (Paths{"notice/status", "notice/confirm"}));
  // One request carries the three seq nos in the order they were shown: 11, 12, 13.
  const Value sent = server->requests()[1].decoded["notices"];
  ASSERT_EQ(sent.items().size(), 3u);
  EXPECT_EQ(sent.items()[0].asInt(), 11);
  EXPECT_EQ(sent.items()[2].asInt(), 13);
  // The status said 1 present and the confirmation said 0; the later answer wins and the badge
  // goes out.
  EXPECT_EQ(badge(home, "PresentBoxButton"), 0);
}

TEST_F(MainSceneTest, TutorialMaskFollowsTheStep) {
  struct Row {
    int step;
    std::vector<int> notices;
    const char* mask;  // "" for none
  };
  // Steps 1000 and 3000 have a mask on the duel and the present-box button. Steps 0 and 6000 must
  // give none, and only the 3000 row brings a notice.
  for (const Row& row : {Row{1000, {}, "LayerStep1000_DuelButton"}, Row{3000, {5}, "LayerStep3000_PresentBoxButton"},
                         Row{0, {}, ""}, Row{6000, {}, ""}}) {
    SCOPED_TRACE(row.step);
    server->enqueue("notice/status", noticeStatus(0, 0, row.notices, row.step));
    server->enqueue("notice/confirm", Reply::ok(Value::map({{"message_check_count", 0}, {"notices", Value::array()}})));
    auto* home = startScene<MainScene>();
    if (!row.notices.empty()) {
      // The present-box mask waits for the confirmation.
      EXPECT_EQ(home->getTutorialMask(), nullptr);
      ASSERT_TRUE(tapWindowButton(home->getNoticeWindows()[0], "OkButton"));
      ASSERT_TRUE(settle());
    }
    if (*row.mask) {
      ASSERT_NE(home->getTutorialMask(), nullptr);
      EXPECT_EQ(home->getTutorialMask()->getName(), row.mask);
      // The fixed draw order is part of the contract: a change to this number would alter what the
      // mask covers.
      EXPECT_EQ(home->getTutorialMask()->getLocalZOrder(), 1100);
    } else {
      EXPECT_EQ(home->getTutorialMask(), nullptr);
    }
  }
}

// Unlike a refused launch URL, this is the last automatic step, so the message window is all that
// remains and no further request follows.
TEST_F(MainSceneTest, RefusedNoticeStatusShowsItsMessageAndEndsTheChain) {
  server->enqueue("notice/status", Reply::error(-1401, "no"));
  auto* home = startScene<MainScene>();
  EXPECT_EQ(openWindowOf<MessageWindowLayer>(), home->getMessageWindow());
  EXPECT_EQ(windowText(home->getMessageWindow()), SystemText::get("ST_ERROR_NETWORK_1401"));
  EXPECT_EQ(requestPaths(), Paths{"notice/status"});
}

// A refused confirmation is the server's message; the badges keep what the status said.
TEST_F(MainSceneTest, RefusedNoticeConfirmKeepsTheStatusBadges) {
  server->enqueue("notice/status", noticeStatus(2, 0, {5}, TUTORIAL_STEP_FINISHED));
  server->enqueue("notice/confirm", Reply::error(-1401, "no"));
  auto* home = startScene<MainScene>();
  ASSERT_TRUE(tapWindowButton(home->getNoticeWindows()[0], "OkButton"));
  ASSERT_TRUE(settle());
  EXPECT_EQ(requestPaths(), (Paths{"notice/status", "notice/confirm"}));
  EXPECT_EQ(openWindowOf<MessageWindowLayer>(), home->getMessageWindow());
  EXPECT_EQ(windowText(home->getMessageWindow()), "引き継ぎIDが使用済みです。");
  // With no new count from the server, the 2 from the status stays in the user data and the badge
  // stays lit.
  EXPECT_EQ(badge(home, "PresentBoxButton"), 1);
  EXPECT_EQ(GameDataManager::getInstance()->getUserData()->getMessageCheckNum(), 2);
}

// Each contents button leads to its scene (the duel menu on its battle tab); the five are off from
// the tap on.
TEST_F(MainSceneTest, EachButtonLeadsToItsScene) {
  struct Case {
    // The node name, which also forms the path to tap, and a check on the scene that ends up
    // running. A dynamic_cast is used because the Director hands back a plain Scene pointer.
    const char* button;
    std::function<bool(engine::Scene*)> isTarget;
  };
  const Case cases[] = {
      {"InformationButton", [](engine::Scene* s) { return dynamic_cast<InformationScene*>(s) != nullptr; }},
      {"PresentBoxButton", [](engine::Scene* s) { return dynamic_cast<PresentBoxScene*>(s) != nullptr; }},
      {"FriendButton", [](engine::Scene* s) { return dynamic_cast<FriendScene*>(s) != nullptr; }},
      {"MissionButton", [](engine::Scene* s) { return dynamic_cast<MissionScene*>(s) != nullptr; }},
      {"DuelButton",
       [](engine::Scene* s) {
         auto* modes = dynamic_cast<DuelModeSelectScene*>(s);
         return modes && modes->getCategory() == 0;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    auto* home = startScene<MainScene>();
    ASSERT_TRUE(
        engine::NodeDriver::tap(home->getRootLayer(), std::string("LayerContentsMain/") + c.button + "/Button"));
    // Looked at straight after the tap, before waiting for the scene change, so a second tap
    // during the fade cannot start another one.
    for (const char* name : {"InformationButton", "PresentBoxButton", "FriendButton", "MissionButton", "DuelButton"}) {
      auto* button = dynamic_cast<engine::ui::Button*>(
          engine::NodeDriver::findNode(home->getRootLayer(), std::string("LayerContentsMain/") + name + "/Button"));
      ASSERT_NE(button, nullptr);
      EXPECT_FALSE(button->isTouchEnabled()) << name;
    }
    // Until the scene after the fade runs.
    ASSERT_TRUE(runUntil([home] {
      // The cast skips a running scene that is not a BaseScene, and a null next scene means no
      // replacement is still waiting. Without these conditions the check below could look at the
      // wrong scene.
      auto* running = dynamic_cast<BaseScene*>(engine::Director::getInstance()->getRunningScene());
      return running && running != home && !engine::Director::getInstance()->getNextScene();
    }));
    EXPECT_TRUE(c.isTarget(engine::Director::getInstance()->getRunningScene()));
    // Lets the opened scene finish its own requests and windows before the next round replaces it.
    ASSERT_TRUE(settle());
  }
}
