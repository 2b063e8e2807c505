#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "server/ScriptedBattle.h"
#include "server/ScriptedCard.h"

namespace testserver {

// The server's side of a scripted duel's board: the cards, links and skill points, changed by each action's
// effects as the battle log describes them, so that every turn's field answer follows from the turns before.
// It reads the effect texts on its own terms (not the client's decoder), so the two can disagree in a test.
class ScriptedBoard {
 public:
  void put(const ScriptedCard& card);
  void link(const std::string& link) { links_.push_back(link); }
  void setSp(int home, int away) { sp_ = {home, away}; }

  void apply(const ScriptedAction& action);
  // The board as a turn's log answer starts: cards by side and slot, links, skill points.
  ScriptedTurn snapshot() const;

  const ScriptedCard* card(int side, int index) const;

  // A field card back from its 37 "|"-separated texts.
  static ScriptedCard cardOf(const std::string& logText);

 private:
  using Slot = std::pair<int, int>;
  static Slot slotOf(const std::string& text);
  void applyEffect(const ScriptedEffect& effect);
  void place(ScriptedCard card, const Slot& slot);

  std::map<Slot, ScriptedCard> cards_;
  std::map<Slot, ScriptedCard> gone_;  // cards that left the field, for a resurrection
  std::vector<std::string> links_;
  std::pair<int, int> sp_{0, 0};
};

}  // namespace testserver
