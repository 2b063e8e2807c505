/*
 * Defines the messages of the present box and the api class that lists, confirms, receives and
 * deletes presents. Presents are addressed by lists of seq_no, so one request can act on several
 * of them. The list, receive and delete answers carry the counts of the box as well, and the
 * static filters below overwrite those in certain tutorial steps.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameData/Network/BaseApi.h"
#include "GameData/Record/UserCardGrowthRecord.h"
#include "GameData/Record/UserCardStateRecord.h"
#include "GameData/Record/UserItemRecord.h"
#include "GameData/Record/UserMessageRecord.h"
#include "GameData/Record/UserPointRecord.h"

// An int used as the wire type; the code here neither checks its range nor fills it, which is left
// to the caller.
#define TARVO_MESSAGE_GET_LIST_REQUEST_DATA_FIELDS(F) F(int, get_all)

class MessageGetListRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(MessageGetListRequestData, TARVO_MESSAGE_GET_LIST_REQUEST_DATA_FIELDS)
};

// During the tutorial filterGetList rewrites all three fields together, so that the counts agree
// with the shortened list.
#define TARVO_MESSAGE_GET_LIST_RESPONSE_DATA_FIELDS(F) \
  F(int, check_count)                                  \
  F(int, total_count)                                  \
  F(std::vector<UserMessageRecord>, presents)

class MessageGetListResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(MessageGetListResponseData, TARVO_MESSAGE_GET_LIST_RESPONSE_DATA_FIELDS)
};

#define TARVO_MESSAGE_CONFIRM_REQUEST_DATA_FIELDS(F) F(std::vector<int>, seq_no)

class MessageConfirmRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(MessageConfirmRequestData, TARVO_MESSAGE_CONFIRM_REQUEST_DATA_FIELDS)
};

// The answer has its own seq_no list. It carries no counts, so a caller that shows them cannot
// refresh them from this call.
#define TARVO_MESSAGE_CONFIRM_RESPONSE_DATA_FIELDS(F) F(std::vector<int>, seq_no)

class MessageConfirmResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(MessageConfirmResponseData, TARVO_MESSAGE_CONFIRM_RESPONSE_DATA_FIELDS)
};

#define TARVO_MESSAGE_RECEIVE_REQUEST_DATA_FIELDS(F) F(std::vector<int>, seq_no)

class MessageReceiveRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(MessageReceiveRequestData, TARVO_MESSAGE_RECEIVE_REQUEST_DATA_FIELDS)
};

// Besides the counts and seq_no, the answer brings the card, item and point records, so the caller
// can update its data without a second request.
#define TARVO_MESSAGE_RECEIVE_RESPONSE_DATA_FIELDS(F)    \
  F(int, check_count)                                    \
  F(int, total_count)                                    \
  F(std::vector<int>, seq_no)                            \
  F(std::vector<UserCardGrowthRecord>, user_card_growth) \
  F(std::vector<UserCardStateRecord>, user_card_state)   \
  F(std::vector<UserItemRecord>, user_item)              \
  F(std::vector<UserPointRecord>, user_point)

class MessageReceiveResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(MessageReceiveResponseData, TARVO_MESSAGE_RECEIVE_RESPONSE_DATA_FIELDS)
};

#define TARVO_MESSAGE_DELETE_REQUEST_DATA_FIELDS(F) F(std::vector<int>, seq_no)

class MessageDeleteRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(MessageDeleteRequestData, TARVO_MESSAGE_DELETE_REQUEST_DATA_FIELDS)
};

// The same head as the receive answer, but without records.
#define TARVO_MESSAGE_DELETE_RESPONSE_DATA_FIELDS(F) \
  F(int, check_count)                                \
  F(int, total_count)                                \
  F(std::vector<int>, seq_no)

class MessageDeleteResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(MessageDeleteResponseData, TARVO_MESSAGE_DELETE_RESPONSE_DATA_FIELDS)
};

// The present box. Domain "present".
class MessageApi : public BaseApi {
 public:
  static MessageApi* getInstance();

  // The domain is "present", not the class name, and it has to stay so for the requests to reach
  // the same endpoints.
  explicit MessageApi(NetworkClient* client) : BaseApi(client, "present") {}

  int requestGetList(MessageGetListRequestData& data, std::function<void(const MessageGetListResponseData&)> callback);
  int requestConfirm(MessageConfirmRequestData& data, std::function<void(const MessageConfirmResponseData&)> callback);
  int requestReceive(MessageReceiveRequestData& data, std::function<void(const MessageReceiveResponseData&)> callback);
  int requestDelete(MessageDeleteRequestData& data, std::function<void(const MessageDeleteResponseData&)> callback);

  // Tutorial trims, applied before the caller sees the answer.
  static void filterGetList(MessageGetListResponseData& data);
  // Acts in the present step alone and zeroes the two counts, leaving the records alone.
  static void filterReceive(MessageReceiveResponseData& data);
  // Same rule as filterReceive, for the answer to a delete.
  static void filterDelete(MessageDeleteResponseData& data);

 private:
  static MessageApi* s_instance;
};
