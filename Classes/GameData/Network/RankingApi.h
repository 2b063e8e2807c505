/*
 * Declares the empty request and the answer of the ranking list call, and the RankingApi that
 * sends it. The answer joins a few single values with a list of entries.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameData/Network/BaseApi.h"
#include "GameData/Record/RankingResponseItemData.h"

class RankingGetListRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(RankingGetListRequestData, TARVO_NO_FIELDS)
};

// rank, rank_point and ranking are three separate ints beside the entries in list. summary_date is
// kept as text, so code that wants to calculate with it must parse it first.
#define TARVO_RANKING_GET_LIST_RESPONSE_DATA_FIELDS(F) \
  F(int, rank)                                         \
  F(int, rank_point)                                   \
  F(int, ranking)                                      \
  F(std::string, summary_date)                         \
  F(std::vector<RankingResponseItemData>, list)

class RankingGetListResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(RankingGetListResponseData, TARVO_RANKING_GET_LIST_RESPONSE_DATA_FIELDS)
};

// The ranking list. Domain "ranking".
class RankingApi : public BaseApi {
 public:
  static RankingApi* getInstance();

  explicit RankingApi(NetworkClient* client) : BaseApi(client, "ranking") {}

  int requestGetList(RankingGetListRequestData& data, std::function<void(const RankingGetListResponseData&)> callback);

 private:
  static RankingApi* s_instance;
};
