#include "GameData/Network/MasterDataApi.h"

MasterDataApi* MasterDataApi::s_instance = nullptr;

MasterDataApi* MasterDataApi::getInstance() { return createInstance(s_instance); }

int MasterDataApi::requestCheckUpdate(MasterDataCheckUpdateRequestData& data,
                                      std::function<void(const MasterDataCheckUpdateResponseData&)> callback) {
  return requestEndpoint<MasterDataCheckUpdateResponseData>("check_update", data, std::move(callback));
}

int MasterDataApi::requestGetLatestData(MasterDataGetLatestDataRequestData& data,
                                        std::function<void(const MasterDataGetLatestDataResponseData&)> callback) {
  return requestEndpoint<MasterDataGetLatestDataResponseData>("get_latest_data", data, std::move(callback));
}
