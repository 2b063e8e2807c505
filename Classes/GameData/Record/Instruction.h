#pragma once

#include <string>

#include "GameData/Record/RecordCodec.h"

// The player's turn-end instruction for one own slot (written only).
#define TARVO_INSTRUCTION_FIELDS(F) \
  F(int, index)                     \
  F(int, order)                     \
  F(int, use_skill)

struct Instruction {
  TARVO_RECORD(Instruction, TARVO_INSTRUCTION_FIELDS)
};
