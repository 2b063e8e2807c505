#pragma once

#include <functional>
#include <msgpack.hpp>
#include <new>
#include <string>

#include "GameData/Network/BaseRequestData.h"
#include "GameData/Network/BaseResponseData.h"
#include "GameData/Network/NetworkClient.h"

// Base of the per-domain API singletons: builds the path from the domain and the method, sends
// the record through the client and reads each answer into the endpoint's response record.
class BaseApi {
 public:
  BaseApi(NetworkClient* client, const std::string& domain) : client_(client), prefix_(domain + "/") {}
  virtual ~BaseApi() = default;

  bool init() { return true; }

  int request(const std::string& method, BaseRequestData* data, NetworkClient::Callback callback);
  // Reads a 200 answer into the record (and takes its session id), or sets the failure code; a
  // failed record carries the local text of its code instead of the server's message.
  void unpackResponse(const NetworkClient::Code& code, const msgpack::object& body, BaseResponseData* record);

 protected:
  template <typename T>
  static T* createInstance(T*& slot) {
    if (!slot) {
      slot = new (std::nothrow) T(NetworkClient::getInstance());
      if (slot && !slot->init()) {
        delete slot;
        slot = nullptr;
      }
    }
    return slot;
  }

  // One endpoint call: the answer is read, trimmed by the filter (on failures too) and handed to
  // the callback; with an empty callback nothing is read.
  template <typename Response>
  int requestEndpoint(const char* method, BaseRequestData& data, std::function<void(const Response&)> callback,
                      void (*filter)(Response&) = nullptr) {
    return request(
        method, &data,
        [this, callback = std::move(callback), filter](const NetworkClient::Code& code, const msgpack::object& body) {
          if (!callback) return;
          Response record;
          unpackResponse(code, body, &record);
          if (filter) filter(record);
          callback(record);
        });
  }

 private:
  NetworkClient* client_;
  std::string prefix_;
};
