/*
 * Sends the ranking list call through requestEndpoint, without a filter, and returns the int it
 * gives back.
 */
#include "GameData/Network/RankingApi.h"

RankingApi* RankingApi::s_instance = nullptr;

RankingApi* RankingApi::getInstance() { return createInstance(s_instance); }

int RankingApi::requestGetList(RankingGetListRequestData& data,
                               std::function<void(const RankingGetListResponseData&)> callback) {
  return requestEndpoint<RankingGetListResponseData>("getlist", data, std::move(callback));
}
