/*
 * Pairs a notice's text with seq_no, the key that NoticeConfirmMessageData also carries.
 */
#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// One home notice.
#define TARVO_NOTICE_MESSAGE_DATA_FIELDS(F) \
  F(int, seq_no)                            \
  F(std::string, body)

struct NoticeMessageData {
  TARVO_RECORD(NoticeMessageData, TARVO_NOTICE_MESSAGE_DATA_FIELDS)
};
