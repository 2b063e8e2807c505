/*
 * Sends the session start call through requestEndpoint, moving the callback along so that its
 * captured state is not copied again.
 */
#include "GameData/Network/SessionApi.h"

SessionApi* SessionApi::s_instance = nullptr;

SessionApi* SessionApi::getInstance() { return createInstance(s_instance); }

int SessionApi::requestInit(SessionInitRequestData& data,
                            std::function<void(const SessionInitResponseData&)> callback) {
  return requestEndpoint<SessionInitResponseData>("init", data, std::move(callback));
}
