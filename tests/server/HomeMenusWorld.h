#pragma once

#include "server/LoopbackServer.h"

namespace testserver {

// The canned player's present box, friends, friend requests, ranking and missions, kept as the
// player changes them (received presents, approved requests, ...) until the next session starts.
class HomeMenusWorld {
 public:
  static void install(LoopbackServer& server);
};

}  // namespace testserver
