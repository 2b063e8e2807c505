#pragma once

#include <memory>
#include <string>

#include "Duel/Event/BoardEvent.h"
#include "GameData/UserDataLite.h"

class MatchingResultResponseData;

// The result of a finished duel, from the matching/result answer.
class ShowDuelResultEvent : public BoardEvent<ShowDuelResultEvent> {
 public:
  TARVO_BOARD_EVENT_NAME(ShowDuelResultEvent);

  ShowDuelResultEvent() = default;
  explicit ShowDuelResultEvent(const MatchingResultResponseData& result);
  // The copy owns its own profiles.
  ShowDuelResultEvent(const ShowDuelResultEvent& other);
  ShowDuelResultEvent& operator=(const ShowDuelResultEvent&) = delete;

  int getWindowType() const { return windowType_; }
  int getWinner() const { return winner_; }
  bool isFirstClear() const { return firstClear_; }
  // Owned by the event; null when the event was built without an answer.
  UserDataLite* getHomeUser() const { return homeUser_.get(); }
  UserDataLite* getAwayUser() const { return awayUser_.get(); }
  int getScoreId() const { return scoreId_; }
  const std::string& getScoreName() const { return scoreName_; }
  int getScore() const { return score_; }

 private:
  int windowType_ = 1;
  int winner_ = 1;
  bool firstClear_ = false;
  std::unique_ptr<UserDataLite> homeUser_;
  std::unique_ptr<UserDataLite> awayUser_;
  int scoreId_ = -1;
  std::string scoreName_;
  int score_ = 0;
};
