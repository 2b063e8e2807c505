#pragma once

#include <memory>

#include "server/CannedHoldings.h"
#include "server/LoopbackServer.h"

namespace testserver {

// The canned world's gacha: a gem offer and a ticket offer of pack 1, a draw of ten of the canned cards
// (one of them rare) that the server keeps as held, and the card lock.
class CannedGacha {
 public:
  static void install(LoopbackServer& server, std::shared_ptr<CannedHoldings> held);
  // The drawn card ids of one draw, in draw order.
  static const int DRAW[10];
};

}  // namespace testserver
