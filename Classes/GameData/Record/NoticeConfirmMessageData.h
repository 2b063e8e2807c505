/*
 * Packs as a one-entry map keyed seq_no, not as a bare integer.
 */
#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// One confirmed notice.
#define TARVO_NOTICE_CONFIRM_MESSAGE_DATA_FIELDS(F) F(int, seq_no)

struct NoticeConfirmMessageData {
  TARVO_RECORD(NoticeConfirmMessageData, TARVO_NOTICE_CONFIRM_MESSAGE_DATA_FIELDS)
};
