/*
 * Differs from the other twinkles only in the layout path it passes, with the name "loop", to
 * TimelineAnimeNode.
 */
#pragma once

#include "Widget/Layer/TimelineAnimeNode.h"

// The twinkle over a double-rare card.
class TwinkleRRAnimeNode : public TimelineAnimeNode {
 public:
  CREATE_FUNC(TwinkleRRAnimeNode);

  static constexpr const char* CSB_FILE_PATH = "node/Anime/NodeAnimeTwinkleRR.csb";

 protected:
  TwinkleRRAnimeNode() : TimelineAnimeNode(CSB_FILE_PATH, "loop") {}
};
