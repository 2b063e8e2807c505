/*
 * Builds a public profile from plain values or from a matching record, and looks up the favourite
 * card's number on demand.
 */
#include "GameData/UserDataLite.h"

#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/Record/MatchingUserInfo.h"

UserDataLite::UserDataLite(const std::string& userId, const std::string& userName, int rank, int favoriteCardId,
                           int favoriteSubspeciesNo)
    : userId_(userId),
      userName_(userName),
      rank_(rank),
      favoriteCardId_(favoriteCardId),
      favoriteSubspeciesNo_(favoriteSubspeciesNo) {}

// Nothing is cached: the current card id and subspecies are looked up on each call, so a setter
// affects the next result.
std::string UserDataLite::getFavoriteCardNo() const {
  return ClientDatabaseManager::getInstance()->getCardNo(favoriteCardId_, favoriteSubspeciesNo_);
}

UserDataLite* UserDataLite::deserialize(const MatchingUserInfo& info) {
  return new UserDataLite(info.user_id, info.name, info.rank, info.favorite_card_id, info.favorite_subspecies_no);
}
