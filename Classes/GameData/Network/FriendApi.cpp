#include "GameData/Network/FriendApi.h"

FriendApi* FriendApi::s_instance = nullptr;

FriendApi* FriendApi::getInstance() { return createInstance(s_instance); }

int FriendApi::requestGet(FriendGetRequestData& data, std::function<void(const FriendGetResponseData&)> callback) {
  return requestEndpoint<FriendGetResponseData>("get", data, std::move(callback));
}

int FriendApi::requestSearch(FriendSearchRequestData& data,
                             std::function<void(const FriendSearchResponseData&)> callback) {
  return requestEndpoint<FriendSearchResponseData>("search", data, std::move(callback));
}

int FriendApi::requestGetRequest(FriendGetRequestRequestData& data,
                                 std::function<void(const FriendGetRequestResponseData&)> callback) {
  return requestEndpoint<FriendGetRequestResponseData>("get_request", data, std::move(callback));
}

int FriendApi::requestRequest(FriendRequestRequestData& data,
                              std::function<void(const FriendRequestResponseData&)> callback) {
  return requestEndpoint<FriendRequestResponseData>("request", data, std::move(callback));
}

int FriendApi::requestAccept(FriendAcceptRequestData& data,
                             std::function<void(const FriendAcceptResponseData&)> callback) {
  return requestEndpoint<FriendAcceptResponseData>("accept", data, std::move(callback));
}

int FriendApi::requestRefuse(FriendRefuseRequestData& data,
                             std::function<void(const FriendRefuseResponseData&)> callback) {
  return requestEndpoint<FriendRefuseResponseData>("refuse", data, std::move(callback));
}

int FriendApi::requestRemove(FriendRemoveRequestData& data,
                             std::function<void(const FriendRemoveResponseData&)> callback) {
  return requestEndpoint<FriendRemoveResponseData>("remove", data, std::move(callback));
}
