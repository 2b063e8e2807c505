#include "App/AppDelegate.h"

#include <string>
#include <vector>

#include "App/AppRegistry.h"
#include "Core/CustomGLView.h"
#include "Core/NativeBridge.h"
#include "Core/SoundManager.h"
#include "Core/UrlScheme.h"
#include "Engine/Director.h"
#include "Files/FileUtils.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/Download/ResourceManager.h"
#include "GameData/GameDataManager.h"
#include "GameData/Network/NetworkClient.h"
#include "GameData/Network/UrlApi.h"
#include "Native/JavaActivity.h"
#include "Scene/Startup/TitleScene.h"
#include "Script/LuaEngine.h"

const char* const AppDelegate::VIEW_NAME = "My Game";
const char* const AppDelegate::URL_KEY = "production";
const char* const AppDelegate::CONVERSION_METHOD = "sendConversion";
const char* const AppDelegate::CONVERSION_SIGNATURE = "(Ljava/lang/String;)V";

void AppDelegate::initGLContextAttrs() {
  engine::GLContextAttrs attrs;
  attrs.redBits = 8;
  attrs.greenBits = 8;
  attrs.blueBits = 8;
  attrs.alphaBits = 8;
  attrs.depthBits = 24;
  attrs.stencilBits = 8;
  engine::GLView::setGLContextAttrs(attrs);
}

bool AppDelegate::applicationDidFinishLaunching() {
  engine::Director* director = engine::Director::getInstance();

  // Our view takes over the surface the engine set up, keeping its frame size.
  const engine::GLView* surface = director->getOpenGLView();
  const engine::Size frame = surface ? surface->getFrameSize() : engine::GLView::getDefaultFrameSize();
  CustomGLView* view = CustomGLView::create(VIEW_NAME);
  if (view) view->setFrameSize(frame.width, frame.height);
  director->setOpenGLView(view);

  engine::FileUtils* files = engine::FileUtils::getInstance();
  files->setWritablePath(NativeBridge::getCacheStoragePath());
  director->setDisplayStats(false);
  director->setAnimationInterval(1.0 / 60.0);

  // Downloaded files win over packaged files of the same name.
  std::vector<std::string> searchPaths = files->getSearchPaths();
  searchPaths.insert(searchPaths.begin(), ResourceManager::getDownloadResourceStrageRootPath());
  files->setSearchPaths(searchPaths);

  // The database key takes tens of milliseconds: derived beside the first frames, not inside one.
  ClientDatabaseManager::prepareKey();
  // So is the device id's, which the title's first touch reads (or a new player's registration writes).
  NetworkClient::prepareDeviceIdKey();
  GameDataManager* gameData = GameDataManager::getInstance();
  gameData->getUserData()->setUserId(UserData::loadMyUserId());
  gameData->getConfigData()->load();
  gameData->reflectConfigData();
  AppRegistry::registerReaders();
  AppRegistry::registerScenes();
  engine::ScriptEngineManager::getInstance()->setScriptEngine(engine::LuaEngine::getInstance());

  UrlGetRequestData request;
  request.key = URL_KEY;
  if (UrlApi* api = UrlApi::getInstance()) api->requestGet(request, &AppDelegate::onUrlGetResponse);

  // A refused master-data check or page starts over from the title.
  ClientDatabaseManager::setReturnToTitleHandler(&TitleScene::returnToTitle);
  director->runWithScene(TitleScene::create());
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  engine::Director::getInstance()->stopAnimation();
  SoundManager::getInstance()->pauseAll();
  // The system may end a background app at any time; nothing of the database stays open meanwhile.
  ClientDatabaseManager::getInstance()->closeConnection();
}

void AppDelegate::applicationWillEnterForeground() {
  engine::Director::getInstance()->startAnimation();
  SoundManager::getInstance()->resumeAll();
}

void AppDelegate::onUrlGetResponse(const UrlGetResponseData& response) {
  if (response.code != NetworkClient::CODE_SUCCESS) return;
  UrlData* urls = GameDataManager::getInstance()->getUrlData();
  if (!response.api_url.empty()) urls->setApiEndPoint(response.api_url);
  if (!response.resource_url.empty()) urls->setDataServerUrl(response.resource_url);
  if (response.enable_fox == 0) {
    const auto* report = engine::JavaActivity::getInstance()->findStaticMethod(CONVERSION_METHOD, CONVERSION_SIGNATURE);
    if (report) (*report)({std::string(UrlScheme::SCHEME)});
  }
}
