// An answer body from the API server: the client's envelope and fatal-error path, then the records of a
// few endpoints read from the same body.
#include <memory>
#include <msgpack.hpp>

#include "GameData/Network/BaseApi.h"
#include "GameData/Network/BattleApi.h"
#include "GameData/Network/FriendApi.h"
#include "GameData/Network/MasterDataApi.h"
#include "GameData/Network/MatchingApi.h"
#include "GameData/Network/MessageApi.h"
#include "GameData/Network/NetworkClient.h"
#include "GameData/Network/UserApi.h"
#include "Net/HttpRequest.h"
#include "Net/HttpResponse.h"
#include "fuzz/FuzzTarget.h"

namespace {

template <typename Response>
void readAs(BaseApi& api, const msgpack::object& body) {
  Response record;
  api.unpackResponse(NetworkClient::CODE_SUCCESS, body, &record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  NetworkClient* client = NetworkClient::getInstance();
  auto request = std::make_shared<engine::HttpRequest>();
  request->setTag("1");
  engine::HttpResponse response(request);
  response.setResponseCode(200);
  response.responseData().assign(data, data + size);
  client->onHttpRequestCompleted(nullptr, &response);

  // Unpacked as the client does, with every size bounded by the body's.
  msgpack::object_handle handle;
  try {
    msgpack::unpack_limit limit(size, size, size, size, size, 64);
    handle = msgpack::unpack(reinterpret_cast<const char*>(data), size, nullptr, nullptr, limit);
  } catch (const std::exception&) {
    return 0;
  }
  BaseApi api(client, "fuzz");
  readAs<UserGetResponseData>(api, handle.get());
  readAs<BattleLogResponseData>(api, handle.get());
  readAs<MasterDataGetLatestDataResponseData>(api, handle.get());
  readAs<MatchingStartResponseData>(api, handle.get());
  readAs<MessageGetListResponseData>(api, handle.get());
  readAs<FriendGetResponseData>(api, handle.get());
  return 0;
}
