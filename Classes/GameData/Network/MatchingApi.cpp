/*
 * Maps each matching call to its endpoint name and answer type and hands it to requestEndpoint.
 * Only getmode also passes a filter, which cuts the list of modes while the player is in one of
 * the two tutorial duels. The other answers have no filter here.
 */
#include "GameData/Network/MatchingApi.h"

#include <algorithm>

#include "GameData/GameDataManager.h"
#include "GameData/GameDataType.h"

MatchingApi* MatchingApi::s_instance = nullptr;

MatchingApi* MatchingApi::getInstance() { return createInstance(s_instance); }

int MatchingApi::requestGetMode(MatchingGetModeRequestData& data,
                                std::function<void(const MatchingGetModeResponseData&)> callback) {
  // The filter is passed along with the callback, so the trimming rule stays in this class and
  // callers need not know the tutorial step.
  return requestEndpoint<MatchingGetModeResponseData>("getmode", data, std::move(callback),
                                                      &MatchingApi::filterGetMode);
}

int MatchingApi::requestEntry(MatchingEntryRequestData& data,
                              std::function<void(const MatchingEntryResponseData&)> callback) {
  return requestEndpoint<MatchingEntryResponseData>("entry", data, std::move(callback));
}

int MatchingApi::requestStart(MatchingStartRequestData& data,
                              std::function<void(const MatchingStartResponseData&)> callback) {
  return requestEndpoint<MatchingStartResponseData>("start", data, std::move(callback));
}

int MatchingApi::requestGetUseCard(MatchingGetUseCardRequestData& data,
                                   std::function<void(const MatchingGetUseCardResponseData&)> callback) {
  return requestEndpoint<MatchingGetUseCardResponseData>("get_use_card", data, std::move(callback));
}

int MatchingApi::requestResult(MatchingResultRequestData& data,
                               std::function<void(const MatchingResultResponseData&)> callback) {
  return requestEndpoint<MatchingResultResponseData>("result", data, std::move(callback));
}

int MatchingApi::requestCheckBattle(MatchingCheckBattleRequestData& data,
                                    std::function<void(const MatchingCheckBattleResponseData&)> callback) {
  return requestEndpoint<MatchingCheckBattleResponseData>("check_battle", data, std::move(callback));
}
void MatchingApi::filterGetMode(MatchingGetModeResponseData& data) {
  // Needs GameDataManager and its user data to exist by the time the filter runs.
  const int step = GameDataManager::getInstance()->getUserData()->getTutorialStep();
  if (step != TUTORIAL_STEP_FIRST_DUEL && step != TUTORIAL_STEP_SECOND_DUEL) return;
  // The first duels offer only the tutorial quest.
  auto& modes = data.result;
  // Removes modes of type 2 unless their mode_id is 4; other types stay and the order is kept.
  // From type 2 id 4, type 2 id 7 and type 1 id 7, the second goes.
  modes.erase(std::remove_if(modes.begin(), modes.end(),
                             [](const MatchModeInfo& mode) { return mode.type == 2 && mode.mode_id != 4; }),
              modes.end());
}
