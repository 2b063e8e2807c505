#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Duel/DuelSide.h"

class IEventData;
class LinkPosition;
struct ActionInfo;
struct FieldInfo;

// Turns the actions of a battle log into board events. The texts come from the server: a field that
// is missing reads as empty (0 as a number), and a slot or link that names no board slot reads as
// unset, so no text can make a reader step outside the board.
class BattleLogDecoder {
 public:
  // "H4" is (home, 4), "A100" (away, 100); any first letter other than "H" is away. An empty text,
  // or an index that is neither 0..8 nor 100, gives index -1 (side none for the empty text).
  static DuelSlot convertCardPos(std::string_view text);
  // Two character slots of one side joined by "-" ("H0-H3"); null for anything else. The caller owns it.
  static LinkPosition* convertLinkPos(std::string_view text);
  // The 37 fields of a field card in the key order of FieldInfo; missing fields keep their defaults.
  static FieldInfo convertCharacterCardInfo(const std::vector<std::string>& fields);
  static FieldInfo convertCharacterCardInfo(const std::vector<std::string_view>& fields);
  // A new event for the action (the caller owns it), or null for a code that has no event.
  static IEventData* createEvent(const ActionInfo& action);

  static constexpr int ACTION_FINISH_DUEL = 20;
};
