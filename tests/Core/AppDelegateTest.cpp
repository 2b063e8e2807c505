#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/AppDelegate.h"
#include "Core/CustomGLView.h"
#include "Core/NativeBridge.h"
#include "Core/SoundManager.h"
#include "Engine/EngineTest.h"
#include "Engine/GLView.h"
#include "Engine/Scene.h"
#include "Files/FileUtils.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/GameDataManager.h"
#include "GameData/Network/UrlApi.h"
#include "Native/JavaActivity.h"
#include "Scene/Startup/TitleScene.h"

namespace {

class AppDelegateTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::JavaActivity::getInstance()->restoreDefaults();
    UrlData* urls = GameDataManager::getInstance()->getUrlData();
    savedApi = urls->getApiEndPoint();
    savedData = urls->getDataServerUrl();
  }
  void TearDown() override {
    engine::JavaActivity::getInstance()->restoreDefaults();
    UrlData* urls = GameDataManager::getInstance()->getUrlData();
    urls->setApiEndPoint(savedApi);
    urls->setDataServerUrl(savedData);
    engine::FileUtils::destroyInstance();
    EngineTest::TearDown();
  }

  std::string savedApi, savedData;
};

}  // namespace

TEST_F(AppDelegateTest, LaunchPreparesViewPathsAndFirstScene) {
  auto* director = engine::Director::getInstance();
  director->setOpenGLView(engine::GLView::createWithRect("surface", engine::Rect(0, 0, 1080, 1920)));
  director->setDisplayStats(true);
  director->setAnimationInterval(1.0 / 30);

  AppDelegate app;
  app.initGLContextAttrs();
  EXPECT_EQ(engine::GLView::getGLContextAttrs().depthBits, 24);
  EXPECT_EQ(engine::GLView::getGLContextAttrs().stencilBits, 8);
  ASSERT_TRUE(app.applicationDidFinishLaunching());

  auto* view = dynamic_cast<CustomGLView*>(director->getOpenGLView());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->getViewName(), "My Game");
  EXPECT_EQ(view->getFrameSize(), engine::Size(1080, 1920));
  EXPECT_FALSE(director->isDisplayStats());
  EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60.0);

  engine::FileUtils* files = engine::FileUtils::getInstance();
  EXPECT_EQ(files->getWritablePath(), NativeBridge::getCacheStoragePath());
  ASSERT_FALSE(files->getSearchPaths().empty());
  EXPECT_EQ(files->getSearchPaths().front(), NativeBridge::getCacheStoragePath() + "Resources/");

  // The loaded settings drive the volumes.
  const ConfigData* config = GameDataManager::getInstance()->getConfigData();
  EXPECT_FLOAT_EQ(SoundManager::getInstance()->getBgmVolume(), config->isPlayBgm() ? 1.0f : 0.0f);
  EXPECT_FLOAT_EQ(SoundManager::getInstance()->getSeVolume(), config->isPlaySe() ? 1.0f : 0.0f);

  step();
  ASSERT_NE(director->getRunningScene(), nullptr);
  EXPECT_NE(dynamic_cast<TitleScene*>(director->getRunningScene()), nullptr);
}

TEST_F(AppDelegateTest, BackgroundStopsTheLoopForegroundRestartsIt) {
  AppDelegate app;
  auto* director = engine::Director::getInstance();
  for (int i = 0; i < 2; ++i) {
    app.applicationDidEnterBackground();
    EXPECT_FALSE(director->isAnimationRunning());
    app.applicationWillEnterForeground();
    EXPECT_TRUE(director->isAnimationRunning());
  }
}

TEST_F(AppDelegateTest, BackgroundClosesTheKeptDatabaseConnection) {
  ClientDatabaseManager* db = ClientDatabaseManager::getInstance();
  ASSERT_TRUE(db->openDB());
  db->closeDB();
  ASSERT_TRUE(db->hasKeptConnection());
  AppDelegate app;
  app.applicationDidEnterBackground();
  EXPECT_FALSE(db->hasKeptConnection());
  app.applicationWillEnterForeground();
}

TEST_F(AppDelegateTest, UrlAnswerReplacesNamedUrlsAndReportsConversion) {
  struct Case {
    int code;
    std::string api, resource;
    int enableFox;
    std::string wantApi, wantData;
    size_t conversions;
  } cases[] = {
      {200, "", "http://data.example/", 1, "", "http://data.example/", 0},
      {200, "", "http://data.example/", 0, "", "http://data.example/", 1},
      {200, "http://api.example/", "", 5, "http://api.example/", "", 0},
      {-3, "http://api.example/", "http://data.example/", 0, "", "", 0},
      {90000000, "", "", 0, "", "", 0},
  };
  UrlData* urls = GameDataManager::getInstance()->getUrlData();
  for (const Case& c : cases) {
    urls->setApiEndPoint("old-api");
    urls->setDataServerUrl("old-data");
    engine::JavaActivity::getInstance()->restoreDefaults();
    UrlGetResponseData response;
    response.code = static_cast<NetworkClient::Code>(c.code);
    response.api_url = c.api;
    response.resource_url = c.resource;
    response.enable_fox = c.enableFox;
    AppDelegate::onUrlGetResponse(response);
    EXPECT_EQ(urls->getApiEndPoint(), c.wantApi.empty() ? "old-api" : c.wantApi) << c.code << c.enableFox;
    EXPECT_EQ(urls->getDataServerUrl(), c.wantData.empty() ? "old-data" : c.wantData) << c.code << c.enableFox;
    const std::vector<std::string>& reports = engine::JavaActivity::getInstance()->conversionReports();
    ASSERT_EQ(reports.size(), c.conversions) << c.code << c.enableFox;
    if (c.conversions) {
      EXPECT_EQ(reports[0], "com.halbering.tarvo://");
    }
  }
}
