#pragma once

#include <string>

#include "server/LoopbackServer.h"
#include "server/Value.h"

namespace testserver {

// The match modes of the canned world (matching/getmode) and the event entry (matching/entry).
class CannedDuelModes {
 public:
  // Mode ids of the canned modes.
  static constexpr int FREE_MODE_ID = 1;
  static constexpr int FREE_ONE_TITLE_MODE_ID = 2;
  static constexpr int RANK_MODE_ID = 3;
  static constexpr int TUTORIAL_QUEST_MODE_ID = 4;
  static constexpr int QUEST_MODE_ID = 5;
  static constexpr int EVENT_MODE_ID = 7;
  static constexpr int RANK_POINT = 1250;

  static void install(LoopbackServer& server);

  // A match mode with every key, no limits and nothing entered; the fields given replace those.
  static Value mode(int modeId, int type, const std::string& name, const Value& fields = Value::map());
  // "YYYY-MM-DD hh:mm:ss" (UTC) this many days from now.
  static std::string daysFromNow(int days);
};

}  // namespace testserver
