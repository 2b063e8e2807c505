/*
 * Declares the records of the notice status and confirm calls, and the NoticeApi that sends them.
 * A record's fields stand in a FIELDS macro that is handed to the TARVO_ macro inside the class,
 * so the list is the one place here where a field is added. Answers pass through a static filter
 * that may change them, then reach the callback as const.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "GameData/Network/BaseApi.h"
#include "GameData/Record/NoticeConfirmMessageData.h"
#include "GameData/Record/NoticeMessageData.h"

class NoticeStatusRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(NoticeStatusRequestData, TARVO_NO_FIELDS)
};

// tutorial_step is more than display data: filterStatus stores it in UserData after a successful
// answer, and both filters choose by the stored value.
#define TARVO_NOTICE_STATUS_RESPONSE_DATA_FIELDS(F) \
  F(int, message_check_count)                       \
  F(int, friend_check_count)                        \
  F(std::vector<NoticeMessageData>, notices)        \
  F(int, tutorial_step)

class NoticeStatusResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(NoticeStatusResponseData, TARVO_NOTICE_STATUS_RESPONSE_DATA_FIELDS)
};

// These notices are plain ints, while the lists of the same name in the two answers hold whole
// records.
#define TARVO_NOTICE_CONFIRM_REQUEST_DATA_FIELDS(F) F(std::vector<int>, notices)

class NoticeConfirmRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(NoticeConfirmRequestData, TARVO_NOTICE_CONFIRM_REQUEST_DATA_FIELDS)
};

#define TARVO_NOTICE_CONFIRM_RESPONSE_DATA_FIELDS(F) \
  F(int, message_check_count)                        \
  F(std::vector<NoticeConfirmMessageData>, notices)

class NoticeConfirmResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(NoticeConfirmResponseData, TARVO_NOTICE_CONFIRM_RESPONSE_DATA_FIELDS)
};

// Home notices and badges. Domain "notice".
class NoticeApi : public BaseApi {
 public:
  static NoticeApi* getInstance();

  explicit NoticeApi(NetworkClient* client) : BaseApi(client, "notice") {}

  int requestStatus(NoticeStatusRequestData& data, std::function<void(const NoticeStatusResponseData&)> callback);
  int requestConfirm(NoticeConfirmRequestData& data, std::function<void(const NoticeConfirmResponseData&)> callback);

  // Tutorial trims, applied before the caller sees the answer.
  static void filterStatus(NoticeStatusResponseData& data);
  // Touches the count alone and leaves the notices as they came. It needs the step that
  // filterStatus stored earlier.
  static void filterConfirm(NoticeConfirmResponseData& data);

 private:
  static NoticeApi* s_instance;
};
