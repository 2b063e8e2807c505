#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Base/Settings.h"
#include "Engine/Label.h"
#include "Engine/Sprite.h"
#include "GameData/ConfigData.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/Record/Master/MstHelpContentRecord.h"
#include "GameData/Record/Master/MstHelpRecord.h"
#include "Scene/Card/AllCardScene.h"
#include "Scene/Debug/DebugScene.h"
#include "Scene/Menu/EtcMenuScene.h"
#include "Scene/Menu/HelpScene.h"
#include "Scene/Home/MainScene.h"
#include "Scene/Menu/RuleScene.h"
#include "Scene/SceneTest.h"
#include "UI/Button.h"
#include "UI/CheckBox.h"
#include "UI/PageView.h"
#include "UI/ScrollView.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Kit/BaseSwitchNode.h"
#include "Widget/Window/ConfigWindowLayer.h"
#include "Widget/Window/DataSuccessionWindowLayer.h"
#include "Widget/Layer/FooterLayer.h"
#include "Widget/Layer/HeaderLayer.h"
#include "Widget/Window/HelpWindowLayer.h"
#include "Widget/Window/InputTextWindowLayer.h"
#include "Widget/Window/LicenseWindowLayer.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/List/PageViewNode.h"
#include "Widget/List/ScrollViewNode.h"
#include "Widget/Window/UserPolicyWindowLayer.h"

using testserver::RecordedRequest;
using testserver::Reply;
using testserver::Value;

namespace {

const char* const kPictureSource = TARVO_RESOURCES_DIR "/images/parts/common/btn_page_next.png";

// The other menu, help and rules against the canned world, with the documents and help pictures that
// the start-up check would have downloaded in a search path of their own.
class EtcMenuSceneTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    makeReturningPlayer();
    markHelpSeen(10000015);
    assets = testenv::makeTempDir("etc-assets");
    engine::FileUtils::getInstance()->addSearchPath(assets, true);
    engine::Settings::getInstance()->setString("official_site_url", "https://site.test/");
    GameDataManager::getInstance()->getUserData()->setUserName("テスト");
  }

  void TearDown() override {
    SceneTest::TearDown();
    std::error_code ec;
    std::filesystem::remove_all(assets, ec);
  }

  void writeAsset(const std::string& path, const std::string& content) {
    std::filesystem::create_directories(std::filesystem::path(assets + "/" + path).parent_path());
    std::ofstream(assets + "/" + path, std::ios::binary) << content;
  }
  void writePicture(const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(assets + "/" + path).parent_path());
    std::filesystem::copy_file(kPictureSource, assets + "/" + path,
                               std::filesystem::copy_options::overwrite_existing);
  }

  // Topic rows: (help id, type, title, order) with their pictures in page order.
  struct Topic {
    int id;
    int type;
    const char* title;
    int order;
    std::vector<std::string> pictures;
  };
  static void putTopics(const std::vector<Topic>& topics) {
    ClientDatabaseManager* db = ClientDatabaseManager::getInstance();
    ASSERT_TRUE(db->openDB());
    for (const Topic& topic : topics) {
      MstHelpRecord help;
      help.help_id = std::to_string(topic.id);
      help.type = std::to_string(topic.type);
      help.title = topic.title;
      help.order = std::to_string(topic.order);
      help.regist_date = help.update_date = "2016-03-05 09:07:03";
      EXPECT_TRUE(db->insertMstHelp(help));
      for (size_t i = 0; i < topic.pictures.size(); ++i) {
        MstHelpContentRecord content;
        content.help_id = help.help_id;
        content.seq_no = std::to_string(i + 1);
        content.file_path = topic.pictures[i];
        content.regist_date = content.update_date = help.regist_date;
        EXPECT_TRUE(db->insertMstHelpContent(content));
      }
    }
    db->closeDB();
  }

  static engine::Node* rowNode(ScrollViewNode* list, int row) {
    return list->getScrollArea()->getChildByTag(row * 100);
  }
  void tapRow(ScrollViewNode* list, int row) {
    engine::Node* node = rowNode(list, row);
    ASSERT_NE(node, nullptr) << "row " << row;
    // Scrolled into view as a player would.
    list->jumpToCell(row, 0);
    ASSERT_TRUE(engine::NodeDriver::tapNode(node->getChildByName("Button")));
    step();
  }
  static std::string rowText(ScrollViewNode* list, int row) {
    engine::Node* node = rowNode(list, row);
    if (!node) return "<no row>";
    // A label row's "NameText", else the button's caption.
    if (auto* text = dynamic_cast<engine::ui::Text*>(engine::NodeDriver::findNode(node, "Button/NameText"))) {
      return text->getString();
    }
    auto* button = dynamic_cast<engine::ui::Button*>(node->getChildByName("Button"));
    return button ? button->getTitleText() : "<no button>";
  }

  static bool pushSwitchOn(EtcMenuScene* etc) {
    auto* push = dynamic_cast<BaseSwitchNode*>(engine::NodeDriver::findNode(etc->getConfigWindow(), "Window/SwitchPush"));
    return push && push->isOn();
  }
  void openConfig(EtcMenuScene* etc) {
    tapRow(etc->getListView(), 1);
    ASSERT_TRUE(runUntil([etc] { return etc->getConfigWindow()->getState() == BaseWindowNode::STATE_OPENED; }));
  }
  void tapSwitch(EtcMenuScene* etc, const std::string& name) {
    ASSERT_TRUE(engine::NodeDriver::tap(etc->getConfigWindow(), "Window/" + name + "/CheckBox"));
    step();
  }

  // Closes the open message window and lets what follows play out.
  void closeMessage(EtcMenuScene* etc) {
    ASSERT_TRUE(tapWindowButton(etc->getMessageWindow(), "OkButton"));
    ASSERT_TRUE(settle());
  }

  // Some text or label below root shows exactly this.
  static bool showsText(engine::Node* root, const std::string& wanted) {
    if (!root) return false;
    if (auto* text = dynamic_cast<engine::ui::Text*>(root); text && text->getString() == wanted) return true;
    if (auto* label = dynamic_cast<engine::Label*>(root); label && label->getString() == wanted) return true;
    for (engine::Node* child : root->getChildren())
      if (showsText(child, wanted)) return true;
    return false;
  }

  static ConfigData* config() { return GameDataManager::getInstance()->getConfigData(); }

  std::string assets;
};

// The thirteen rows in list order, each with its caption, in cells 100 high.
TEST_F(EtcMenuSceneTest, TheMenuListsItsThirteenRowsInOrder) {
  auto* etc = startScene<EtcMenuScene>();
  const std::vector<std::string> captions = {"全カード一覧", "設定", "ニックネーム変更", "公式サイト", "ルール",
                                             "お問い合わせ", "ヘルプ", "データ引継ぎ", "権利表記",
                                             "ソフトウェアライセンス", "利用規約", "特定商取引法に基づく表記",
                                             "タイトルへ戻る"};
  ASSERT_EQ(etc->getListView()->getContentList().size(), captions.size());
  EXPECT_EQ(etc->getListView()->getCellLayoutSize().height, 100);
  for (size_t i = 0; i < captions.size(); ++i) EXPECT_EQ(rowText(etc->getListView(), static_cast<int>(i)), captions[i]);
  EXPECT_TRUE(requestPaths().empty());
}

// Cancel with nothing changed sends nothing unless the platform's token differs from the accepted one;
// then the state goes with the platform's token, which is kept once accepted.
TEST_F(EtcMenuSceneTest, CancellingTheSettingsSendsOnlyANewPushToken) {
  struct Case {
    const char* accepted;
    const char* platform;
    bool sent;
  };
  for (const Case& c : {Case{"tok-1", "tok-1", false}, Case{"", "", false}, Case{"tok-1", "tok-2", true},
                        Case{"", "tok-2", true}}) {
    SCOPED_TRACE(std::string(c.accepted) + " / " + c.platform);
    GameDataManager::getInstance()->getUserData()->setDeviceToken(c.accepted);
    engine::JavaActivity::getInstance()->setStoredRegistrationId(c.platform);
    auto* etc = startScene<EtcMenuScene>();
    server->clearRequests();
    openConfig(etc);
    ASSERT_TRUE(tapWindowButton(etc->getConfigWindow(), "CloseButton"));
    ASSERT_TRUE(settle());
    const auto requests = server->requests();
    ASSERT_EQ(requests.size(), c.sent ? 1u : 0u);
    if (c.sent) {
      EXPECT_EQ(requests[0].path, "user/set_push_state");
      EXPECT_EQ(requests[0].decoded["device_token"].asString(), c.platform);
      EXPECT_EQ(requests[0].decoded["state"].asInt(), 1);
    }
    EXPECT_EQ(GameDataManager::getInstance()->getUserData()->getDeviceToken(), c.platform);
  }
}

// Push off and OK sends state 0; a refusal turns the setting back on in memory, in the saved file and on
// the window's switch, and shows the answer's message.
TEST_F(EtcMenuSceneTest, ARefusedPushOffRestoresTheSettingTheFileAndTheSwitch) {
  server->setHandler("user/set_push_state", [](const RecordedRequest&) { return Reply::error(-911, "失敗"); });
  config()->enableReceivePush(true);
  auto* etc = startScene<EtcMenuScene>();
  server->clearRequests();
  openConfig(etc);
  ASSERT_TRUE(pushSwitchOn(etc));
  tapSwitch(etc, "SwitchPush");
  EXPECT_FALSE(config()->isReceivePush());
  ASSERT_TRUE(tapWindowButton(etc->getConfigWindow(), "OkButton"));
  ASSERT_TRUE(settle());
  const auto requests = server->requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].path, "user/set_push_state");
  EXPECT_EQ(requests[0].decoded["state"].asInt(), 0);

  EXPECT_TRUE(config()->isReceivePush());
  EXPECT_TRUE(pushSwitchOn(etc));
  ConfigData saved;
  saved.enableReceivePush(false);
  saved.load();
  EXPECT_TRUE(saved.isReceivePush());
  EXPECT_EQ(windowText(openWindowOf<MessageWindowLayer>()),
            "カードの付与に失敗しました。誠にお手数ですが、サポートへの連絡をお願いします。");

  // Opened again, the window starts from the restored state: cancel sends nothing.
  closeMessage(etc);
  server->clearRequests();
  openConfig(etc);
  EXPECT_TRUE(pushSwitchOn(etc));
  ASSERT_TRUE(tapWindowButton(etc->getConfigWindow(), "CloseButton"));
  ASSERT_TRUE(settle());
  EXPECT_TRUE(requestPaths().empty());
}

// An accepted change is saved; cancel puts back what the window opened with.
TEST_F(EtcMenuSceneTest, OkSavesTheSwitchesAndCancelRestoresThem) {
  config()->enablePlaySe(true);
  auto* etc = startScene<EtcMenuScene>();
  openConfig(etc);
  tapSwitch(etc, "SwitchSE");
  ASSERT_TRUE(tapWindowButton(etc->getConfigWindow(), "CloseButton"));
  ASSERT_TRUE(settle());
  EXPECT_TRUE(config()->isPlaySe());

  openConfig(etc);
  tapSwitch(etc, "SwitchSE");
  ASSERT_TRUE(tapWindowButton(etc->getConfigWindow(), "OkButton"));
  ASSERT_TRUE(settle());
  EXPECT_FALSE(config()->isPlaySe());
  ConfigData saved;
  saved.load();
  EXPECT_FALSE(saved.isPlaySe());
  // Push untouched, same token: nothing was sent.
  EXPECT_TRUE(requestPaths().empty());
}

// A refused nickname reopens the nickname window when its message closes, once: a later message in the
// scene closes without it. An accepted one names the player and the header shows it.
TEST_F(EtcMenuSceneTest, ARefusedNicknameOffersTheWindowAgainOnce) {
  int calls = 0;
  server->setHandler("user/setnickname", [&calls](const RecordedRequest& req) {
    if (++calls == 1) return Reply::error(-911, "使えない名前です。");
    return Reply::ok(Value::map({{"nickname", req.decoded["nickname"].asString()}}));
  });
  server->setHandler("succession/get", [](const RecordedRequest&) { return Reply::error(-911, "混雑中"); });
  auto* etc = startScene<EtcMenuScene>();
  tapRow(etc->getListView(), 2);
  InputTextWindowLayer* input = etc->getInputTextWindow();
  ASSERT_TRUE(runUntil([input] { return input->getState() == BaseWindowNode::STATE_OPENED; }));
  EXPECT_EQ(input->getText(), "テスト");
  input->setText("");
  typeInto(input, "ヴァルケ");
  ASSERT_TRUE(tapWindowButton(input, "OkButton"));
  ASSERT_TRUE(settle());
  ASSERT_EQ(openWindowOf<MessageWindowLayer>(), etc->getMessageWindow());
  EXPECT_EQ(input->getState(), BaseWindowNode::STATE_CLOSED);
  closeMessage(etc);
  EXPECT_EQ(input->getState(), BaseWindowNode::STATE_OPENED);
  EXPECT_EQ(GameDataManager::getInstance()->getUserData()->getUserName(), "テスト");

  ASSERT_TRUE(tapWindowButton(input, "OkButton"));
  ASSERT_TRUE(settle());
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(GameDataManager::getInstance()->getUserData()->getUserName(), "ヴァルケ");
  EXPECT_TRUE(showsText(etc->getHeader(), "ヴァルケ"));

  // Another refusal's message closes without the nickname window.
  tapRow(etc->getListView(), 7);
  ASSERT_TRUE(settle());
  ASSERT_EQ(openWindowOf<MessageWindowLayer>(), etc->getMessageWindow());
  closeMessage(etc);
  EXPECT_EQ(input->getState(), BaseWindowNode::STATE_CLOSED);
  EXPECT_TRUE(openWindows().empty());
}

// The code and its limit; a renewal shows its result message first and the new code after it.
TEST_F(EtcMenuSceneTest, RenewingTheSuccessionCodeShowsTheMessageThenTheNewCode) {
  auto* etc = startScene<EtcMenuScene>();
  server->clearRequests();
  tapRow(etc->getListView(), 7);
  ASSERT_TRUE(settle());
  DataSuccessionWindowLayer* window = etc->getSuccessionWindow();
  ASSERT_EQ(window->getState(), BaseWindowNode::STATE_OPENED);
  EXPECT_TRUE(showsText(window, "TV48213571"));
  EXPECT_TRUE(showsText(window, "有効期限：2030年04月01日12時00分"));

  ASSERT_TRUE(tapWindowButton(window, "OkButton"));
  ASSERT_TRUE(settle());
  const auto requests = server->requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].decoded["renew"].asInt(), 0);
  EXPECT_EQ(requests[1].decoded["renew"].asInt(), 1);
  EXPECT_EQ(window->getState(), BaseWindowNode::STATE_CLOSED);
  EXPECT_EQ(windowText(openWindowOf<MessageWindowLayer>()), "引き継ぎIDを発行しました。");

  closeMessage(etc);
  EXPECT_EQ(window->getState(), BaseWindowNode::STATE_OPENED);
  EXPECT_TRUE(showsText(window, "TV48213572"));
  // Closed by its cancel, the code stays as it is.
  ASSERT_TRUE(tapWindowButton(window, "CloseButton"));
  ASSERT_TRUE(settle());
  EXPECT_TRUE(openWindows().empty());
  EXPECT_EQ(server->requests().size(), 2u);
}

// The rights notice is read once: the second click opens the same window, even with the file gone.
TEST_F(EtcMenuSceneTest, TheRightsNoticeIsReadOnce) {
  writeAsset("documents/android/copyright.txt", "<size=28>権利表記\n");
  auto* etc = startScene<EtcMenuScene>();
  EXPECT_EQ(etc->getLicenseWindow(), nullptr);
  tapRow(etc->getListView(), 8);
  LicenseWindowLayer* first = etc->getLicenseWindow();
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(tapWindowButton(first, "CloseButton"));
  ASSERT_TRUE(settle());
  std::filesystem::remove(assets + "/documents/android/copyright.txt");
  tapRow(etc->getListView(), 8);
  EXPECT_EQ(etc->getLicenseWindow(), first);
  ASSERT_TRUE(runUntil([first] { return first->getState() == BaseWindowNode::STATE_OPENED; }));
  EXPECT_EQ(openWindowOf<MessageWindowLayer>(), nullptr);
}

// A document that is not there (or empty) is a message, and no window is made: a later click tries again.
TEST_F(EtcMenuSceneTest, AMissingDocumentIsAMessageNotAnEmptyWindow) {
  writeAsset("documents/android/user_policy.txt", "");
  auto* etc = startScene<EtcMenuScene>();
  for (int row : {9, 10, 11}) {
    SCOPED_TRACE(row);
    tapRow(etc->getListView(), row);
    EXPECT_EQ(windowText(openWindowOf<MessageWindowLayer>()),
              "表示するデータが見つかりませんでした。通信環境の良い場所でアプリを再起動してから、もう一度お試しください。");
    closeMessage(etc);
  }
  EXPECT_EQ(etc->getSoftwareLicenseWindow(), nullptr);
  EXPECT_EQ(etc->getUserPolicyWindow(), nullptr);
  EXPECT_EQ(etc->getSalementionWindow(), nullptr);

  writeAsset("documents/android/user_policy.txt", "利用規約の本文");
  tapRow(etc->getListView(), 10);
  ASSERT_NE(etc->getUserPolicyWindow(), nullptr);
  ASSERT_TRUE(runUntil([etc] { return etc->getUserPolicyWindow()->getState() == BaseWindowNode::STATE_OPENED; }));
  EXPECT_TRUE(showsText(etc->getUserPolicyWindow(), "利用規約の本文"));
}

// The web pages open in the browser below the official site's address, a setting.
TEST_F(EtcMenuSceneTest, TheSiteAndContactRowsOpenTheSettingsAddress) {
  auto* etc = startScene<EtcMenuScene>();
  tapRow(etc->getListView(), 3);
  tapRow(etc->getListView(), 5);
  EXPECT_EQ(engine::JavaActivity::getInstance()->openedUrls(),
            (std::vector<std::string>{"https://site.test/", "https://site.test/contact/"}));
}

// Rows that leave the menu: the all-card list on no pack, the rules, the help, the title; the debug
// menu is reached by no row.
TEST_F(EtcMenuSceneTest, RowsLeaveForTheirScenes) {
  struct Case {
    int row;  // -1: the debug menu's entry
    std::function<bool(engine::Scene*)> isTarget;
  };
  const Case cases[] = {
      {0,
       [](engine::Scene* s) {
         auto* all = dynamic_cast<AllCardScene*>(s);
         return all && all->getGivenPackId() == -1;
       }},
      {4, [](engine::Scene* s) { return dynamic_cast<RuleScene*>(s) != nullptr; }},
      {6, [](engine::Scene* s) { return dynamic_cast<HelpScene*>(s) != nullptr; }},
      {12, [](engine::Scene* s) { return dynamic_cast<TitleScene*>(s) != nullptr; }},
      {-1, [](engine::Scene* s) { return dynamic_cast<DebugScene*>(s) != nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    auto* etc = startScene<EtcMenuScene>();
    if (c.row < 0) {
      etc->gotoDebugMenu();
    } else {
      tapRow(etc->getListView(), c.row);
    }
    // The rows are off during the fade.
    auto* config = dynamic_cast<BaseButtonNode*>(rowNode(etc->getListView(), 1));
    ASSERT_NE(config, nullptr);
    EXPECT_FALSE(config->getButton()->isTouchEnabled());
    // Until the scene after the fade runs.
    ASSERT_TRUE(runUntil([etc] {
      auto* running = dynamic_cast<BaseScene*>(engine::Director::getInstance()->getRunningScene());
      return running && running != etc && !engine::Director::getInstance()->getNextScene();
    }));
    EXPECT_TRUE(c.isTarget(engine::Director::getInstance()->getRunningScene()));
    ASSERT_TRUE(settle());
  }
}

// The footer's last button opens the menu; its help and rule rows open those lists, whose back button
// comes back to it.
TEST_F(EtcMenuSceneTest, FooterHelpAndRulesComeAndGo) {
  markHelpSeen(TutorialManager::TUTORIAL_ID_HOME);
  startScene<MainScene>();
  ASSERT_TRUE(engine::NodeDriver::tap(runningScene<MainScene>()->getFooter(), "FooterSprite/EtcButton/Button"));
  ASSERT_TRUE(runUntilScene<EtcMenuScene>());
  for (int row : {6, 4}) {
    ASSERT_TRUE(settle());
    tapRow(runningScene<EtcMenuScene>()->getListView(), row);
    BaseHelpListScene* list = nullptr;
    if (row == 6) {
      ASSERT_TRUE(runUntilScene<HelpScene>());
      list = runningScene<HelpScene>();
    } else {
      ASSERT_TRUE(runUntilScene<RuleScene>());
      list = runningScene<RuleScene>();
    }
    ASSERT_TRUE(settle());
    const std::string contents = row == 6 ? "LayerContentsHelp" : "LayerContentsRule";
    ASSERT_TRUE(engine::NodeDriver::tap(list, contents + "/BackButton/Button"));
    ASSERT_TRUE(runUntilScene<EtcMenuScene>());
  }
}

// Help lists only help topics and rules only rules, in their order; a topic with three pictures shows
// three pages in database order.
TEST_F(EtcMenuSceneTest, ATopicShowsItsPicturesAsPagesInOrder) {
  putTopics({{71, 0, "二番目", 2, {"images/help/b_1.png"}},
             {72, 0, "一番目", 1, {"images/help/a_3.png", "images/help/a_1.png", "images/help/a_2.png"}},
             {73, 1, "ルール一", 1, {"images/help/r_1.png"}}});
  for (const char* picture : {"b_1", "a_1", "a_2", "a_3", "r_1"}) writePicture(std::string("images/help/") + picture + ".png");
  auto* help = startScene<HelpScene>();
  ASSERT_EQ(help->getHelpList().size(), 2u);
  EXPECT_EQ(rowText(help->getListView(), 0), "一番目");
  EXPECT_EQ(rowText(help->getListView(), 1), "二番目");

  tapRow(help->getListView(), 0);
  HelpWindowLayer* window = help->getHelpWindow();
  ASSERT_TRUE(runUntil([window] { return window->getState() == BaseWindowNode::STATE_OPENED; }));
  std::vector<std::string> pages;
  for (engine::ui::Widget* page : window->getPageView()->getPageArea()->getPages()) {
    auto* sprite = page->getChildren().empty() ? nullptr : dynamic_cast<engine::Sprite*>(page->getChildren()[0]);
    pages.push_back(sprite ? sprite->getResourceName() : "<no picture>");
  }
  EXPECT_EQ(pages, (std::vector<std::string>{"images/help/a_3.png", "images/help/a_1.png", "images/help/a_2.png"}));

  // Another topic replaces the pages.
  ASSERT_TRUE(tapWindowButton(window, "CloseButton"));
  ASSERT_TRUE(settle());
  tapRow(help->getListView(), 1);
  ASSERT_TRUE(runUntil([window] { return window->getState() == BaseWindowNode::STATE_OPENED; }));
  EXPECT_EQ(window->getPageView()->getPageCount(), 1);

  auto* rules = startScene<RuleScene>();
  ASSERT_EQ(rules->getHelpList().size(), 1u);
  EXPECT_EQ(rowText(rules->getListView(), 0), "ルール一");
}

// A topic whose picture is not there is a message, not a window with pages missing.
TEST_F(EtcMenuSceneTest, AMissingHelpPictureIsAMessage) {
  putTopics({{72, 0, "一番目", 1, {"images/help/a_1.png", "images/help/gone.png"}}});
  writePicture("images/help/a_1.png");
  auto* help = startScene<HelpScene>();
  tapRow(help->getListView(), 0);
  EXPECT_EQ(windowText(openWindowOf<MessageWindowLayer>()),
            "ヘルプの画像が見つかりませんでした。通信環境の良い場所でアプリを再起動してから、もう一度お試しください。");
  EXPECT_NE(help->getHelpWindow()->getState(), BaseWindowNode::STATE_OPENED);
  EXPECT_NE(help->getHelpWindow()->getState(), BaseWindowNode::STATE_OPENING);
  EXPECT_EQ(help->getHelpWindow()->getPageView()->getPageCount(), 0);
}

}  // namespace
