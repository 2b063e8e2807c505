/*
 * Defines the messages for listing match modes, entering, starting, following and finishing a
 * battle, and the api class that sends them. The battle_id ties the later calls together: the
 * start answer supplies it, and the get_use_card and result requests send it back. check_battle
 * takes no id and supplies one itself, together with the turn and the opponent. Fields are listed
 * as F(type, name) entries in macros that the message classes take in.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameData/Network/BaseApi.h"
#include "GameData/Record/CardNoInfo.h"
#include "GameData/Record/MatchModeInfo.h"
#include "GameData/Record/MatchingUserInfo.h"
#include "GameData/Record/UserItemRecord.h"

// Has no fields of its own; TARVO_NO_FIELDS stands in for the list, and what is sent comes from
// the base request.
class MatchingGetModeRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(MatchingGetModeRequestData, TARVO_NO_FIELDS)
};

// The result list is the part that filterGetMode shortens during the tutorial duels; rank_point
// passes through it unchanged.
#define TARVO_MATCHING_GET_MODE_RESPONSE_DATA_FIELDS(F) \
  F(int, rank_point)                                    \
  F(std::vector<MatchModeInfo>, result)

class MatchingGetModeResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(MatchingGetModeResponseData, TARVO_MATCHING_GET_MODE_RESPONSE_DATA_FIELDS)
};

#define TARVO_MATCHING_ENTRY_REQUEST_DATA_FIELDS(F) \
  F(int, mode_id)                                   \
  F(int, deck_id)

class MatchingEntryRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(MatchingEntryRequestData, TARVO_MATCHING_ENTRY_REQUEST_DATA_FIELDS)
};

// The preprocessor splits entries at commas, so a type such as a std::map with two template
// arguments cannot be written here directly and would need an alias. Note that use_item_id is text
// while the other use_item fields are numbers.
#define TARVO_MATCHING_ENTRY_RESPONSE_DATA_FIELDS(F) \
  F(int, use_item_type)                              \
  F(std::string, use_item_id)                        \
  F(int, use_item_value)                             \
  F(int, use_item_after_value)                       \
  F(std::vector<UserItemRecord>, user_item)          \
  F(std::vector<std::string>, period_start)          \
  F(std::vector<std::string>, period_finish)         \
  F(int, tournament_id)

class MatchingEntryResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(MatchingEntryResponseData, TARVO_MATCHING_ENTRY_RESPONSE_DATA_FIELDS)
};

// Repeats the mode_id and deck_id of the entry request: nothing in these types carries them over,
// so the caller has to supply them again.
#define TARVO_MATCHING_START_REQUEST_DATA_FIELDS(F) \
  F(int, mode_id)                                   \
  F(int, deck_id)                                   \
  F(std::string, variable)

class MatchingStartRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(MatchingStartRequestData, TARVO_MATCHING_START_REQUEST_DATA_FIELDS)
};

// battle_id is unsigned 32-bit here and in the other messages that carry it. Keep the types equal,
// or ids above 2147483647 would not survive the trip through a signed field.
#define TARVO_MATCHING_START_RESPONSE_DATA_FIELDS(F) \
  F(uint32_t, battle_id)                             \
  F(MatchingUserInfo, opponent)

class MatchingStartResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(MatchingStartResponseData, TARVO_MATCHING_START_RESPONSE_DATA_FIELDS)
};

// Takes the battle_id handed out by the start or check_battle answer.
#define TARVO_MATCHING_GET_USE_CARD_REQUEST_DATA_FIELDS(F) F(uint32_t, battle_id)

class MatchingGetUseCardRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(MatchingGetUseCardRequestData, TARVO_MATCHING_GET_USE_CARD_REQUEST_DATA_FIELDS)
};

#define TARVO_MATCHING_GET_USE_CARD_RESPONSE_DATA_FIELDS(F) F(std::vector<CardNoInfo>, cards)

class MatchingGetUseCardResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(MatchingGetUseCardResponseData, TARVO_MATCHING_GET_USE_CARD_RESPONSE_DATA_FIELDS)
};

#define TARVO_MATCHING_RESULT_REQUEST_DATA_FIELDS(F) F(uint32_t, battle_id)

class MatchingResultRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(MatchingResultRequestData, TARVO_MATCHING_RESULT_REQUEST_DATA_FIELDS)
};

// Names both sides as home_user and away_user, unlike the start and check_battle answers, which
// give just the opponent. is_first_clear is an int, not a bool, so the type has to match what the
// server packs.
#define TARVO_MATCHING_RESULT_RESPONSE_DATA_FIELDS(F) \
  F(int, window_type)                                 \
  F(int, score_id)                                    \
  F(std::string, score_name)                          \
  F(int, score)                                       \
  F(int, winner)                                      \
  F(int, is_first_clear)                              \
  F(MatchingUserInfo, home_user)                      \
  F(MatchingUserInfo, away_user)

class MatchingResultResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(MatchingResultResponseData, TARVO_MATCHING_RESULT_RESPONSE_DATA_FIELDS)
};

// Sends no battle_id, so it can be asked without the answer to an earlier start, for example after
// the caller has lost its state.
class MatchingCheckBattleRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(MatchingCheckBattleRequestData, TARVO_NO_FIELDS)
};

// The start answer's fields plus the turn.
#define TARVO_MATCHING_CHECK_BATTLE_RESPONSE_DATA_FIELDS(F) \
  F(uint32_t, battle_id)                                    \
  F(int, turn)                                              \
  F(MatchingUserInfo, opponent)

class MatchingCheckBattleResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(MatchingCheckBattleResponseData, TARVO_MATCHING_CHECK_BATTLE_RESPONSE_DATA_FIELDS)
};

// Match modes, entry, start and result. Domain "matching".
class MatchingApi : public BaseApi {
 public:
  // Goes through createInstance with s_instance as the slot for the shared object.
  static MatchingApi* getInstance();

  explicit MatchingApi(NetworkClient* client) : BaseApi(client, "matching") {}

  int requestGetMode(MatchingGetModeRequestData& data,
                     std::function<void(const MatchingGetModeResponseData&)> callback);
  int requestEntry(MatchingEntryRequestData& data, std::function<void(const MatchingEntryResponseData&)> callback);
  int requestStart(MatchingStartRequestData& data, std::function<void(const MatchingStartResponseData&)> callback);
  int requestGetUseCard(MatchingGetUseCardRequestData& data,
                        std::function<void(const MatchingGetUseCardResponseData&)> callback);
  int requestResult(MatchingResultRequestData& data, std::function<void(const MatchingResultResponseData&)> callback);
  int requestCheckBattle(MatchingCheckBattleRequestData& data,
                         std::function<void(const MatchingCheckBattleResponseData&)> callback);

  // Tutorial trims, applied before the caller sees the answer.
  static void filterGetMode(MatchingGetModeResponseData& data);

 private:
  static MatchingApi* s_instance;
};
