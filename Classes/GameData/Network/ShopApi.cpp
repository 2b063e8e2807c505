/*
 * Sends the shop's list and purchase calls through requestEndpoint. Neither passes a filter, and
 * this code updates no stored player data, so taking over the result of a purchase is left to the
 * callback.
 */
#include "GameData/Network/ShopApi.h"

ShopApi* ShopApi::s_instance = nullptr;

ShopApi* ShopApi::getInstance() { return createInstance(s_instance); }

int ShopApi::requestGetList(ShopGetListRequestData& data,
                            std::function<void(const ShopGetListResponseData&)> callback) {
  return requestEndpoint<ShopGetListResponseData>("getlist", data, std::move(callback));
}

int ShopApi::requestPurchase(ShopPurchaseRequestData& data,
                             std::function<void(const ShopPurchaseResponseData&)> callback) {
  return requestEndpoint<ShopPurchaseResponseData>("purchase", data, std::move(callback));
}
