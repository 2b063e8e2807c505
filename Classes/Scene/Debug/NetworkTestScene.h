#pragma once

#include <chrono>

#include "Engine/CreateFunc.h"
#include "Scene/BaseScene.h"
#include "Scene/SceneLifeToken.h"

class EchodataEchodataRequestData;
class EchodataEchodataResponseData;
class TextScrollViewNode;

// The echo test of the wire protocol: sends a record of typed test values to the server's echo
// endpoint and logs the round trip's time and result.
class NetworkTestScene : public BaseScene {
 public:
  static const char* const LOG_CSB_FILE_PATH;

  CREATE_FUNC(NetworkTestScene);

  bool init() override;

  void gotoDebugMenu();
  void runTest();
  // The record the test sends.
  static void fillTestRequest(EchodataEchodataRequestData& request);

  TextScrollViewNode* getLogView() const { return m_logView; }

 protected:
  NetworkTestScene() = default;

 private:
  void onEchodata(const EchodataEchodataResponseData& response);
  void addLog(const std::string& line);

  TextScrollViewNode* m_logView = nullptr;  // a child of the scene
  std::chrono::steady_clock::time_point m_start;
  SceneLifeToken m_life;
};
