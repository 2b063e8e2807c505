/*
 * Gathers the numbers with a linear search for repeats, which keeps the order of first appearance;
 * null users are skipped.
 */
#include "Scene/FavoriteCardList.h"

#include <algorithm>

#include "GameData/UserDataLite.h"

std::vector<std::string> collectFavoriteCardNos(const DuelController::UserMap& users) {
  std::vector<std::string> cardNos;
  for (const auto& entry : users) {
    if (!entry.second) continue;
    const std::string cardNo = entry.second->getFavoriteCardNo();
    if (cardNo.empty() || std::find(cardNos.begin(), cardNos.end(), cardNo) != cardNos.end()) continue;
    cardNos.push_back(cardNo);
  }
  return cardNos;
}
