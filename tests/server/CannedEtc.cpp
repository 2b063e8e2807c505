/*
 * Answers the data succession call from a counter that its handler keeps for as long as the server
 * holds it, and the push state call with a plain success.
 */
#include "server/CannedEtc.h"

#include <memory>
#include <mutex>
#include <string>

namespace testserver {

void installCannedEtc(LoopbackServer& server) {
  struct Succession {
    std::mutex mutex;
    int issued = 1;
  };
  auto succession = std::make_shared<Succession>();
  server.setHandler("succession/get", [succession](const RecordedRequest& req) {
    std::lock_guard<std::mutex> lock(succession->mutex);
    // The first code ends in 571; a nonzero renew moves it to 572 before the answer is built.
    if (req.decoded["renew"].asInt() != 0) ++succession->issued;
    return Reply::ok(Value::map({{"succession_id", "TV" + std::to_string(48213570 + succession->issued)},
                                 {"validity_period", "2030-04-01 12:00:00"}}));
  });
  server.setHandler("user/set_push_state", [](const RecordedRequest&) { return Reply::ok(); });
}

}  // namespace testserver
