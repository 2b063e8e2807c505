#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameData/Network/BaseApi.h"
#include "GameData/Record/UserHelpStateRecord.h"

#define TARVO_HELP_CHECK_REQUEST_DATA_FIELDS(F) F(std::vector<int>, list)

class HelpCheckRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(HelpCheckRequestData, TARVO_HELP_CHECK_REQUEST_DATA_FIELDS)
};

#define TARVO_HELP_CHECK_RESPONSE_DATA_FIELDS(F) F(std::vector<UserHelpStateRecord>, user_help_state)

class HelpCheckResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(HelpCheckResponseData, TARVO_HELP_CHECK_RESPONSE_DATA_FIELDS)
};

// Help pages seen. Domain "help".
class HelpApi : public BaseApi {
 public:
  static HelpApi* getInstance();

  explicit HelpApi(NetworkClient* client) : BaseApi(client, "help") {}

  int requestCheck(HelpCheckRequestData& data, std::function<void(const HelpCheckResponseData&)> callback);

 private:
  static HelpApi* s_instance;
};
