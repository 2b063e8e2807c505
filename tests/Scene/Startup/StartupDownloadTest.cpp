/*
 * Plays the start-up paths that load data or change the stored account, from the title screen on,
 * against an API server and a data server whose answers the tests set. Saved files, handlers and
 * queued answers have to be in place before the touch or button tap that sends the matching
 * request. Each test then steps the scenes until a window or scene is reached and checks the
 * window texts, the order of the API calls and what is left in local storage.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include "Core/SystemText.h"
#include "GameData/GameDataManager.h"
#include "Scene/Home/MainScene.h"
#include "Scene/SceneTest.h"
#include "Scene/Startup/UserRegisterScene.h"
#include "Widget/Window/CheckUserPolicyWindowLayer.h"
#include "Widget/Window/CheckWindowLayer.h"
#include "Widget/Window/HelpWindowLayer.h"
#include "Widget/Window/InputTextWindowLayer.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/Layer/TitleLayer.h"
#include "Widget/Window/UserPolicyWindowLayer.h"

using testserver::Reply;
using testserver::Value;

namespace {

// The start-up paths that download: registration, the download failure, succession and the cache.
class StartupDownloadTest : public SceneTest {
 protected:
  // Describes a player at tutorial step 0 with no name field, the answer that leads the chain to
  // UserRegisterScene. The agreement flag is already 1, so the consent window of that scene opens
  // without the flag being 0.
  void answerNewPlayer() {
    server->setHandler("user/get", [](const testserver::RecordedRequest&) {
      return Reply::ok(Value::map({{"user_id", "100000001"}, {"tutorial_step", 0}, {"is_agreement_policy", 1}}));
    });
  }

  // The API calls without the table pages, which depend on what the canned world holds.
  Paths apiCallsWithoutPages() const {
    Paths paths;
    // The path must match exactly, and order and duplicates are kept. A call that was retried
    // therefore still shows twice, as user/setnickname does in the registration test.
    for (const std::string& path : requestPaths()) {
      if (path != "master_data/get_latest_data") paths.push_back(path);
    }
    return paths;
  }

  // The node that takes the tap is a child called Button under the named one, so "DataButton" is
  // looked up as "DataButton/Button" from the title layer. The result tells whether the tap went
  // through, and callers assert it.
  bool tapTitleButton(TitleScene* title, const std::string& name) {
    return engine::NodeDriver::tap(title->getTitleLayer(), name + "/Button");
  }

  // Expects storage without a saved player, so that the title touch registers a device first. The
  // checks inside are EXPECT because gtest's ASSERT cannot be used in a function that returns a
  // value. On failure the result can be null, so callers have to test it before use.
  UserRegisterScene* reachRegistration() {
    answerNewPlayer();
    TitleScene* title = startTitle();
    touchTitle(title);
    // The scene is looked up again on each pass because it does not exist until the title has been
    // left. Until then the pointer is null and the window must not be asked for.
    EXPECT_TRUE(runUntil([this] {
      auto* scene = runningScene<UserRegisterScene>();
      return scene && scene->getCheckUserPolicyWindow()->getState() == BaseWindowNode::STATE_OPENED;
    }));
    return runningScene<UserRegisterScene>();
  }
};

}  // namespace

TEST_F(StartupDownloadTest, NewPlayerAgreesRegistersANicknameAndReachesHome) {
  UserRegisterScene* registration = reachRegistration();
  ASSERT_NE(registration, nullptr);
  // The terms come from the downloaded documents.
  EXPECT_TRUE(std::filesystem::exists(ResourceManager::getDownloadResourceStrageRootPath() +
                                      "documents/android/user_policy.txt"));
  // The full terms are a second window opened from the consent window. The test waits until it has
  // closed before it uses the consent buttons again.
  ASSERT_TRUE(tapWindowButton(registration->getCheckUserPolicyWindow(), "UserPolicyButton"));
  ASSERT_TRUE(runUntil(
      [registration] { return registration->getUserPolicyWindow()->getState() == BaseWindowNode::STATE_OPENED; }));
  ASSERT_TRUE(tapWindowButton(registration->getUserPolicyWindow(), "CloseButton"));
  ASSERT_TRUE(runUntil(
      [registration] { return registration->getUserPolicyWindow()->getState() == BaseWindowNode::STATE_CLOSED; }));

  // Agreeing asks for the nickname first; nothing is sent yet.
  const size_t sent = requestPaths().size();
  ASSERT_TRUE(tapWindowButton(registration->getCheckUserPolicyWindow(), "AgreeButton"));
  InputTextWindowLayer* input = registration->getInputTextWindow();
  ASSERT_TRUE(runUntil([input] { return input->getState() == BaseWindowNode::STATE_OPENED; }));
  // Compared with the count taken before AgreeButton was tapped, so any request sent on agreeing
  // would show here.
  EXPECT_EQ(requestPaths().size(), sent);

  // A nickname refused with a retry code asks again with the answer's message.
  server->enqueue("user/setnickname", Reply::error(-202, "too long"));
  typeInto(input, "Alisa");
  ASSERT_TRUE(tapWindowButton(input, "OkButton"));
  ASSERT_TRUE(runUntil(
      [registration] { return registration->getMessageWindow()->getState() == BaseWindowNode::STATE_OPENED; }));
  // The expected text is the local string for the code: -202 gives ST_ERROR_NETWORK_202. It is not
  // the "too long" that came with the answer.
  EXPECT_EQ(windowText(registration->getMessageWindow()), SystemText::get("ST_ERROR_NETWORK_202"));
  ASSERT_TRUE(tapWindowButton(registration->getMessageWindow(), "OkButton"));
  ASSERT_TRUE(runUntil([input] { return input->getState() == BaseWindowNode::STATE_OPENED; }));
  // The refused nickname is still in the box, so the second OkButton tap below needs no new
  // typing.
  EXPECT_EQ(input->getText(), "Alisa");

  // Both answers have to be queued before the tap, since the chain then runs through to home
  // without another input. user/get reported tutorial step 0; the step 1000 checked below comes
  // from this notice/status answer.
  server->enqueue("user/setnickname", Reply::ok(Value::map({{"nickname", "Alisa"}})));
  server->enqueue("notice/status", Reply::ok(Value::map({{"message_check_count", 0},
                                                         {"friend_check_count", 0},
                                                         {"notices", Value::array()},
                                                         {"tutorial_step", 1000}})));
  ASSERT_TRUE(tapWindowButton(input, "OkButton"));
  ASSERT_TRUE(runUntilScene<MainScene>());
  ASSERT_TRUE(settle());
  // The nickname call appears twice, once refused and once accepted. The agreement follows only
  // after the accepted one, although AgreeButton was tapped before any nickname was typed.
  EXPECT_EQ(apiCallsWithoutPages(), (Paths{"device/register", "session/init", "user/get", "user/setnickname",
                                           "user/setnickname", "user/agreement_policy", "master_data/check_update",
                                           "matching/check_battle", "notice/status", "help/check"}));
  // The full list must be longer than the filtered one, which proves that at least one table page
  // was fetched without fixing how many.
  EXPECT_GT(requestPaths().size(), apiCallsWithoutPages().size());
  const UserData* user = GameDataManager::getInstance()->getUserData();
  EXPECT_EQ(user->getUserName(), "Alisa");
  EXPECT_EQ(user->getTutorialStep(), 1000);

  // After the home help, the first duel's mask.
  auto* home = runningScene<MainScene>();
  HelpWindowLayer* help = openWindowOf<HelpWindowLayer>();
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(tapWindowButton(help, "CloseButton"));
  // Closing the help page and putting up the mask take some steps, so the mask is not looked for
  // straight after the tap.
  step(20);
  ASSERT_NE(home->getTutorialMask(), nullptr);
  // The mask's name carries the tutorial step, here the 1000 set by notice/status.
  EXPECT_EQ(home->getTutorialMask()->getName(), "LayerStep1000_DuelButton");
}

// The counterpart to the -202 case: a refusal with -1401 does not reopen the input box. Its
// message has an extra line about returning to the title, and OkButton then leaves the
// registration scene.
TEST_F(StartupDownloadTest, NicknameRefusedOtherwiseGoesBackToTheTitle) {
  UserRegisterScene* registration = reachRegistration();
  ASSERT_NE(registration, nullptr);
  ASSERT_TRUE(tapWindowButton(registration->getCheckUserPolicyWindow(), "AgreeButton"));
  server->enqueue("user/setnickname", Reply::error(-1401, "no"));
  typeInto(registration->getInputTextWindow(), "Alisa");
  ASSERT_TRUE(tapWindowButton(registration->getInputTextWindow(), "OkButton"));
  ASSERT_TRUE(runUntil(
      [registration] { return registration->getMessageWindow()->getState() == BaseWindowNode::STATE_OPENED; }));
  // Two strings joined by a line break: the one for the code, then the return notice that the
  // retry case does not have.
  EXPECT_EQ(windowText(registration->getMessageWindow()),
            SystemText::get("ST_ERROR_NETWORK_1401") + "\n" + SystemText::get("ST_ERROR_RETURN_TO_TITLE"));
  ASSERT_TRUE(tapWindowButton(registration->getMessageWindow(), "OkButton"));
  ASSERT_TRUE(runUntilScene<TitleScene>());
}

TEST_F(StartupDownloadTest, DownloadFailureShowsTheDialogThenTheTitle) {
  makeReturningPlayer();
  // Both manifests of the sounds directory are made to fail before the title starts, so the
  // download that follows the update check cannot complete.
  dataServer->failPath("sounds/version.manifest", 100, 500);
  dataServer->failPath("sounds/project.manifest", 100, 500);
  TitleScene* title = startTitle();
  touchTitle(title);
  // The title owns a MessageWindowLayer of its own, so finding one of that type is not enough. The
  // failure dialog is a different object and must also have finished opening before it is tapped.
  ASSERT_TRUE(runUntil([this, title] {
    auto* message = openWindowOf<MessageWindowLayer>();
    return message && message != title->getMessageWindow() && message->getState() == BaseWindowNode::STATE_OPENED;
  }));
  MessageWindowLayer* dialog = openWindowOf<MessageWindowLayer>();
  // Only the return notice is looked for, because the dialog may hold other text around it.
  EXPECT_NE(windowText(dialog).find(SystemText::get("ST_ERROR_RETURN_TO_TITLE")), std::string::npos);
  // The chain stops at the update check: matching/check_battle, which comes next in a normal
  // start, is not sent.
  EXPECT_EQ(requestPaths(), (Paths{"session/init", "user/get", "master_data/check_update"}));
  ASSERT_TRUE(tapWindowButton(dialog, "OkButton"));
  // The old and the new scene are both TitleScene, so only the address tells them apart. The old
  // pointer is compared and not followed, as that scene may be gone. No next scene may be pending
  // either, or the change is still under way.
  ASSERT_TRUE(runUntil([this, title] {
    return runningScene<TitleScene>() && runningScene<TitleScene>() != title &&
           !engine::Director::getInstance()->getNextScene();
  }));
  // Still the three calls from before the dialog: the new title sends nothing until it is touched.
  EXPECT_EQ(requestPaths().size(), 3u);
}

TEST_F(StartupDownloadTest, SuccessionCodeMovesTheAccountHere) {
  makeReturningPlayer();
  TitleScene* title = startTitle();
  // The buttons are used only once the title animation has ended.
  ASSERT_TRUE(runUntil([title] { return title->getTitleLayer()->isEndAnimation(); }));
  ASSERT_TRUE(tapTitleButton(title, "DataButton"));
  InputTextWindowLayer* input = title->getInputTextWindow();
  ASSERT_TRUE(runUntil([input] { return input->getState() == BaseWindowNode::STATE_OPENED; }));
  // The code box takes at most 8 characters.
  typeInto(input, "ABCD1234XYZ");
  EXPECT_EQ(input->getText(), "ABCD1234");
  ASSERT_TRUE(tapWindowButton(input, "OkButton"));
  ASSERT_TRUE(runUntil([title] { return title->getMessageWindow()->getState() == BaseWindowNode::STATE_OPENED; }));
  ASSERT_TRUE(settle());

  // The account is moved by these two calls alone. session/init is missing because the title
  // itself has not been touched yet.
  EXPECT_EQ(requestPaths(), (Paths{"succession/execute", "succession/confirm"}));
  // Requests are indexed in order of arrival. Number 0 carries the code as cut to 8 characters,
  // and number 1 is already sent under the new device id.
  EXPECT_EQ(server->requests()[0].decoded["succession_id"].asString(), "ABCD1234");
  EXPECT_EQ(server->requests()[1].decoded["device_id"].asString(), "device-0002");
  EXPECT_EQ(windowText(title->getMessageWindow()), SystemText::get("ST_MSG_COMPLETE_DATA_SUCCESSION"));
  auto* userId = dynamic_cast<engine::ui::Text*>(title->getTitleLayer()->getChildByName("UserIdText"));
  // The id on the title changes in place, without the scene being rebuilt. The checks after it
  // read the user id and device id back from storage, so display and files have to agree.
  EXPECT_EQ(userId->getString(), SystemText::getWithFormat("ST_MSG_INFO_USER_ID", "100000002"));
  EXPECT_EQ(UserData::loadMyUserId(), "100000002");
  std::string deviceId;
  ASSERT_TRUE(NetworkClient::loadDeviceId(deviceId));
  EXPECT_EQ(deviceId, "device-0002");
  // The title still waits for its touch, which then starts with the new device.
  EXPECT_TRUE(title->isWaitingForTouch());
  // The message is dismissed and given some steps to go away before the title is touched.
  ASSERT_TRUE(tapWindowButton(title->getMessageWindow(), "OkButton"));
  step(20);
  touchTitle(title);
  ASSERT_TRUE(runUntilScene<MainScene>());
  // Index 2 is the first request after the two succession calls, so the start runs with
  // device-0002 and not with the id the player had before.
  EXPECT_EQ(server->requests()[2].path, "session/init");
  EXPECT_EQ(server->requests()[2].decoded["device_id"].asString(), "device-0002");
}

TEST_F(StartupDownloadTest, RefusedSuccessionKeepsEveryLocalFile) {
  makeReturningPlayer();
  // A file in the cache storage that shows whether a refused code clears anything.
  const std::string kept = NativeBridge::getCacheStoragePath() + "Resources/sounds/kept.mp3";
  std::filesystem::create_directories(std::filesystem::path(kept).parent_path());
  std::ofstream(kept) << "x";
  server->enqueue("succession/execute", Reply::error(-1402, "invalid"));
  TitleScene* title = startTitle();
  ASSERT_TRUE(runUntil([title] { return title->getTitleLayer()->isEndAnimation(); }));
  ASSERT_TRUE(tapTitleButton(title, "DataButton"));
  typeInto(title->getInputTextWindow(), "WRONG123");
  ASSERT_TRUE(tapWindowButton(title->getInputTextWindow(), "OkButton"));
  ASSERT_TRUE(runUntil([title] { return title->getMessageWindow()->getState() == BaseWindowNode::STATE_OPENED; }));
  EXPECT_EQ(windowText(title->getMessageWindow()), SystemText::get("ST_ERROR_NETWORK_1402"));
  // The refusal ends the exchange: succession/confirm is not sent after it.
  EXPECT_EQ(requestPaths(), Paths{"succession/execute"});
  EXPECT_TRUE(std::filesystem::exists(kept));
  // The user id and, below, the device id are those of the returning player set up at the start.
  // The move would have replaced them with 100000002 and device-0002.
  EXPECT_EQ(UserData::loadMyUserId(), "100000001");
  std::string deviceId;
  ASSERT_TRUE(NetworkClient::loadDeviceId(deviceId));
  EXPECT_EQ(deviceId, "device-0001");
  EXPECT_TRUE(title->isWaitingForTouch());
}

TEST_F(StartupDownloadTest, CacheClearAsksFirstThenEmptiesTheDownloads) {
  // Lies under the download root, so it counts as downloaded content and has to go when the
  // clearing is confirmed.
  const std::string cached = ResourceManager::getDownloadResourceStrageRootPath() + "sounds/old.mp3";
  std::filesystem::create_directories(std::filesystem::path(cached).parent_path());
  std::ofstream(cached) << "x";
  // The user id is stored outside the download root. It is read back at the end to show that the
  // clearing did not reach it.
  ASSERT_TRUE(UserData::saveMyUserId("100000001"));
  TitleScene* title = startTitle();
  ASSERT_TRUE(runUntil([title] { return title->getTitleLayer()->isEndAnimation(); }));

  // Cancel keeps everything.
  ASSERT_TRUE(tapTitleButton(title, "CashButton"));
  EXPECT_EQ(windowText(title->getCheckWindow()), SystemText::get("ST_MSG_CHECK_CACHE_CLEAR"));
  ASSERT_TRUE(tapWindowButton(title->getCheckWindow(), "CancelButton"));
  step(20);
  EXPECT_TRUE(std::filesystem::exists(cached));

  // The dialog was cancelled, so the button has to be tapped again to bring the question back.
  ASSERT_TRUE(tapTitleButton(title, "CashButton"));
  ASSERT_TRUE(tapWindowButton(title->getCheckWindow(), "OkButton"));
  ASSERT_TRUE(runUntil([title] { return title->getMessageWindow()->getState() == BaseWindowNode::STATE_OPENED; }));
  EXPECT_EQ(windowText(title->getMessageWindow()), SystemText::get("ST_MSG_RESULT_CACHE_CLEAR"));
  EXPECT_FALSE(std::filesystem::exists(cached));
  // The player's own files are not the cache.
  EXPECT_EQ(UserData::loadMyUserId(), "100000001");
  // Clearing is purely local: no API call is made, and the same title goes on waiting for its
  // touch.
  EXPECT_TRUE(requestPaths().empty());
  EXPECT_TRUE(title->isWaitingForTouch());
}
