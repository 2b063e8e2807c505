#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameData/Network/BaseApi.h"
#include "GameData/Record/EchodataTestData.h"
#include "GameData/Record/EchodataTestResData.h"

#define TARVO_ECHODATA_ECHODATA_REQUEST_DATA_FIELDS(F) \
  F(int, number_1)                                     \
  F(int, number_2)                                     \
  F(int, number_3)                                     \
  F(float, real_number)                                \
  F(EchodataStringMap, string_map)                     \
  F(EchodataTestData, test_data)                       \
  F(std::vector<EchodataTestData>, test_data_list)

class EchodataEchodataRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(EchodataEchodataRequestData, TARVO_ECHODATA_ECHODATA_REQUEST_DATA_FIELDS)
};

#define TARVO_ECHODATA_ECHODATA_RESPONSE_DATA_FIELDS(F) F(EchodataTestResData, data)

class EchodataEchodataResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(EchodataEchodataResponseData, TARVO_ECHODATA_ECHODATA_RESPONSE_DATA_FIELDS)
};

// The developer echo test of the wire protocol. Domain "echodata".
class EchodataApi : public BaseApi {
 public:
  static EchodataApi* getInstance();

  explicit EchodataApi(NetworkClient* client) : BaseApi(client, "echodata") {}

  int requestEchodata(EchodataEchodataRequestData& data,
                      std::function<void(const EchodataEchodataResponseData&)> callback);

 private:
  static EchodataApi* s_instance;
};
