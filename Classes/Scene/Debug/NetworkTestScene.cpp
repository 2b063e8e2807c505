/*
 * Runs one echo request per button tap and shows its outcome as text lines in a scrolling log.
 * runTest fills a request, notes the time, shows the network indicator and sends; the response
 * callback ends in onEchodata, which measures against that noted time, logs and hides the
 * indicator. The start time is a single member, so a second tap before the answer overwrites it.
 */
#include "Scene/Debug/NetworkTestScene.h"

#include <string>

#include "Core/GameCSLoader.h"
#include "Core/SceneRouter.h"
#include "GameData/Network/EchodataApi.h"
#include "Scene/Debug/SimpleTextButton.h"
#include "Widget/Window/NetworkIndicator.h"
#include "Widget/Text/TextScrollViewNode.h"

const char* const NetworkTestScene::LOG_CSB_FILE_PATH = "node/widget/NodeWidgetTextScrollView.csb";

bool NetworkTestScene::init() {
  if (!BaseScene::init()) return false;
  SimpleTextButton::addColumn(this,
                              {
                                  {"デバッグメニューへ", MakeDelegate(this, &NetworkTestScene::gotoDebugMenu)},
                                  {"テスト実行", MakeDelegate(this, &NetworkTestScene::runTest)},
                              },
                              100, 1050);
  // The log view may fail to load; the scene still starts, and addLog then drops its lines.
  m_logView = GameCSLoader::createNode<TextScrollViewNode*>(LOG_CSB_FILE_PATH);
  if (m_logView) {
    m_logView->resize(engine::Size(600, 800));
    m_logView->setPosition(engine::Vec2(20, 20));
    m_logView->addTextToBack("ログ", true);
    addChild(m_logView);
  }
  return true;
}

void NetworkTestScene::gotoDebugMenu() { SceneRouter::open(SceneId::Debug); }

void NetworkTestScene::fillTestRequest(EchodataEchodataRequestData& request) {
  request.number_1 = 127;
  request.number_2 = -128;
  request.number_3 = 256;
  request.real_number = 678.9f;
  // Gives the pairs hoge1 to fuga1 up to hoge4 to fuga4.
  for (int i = 1; i <= 4; ++i) request.string_map["hoge" + std::to_string(i)] = "fuga" + std::to_string(i);
  request.test_data.hoge = 1234;
  request.test_data.fuga = "ふがふが";
  request.test_data.foo = 5678.9f;
  request.test_data.var = {10, 20, 30};
  request.test_data_list.clear();
  for (int n = 0; n < 5; ++n) {
    EchodataTestData entry;
    entry.hoge = n;
    entry.fuga = "num - " + std::to_string(n);
    entry.foo = static_cast<float>(n) * 10.0f;
    // The nested list grows with the entry: entry 0 carries {0}, entry 4 carries {0, 1, 2, 3, 4},
    // so lists of different lengths travel in one request.
    for (int v = 0; v <= n; ++v) entry.var.push_back(v);
    request.test_data_list.push_back(entry);
  }
}

void NetworkTestScene::runTest() {
  EchodataEchodataRequestData request;
  fillTestRequest(request);
  // Taken before the request goes out, so the logged time also covers showing the indicator and
  // the wait until the callback runs.
  m_start = std::chrono::steady_clock::now();
  NetworkIndicator::getInstance()->setVisible(true, this);
  EchodataApi::getInstance()->requestEchodata(
      request, m_life.wrap([this](const EchodataEchodataResponseData& response) { onEchodata(response); }));
}

void NetworkTestScene::onEchodata(const EchodataEchodataResponseData& response) {
  const auto elapsed =
      std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - m_start).count();
  addLog("Time: " + std::to_string(elapsed) + " usec");
  addLog("Code: " + std::to_string(static_cast<int>(response.code)));
  // The server's text is appended as it stands, never used as a format.
  addLog("Message: " + response.message);
  // Only code 200 counts as success; any other value is logged as a failure together with its
  // number.
  addLog(response.code == 200 ? std::string("成功") : "失敗：" + std::to_string(static_cast<int>(response.code)));
  NetworkIndicator::getInstance()->setVisible(false, this);
}

void NetworkTestScene::addLog(const std::string& line) {
  if (m_logView) m_logView->addTextToBack(line, true);
}
