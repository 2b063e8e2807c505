#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameData/Network/BaseApi.h"

class DeviceRegisterRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(DeviceRegisterRequestData, TARVO_NO_FIELDS)
};

#define TARVO_DEVICE_REGISTER_RESPONSE_DATA_FIELDS(F) F(std::string, device_id)

class DeviceRegisterResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(DeviceRegisterResponseData, TARVO_DEVICE_REGISTER_RESPONSE_DATA_FIELDS)
};

// Device registration. Domain "device".
class DeviceApi : public BaseApi {
 public:
  static DeviceApi* getInstance();

  explicit DeviceApi(NetworkClient* client) : BaseApi(client, "device") {}

  int requestRegister(DeviceRegisterRequestData& data, std::function<void(const DeviceRegisterResponseData&)> callback);

 private:
  static DeviceApi* s_instance;
};
