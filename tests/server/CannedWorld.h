#pragma once

#include <string>

#include "server/DataServer.h"
#include "server/LoopbackServer.h"

namespace testserver {

// A small world for the standalone server: one player, a few master-table rows, no tutorial left.
class CannedWorld {
 public:
  static void install(LoopbackServer& server);
  // From now on the news table is never stale, so a fresh device holds no news: for tests that go from the title
  // straight home (with news, the start-up news comes first).
  static void hideNews(LoopbackServer& server);
  // The data server's files for the canned world, written under `root` as real files and zips: a sound, a
  // document, a help picture and the card zips of the canned cards, each target with its manifests.
  // The card zips are named by the data server's salt. False when a file cannot be written.
  static bool writeAssets(const loopback::DataServer& data, const std::string& root);
};

}  // namespace testserver
