/*
 * Sends the five account calls through requestEndpoint, with the endpoint name and answer type as
 * the main differences. None passes a filter, and none writes to UserData, so storing what comes
 * back is left to the callbacks.
 */
#include "GameData/Network/UserApi.h"

UserApi* UserApi::s_instance = nullptr;

UserApi* UserApi::getInstance() { return createInstance(s_instance); }

int UserApi::requestGet(UserGetRequestData& data, std::function<void(const UserGetResponseData&)> callback) {
  return requestEndpoint<UserGetResponseData>("get", data, std::move(callback));
}

int UserApi::requestSetNickname(UserSetNicknameRequestData& data,
                                std::function<void(const UserSetNicknameResponseData&)> callback) {
  // Written without an underscore, unlike set_favorite_card and set_push_state. Respelling it to
  // match them would ask for a different endpoint.
  return requestEndpoint<UserSetNicknameResponseData>("setnickname", data, std::move(callback));
}

int UserApi::requestSetFavoriteCard(UserSetFavoriteCardRequestData& data,
                                    std::function<void(const UserSetFavoriteCardResponseData&)> callback) {
  return requestEndpoint<UserSetFavoriteCardResponseData>("set_favorite_card", data, std::move(callback));
}

int UserApi::requestSetPushState(UserSetPushStateRequestData& data,
                                 std::function<void(const UserSetPushStateResponseData&)> callback) {
  return requestEndpoint<UserSetPushStateResponseData>("set_push_state", data, std::move(callback));
}

int UserApi::requestAgreementPolicy(UserAgreementPolicyRequestData& data,
                                    std::function<void(const UserAgreementPolicyResponseData&)> callback) {
  // Neither record has fields of its own; making the call is the whole message.
  return requestEndpoint<UserAgreementPolicyResponseData>("agreement_policy", data, std::move(callback));
}
