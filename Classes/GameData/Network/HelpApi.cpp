#include "GameData/Network/HelpApi.h"

HelpApi* HelpApi::s_instance = nullptr;

HelpApi* HelpApi::getInstance() { return createInstance(s_instance); }

int HelpApi::requestCheck(HelpCheckRequestData& data, std::function<void(const HelpCheckResponseData&)> callback) {
  return requestEndpoint<HelpCheckResponseData>("check", data, std::move(callback));
}
