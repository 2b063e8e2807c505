/*
 * Follows one turn of a duel at a time and turns it into a line of text for the host. start()
 * takes the HP of the character slots from the field, played() adds the action names and applies
 * the HP changes and moves in their effects, and flush() closes the turn and sends its line.
 * Between start() and finish() the report is open; actions played outside that span are ignored.
 * The HP map holds only character slots of a real side, which setHp() and start() both check.
 */
#include "Duel/DuelTurnReport.h"

#include <cstring>
#include <string_view>

#include "Core/CustomStringUtil.h"
#include "Duel/BattleLogDecoder.h"
#include "Engine/Director.h"
#include "Engine/EventDispatcher.h"
#include "Engine/HostEvents.h"
#include "GameData/Record/ActionInfo.h"
#include "GameData/Record/FieldInfo.h"

namespace {

std::vector<std::string_view> fieldsOf(const std::string& text) { return CustomStringUtil::splitView(text, "|"); }
// A missing field reads as an empty text, so a short effect record never indexes past its end.
std::string_view at(const std::vector<std::string_view>& f, size_t i) { return i < f.size() ? f[i] : std::string_view(); }
int numberAt(const std::vector<std::string_view>& f, size_t i) { return CustomStringUtil::toInt(at(f, i)); }
DuelSlot slotAt(const std::vector<std::string_view>& f, size_t i) { return BattleLogDecoder::convertCardPos(at(f, i)); }

void notify(const char* eventName, const std::string& line) {
  engine::Director* director = engine::Director::getInstance();
  if (engine::EventDispatcher* dispatcher = director ? director->getEventDispatcher() : nullptr) {
    // The listener gets a pointer to this local string, so it must copy the text if it needs it
    // after the dispatch.
    std::string copy = line;
    dispatcher->dispatchCustomEvent(eventName, &copy);
  }
}

}  // namespace

void DuelTurnReport::start(int turn, const std::vector<FieldInfo>& field) {
  open_ = true;
  turn_ = turn;
  actions_.clear();
  hp_.clear();
  gone_.clear();
  for (const FieldInfo& card : field) {
    // The Varke card (index 100) is left out here, so it never counts towards a side's total.
    if (isCharacterSlotIndex(card.index) && card.side != DUEL_SIDE_NONE)
      hp_[{static_cast<DuelSide>(card.side), card.index}] = card.current_hp;
  }
}

// Adds the slot when it is not yet known and overwrites it otherwise; a slot without a side or
// outside 0..8 is dropped.
void DuelTurnReport::setHp(const DuelSlot& slot, int hp) {
  if (isCharacterSlotIndex(slot.second) && slot.first != DUEL_SIDE_NONE) hp_[slot] = hp;
}

void DuelTurnReport::remove(const DuelSlot& slot) {
  auto found = hp_.find(slot);
  if (found == hp_.end()) return;
  gone_[slot] = found->second;
  hp_.erase(found);
}

void DuelTurnReport::played(const char* eventName, const ActionInfo& action) {
  if (!open_) return;
  std::string name = eventName ? eventName : "";
  const std::string suffix = "Event";
  // "AttackEvent" (11 characters) becomes "Attack" (6). A name that is just "Event" stays whole,
  // so the line never shows an empty action.
  if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
    name.resize(name.size() - suffix.size());
  actions_.push_back(name);
  // An action of type 10 carries the turn number, which replaces the one given to start().
  if (action.type == 10) turn_ = CustomStringUtil::toInt(action.variable);
  // The effects that carry HP and places, read by the actions that read them.
  for (const EffectInfo& effect : action.effect) {
    const std::vector<std::string_view> f = fieldsOf(effect.variable);
    const int a = action.type;
    // An effect type counts only under the action types named in its case; the same effect under
    // another action leaves the HP untouched.
    switch (effect.type) {
      case 100:
        if (a == 200 || (a >= 400 && a <= 403)) setHp(slotAt(f, 1), numberAt(f, 4));
        break;
      case 110:
        if (a == 410) setHp(slotAt(f, 0), numberAt(f, 2));
        break;
      case 120:
        if (a == 550) setHp(slotAt(f, 0), numberAt(f, 2));
        break;
      case 800:
        if (a == 450) {
          gone_.erase(slotAt(f, 0));
          setHp(slotAt(f, 0), numberAt(f, 1));
        }
        break;
      case 200:
        if (a == 220) remove(slotAt(f, 0));
        break;
      case 210:
        if (a == 210) {
          const DuelSlot from = slotAt(f, 0);
          auto found = hp_.find(from);
          if (found == hp_.end()) break;
          // The value is copied before the erase, which ends the iterator. Erasing before setting
          // also keeps the card when both slots are the same.
          const int hp = found->second;
          hp_.erase(found);
          setHp(slotAt(f, 1), hp);
        }
        break;
      case 240:
        if (a == 500) {
          auto first = hp_.find(slotAt(f, 0));
          auto second = hp_.find(slotAt(f, 1));
          // The HP values change places while the keys stay. If either slot is unknown, nothing
          // moves.
          if (first != hp_.end() && second != hp_.end()) std::swap(first->second, second->second);
        }
        break;
      case 900:
      case 910:
        if ((a == 520 && effect.type == 900) || (a == 530 && effect.type == 910)) {
          // The effect's fields form a whole card record here, from which only side, index and
          // current HP are used.
          const FieldInfo card = BattleLogDecoder::convertCharacterCardInfo(f);
          setHp({static_cast<DuelSide>(card.side), card.index}, card.current_hp);
        }
        break;
      default:
        break;
    }
  }
}

int DuelTurnReport::getHp(DuelSide side) const {
  int total = 0;
  // HP at or below zero adds nothing, so 300, 0 and -20 total 300 rather than 280.
  for (const auto& [slot, hp] : hp_)
    if (slot.first == side && hp > 0) total += hp;
  return total;
}

// Only the open flag changes, so getHp() still gives the turn's final totals until the next
// start().
std::string DuelTurnReport::finish() {
  open_ = false;
  std::string line = "turn " + std::to_string(turn_) + ": ";
  for (size_t i = 0; i < actions_.size(); ++i) line += (i ? ", " : "") + actions_[i];
  if (actions_.empty()) line += "no action";
  line += " (" + std::to_string(actions_.size()) + (actions_.size() == 1 ? " action" : " actions") + ")";
  line += "; HP home " + std::to_string(getHp(DUEL_SIDE_HOME)) + ", away " + std::to_string(getHp(DUEL_SIDE_AWAY));
  return line;
}

void DuelTurnReport::flush() {
  // A second flush() without a new start() sends nothing, so a turn is reported once.
  if (open_) notifyTurn(finish());
}

std::string DuelTurnReport::resultLine(int winner, const std::string& opponentName) {
  if (winner == 1) return "result: won against " + opponentName;
  if (winner == 2) return "result: lost to " + opponentName;
  return "result: no winner (" + std::to_string(winner) + ")";
}

void DuelTurnReport::notifyTurn(const std::string& line) { notify(engine::HostEvents::DUEL_TURN, line); }
void DuelTurnReport::notifyResult(const std::string& line) { notify(engine::HostEvents::DUEL_RESULT, line); }
