/*
 * Declares the records for listing packs, asking whether an offer is available and exchanging for
 * one, and the PackApi that sends them. The field lists are macros that apply F to each type and
 * name, and the TARVO_ macros in the classes take them in. The offer is named by the same int
 * offer_id in the availability and exchange records.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameData/Network/BaseApi.h"
#include "GameData/Record/PackResponseItemData.h"
#include "GameData/Record/UserCardGrowthRecord.h"
#include "GameData/Record/UserCardStateRecord.h"
#include "GameData/Record/UserItemRecord.h"

class PackGetListRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(PackGetListRequestData, TARVO_NO_FIELDS)
};

// filterGetList erases from this vector in place, so during the pack step of the tutorial the
// callback can see fewer items than arrived.
#define TARVO_PACK_GET_LIST_RESPONSE_DATA_FIELDS(F) F(std::vector<PackResponseItemData>, items)

class PackGetListResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(PackGetListResponseData, TARVO_PACK_GET_LIST_RESPONSE_DATA_FIELDS)
};

#define TARVO_PACK_IS_AVAILABLE_REQUEST_DATA_FIELDS(F) F(int, offer_id)

class PackIsAvailableRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(PackIsAvailableRequestData, TARVO_PACK_IS_AVAILABLE_REQUEST_DATA_FIELDS)
};

// The offer_id is in the answer as well as the request, so a callback can tell which offer it is
// about without capturing the id.
#define TARVO_PACK_IS_AVAILABLE_RESPONSE_DATA_FIELDS(F) F(int, offer_id)

class PackIsAvailableResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(PackIsAvailableResponseData, TARVO_PACK_IS_AVAILABLE_RESPONSE_DATA_FIELDS)
};

#define TARVO_PACK_EXCHANGE_REQUEST_DATA_FIELDS(F) F(int, offer_id)

class PackExchangeRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(PackExchangeRequestData, TARVO_PACK_EXCHANGE_REQUEST_DATA_FIELDS)
};

// consume_id is an int but attach_id is a string, so the two cannot be compared or stored alike
// without a conversion. The three vectors at the end may each hold several records or none.
#define TARVO_PACK_EXCHANGE_RESPONSE_DATA_FIELDS(F)      \
  F(int, offer_id)                                       \
  F(int, consume_type)                                   \
  F(int, consume_id)                                     \
  F(int, consume_value)                                  \
  F(int, after_value)                                    \
  F(int, attach_type)                                    \
  F(std::string, attach_id)                              \
  F(int, attach_value)                                   \
  F(std::vector<UserCardGrowthRecord>, user_card_growth) \
  F(std::vector<UserCardStateRecord>, user_card_state)   \
  F(std::vector<UserItemRecord>, user_item)

class PackExchangeResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(PackExchangeResponseData, TARVO_PACK_EXCHANGE_RESPONSE_DATA_FIELDS)
};

// Pack offers of the gacha menu. Domain "pack".
class PackApi : public BaseApi {
 public:
  static PackApi* getInstance();

  // Public, so an object can also be built on a client of the caller's choice, apart from the
  // shared instance.
  explicit PackApi(NetworkClient* client) : BaseApi(client, "pack") {}

  int requestGetList(PackGetListRequestData& data, std::function<void(const PackGetListResponseData&)> callback);
  int requestIsAvailable(PackIsAvailableRequestData& data,
                         std::function<void(const PackIsAvailableResponseData&)> callback);
  // The record is taken by non-const reference, as in the other calls: the caller needs a named
  // object, since a temporary does not bind to it.
  int requestExchange(PackExchangeRequestData& data, std::function<void(const PackExchangeResponseData&)> callback);

  // Tutorial trims, applied before the caller sees the answer.
  static void filterGetList(PackGetListResponseData& data);

 private:
  static PackApi* s_instance;
};
