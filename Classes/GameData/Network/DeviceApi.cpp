#include "GameData/Network/DeviceApi.h"

DeviceApi* DeviceApi::s_instance = nullptr;

DeviceApi* DeviceApi::getInstance() { return createInstance(s_instance); }

int DeviceApi::requestRegister(DeviceRegisterRequestData& data,
                               std::function<void(const DeviceRegisterResponseData&)> callback) {
  return requestEndpoint<DeviceRegisterResponseData>("register", data, std::move(callback));
}
