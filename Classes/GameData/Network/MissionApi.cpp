/*
 * Sends the mission list request through requestEndpoint; no filter is passed, so this class does
 * not alter the answer.
 */
#include "GameData/Network/MissionApi.h"

MissionApi* MissionApi::s_instance = nullptr;

MissionApi* MissionApi::getInstance() { return createInstance(s_instance); }

int MissionApi::requestGetList(MissionGetListRequestData& data,
                               std::function<void(const MissionGetListResponseData&)> callback) {
  return requestEndpoint<MissionGetListResponseData>("getlist", data, std::move(callback));
}
