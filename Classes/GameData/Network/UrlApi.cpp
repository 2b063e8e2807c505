/*
 * Sends the two url calls through requestEndpoint without filters; this code does not store or
 * apply the URLs it receives, which is the callback's part.
 */
#include "GameData/Network/UrlApi.h"

UrlApi* UrlApi::s_instance = nullptr;

UrlApi* UrlApi::getInstance() { return createInstance(s_instance); }

int UrlApi::requestReceive(UrlReceiveRequestData& data, std::function<void(const UrlReceiveResponseData&)> callback) {
  return requestEndpoint<UrlReceiveResponseData>("receive", data, std::move(callback));
}

int UrlApi::requestGet(UrlGetRequestData& data, std::function<void(const UrlGetResponseData&)> callback) {
  return requestEndpoint<UrlGetResponseData>("get", data, std::move(callback));
}
