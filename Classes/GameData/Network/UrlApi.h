/*
 * Declares the records of the two url calls and the UrlApi that sends them. receive sends an id
 * and expects no fields back, while get sends a key and is answered with two URLs and a number.
 * The calls are independent of each other here.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameData/Network/BaseApi.h"

#define TARVO_URL_RECEIVE_REQUEST_DATA_FIELDS(F) F(std::string, id)

class UrlReceiveRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(UrlReceiveRequestData, TARVO_URL_RECEIVE_REQUEST_DATA_FIELDS)
};

// An empty field list still makes a type of its own, so this callback cannot be mixed up with that
// of get.
class UrlReceiveResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(UrlReceiveResponseData, TARVO_NO_FIELDS)
};

#define TARVO_URL_GET_REQUEST_DATA_FIELDS(F) F(std::string, key)

class UrlGetRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(UrlGetRequestData, TARVO_URL_GET_REQUEST_DATA_FIELDS)
};

// Both URLs arrive in one answer, so a caller can switch them together. enable_fox is an int, not
// a bool.
#define TARVO_URL_GET_RESPONSE_DATA_FIELDS(F) \
  F(std::string, api_url)                     \
  F(std::string, resource_url)                \
  F(int, enable_fox)

class UrlGetResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(UrlGetResponseData, TARVO_URL_GET_RESPONSE_DATA_FIELDS)
};

// Server URLs and the launch-URL bonus. Domain "url".
class UrlApi : public BaseApi {
 public:
  static UrlApi* getInstance();

  explicit UrlApi(NetworkClient* client) : BaseApi(client, "url") {}

  int requestReceive(UrlReceiveRequestData& data, std::function<void(const UrlReceiveResponseData&)> callback);
  int requestGet(UrlGetRequestData& data, std::function<void(const UrlGetResponseData&)> callback);

 private:
  static UrlApi* s_instance;
};
