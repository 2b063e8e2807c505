/*
 * Sends the master-data requests through requestEndpoint and, for a page of table data, records
 * which known keys the answer held. The record is made while unpacking, and hasKey reads it
 * afterwards.
 */
#include "GameData/Network/MasterDataApi.h"

#include <algorithm>

MasterDataApi* MasterDataApi::s_instance = nullptr;

void MasterDataGetLatestDataResponseData::unpack(const msgpack::object& o) {
  MasterDataGetLatestDataResponseFields::unpack(o);  // throws unless o is a map of string keys
  // Comes after the base unpack, whose throw on anything but a map is what allows o.via.map to be
  // read below.
  keys_.clear();
  for (uint32_t i = 0; i < o.via.map.size; ++i) {
    const std::string_view key = recordcodec::keyOf(o.via.map.ptr[i].key);
    bool known = false;
    forEachField([&](std::string_view field, const auto&) { known = known || field == key; });
    // Unknown and repeated keys are dropped: table, foo, mst_exp, table leaves table and mst_exp.
    if (known && !hasKey(key)) keys_.emplace_back(key);
  }
}

bool MasterDataGetLatestDataResponseData::hasKey(std::string_view key) const {
  return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

MasterDataApi* MasterDataApi::getInstance() { return createInstance(s_instance); }

int MasterDataApi::requestCheckUpdate(MasterDataCheckUpdateRequestData& data,
                                      std::function<void(const MasterDataCheckUpdateResponseData&)> callback) {
  return requestEndpoint<MasterDataCheckUpdateResponseData>("check_update", data, std::move(callback));
}

int MasterDataApi::requestGetLatestData(MasterDataGetLatestDataRequestData& data,
                                        std::function<void(const MasterDataGetLatestDataResponseData&)> callback) {
  return requestEndpoint<MasterDataGetLatestDataResponseData>("get_latest_data", data, std::move(callback));
}
