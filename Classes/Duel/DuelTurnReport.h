#pragma once

#include <map>
#include <string>
#include <vector>

#include "Duel/DuelSide.h"

struct ActionInfo;
struct FieldInfo;

// What the desktop host prints of a duel: one line per turn, with its number, the actions played and both
// sides' HP totals after them, and one line for the result. The HP totals follow the field of the turn's
// log through the HP values its played actions report. The lines go to the host as engine custom events
// (HostEvents::DUEL_TURN, DUEL_RESULT) and are ignored when no host listens.
class DuelTurnReport {
 public:
  // A turn's log arrived with its field (the board before its actions).
  void start(int turn, const std::vector<FieldInfo>& field);
  // An action of the turn went to the board; `eventName` names its event ("AttackEvent").
  void played(const char* eventName, const ActionInfo& action);
  bool isOpen() const { return open_; }
  // "turn 2: StartTurn, Attack (2 actions); HP home 880, away 640". Closes the turn.
  std::string finish();
  // Finishes the open turn, if any, and hands its line to the host.
  void flush();

  int getHp(DuelSide side) const;

  // "result: won against Rival", "result: lost to Rival" or "result: no winner (0)".
  static std::string resultLine(int winner, const std::string& opponentName);
  static void notifyTurn(const std::string& line);
  static void notifyResult(const std::string& line);

 private:
  void setHp(const DuelSlot& slot, int hp);
  void remove(const DuelSlot& slot);

  bool open_ = false;
  int turn_ = -1;
  std::vector<std::string> actions_;
  std::map<DuelSlot, int> hp_;    // character slots on the field
  std::map<DuelSlot, int> gone_;  // cards that left, for a resurrection
};
