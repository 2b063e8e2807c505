#include "GameData/Network/EchodataApi.h"

EchodataApi* EchodataApi::s_instance = nullptr;

EchodataApi* EchodataApi::getInstance() { return createInstance(s_instance); }

int EchodataApi::requestEchodata(EchodataEchodataRequestData& data,
                                 std::function<void(const EchodataEchodataResponseData&)> callback) {
  return requestEndpoint<EchodataEchodataResponseData>("", data, std::move(callback));
}
