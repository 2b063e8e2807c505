/*
 * Declares the records of the session start call and the SessionApi that sends it: a device id
 * goes out and a user id comes back.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameData/Network/BaseApi.h"

// The caller fills in device_id; requestInit passes the record on without setting it.
#define TARVO_SESSION_INIT_REQUEST_DATA_FIELDS(F) F(std::string, device_id)

class SessionInitRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(SessionInitRequestData, TARVO_SESSION_INIT_REQUEST_DATA_FIELDS)
};

// The user id is a string here, so leading zeros, if there are any, survive.
#define TARVO_SESSION_INIT_RESPONSE_DATA_FIELDS(F) F(std::string, user_id)

class SessionInitResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(SessionInitResponseData, TARVO_SESSION_INIT_RESPONSE_DATA_FIELDS)
};

// Session start. Domain "session".
class SessionApi : public BaseApi {
 public:
  static SessionApi* getInstance();

  explicit SessionApi(NetworkClient* client) : BaseApi(client, "session") {}

  int requestInit(SessionInitRequestData& data, std::function<void(const SessionInitResponseData&)> callback);

 private:
  static SessionApi* s_instance;
};
