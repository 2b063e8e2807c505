#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameData/Network/BaseApi.h"
#include "GameData/Record/FriendGetRequestResponseFriendData.h"
#include "GameData/Record/FriendResponseBaseFriendData.h"

class FriendGetRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(FriendGetRequestData, TARVO_NO_FIELDS)
};

#define TARVO_FRIEND_GET_RESPONSE_DATA_FIELDS(F) F(std::vector<FriendResponseBaseFriendData>, friends)

class FriendGetResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(FriendGetResponseData, TARVO_FRIEND_GET_RESPONSE_DATA_FIELDS)
};

#define TARVO_FRIEND_SEARCH_REQUEST_DATA_FIELDS(F) F(std::string, search_word)

class FriendSearchRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(FriendSearchRequestData, TARVO_FRIEND_SEARCH_REQUEST_DATA_FIELDS)
};

#define TARVO_FRIEND_SEARCH_RESPONSE_DATA_FIELDS(F) \
  F(int, has_next_page)                             \
  F(std::vector<FriendResponseBaseFriendData>, result)

class FriendSearchResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(FriendSearchResponseData, TARVO_FRIEND_SEARCH_RESPONSE_DATA_FIELDS)
};

#define TARVO_FRIEND_GET_REQUEST_REQUEST_DATA_FIELDS(F) F(int, direction)

class FriendGetRequestRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(FriendGetRequestRequestData, TARVO_FRIEND_GET_REQUEST_REQUEST_DATA_FIELDS)
};

#define TARVO_FRIEND_GET_REQUEST_RESPONSE_DATA_FIELDS(F) F(std::vector<FriendGetRequestResponseFriendData>, result)

class FriendGetRequestResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(FriendGetRequestResponseData, TARVO_FRIEND_GET_REQUEST_RESPONSE_DATA_FIELDS)
};

#define TARVO_FRIEND_REQUEST_REQUEST_DATA_FIELDS(F) F(std::string, friend_id)

class FriendRequestRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(FriendRequestRequestData, TARVO_FRIEND_REQUEST_REQUEST_DATA_FIELDS)
};

#define TARVO_FRIEND_REQUEST_RESPONSE_DATA_FIELDS(F) F(std::string, friend_id)

class FriendRequestResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(FriendRequestResponseData, TARVO_FRIEND_REQUEST_RESPONSE_DATA_FIELDS)
};

#define TARVO_FRIEND_ACCEPT_REQUEST_DATA_FIELDS(F) F(int, friend_request_id)

class FriendAcceptRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(FriendAcceptRequestData, TARVO_FRIEND_ACCEPT_REQUEST_DATA_FIELDS)
};

#define TARVO_FRIEND_ACCEPT_RESPONSE_DATA_FIELDS(F) F(int, friend_request_id)

class FriendAcceptResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(FriendAcceptResponseData, TARVO_FRIEND_ACCEPT_RESPONSE_DATA_FIELDS)
};

#define TARVO_FRIEND_REFUSE_REQUEST_DATA_FIELDS(F) F(int, friend_request_id)

class FriendRefuseRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(FriendRefuseRequestData, TARVO_FRIEND_REFUSE_REQUEST_DATA_FIELDS)
};

#define TARVO_FRIEND_REFUSE_RESPONSE_DATA_FIELDS(F) F(int, friend_request_id)

class FriendRefuseResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(FriendRefuseResponseData, TARVO_FRIEND_REFUSE_RESPONSE_DATA_FIELDS)
};

#define TARVO_FRIEND_REMOVE_REQUEST_DATA_FIELDS(F) F(std::string, friend_id)

class FriendRemoveRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(FriendRemoveRequestData, TARVO_FRIEND_REMOVE_REQUEST_DATA_FIELDS)
};

#define TARVO_FRIEND_REMOVE_RESPONSE_DATA_FIELDS(F) F(std::string, friend_id)

class FriendRemoveResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(FriendRemoveResponseData, TARVO_FRIEND_REMOVE_RESPONSE_DATA_FIELDS)
};

// Friends and friend requests. Domain "friend".
class FriendApi : public BaseApi {
 public:
  static FriendApi* getInstance();

  explicit FriendApi(NetworkClient* client) : BaseApi(client, "friend") {}

  int requestGet(FriendGetRequestData& data, std::function<void(const FriendGetResponseData&)> callback);
  int requestSearch(FriendSearchRequestData& data, std::function<void(const FriendSearchResponseData&)> callback);
  int requestGetRequest(FriendGetRequestRequestData& data,
                        std::function<void(const FriendGetRequestResponseData&)> callback);
  int requestRequest(FriendRequestRequestData& data, std::function<void(const FriendRequestResponseData&)> callback);
  int requestAccept(FriendAcceptRequestData& data, std::function<void(const FriendAcceptResponseData&)> callback);
  int requestRefuse(FriendRefuseRequestData& data, std::function<void(const FriendRefuseResponseData&)> callback);
  int requestRemove(FriendRemoveRequestData& data, std::function<void(const FriendRemoveResponseData&)> callback);

 private:
  static FriendApi* s_instance;
};
