/*
 * Builds the result event either from the network answer or from another event. Both ways leave
 * the event with profiles of its own, which the unique_ptr members would not allow with a default
 * copy.
 */
#include "Duel/Event/ShowDuelResultEvent.h"

#include "GameData/Network/MatchingApi.h"

namespace {
// A missing profile stays null in the copy instead of being dereferenced.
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

// Only the value 1 counts as a first clear; any other number gives false.
ShowDuelResultEvent::ShowDuelResultEvent(const MatchingResultResponseData& result)
    : windowType_(result.window_type),
      winner_(result.winner),
      firstClear_(result.is_first_clear == 1),
      homeUser_(UserDataLite::deserialize(result.home_user)),
      awayUser_(UserDataLite::deserialize(result.away_user)),
      scoreId_(result.score_id),
      scoreName_(result.score_name),
      score_(result.score) {}
