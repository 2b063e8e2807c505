/*
 * Gives TimelineAnimeNode this rarity's layout path and the animation name "loop"; it adds no
 * behaviour of its own.
 */
#pragma once

#include "Widget/Layer/TimelineAnimeNode.h"

// The twinkle over a triple-rare card.
class TwinkleRRRAnimeNode : public TimelineAnimeNode {
 public:
  CREATE_FUNC(TwinkleRRRAnimeNode);

  static constexpr const char* CSB_FILE_PATH = "node/Anime/NodeAnimeTwinkleRRR.csb";

 protected:
  TwinkleRRRAnimeNode() : TimelineAnimeNode(CSB_FILE_PATH, "loop") {}
};
