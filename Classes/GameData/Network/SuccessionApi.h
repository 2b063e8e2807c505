/*
 * Declares the records of the three account transfer calls and the SuccessionApi that sends them.
 * The fields line up as a chain: get answers with a succession_id, execute sends one and answers
 * with a device_id and user_id, and confirm sends a device_id. Nothing here enforces that order or
 * carries the values across.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameData/Network/BaseApi.h"

// An int and not a bool, so the caller has to set a number.
#define TARVO_SUCCESSION_GET_REQUEST_DATA_FIELDS(F) F(int, renew)

class SuccessionGetRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(SuccessionGetRequestData, TARVO_SUCCESSION_GET_REQUEST_DATA_FIELDS)
};

// validity_period is text; comparing it with the clock needs parsing first.
#define TARVO_SUCCESSION_GET_RESPONSE_DATA_FIELDS(F) \
  F(std::string, succession_id)                      \
  F(std::string, validity_period)

class SuccessionGetResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(SuccessionGetResponseData, TARVO_SUCCESSION_GET_RESPONSE_DATA_FIELDS)
};

#define TARVO_SUCCESSION_EXECUTE_REQUEST_DATA_FIELDS(F) F(std::string, succession_id)

class SuccessionExecuteRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(SuccessionExecuteRequestData, TARVO_SUCCESSION_EXECUTE_REQUEST_DATA_FIELDS)
};

// Both ids are strings, the same types as in the session start records, so they can be used there
// without conversion.
#define TARVO_SUCCESSION_EXECUTE_RESPONSE_DATA_FIELDS(F) \
  F(std::string, device_id)                              \
  F(std::string, user_id)

class SuccessionExecuteResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(SuccessionExecuteResponseData, TARVO_SUCCESSION_EXECUTE_RESPONSE_DATA_FIELDS)
};

#define TARVO_SUCCESSION_CONFIRM_REQUEST_DATA_FIELDS(F) F(std::string, device_id)

class SuccessionConfirmRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(SuccessionConfirmRequestData, TARVO_SUCCESSION_CONFIRM_REQUEST_DATA_FIELDS)
};

// Adds no fields to BaseResponseData, so the callback can learn the outcome only from what the
// base gives it.
class SuccessionConfirmResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(SuccessionConfirmResponseData, TARVO_NO_FIELDS)
};

// Moving an account to another device. Domain "succession".
class SuccessionApi : public BaseApi {
 public:
  static SuccessionApi* getInstance();

  explicit SuccessionApi(NetworkClient* client) : BaseApi(client, "succession") {}

  int requestGet(SuccessionGetRequestData& data, std::function<void(const SuccessionGetResponseData&)> callback);
  int requestExecute(SuccessionExecuteRequestData& data,
                     std::function<void(const SuccessionExecuteResponseData&)> callback);
  int requestConfirm(SuccessionConfirmRequestData& data,
                     std::function<void(const SuccessionConfirmResponseData&)> callback);

 private:
  static SuccessionApi* s_instance;
};
