/*
 * Declares the records for listing the shop's goods and buying one, and the ShopApi that sends
 * them. A purchase names its goods by id alone, and the answer brings the values and user records
 * that go with it. The field macros feed the TARVO_ macros in the classes.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameData/Network/BaseApi.h"
#include "GameData/Record/ShopGetListResponseItemData.h"
#include "GameData/Record/UserCardGrowthRecord.h"
#include "GameData/Record/UserCardStateRecord.h"
#include "GameData/Record/UserItemRecord.h"

class ShopGetListRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(ShopGetListRequestData, TARVO_NO_FIELDS)
};

#define TARVO_SHOP_GET_LIST_RESPONSE_DATA_FIELDS(F) F(std::vector<ShopGetListResponseItemData>, items)

class ShopGetListResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(ShopGetListResponseData, TARVO_SHOP_GET_LIST_RESPONSE_DATA_FIELDS)
};

// Carries no amount or price, only the id of the goods.
#define TARVO_SHOP_PURCHASE_REQUEST_DATA_FIELDS(F) F(int, goods_id)

class ShopPurchaseRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(ShopPurchaseRequestData, TARVO_SHOP_PURCHASE_REQUEST_DATA_FIELDS)
};

// goods_id comes back with the answer, so a callback can tell purchases apart without capturing
// it. The three vectors have the same types and names as those of the pack exchange answer, so
// code that takes them over can be shared.
#define TARVO_SHOP_PURCHASE_RESPONSE_DATA_FIELDS(F)      \
  F(int, goods_id)                                       \
  F(int, medal)                                          \
  F(int, limit)                                          \
  F(int, count)                                          \
  F(std::vector<UserCardGrowthRecord>, user_card_growth) \
  F(std::vector<UserCardStateRecord>, user_card_state)   \
  F(std::vector<UserItemRecord>, user_item)

class ShopPurchaseResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(ShopPurchaseResponseData, TARVO_SHOP_PURCHASE_RESPONSE_DATA_FIELDS)
};

// The medal shop. Domain "shop".
class ShopApi : public BaseApi {
 public:
  static ShopApi* getInstance();

  explicit ShopApi(NetworkClient* client) : BaseApi(client, "shop") {}

  int requestGetList(ShopGetListRequestData& data, std::function<void(const ShopGetListResponseData&)> callback);
  // The callback sees the answer as const and must copy the records it wants to keep or change.
  int requestPurchase(ShopPurchaseRequestData& data, std::function<void(const ShopPurchaseResponseData&)> callback);

 private:
  static ShopApi* s_instance;
};
