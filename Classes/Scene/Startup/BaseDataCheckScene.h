#pragma once

#include <string>
#include <vector>

#include "Duel/DuelController.h"
#include "Scene/BaseScene.h"
#include "Scene/SceneLifeToken.h"

class IEventData;

// The end of the start-up flow, shared by the title, terms and registration scenes: the master
// tables brought up to date, the packaged assets downloaded, an interrupted duel offered, then the
// news or home.
class BaseDataCheckScene : public BaseScene {
 public:
  static constexpr int SELECT_WINDOW_Z_ORDER = 10000;

  bool init() override;

  void checkDB();
  void syncDB(std::vector<std::string> tables);
  void syncNextTable();
  // Called at the end of each table's sync, committed or not.
  void onTableSynced(bool success);
  void checkDownload();
  void confirmGotoDuel(DuelController::UserMap& users);
  void gotoDuel(const DuelController::UserMap& users);
  void checkInformation();
  void gotoTitle();

  void finishDuelDelegate(IEventData* event);
  void showDuelResultDelegate(IEventData* event);

 protected:
  BaseDataCheckScene() = default;
  ~BaseDataCheckScene() override;

  // A refused check_battle, surrender or result.
  void onDuelError(NetworkClient::Code code, std::string message);
  void onDownloadEnd(bool failed);

  SceneLifeToken m_life;

 private:
  std::vector<std::string> m_pendingTables;
};
