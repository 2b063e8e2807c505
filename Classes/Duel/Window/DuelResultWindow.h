#pragma once

#include <string>

#include "Duel/Window/InDuelWindowBase.h"

class BaseButtonNode;
class UserDataLite;

// Both players with the winner marked, the points a rank duel earned, and OK back home.
class DuelResultWindow : public InDuelWindowBase {
 public:
  static const char* const RANK_CSB_FILE_PATH;
  static const char* const FREE_CSB_FILE_PATH;

  enum WindowType : int {
    WINDOW_TYPE_FREE = 1,
    WINDOW_TYPE_RANK = 2,
  };
  enum Winner : int {
    WINNER_NONE = 0,
    WINNER_HOME = 1,
    WINNER_AWAY = 2,
  };

  DuelResultWindow(WindowType type, Winner winner, UserDataLite* home, UserDataLite* away, int scoreId,
                   std::string scoreName, int score);
  ~DuelResultWindow() override;

  void setEnable(bool enable) override;
  // "+" in front of a score >= 0.
  static std::string formatScore(int score);

 private:
  void setUserData(engine::Node* panel, UserDataLite* user, bool won);
  void onOk();

  BaseButtonNode* okButton_ = nullptr;  // part of the layout
  bool okDone_ = false;
};
