/*
 * Checks what a tap on a news picture opens, how the news list is brought up to date before it is
 * shown, and how its rows find their entries. Some tests place the window or list by hand in the
 * fixture's scene and call it directly, while others start InformationScene and follow its
 * requests to the server. The session id is not part of the setup, so tests that go on to the shop
 * or gacha menu set it themselves before running frames.
 */
#include <string>
#include <vector>

#include "Core/SystemText.h"
#include "GameData/Record/Master/MstNewsRecord.h"
#include "Engine/TransitionScene.h"
#include "Scene/Gacha/GachaMenuScene.h"
#include "Scene/Home/InformationScene.h"
#include "Scene/Home/MainScene.h"
#include "Scene/SceneTest.h"
#include "Scene/Menu/ShopMenuScene.h"
#include "Widget/Window/InformationWindowLayer.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/List/ScrollViewNode.h"
#include "server/MasterDataServer.h"

using testserver::MasterDataServer;

namespace {

class InformationSceneTest : public SceneTest {
 protected:
  // Help is marked as seen for the home screen too, since one of the tests ends in MainScene.
  void SetUp() override {
    SceneTest::SetUp();
    markHelpSeen(TutorialManager::TUTORIAL_ID_HOME);
    markHelpSeen(TutorialManager::TUTORIAL_ID_INFORMATION);
  }
};

}  // namespace

// Tap data of pictures in a news body: the words are compared exactly, and only web pages reach the
// browser (the link comes from server text).
TEST_F(InformationSceneTest, PictureTapDataOpensOnlyWebPages) {
  auto* window = GameCSLoader::createNode<InformationWindowLayer*>(InformationWindowLayer::CSB_FILE_PATH);
  ASSERT_NE(window, nullptr);
  scene->addChild(window);
  struct Row {
    const char* data;
    const char* opened;  // "" when nothing opens
    const char* log;     // "" when nothing is logged
  };
  for (const Row& row :
       {Row{"web|https://example.com/news", "https://example.com/news", ""},
        Row{"web|http://example.com/a|extra", "http://example.com/a", ""},
        Row{"web|javascript:alert(1)", "", "not a web address"}, Row{"web|file:///etc/passwd", "", "not a web address"},
        Row{"web", "", ""}, Row{"Web|https://example.com", "", ""}, Row{"Scene|shop", "", ""},
        Row{"", "", ""}}) {
    SCOPED_TRACE(row.data);
    // The activity and the log are shared by all rows, so both are reset to keep one row's result
    // out of the next.
    engine::JavaActivity::getInstance()->restoreDefaults();
    logLines.clear();
    window->onClickImage(row.data);
    const auto& opened = engine::JavaActivity::getInstance()->openedUrls();
    if (*row.opened) {
      EXPECT_EQ(opened, std::vector<std::string>{row.opened});
    } else {
      EXPECT_TRUE(opened.empty());
    }
    if (*row.log) {
      EXPECT_TRUE(logged(row.log));
    }
    EXPECT_EQ(engine::Director::getInstance()->getNextScene(), nullptr);
  }
  // The shop link opens the medal shop.
  NetworkClient::getInstance()->setSessionId(server->issueSession());
  window->onClickImage("scene|shop|3");
  EXPECT_TRUE(runUntilScene<ShopMenuScene>());
}

TEST_F(InformationSceneTest, NoCurrentNewsShowsTheEmptyMessageAndGoesHome) {
  nothingStale();
  auto* news = startScene<InformationScene>();
  EXPECT_EQ(requestPaths(), Paths{"master_data/check_update"});
  // Only one table is asked about, not the whole master data.
  EXPECT_EQ(server->requests()[0].decoded["table_state"].items().size(), 1u);
  MessageWindowLayer* message = openWindowOf<MessageWindowLayer>();
  ASSERT_EQ(message, news->getMessageWindow());
  EXPECT_EQ(windowText(message), SystemText::get("ST_MSG_INFORMATION_LIST_NONE"));
  ASSERT_TRUE(tapWindowButton(message, "OkButton"));
  ASSERT_TRUE(runUntilScene<MainScene>());
}

TEST_F(InformationSceneTest, StaleNewsTableIsSyncedBeforeTheList) {
  // The rows and the stale mark must be in place before the scene starts, as entering it sends the
  // check. The entry runs from 2000 to 2099, so it counts as current.
  MasterDataServer master(*server);
  master.setRows("mst_news",
                 {MasterDataServer::row("MstNewsRecord", {"5", "Event", "<b>big</b>", "1", "2000-01-01 00:00:00",
                                                          "2099-01-01 00:00:00", "-1"})});
  master.setStale({"mst_news"});
  auto* news = startScene<InformationScene>();
  EXPECT_EQ(requestPaths(), (Paths{"master_data/check_update", "master_data/get_latest_data"}));
  ASSERT_EQ(news->getInformationList().getNewsList().size(), 1u);
  EXPECT_EQ(news->getInformationList().getNewsList()[0]->getTitle(), "Event");
  // With an entry to show, the empty message stays closed.
  EXPECT_EQ(openWindowOf<MessageWindowLayer>(), nullptr);

  // A tap on the row opens its entry.
  ASSERT_TRUE(engine::NodeDriver::tapNode(news->getListView()->getContentList().at(0)->getChildByName("Button")));
  // Gives the window time to open after the tap.
  step(20);
  InformationWindowLayer* window = news->getInformationWindow();
  EXPECT_EQ(openWindowOf<InformationWindowLayer>(), window);
  auto* subject = dynamic_cast<engine::ui::Text*>(engine::NodeDriver::findNode(window, "Window/SubjectText"));
  ASSERT_NE(subject, nullptr);
  EXPECT_EQ(subject->getString(), "Event");
}

// Rows keep the id of their entry, not the entry: once the list is read anew, a row whose entry is
// gone opens nothing instead of reading a deleted entry.
TEST_F(InformationSceneTest, RowsLookTheirEntryUpByIdWhenTapped) {
  auto* list = GameCSLoader::createNode<ScrollViewNode*>(InformationList::LIST_CSB_FILE_PATH);
  auto* window = GameCSLoader::createNode<InformationWindowLayer*>(InformationWindowLayer::CSB_FILE_PATH);
  ASSERT_TRUE(list && window);
  scene->addChild(list);
  scene->addChild(window, 1200);
  InformationList news;
  news.setNewsList({new NewsData(1, "first", "a"), new NewsData(2, "second", "b")});
  news.setupListInformation(list, window);
  ASSERT_EQ(list->getContentList().size(), 2u);
  // The button is kept from the first list. setNewsList does not rebuild the rows, so this same
  // button is tapped after each change of entries.
  engine::Node* second = list->getContentList().at(1)->getChildByName("Button");

  // Id 2 is gone while the row made for it is still there, so the tap finds nothing and the window
  // stays closed.
  news.setNewsList({new NewsData(1, "first again", "c")});
  ASSERT_TRUE(engine::NodeDriver::tapNode(second));
  step(20);
  EXPECT_EQ(window->getState(), BaseWindowNode::STATE_CLOSED);

  // Id 2 is back, now at place 0 although its row is the second one. It is found all the same,
  // with the new title, so neither the place nor the old entry is used.
  news.setNewsList({new NewsData(2, "second again", "d")});
  ASSERT_TRUE(engine::NodeDriver::tapNode(second));
  step(20);
  EXPECT_EQ(window->getState(), BaseWindowNode::STATE_OPENED);
  auto* subject = dynamic_cast<engine::ui::Text*>(engine::NodeDriver::findNode(window, "Window/SubjectText"));
  EXPECT_EQ(subject->getString(), "second again");
}

TEST_F(InformationSceneTest, RefusedNewsCheckGoesBackToTheTitle) {
  // The refusal has to be queued before the start, since the check is the first thing the scene
  // asks.
  server->enqueue("master_data/check_update", testserver::Reply::error(-1401, "no"));
  startScene<InformationScene>();
  ASSERT_TRUE(runUntilScene<TitleScene>());
}

// "scene|pack" opens the gacha menu, on the pack named after it when there is one.
TEST_F(InformationSceneTest, PackPictureOpensTheGachaMenuOnItsPack) {
  // Without a third field the menu gets -1, which stands for no pack named.
  for (const auto& [data, pack] : {std::pair<const char*, int>{"scene|pack|12", 12}, {"scene|pack", -1}}) {
    SCOPED_TRACE(data);
    auto* window = GameCSLoader::createNode<InformationWindowLayer*>(InformationWindowLayer::CSB_FILE_PATH);
    ASSERT_NE(window, nullptr);
    scene->addChild(window);
    window->onClickImage(data);
    // Read before any frame runs, while the fade is still queued as the next scene.
    auto* fade = dynamic_cast<engine::TransitionScene*>(engine::Director::getInstance()->getNextScene());
    ASSERT_NE(fade, nullptr);
    auto* gacha = dynamic_cast<GachaMenuScene*>(fade->getInScene());
    ASSERT_NE(gacha, nullptr);
    EXPECT_EQ(gacha->getInitialPackId(), pack);
    NetworkClient::getInstance()->setSessionId(server->issueSession());
    ASSERT_TRUE(runUntilScene<GachaMenuScene>());
    ASSERT_TRUE(settle());
    // The scene the window was added to has been replaced by the gacha menu, so the fixture's
    // pointer is moved to the running one before the next pass adds its window.
    scene = engine::Director::getInstance()->getRunningScene();
  }
}
