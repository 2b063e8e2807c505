#pragma once

#include "server/LoopbackServer.h"

namespace testserver {

// The medal shop of the canned world: two goods, one without a stock limit and one with one left.
// Purchases spend the player's medals (100 at start) and count against the stock.
void installCannedShop(LoopbackServer& server);

}  // namespace testserver
