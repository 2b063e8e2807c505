/*
 * Sends the three account transfer calls through requestEndpoint. No state is kept between them
 * here: the ids that one answer brings must be put into the next request by the caller.
 */
#include "GameData/Network/SuccessionApi.h"

SuccessionApi* SuccessionApi::s_instance = nullptr;

SuccessionApi* SuccessionApi::getInstance() { return createInstance(s_instance); }

int SuccessionApi::requestGet(SuccessionGetRequestData& data,
                              std::function<void(const SuccessionGetResponseData&)> callback) {
  // The template argument names the record type that the callback takes, so the two must be
  // changed together.
  return requestEndpoint<SuccessionGetResponseData>("get", data, std::move(callback));
}

int SuccessionApi::requestExecute(SuccessionExecuteRequestData& data,
                                  std::function<void(const SuccessionExecuteResponseData&)> callback) {
  return requestEndpoint<SuccessionExecuteResponseData>("execute", data, std::move(callback));
}

int SuccessionApi::requestConfirm(SuccessionConfirmRequestData& data,
                                  std::function<void(const SuccessionConfirmResponseData&)> callback) {
  // The answer type has no fields of its own.
  return requestEndpoint<SuccessionConfirmResponseData>("confirm", data, std::move(callback));
}
