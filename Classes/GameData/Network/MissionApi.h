/*
 * Defines the mission list request and answer and the api class that sends them through the shared
 * BaseApi machinery.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameData/Network/BaseApi.h"
#include "GameData/Record/MissionResponseItemData.h"

// Adds nothing to the base request, so the caller has no field to set before sending.
class MissionGetListRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(MissionGetListRequestData, TARVO_NO_FIELDS)
};

// Missions arrive as one list, without counts or paging.
#define TARVO_MISSION_GET_LIST_RESPONSE_DATA_FIELDS(F) F(std::vector<MissionResponseItemData>, missions)

class MissionGetListResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(MissionGetListResponseData, TARVO_MISSION_GET_LIST_RESPONSE_DATA_FIELDS)
};

// The mission list. Domain "mission".
class MissionApi : public BaseApi {
 public:
  static MissionApi* getInstance();

  explicit MissionApi(NetworkClient* client) : BaseApi(client, "mission") {}

  int requestGetList(MissionGetListRequestData& data, std::function<void(const MissionGetListResponseData&)> callback);

 private:
  static MissionApi* s_instance;
};
