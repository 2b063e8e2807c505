#include "GameData/Network/BaseApi.h"

int BaseApi::request(const std::string& method, BaseRequestData* data, NetworkClient::Callback callback) {
  return client_->request(prefix_ + method, data, std::move(callback));
}

void BaseApi::unpackResponse(const NetworkClient::Code& code, const msgpack::object& body, BaseResponseData* record) {
  if (!record) return;
  if (code == NetworkClient::CODE_SUCCESS) {
    try {
      record->unpack(body);
      client_->setSessionId(record->session_id);
    } catch (const std::exception&) {
      record->code = NetworkClient::CODE_UNREADABLE;
    }
  } else {
    record->code = code;
  }
  if (record->code != NetworkClient::CODE_SUCCESS) record->message = client_->getErrorCodeMessage(record->code);
}
