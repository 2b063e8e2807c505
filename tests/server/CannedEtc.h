#pragma once

#include "server/LoopbackServer.h"

namespace testserver {

// The other menu's calls in the canned world: the push state is taken, and the data succession code is
// kept until a renewal hands out the next one.
void installCannedEtc(LoopbackServer& server);

}  // namespace testserver
