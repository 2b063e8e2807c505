#pragma once

#include <memory>

#include "server/CannedHoldings.h"
#include "server/LoopbackServer.h"

namespace testserver {

// The canned world's card screens: the favourite card, card growth and the exchange for experience,
// on the holdings the gacha changes too.
class CannedCards {
 public:
  static void install(LoopbackServer& server, std::shared_ptr<CannedHoldings> held);
  // The experience a level costs in the canned table; card 1 grows up to this level.
  static const int EXP_PER_LEVEL = 100;
  static const int TOP_LEVEL = 12;
};

}  // namespace testserver
