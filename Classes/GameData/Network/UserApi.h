/*
 * Declares the records of the account calls and the UserApi that sends them: reading the account,
 * setting the nickname, favourite card and push state, and agreeing to the policy. The nickname
 * and favourite card answers repeat the fields of their requests, while the push state and policy
 * answers add none. Field lists are macros that the TARVO_ macros in the classes take in, so a new
 * field is one more F line in its list.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameData/Network/BaseApi.h"

class UserGetRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(UserGetRequestData, TARVO_NO_FIELDS)
};

// user_id is a string but old_user_id an int, so the two cannot be compared directly.
// tutorial_step has the same name and type as in the notice status answer, but nothing here copies
// it to UserData. is_agreement_policy is an int used beside the other numbers, not a bool.
#define TARVO_USER_GET_RESPONSE_DATA_FIELDS(F) \
  F(std::string, user_id)                      \
  F(std::string, name)                         \
  F(int, rank)                                 \
  F(int, medal)                                \
  F(int, exp)                                  \
  F(int, gem)                                  \
  F(int, favorite_card_id)                     \
  F(int, favorite_subspecies_no)               \
  F(int, tutorial_step)                        \
  F(int, old_user_id)                          \
  F(int, is_agreement_policy)

class UserGetResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(UserGetResponseData, TARVO_USER_GET_RESPONSE_DATA_FIELDS)
};

#define TARVO_USER_SET_NICKNAME_REQUEST_DATA_FIELDS(F) F(std::string, nickname)

class UserSetNicknameRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(UserSetNicknameRequestData, TARVO_USER_SET_NICKNAME_REQUEST_DATA_FIELDS)
};

// The name comes back in the answer, so a callback can show that one instead of the text it sent.
#define TARVO_USER_SET_NICKNAME_RESPONSE_DATA_FIELDS(F) F(std::string, nickname)

class UserSetNicknameResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(UserSetNicknameResponseData, TARVO_USER_SET_NICKNAME_RESPONSE_DATA_FIELDS)
};

// The card id and subspecies number travel as a pair, so a caller changing one has to fill in the
// other as well.
#define TARVO_USER_SET_FAVORITE_CARD_REQUEST_DATA_FIELDS(F) \
  F(int, favorite_card_id)                                  \
  F(int, favorite_subspecies_no)

class UserSetFavoriteCardRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(UserSetFavoriteCardRequestData, TARVO_USER_SET_FAVORITE_CARD_REQUEST_DATA_FIELDS)
};

// Same two fields as the request, yet a separate list: a field added to one does not appear in the
// other.
#define TARVO_USER_SET_FAVORITE_CARD_RESPONSE_DATA_FIELDS(F) \
  F(int, favorite_card_id)                                   \
  F(int, favorite_subspecies_no)

class UserSetFavoriteCardResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(UserSetFavoriteCardResponseData, TARVO_USER_SET_FAVORITE_CARD_RESPONSE_DATA_FIELDS)
};

// The state and the token go out in one record, so a call made only to change the state still
// carries a device_token.
#define TARVO_USER_SET_PUSH_STATE_REQUEST_DATA_FIELDS(F) \
  F(int, state)                                          \
  F(std::string, device_token)

class UserSetPushStateRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(UserSetPushStateRequestData, TARVO_USER_SET_PUSH_STATE_REQUEST_DATA_FIELDS)
};

// No fields of its own, so the state that was set is not repeated; a callback that needs it must
// capture it.
class UserSetPushStateResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(UserSetPushStateResponseData, TARVO_NO_FIELDS)
};

// Holds no version or flag of the policy, just what BaseRequestData gives it.
class UserAgreementPolicyRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(UserAgreementPolicyRequestData, TARVO_NO_FIELDS)
};

class UserAgreementPolicyResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(UserAgreementPolicyResponseData, TARVO_NO_FIELDS)
};

// The player's own account. Domain "user".
class UserApi : public BaseApi {
 public:
  static UserApi* getInstance();

  // explicit keeps a NetworkClient pointer from turning silently into a UserApi.
  explicit UserApi(NetworkClient* client) : BaseApi(client, "user") {}

  int requestGet(UserGetRequestData& data, std::function<void(const UserGetResponseData&)> callback);
  int requestSetNickname(UserSetNicknameRequestData& data,
                         std::function<void(const UserSetNicknameResponseData&)> callback);
  int requestSetFavoriteCard(UserSetFavoriteCardRequestData& data,
                             std::function<void(const UserSetFavoriteCardResponseData&)> callback);
  // The answer does not name the state, so of two calls in flight the callbacks must know for
  // themselves which is which.
  int requestSetPushState(UserSetPushStateRequestData& data,
                          std::function<void(const UserSetPushStateResponseData&)> callback);
  int requestAgreementPolicy(UserAgreementPolicyRequestData& data,
                             std::function<void(const UserAgreementPolicyResponseData&)> callback);

 private:
  static UserApi* s_instance;
};
