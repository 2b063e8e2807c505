#include "GameData/Network/BattleApi.h"

BattleApi* BattleApi::s_instance = nullptr;

BattleApi* BattleApi::getInstance() { return createInstance(s_instance); }

int BattleApi::requestInstruct(BattleInstructRequestData& data,
                               std::function<void(const BattleInstructResponseData&)> callback) {
  return requestEndpoint<BattleInstructResponseData>("instruct", data, std::move(callback));
}

int BattleApi::requestLog(BattleLogRequestData& data, std::function<void(const BattleLogResponseData&)> callback) {
  return requestEndpoint<BattleLogResponseData>("log", data, std::move(callback));
}

int BattleApi::requestSurrender(BattleSurrenderRequestData& data,
                                std::function<void(const BattleSurrenderResponseData&)> callback) {
  return requestEndpoint<BattleSurrenderResponseData>("surrender", data, std::move(callback));
}
