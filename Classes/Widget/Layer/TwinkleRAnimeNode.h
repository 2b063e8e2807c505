/*
 * Adds to TimelineAnimeNode only the layout path and the animation name "loop", both passed by the
 * constructor.
 */
#pragma once

#include "Widget/Layer/TimelineAnimeNode.h"

// The twinkle over a rare card.
class TwinkleRAnimeNode : public TimelineAnimeNode {
 public:
  CREATE_FUNC(TwinkleRAnimeNode);

  static constexpr const char* CSB_FILE_PATH = "node/Anime/NodeAnimeTwinkleR.csb";

 protected:
  TwinkleRAnimeNode() : TimelineAnimeNode(CSB_FILE_PATH, "loop") {}
};
