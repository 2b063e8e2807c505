#pragma once

#include "server/LoopbackServer.h"

namespace testserver {

// A small world for the standalone server: one player, a few master-table rows, no tutorial left.
class CannedWorld {
 public:
  static void install(LoopbackServer& server);
};

}  // namespace testserver
