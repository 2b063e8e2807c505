#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameData/Network/BaseApi.h"
#include "GameData/Record/ActionInfo.h"
#include "GameData/Record/FieldInfo.h"
#include "GameData/Record/Instruction.h"

#define TARVO_BATTLE_INSTRUCT_REQUEST_DATA_FIELDS(F) \
  F(uint32_t, battle_id)                             \
  F(std::vector<Instruction>, instruction)

class BattleInstructRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(BattleInstructRequestData, TARVO_BATTLE_INSTRUCT_REQUEST_DATA_FIELDS)
};

#define TARVO_BATTLE_INSTRUCT_RESPONSE_DATA_FIELDS(F) F(int, turn)

class BattleInstructResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(BattleInstructResponseData, TARVO_BATTLE_INSTRUCT_RESPONSE_DATA_FIELDS)
};

#define TARVO_BATTLE_LOG_REQUEST_DATA_FIELDS(F) \
  F(uint32_t, battle_id)                        \
  F(int, turn)                                  \
  F(uint32_t, get_type)

class BattleLogRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(BattleLogRequestData, TARVO_BATTLE_LOG_REQUEST_DATA_FIELDS)
};

#define TARVO_BATTLE_LOG_RESPONSE_DATA_FIELDS(F) \
  F(int, home_sp)                                \
  F(int, away_sp)                                \
  F(std::vector<FieldInfo>, field)               \
  F(std::vector<std::string>, link)              \
  F(std::vector<ActionInfo>, log)

class BattleLogResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(BattleLogResponseData, TARVO_BATTLE_LOG_RESPONSE_DATA_FIELDS)
};

#define TARVO_BATTLE_SURRENDER_REQUEST_DATA_FIELDS(F) F(uint32_t, battle_id)

class BattleSurrenderRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(BattleSurrenderRequestData, TARVO_BATTLE_SURRENDER_REQUEST_DATA_FIELDS)
};

class BattleSurrenderResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(BattleSurrenderResponseData, TARVO_NO_FIELDS)
};

// Turns of a running duel. Domain "battle".
class BattleApi : public BaseApi {
 public:
  static BattleApi* getInstance();

  explicit BattleApi(NetworkClient* client) : BaseApi(client, "battle") {}

  int requestInstruct(BattleInstructRequestData& data, std::function<void(const BattleInstructResponseData&)> callback);
  int requestLog(BattleLogRequestData& data, std::function<void(const BattleLogResponseData&)> callback);
  int requestSurrender(BattleSurrenderRequestData& data,
                       std::function<void(const BattleSurrenderResponseData&)> callback);

 private:
  static BattleApi* s_instance;
};
