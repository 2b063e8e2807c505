#pragma once

#include <utility>

// Side of the board. The battle log writes home as "H" and away as "A".
enum DuelSide : int {
  DUEL_SIDE_HOME = 0,
  DUEL_SIDE_AWAY = 1,
  DUEL_SIDE_NONE = 2,
};

// A board slot: index 0..8 is a character slot (row = index / 3, column = index % 3), 100 the Varke card.
using DuelSlot = std::pair<DuelSide, int>;

constexpr int DUEL_VARKE_INDEX = 100;
constexpr int DUEL_INVALID_INDEX = -1;

inline bool isCharacterSlotIndex(int index) { return index >= 0 && index <= 8; }
inline bool isBoardSlotIndex(int index) { return isCharacterSlotIndex(index) || index == DUEL_VARKE_INDEX; }
