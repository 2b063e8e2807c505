#pragma once

#include "Widget/Layer/TimelineAnimeNode.h"

// A rolling flash that its owner plays.
class RollingFlashAnimeNode : public TimelineAnimeNode {
 public:
  CREATE_FUNC(RollingFlashAnimeNode);

  static constexpr const char* CSB_FILE_PATH = "node/Anime/NodeAnimeRollingFlash.csb";

 protected:
  RollingFlashAnimeNode() : TimelineAnimeNode(CSB_FILE_PATH, "") {}
};
