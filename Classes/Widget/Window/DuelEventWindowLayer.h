#pragma once

#include <functional>
#include <string>

#include "Widget/Window/BaseWindowNode.h"

// An event duel: entry (free or paid with items), the player's division, rank, score and the
// battles left, and the start.
class DuelEventWindowLayer : public BaseWindowNode {
 public:
  CREATE_FUNC(DuelEventWindowLayer);

  static const char* const CSB_FILE_PATH_ENTRY;
  static const char* const CSB_FILE_PATH_ENTRY_TICKET;
  static const char* const CSB_FILE_PATH_ENTRYED;
  static const char* const CSB_FILE_PATH_START;
  static const char* const CSB_FILE_PATH_CLOSED;

  void onLoaded() override;
  void setStartCallback(std::function<void()> fn) { m_startCallback = std::move(fn); }
  void setTitle(const std::string& title);
  // Replaces the description and shows its top.
  void setText(const std::string& text);
  void setUseItem(const std::string& iconPath, int need, int held);
  void setDivisionNum(int a, int b);
  // A max of -1 means no limit.
  void setBattleNum(int count, int max);
  void setRank(int rank);
  void setScore(int score);

 protected:
  DuelEventWindowLayer() = default;

 private:
  void setNumberText(const std::string& part, const std::string& text);

  std::function<void()> m_startCallback;
};
