#include "Duel/Event/ShowDuelResultEvent.h"

namespace {
std::unique_ptr<UserDataLite> copyUser(const std::unique_ptr<UserDataLite>& user) {
  return user ? std::make_unique<UserDataLite>(*user) : nullptr;
}
}  // namespace

ShowDuelResultEvent::ShowDuelResultEvent(const ShowDuelResultEvent& other)
    : BoardEvent(other),
      windowType_(other.windowType_),
      winner_(other.winner_),
      firstClear_(other.firstClear_),
      homeUser_(copyUser(other.homeUser_)),
      awayUser_(copyUser(other.awayUser_)),
      scoreId_(other.scoreId_),
      scoreName_(other.scoreName_),
      score_(other.score_) {}
