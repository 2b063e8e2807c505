#include "GameData/UserDataLite.h"

UserDataLite::UserDataLite(const std::string& userId, const std::string& userName, int rank, int favoriteCardId,
                           int favoriteSubspeciesNo)
    : userId_(userId),
      userName_(userName),
      rank_(rank),
      favoriteCardId_(favoriteCardId),
      favoriteSubspeciesNo_(favoriteSubspeciesNo) {}
