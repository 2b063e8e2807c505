/*
 * Replays the effects of a battle log on a board, so that the state after one turn is the start of
 * the next. A caller sets up cards, links and skill points, passes actions to apply() and takes
 * the outcome from snapshot(). Each effect's text is split at "|", and its type number selects the
 * change; other types leave the board alone. Cards are keyed by side and index, which must agree
 * with the same two texts inside the card.
 */
#include "server/ScriptedBoard.h"

#include <algorithm>
#include <sstream>

namespace testserver {

namespace {

std::vector<std::string> split(const std::string& text, char delimiter) {
  std::vector<std::string> out;
  std::string piece;
  std::istringstream in(text);
  while (std::getline(in, piece, delimiter)) out.push_back(piece);
  // std::getline yields no piece after a final delimiter, so "5|" would give just "5". Adding the
  // empty one keeps the later positions countable.
  if (!text.empty() && text.back() == delimiter) out.emplace_back();
  return out;
}

// A missing or empty text counts as 0.
int number(const std::vector<std::string>& fields, size_t i) {
  return i < fields.size() && !fields[i].empty() ? std::stoi(fields[i]) : 0;
}

std::string joined(const std::vector<int>& values) {
  std::string text;
  for (int v : values) text += (text.empty() ? "" : "-") + std::to_string(v);
  return text;
}

}  // namespace

// "H3" becomes {0, 3}, and any other first letter means side 1, so "A100" becomes {1, 100}.
// std::stoi throws if no number follows the letter.
ScriptedBoard::Slot ScriptedBoard::slotOf(const std::string& text) {
  return {text.rfind('H', 0) == 0 ? 0 : 1, std::stoi(text.substr(1))};
}

ScriptedCard ScriptedBoard::cardOf(const std::string& logText) {
  const std::vector<std::string> texts = split(logText, '|');
  ScriptedCard card(0, 0, 0);
  std::vector<std::string> keys;
  for (const ScriptedCard::Field& f : card.fields()) keys.push_back(f.key);
  // Texts are matched to keys by position alone, so the key order in ScriptedCard is the format.
  // With too few texts the remaining keys keep their defaults; extra texts are ignored.
  for (size_t i = 0; i < keys.size() && i < texts.size(); ++i) card.set(keys[i], texts[i]);
  return card;
}

void ScriptedBoard::put(const ScriptedCard& card) {
  cards_.insert_or_assign({std::stoi(card.get("side")), std::stoi(card.get("index"))}, card);
}

const ScriptedCard* ScriptedBoard::card(int side, int index) const {
  auto found = cards_.find({side, index});
  return found == cards_.end() ? nullptr : &found->second;
}

// Writes the slot into the card before storing it, so that key and card agree after a move. A card
// already in the slot is replaced.
void ScriptedBoard::place(ScriptedCard card, const Slot& slot) {
  card.set("side", std::to_string(slot.first)).set("index", std::to_string(slot.second));
  cards_.insert_or_assign(slot, std::move(card));
}

// Effects run in list order, and each sees the board as the previous one left it.
void ScriptedBoard::apply(const ScriptedAction& action) {
  for (const ScriptedEffect& effect : action.effects) applyEffect(effect);
}

void ScriptedBoard::applyEffect(const ScriptedEffect& effect) {
  const std::vector<std::string> f = split(effect.variable, '|');
  // Gives nullptr for a missing text or an empty slot, so the cases that use it skip such effects.
  auto at = [&](size_t i) -> ScriptedCard* {
    if (i >= f.size() || f[i].empty()) return nullptr;
    auto found = cards_.find(slotOf(f[i]));
    return found == cards_.end() ? nullptr : &found->second;
  };
  switch (effect.type) {
    case 10:
      links_.clear();
      break;
    case 20:
      links_.push_back(effect.variable);
      break;
    case 30:
      // Links are compared as whole text, so the text must equal the one that was added.
      links_.erase(std::remove(links_.begin(), links_.end(), effect.variable), links_.end());
      break;
    // The third text is the new total, not a difference: "A|-2|5" sets the away points to 5.
    case 50:
      (f[0] == "A" ? sp_.second : sp_.first) = number(f, 2);
      break;
    case 100:  // target; receiver; damage; critical; hp after
      if (ScriptedCard* c = at(1)) c->set("current_hp", std::to_string(number(f, 4)));
      break;
    case 110:  // slot; heal; hp after
    case 120:  // slot; change; hp after
      if (ScriptedCard* c = at(0)) c->set("current_hp", std::to_string(number(f, 2)));
      break;
    case 200: {
      const Slot slot = slotOf(f[0]);
      auto found = cards_.find(slot);
      if (found == cards_.end()) break;
      // Kept under the slot it left, where type 800 looks for it. A later card leaving the same
      // slot takes its place.
      gone_.insert_or_assign(slot, found->second);
      cards_.erase(found);
      break;
    }
    case 210: {
      auto found = cards_.find(slotOf(f[0]));
      if (found == cards_.end()) break;
      // Copied out first, because erase() destroys the stored card.
      ScriptedCard moved = found->second;
      cards_.erase(found);
      place(std::move(moved), slotOf(f[1]));
      break;
    }
    case 220:
    case 230: {
      // The text is a bare side letter here, not a slot; "H" selects the card at {0, 100}.
      auto found = cards_.find({effect.variable == "H" ? 0 : 1, 100});
      if (found != cards_.end()) found->second.set("is_open", effect.type == 220 ? "1" : "0");
      break;
    }
    case 240: {
      const Slot a = slotOf(f[0]), b = slotOf(f[1]);
      auto first = cards_.find(a), second = cards_.find(b);
      if (first == cards_.end() || second == cards_.end()) break;
      // Both are copied before either is placed, since the first place() overwrites slot a.
      ScriptedCard ca = first->second, cb = second->second;
      place(std::move(cb), a);
      place(std::move(ca), b);
      break;
    }
    case 250:
      if (ScriptedCard* c = at(0)) c->set("order", f[1]);
      break;
    case 400:
      if (ScriptedCard* c = at(0)) c->set("current_range", f[1]);
      break;
    case 410:
      if (ScriptedCard* c = at(0)) c->set("current_link", f[1]);
      break;
    case 600:
    case 610:
      if (ScriptedCard* c = at(0)) c->set("current_attack", f[2]);
      break;
    case 620:
    case 630:
      if (ScriptedCard* c = at(0)) {
        std::vector<int> icons;
        for (const std::string& piece : split(c->get("status"), '-'))
          if (!piece.empty()) icons.push_back(std::stoi(piece));
        const int icon = number(f, 1);
        // Removed for both types, so 620 can't add a duplicate: with icon 3, "3-7" becomes "7-3"
        // for 620 and "7" for 630.
        icons.erase(std::remove(icons.begin(), icons.end(), icon), icons.end());
        if (effect.type == 620 && icon > 0) icons.push_back(icon);
        c->set("status", joined(icons));
      }
      break;
    case 640:
    case 650:
      if (ScriptedCard* c = at(0)) {
        // The colon is part of the prefix so that skill 100 doesn't match "1001:1".
        const std::string skill = f[1] + ":";
        std::string list;
        bool found = false;
        for (const std::string& piece : split(c->get("skill_list"), '-')) {
          if (piece.empty()) continue;
          std::string entry = piece;
          if (piece.rfind(skill, 0) == 0) {
            entry = skill + (effect.type == 640 ? "2" : "3");
            found = true;
          }
          list += (list.empty() ? "" : "-") + entry;
        }
        // Type 640 adds a skill the card doesn't have yet; 650 leaves the list unchanged in that
        // case.
        if (!found && effect.type == 640) list += (list.empty() ? "" : "-") + skill + "2";
        c->set("skill_list", list);
      }
      break;
    case 800: {
      const Slot slot = slotOf(f[0]);
      auto found = gone_.find(slot);
      if (found == gone_.end()) break;
      // The card returns as it was when it left, apart from its hp.
      ScriptedCard back = found->second;
      back.set("current_hp", std::to_string(number(f, 1)));
      gone_.erase(found);
      place(std::move(back), slot);
      break;
    }
    case 900:
    case 910:
      put(cardOf(effect.variable));
      break;
    default:
      break;
  }
}

ScriptedTurn ScriptedBoard::snapshot() const {
  ScriptedTurn turn;
  turn.homeSp = sp_.first;
  turn.awaySp = sp_.second;
  // The map's order puts side 0 first and sorts each side by index. The cards are copied, so later
  // effects don't reach a snapshot; its log is left empty.
  for (const auto& entry : cards_) turn.field.push_back(entry.second);
  turn.links = links_;
  return turn;
}

}  // namespace testserver
