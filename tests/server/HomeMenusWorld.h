#pragma once

#include "server/LoopbackServer.h"

namespace testserver {

// The canned player's present box, friends, friend requests, ranking and missions, kept as the
// player changes them (received presents, approved requests, ...) for as long as the server runs.
class HomeMenusWorld {
 public:
  static void install(LoopbackServer& server);
};

}  // namespace testserver
