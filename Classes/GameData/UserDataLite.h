#pragma once

#include <string>

struct MatchingUserInfo;

// Public profile of a player: the local player, an opponent or a friend.
class UserDataLite {
 public:
  UserDataLite() = default;
  UserDataLite(const std::string& userId, const std::string& userName, int rank, int favoriteCardId,
               int favoriteSubspeciesNo);

  const std::string& getUserId() const { return userId_; }
  void setUserId(const std::string& userId) { userId_ = userId; }
  const std::string& getUserName() const { return userName_; }
  void setUserName(const std::string& userName) { userName_ = userName; }
  int getRank() const { return rank_; }
  void setRank(int rank) { rank_ = rank; }
  int getFavoriteCardId() const { return favoriteCardId_; }
  void setFavoriteCardId(int cardId) { favoriteCardId_ = cardId; }
  int getFavoriteSubspeciesNo() const { return favoriteSubspeciesNo_; }
  void setFavoriteSubspeciesNo(int subspeciesNo) { favoriteSubspeciesNo_ = subspeciesNo; }

  // The favourite card's number from the local database; "" when the card is unknown.
  std::string getFavoriteCardNo() const;

  // A new profile from a duel participant record; the caller owns it.
  static UserDataLite* deserialize(const MatchingUserInfo& info);

 private:
  std::string userId_;
  std::string userName_;
  int rank_ = -1;
  int favoriteCardId_ = -1;
  int favoriteSubspeciesNo_ = -1;
};
