/*
 * Turns one ActionInfo into one new event: createEvent() picks the event type by the action code,
 * the action's variable gives the invoker or the options, and the action's effects fill in the
 * details. Fields cuts the texts at their bars, and small readers turn the pieces into slots,
 * links, sides and numbers, giving unset, null or 0 for text they cannot use. No state is kept
 * between calls, so one action's result does not depend on another's. Action codes and effect
 * codes are separate number ranges: action 220 makes an ExitCardEvent, while effect 220 is read
 * for a ChangeVarkeStateEvent.
 */
#include "Duel/BattleLogDecoder.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "Core/CustomStringUtil.h"
#include "Duel/Event/AddLinkEvent.h"
#include "Duel/Event/AddSkillEvent.h"
#include "Duel/Event/AddStatusIconEvent.h"
#include "Duel/Event/AttackDownEvent.h"
#include "Duel/Event/AttackEvent.h"
#include "Duel/Event/AttackUpEvent.h"
#include "Duel/Event/ChangeLinkIconEvent.h"
#include "Duel/Event/ChangeRangeEvent.h"
#include "Duel/Event/ChangeSkillPointEvent.h"
#include "Duel/Event/ChangeSkillPointOnSkillEvent.h"
#include "Duel/Event/ChangeVarkeStateEvent.h"
#include "Duel/Event/CurrentHpChangeEvent.h"
#include "Duel/Event/ExitCardEvent.h"
#include "Duel/Event/FinishDuelEvent.h"
#include "Duel/Event/HealEvent.h"
#include "Duel/Event/InvokeSkillEvent.h"
#include "Duel/Event/MoveCardEvent.h"
#include "Duel/Event/NoEffectStatusChangeEvent.h"
#include "Duel/Event/RemoveSkillEvent.h"
#include "Duel/Event/ResurrectEvent.h"
#include "Duel/Event/ShapeshiftEvent.h"
#include "Duel/Event/SkillDamageEvent.h"
#include "Duel/Event/StartTurnEvent.h"
#include "Duel/Event/SummonEvent.h"
#include "Duel/Event/SwapCardOnSkillEvent.h"
#include "Duel/LinkPosition.h"
#include "GameData/Record/ActionInfo.h"
#include "GameData/Record/FieldInfo.h"

namespace {

// The "|"-separated fields of a variable, as views into it; a field past the end reads as empty.
class Fields {
 public:
  // Most variables have a handful of fields: those are kept in place, a longer one in a list.
  explicit Fields(const std::string& text) {
    // The pieces point into the caller's string, so it has to outlive this object and stay
    // unchanged. The functions below pass the variable of an action or effect, which lives through
    // the whole call.
    const std::string_view all(text);
    size_t pos = 0;
    while (true) {
      const size_t bar = all.find('|', pos);
      const std::string_view piece = all.substr(pos, bar == std::string_view::npos ? std::string_view::npos : bar - pos);
      if (count_ < kInline) {
        inline_[count_] = piece;
      } else {
        // When the ninth field arrives, the eight kept in place are copied over first, so that
        // more_ holds every field from index 0 on. With nine fields count_ is 9, and text(8) reads
        // more_[8].
        if (more_.empty()) more_.assign(inline_.begin(), inline_.end());
        more_.push_back(piece);
      }
      ++count_;
      // Tested after the piece is stored, so the text behind the last bar counts as a field: "H1|"
      // has two, the second empty, and an empty text has one.
      if (bar == std::string_view::npos) break;
      pos = bar + 1;
    }
  }
  std::string_view text(size_t i) const {
    if (i >= count_) return std::string_view();
    return count_ <= kInline ? inline_[i] : more_[i];
  }
  // A missing field and a written 0 both come out as 0 here; a reader that must tell them apart
  // has to look at text(i).
  int number(size_t i) const { return CustomStringUtil::toInt(text(i)); }
  DuelSlot slot(size_t i) const { return BattleLogDecoder::convertCardPos(text(i)); }

 private:
  static constexpr size_t kInline = 8;
  std::array<std::string_view, kInline> inline_{};
  std::vector<std::string_view> more_;
  size_t count_ = 0;
};

// Unlike std::isspace, this does not depend on the locale and accepts negative char values, which
// bytes of UTF-8 text can have.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Tells a written number from text that would merely read as 0. Blanks and one sign may come
// first: " +4" and "-1" pass, while "", "-" and "x4" do not. Only the start is looked at, so "4x"
// passes too.
bool startsWithNumber(std::string_view text, size_t from) {
  while (from < text.size() && isSpace(text[from])) ++from;
  if (from < text.size() && (text[from] == '+' || text[from] == '-')) ++from;
  return from < text.size() && text[from] >= '0' && text[from] <= '9';
}

// Link bits and colours: 32-bit unsigned, wrapped as the server's numbers are (read as a 64-bit number
// that stops at its range, then cut to 32 bits).
unsigned int toUnsigned(std::string_view text) {
  // Going through uint64_t keeps the low 32 bits: -1 ends as 4294967295, and 4294967297 as 1.
  return static_cast<uint32_t>(static_cast<uint64_t>(CustomStringUtil::toInt64(text)));
}

// Skill-point effects: home unless the letter is "A".
DuelSide sideUnlessAway(std::string_view letter) { return letter == "A" ? DUEL_SIDE_AWAY : DUEL_SIDE_HOME; }
// Skill damage and the Varke card: away unless the letter is "H".
DuelSide sideUnlessHome(std::string_view letter) { return letter == "H" ? DUEL_SIDE_HOME : DUEL_SIDE_AWAY; }

// "3-7" gives 3 and 7. The "-" is the separator, so a negative status cannot be written in this
// list.
std::vector<int> readStatusList(std::string_view text) {
  std::vector<int> list;
  for (std::string_view piece : CustomStringUtil::splitView(text, "-")) {
    // An empty piece, as between two dashes, would otherwise enter the list as status 0.
    if (!piece.empty()) list.push_back(CustomStringUtil::toInt(piece));
  }
  return list;
}

// Reads "id:status" pairs joined by "-": "12:1-15" gives skill 12 with status 1 and skill 15 with
// status 0, as a pair without a colon has no second part.
std::vector<SkillInfo> readSkillList(std::string_view text) {
  std::vector<SkillInfo> list;
  for (std::string_view piece : CustomStringUtil::splitView(text, "-")) {
    if (piece.empty()) continue;
    const std::vector<std::string_view> pair = CustomStringUtil::splitView(piece, ":");
    SkillInfo skill;
    skill.skill_id = CustomStringUtil::toInt(pair[0]);
    skill.status = pair.size() > 1 ? CustomStringUtil::toInt(pair[1]) : 0;
    list.push_back(skill);
  }
  return list;
}

// The variable is "side letter|number|number": "A|3|5" calls setSp with away, 3 and 5. It works
// for any event type that has a setSp of this form.
template <class E>
void readSp(E* event, const EffectInfo& effect) {
  Fields f(effect.variable);
  event->setSp(sideUnlessAway(f.text(0)), f.number(1), f.number(2));
}

// The whole variable is one link, such as "H0-H3", so it is not split into fields. The result is
// null for text that is no link, and it goes to the event as it is.
template <class E>
void addAdditionalLink(E* event, const EffectInfo& effect) {
  event->addAdditionalLink(BattleLogDecoder::convertLinkPos(effect.variable));
}

// Same text form as for an added link; only the list in the event differs.
template <class E>
void addRemoveLink(E* event, const EffectInfo& effect) {
  event->addRemoveLink(BattleLogDecoder::convertLinkPos(effect.variable));
}

// Calls read(effect) for every effect of the action; read skips the codes it does not know.
template <class Read>
void forEachEffect(const ActionInfo& action, Read read) {
  for (const EffectInfo& effect : action.effect) read(effect);
}

// Shared by the two skill-point events, which differ only in type. Other effect codes are skipped,
// and without an effect 50 the event goes out with the values its constructor gave it.
template <class E>
IEventData* createSkillPoints(const ActionInfo& action) {
  auto* event = new E();
  forEachEffect(action, [event](const EffectInfo& effect) {
    if (effect.type == 50) readSp(event, effect);
  });
  return event;
}

// The variable is "attacker slot|area|aimed slot". Each effect 100 is "target slot|receiver
// slot|number|flag|number", so "A1|A2|300|1|700" passes slots 1 and 2 of the away side, 300, true
// and 700.
IEventData* createAttack(const ActionInfo& action) {
  Fields f(action.variable);
  const DuelSlot attacker = f.slot(0);
  const auto area = static_cast<AttackArea>(f.number(1));
  auto* event = new AttackEvent(attacker.first, attacker.second);
  // The aimed slot is read only for an area attack; for a single one the area is not set at all
  // and the event keeps its own default.
  if (area != ATTACK_AREA_SINGLE) {
    const DuelSlot aimed = f.slot(2);
    event->setEffectArea(area, aimed.first, aimed.second);
  }
  forEachEffect(action, [event](const EffectInfo& effect) {
    if (effect.type != 100) return;
    Fields g(effect.variable);
    const DuelSlot target = g.slot(0);
    const DuelSlot receiver = g.slot(1);
    event->addDamageInfo(target.first, target.second, receiver.first, receiver.second, g.number(2), g.number(3) > 0,
                         g.number(4));
  });
  return event;
}

// Effect 220 means open and 230 closed. If the action has several of them the last one wins, and
// with none the event carries side none and closed.
IEventData* createVarkeState(const ActionInfo& action) {
  DuelSide side = DUEL_SIDE_NONE;
  bool open = false;
  forEachEffect(action, [&](const EffectInfo& effect) {
    if (effect.type == 220 || effect.type == 230) {
      // The whole variable is compared, not its first field, so only exactly "H" gives home.
      side = sideUnlessHome(effect.variable);
      open = effect.type == 220;
    }
  });
  return new ChangeVarkeStateEvent(side, open);
}

// The variable is "invoker slot|switch|cut-in|effect type". The effects are read before the event
// is made because one of the two constructors takes their numbers.
IEventData* createInvokeSkill(const ActionInfo& action) {
  Fields f(action.variable);
  const DuelSlot invoker = f.slot(0);
  // The pair stays (-1, -1) when the action has no effect 50, which keeps "no numbers given" apart
  // from a real 0.
  std::pair<int, int> sp(-1, -1);
  forEachEffect(action, [&sp](const EffectInfo& effect) {
    if (effect.type != 50) return;
    Fields g(effect.variable);
    // Field 0, the side letter that readSp() uses, is not needed here; a later effect 50 replaces
    // the pair of an earlier one.
    sp = {g.number(1), g.number(2)};
  });
  InvokeSkillEvent* event;
  // A non-zero switch picks the constructor without cut-in and numbers, and the pair read above is
  // then dropped. "H2|0|1|3" takes the other branch with CUTIN_TYPE_2, and its effect type is 3.
  if (f.number(1) != 0) {
    event = new InvokeSkillEvent(invoker.first, invoker.second);
  } else {
    const CutinType cutin = f.number(2) > 0 ? CUTIN_TYPE_2 : CUTIN_TYPE_1;
    event = new InvokeSkillEvent(invoker.first, invoker.second, cutin, sp);
  }
  event->setEffectType(static_cast<InvokeSkillEvent::EffectType>(f.number(3)));
  return event;
}

// The variable is "invoker slot|number|side letter|position", and the action code itself says
// which area is hit. A missing side letter reads as away.
IEventData* createSkillDamage(const ActionInfo& action) {
  Fields f(action.variable);
  const DuelSlot invoker = f.slot(0);
  auto* event = new SkillDamageEvent(invoker.first, invoker.second);
  const DuelSide side = sideUnlessHome(f.text(2));
  switch (action.type) {
    case 400:
      // Field 3 matters only for a column or a row; the other two areas have no position and pass
      // -1.
      event->setEffect(ATTACK_AREA_SINGLE, f.number(1), side, -1);
      break;
    case 401:
      event->setEffect(ATTACK_AREA_COLUMN, f.number(1), side, f.number(3));
      break;
    case 402:
      event->setEffect(ATTACK_AREA_ROW, f.number(1), side, f.number(3));
      break;
    // createEvent() sends only the codes 400 to 403 here, so this branch stands for 403. A new
    // code routed to this function would also land here.
    default:
      event->setEffect(ATTACK_AREA_ALL, f.number(1), side, -1);
      break;
  }
  forEachEffect(action, [event](const EffectInfo& effect) {
    if (effect.type != 100) return;
    Fields g(effect.variable);
    const DuelSlot target = g.slot(0);
    const DuelSlot receiver = g.slot(1);
    // Field 3, which createAttack() reads as a flag, is skipped here: "A1|A1|300|0|700" passes 300
    // and 700.
    event->addDamageInfo(target.first, target.second, receiver.first, receiver.second, g.number(2), g.number(4));
  });
  return event;
}

// Actions whose variable is "invoker slot|effect type" and whose effects list (slot; a; b).
template <class E, class Add>
IEventData* createSlotEffects(const ActionInfo& action, int effectCode, bool alwaysSetType, Add add) {
  Fields f(action.variable);
  const DuelSlot invoker = f.slot(0);
  auto* event = new E(invoker.first, invoker.second);
  const int effectType = f.number(1);
  // With alwaysSetType false, an effect type of 0 or a missing one leaves the type that the
  // event's constructor set; with true, 0 is set like any other value.
  if (alwaysSetType || effectType != 0) event->setEffectType(static_cast<typename E::EffectType>(effectType));
  forEachEffect(action, [&](const EffectInfo& effect) {
    if (effect.type != effectCode) return;
    Fields g(effect.variable);
    const DuelSlot slot = g.slot(0);
    // add gets the split fields by reference and they end with this pass, so it has to take its
    // numbers out at once.
    add(event, slot, g);
  });
  return event;
}

// For actions whose variable is nothing but the invoker's slot, such as "H4". It returns the
// concrete type, not IEventData*, so that the caller can go on to call the add methods of that
// event.
template <class E>
E* createInvokedByWholeText(const ActionInfo& action) {
  const DuelSlot invoker = BattleLogDecoder::convertCardPos(action.variable);
  return new E(invoker.first, invoker.second);
}

// Gathers changes that belong to no invoker, so the action's own variable is not read. The effect
// codes are those of the other events, but they all end up in this one event, in the order of the
// list.
IEventData* createNoEffectStatusChange(const ActionInfo& action) {
  using E = NoEffectStatusChangeEvent;
  auto* event = new E();
  forEachEffect(action, [event](const EffectInfo& effect) {
    Fields g(effect.variable);
    // Read before the code is known, as most cases need it. For the link codes 20 and 30 the
    // variable is a link, and this slot goes unused.
    const DuelSlot slot = g.slot(0);
    auto status = [&](E::StatusType type, int value) {
      event->addStatusChangeInfo(type, slot.first, slot.second, value);
    };
    switch (effect.type) {
      case 20:
        addAdditionalLink(event, effect);
        break;
      case 30:
        addRemoveLink(event, effect);
        break;
      case 250:
        status(E::STATUS_TYPE_ORDER, g.number(1));
        break;
      case 410:
        event->addChangeLinkIconInfo(slot.first, slot.second, toUnsigned(g.text(1)));
        break;
      case 600:
      case 610:
        // Both the raising and the lowering code take field 2 and skip field 1: "H3|200|1500"
        // records 1500 for home slot 3.
        status(E::STATUS_TYPE_CURRENT_ATTACK, g.number(2));
        break;
      case 620:
        // A missing or zero icon number adds no entry; the skill codes below have no such test and
        // pass 0 on.
        if (g.number(1) > 0) status(E::STATUS_TYPE_ADD_STATUS_ICON, g.number(1));
        break;
      case 630:
        if (g.number(1) > 0) status(E::STATUS_TYPE_REMOVE_STATUS_ICON, g.number(1));
        break;
      case 640:
        status(E::STATUS_TYPE_ADD_SKILL, g.number(1));
        break;
      case 650:
        status(E::STATUS_TYPE_REMOVE_SKILL, g.number(1));
        break;
      default:
        break;
    }
  });
  return event;
}

}  // namespace

// The side is kept even when the index is unusable: "A9" gives (away, -1), and only an empty text
// gives side none.
DuelSlot BattleLogDecoder::convertCardPos(std::string_view text) {
  if (text.empty()) return {DUEL_SIDE_NONE, DUEL_INVALID_INDEX};
  const DuelSide side = text[0] == 'H' ? DUEL_SIDE_HOME : DUEL_SIDE_AWAY;
  // Without this test a bare "H" would read as number 0 and so name a real slot, home 0.
  if (!startsWithNumber(text, 1)) return {side, DUEL_INVALID_INDEX};
  const int index = CustomStringUtil::toInt(text.substr(1));
  return {side, isBoardSlotIndex(index) ? index : DUEL_INVALID_INDEX};
}

// "H0-H3" becomes a link between slots 0 and 3 of the home side. LinkPosition takes one side for
// both ends, so "H0-A3" is refused.
LinkPosition* BattleLogDecoder::convertLinkPos(std::string_view text) {
  const std::vector<std::string_view> parts = CustomStringUtil::splitView(text, "-");
  if (parts.size() != 2 || parts[0].empty() || parts[1].empty()) return nullptr;
  const char letter = parts[0][0];
  // The letter is checked here because convertCardPos() takes any letter but "H" for away, and
  // "X0-X3" would pass as an away link.
  if ((letter != 'H' && letter != 'A') || parts[1][0] != letter) return nullptr;
  const DuelSlot a = convertCardPos(parts[0]);
  const DuelSlot b = convertCardPos(parts[1]);
  // This is narrower than the test in convertCardPos(), which also lets through board slots that
  // hold no character; an unset index must fail here as well.
  if (!isCharacterSlotIndex(a.second) || !isCharacterSlotIndex(b.second)) return nullptr;
  return new LinkPosition(a.first, a.second, b.second);
}

// The list of views is a temporary that lasts until the inner call returns, and it points into the
// caller's strings.
FieldInfo BattleLogDecoder::convertCharacterCardInfo(const std::vector<std::string>& fields) {
  return convertCharacterCardInfo(std::vector<std::string_view>(fields.begin(), fields.end()));
}

// Reads by position alone: every call of text(), number(), bits() or checked() uses up one field.
// The statements below are therefore the format itself, and moving, adding or dropping one shifts
// every field after it.
FieldInfo BattleLogDecoder::convertCharacterCardInfo(const std::vector<std::string_view>& fields) {
  size_t next = 0;
  auto text = [&]() -> std::string_view { return next < fields.size() ? fields[next++] : (++next, std::string_view()); };
  auto number = [&]() { return CustomStringUtil::toInt(text()); };
  auto bits = [&]() { return toUnsigned(text()); };

  // The side and slot place the card on the board, so anything but a board slot is unset.
  auto checked = [&](int unset, bool (*valid)(int)) {
    // Taken once and kept, since a second text() would already give the next field.
    const std::string_view t = text();
    const int value = CustomStringUtil::toInt(t);
    // An empty slot field reads as 0, which is a valid index, so the number must really be there.
    // "" and "9" both give the unset value, "0" gives 0.
    return startsWithNumber(t, 0) && valid(value) ? value : unset;
  };
  FieldInfo card;
  card.side = checked(DUEL_SIDE_NONE, [](int side) { return side == DUEL_SIDE_HOME || side == DUEL_SIDE_AWAY; });
  card.index = checked(DUEL_INVALID_INDEX, isBoardSlotIndex);
  card.card_id = number();
  card.subspecies_no = number();
  card.title_id = number();
  card.title_identifier = text();
  card.title_name = text();
  card.pack_id = number();
  card.pack_seq_no = number();
  card.pack_name = text();
  card.type = number();
  card.rarity = number();
  card.card_seq_no = number();
  card.card_name = text();
  card.character_id = number();
  card.character_name = text();
  card.cost = number();
  card.max_level = number();
  card.current_level = number();
  // Colours and links are bit sets, so they go through toUnsigned() to keep the top bit usable.
  card.base_color = bits();
  card.current_color = bits();
  card.base_link = bits();
  card.current_link = bits();
  card.base_range = number();
  card.current_range = number();
  card.status = readStatusList(text());
  card.base_max_hp = number();
  card.current_max_hp = number();
  card.current_hp = number();
  card.base_attack = number();
  card.current_attack = number();
  card.skill_level = number();
  card.skill_list = readSkillList(text());
  card.use_active_skill = number();
  card.hold_count = number();
  card.order = number();
  card.is_open = number();
  return card;
}

// An action with a known code gives an event even if none of its effects match, so an event may
// come back with nothing added. A new action needs its case here, and a new effect code needs a
// branch in each event that should react to it.
IEventData* BattleLogDecoder::createEvent(const ActionInfo& action) {
  switch (action.type) {
    case 10:
      return new StartTurnEvent(CustomStringUtil::toInt(action.variable));
    case ACTION_FINISH_DUEL:
      return new FinishDuelEvent(static_cast<FinishDuelEvent::DuelResult>(CustomStringUtil::toInt(action.variable)));
    case 100: {
      auto* event = new AddLinkEvent();
      forEachEffect(action, [event](const EffectInfo& effect) {
        if (effect.type == 20) event->addLinkPosition(convertLinkPos(effect.variable));
      });
      return event;
    }
    case 110:
      return createSkillPoints<ChangeSkillPointEvent>(action);
    case 440:
      return createSkillPoints<ChangeSkillPointOnSkillEvent>(action);
    case 200:
      return createAttack(action);
    case 210: {
      auto* event = new MoveCardEvent();
      forEachEffect(action, [event](const EffectInfo& effect) {
        // Effect 210 holds two slots, as in "H0|H3". Effect 10 counts by its mere presence, and
        // its variable is not read.
        if (effect.type == 210) {
          Fields g(effect.variable);
          event->addMove(g.slot(0), g.slot(1));
        } else if (effect.type == 10) {
          event->setClearLink(true);
        }
      });
      return event;
    }
    // One pass collects three kinds of effect: the leaving cards ("A2|1" is away slot 2 with exit
    // effect 1), the links that go with them, and skill points.
    case 220: {
      auto* event = new ExitCardEvent();
      forEachEffect(action, [event](const EffectInfo& effect) {
        if (effect.type == 200) {
          Fields g(effect.variable);
          event->addExitCard(g.slot(0), static_cast<ExitCardEvent::ExitEffectType>(g.number(1)));
        } else if (effect.type == 30) {
          addRemoveLink(event, effect);
        } else if (effect.type == 50) {
          readSp(event, effect);
        }
      });
      return event;
    }
    case 230:
      return createVarkeState(action);
    case 300:
      return createInvokeSkill(action);
    case 400:
    case 401:
    case 402:
    case 403:
      return createSkillDamage(action);
    case 410:
      // Effect 110 is "slot|number|number"; the invoker and the effect type come from the action's
      // variable.
      return createSlotEffects<HealEvent>(action, 110, false, [](HealEvent* e, const DuelSlot& s, const Fields& g) {
        e->addHealInfo(s.first, s.second, g.number(1), g.number(2));
      });
    case 420:
      return createSlotEffects<AttackUpEvent>(action, 600, false,
                                              [](AttackUpEvent* e, const DuelSlot& s, const Fields& g) {
                                                e->addAttackUpInfo(s.first, s.second, g.number(1), g.number(2));
                                              });
    // The effects have the same form as for action 420, but the variable here is the invoker's
    // slot alone, so no effect type is set.
    case 421: {
      auto* event = createInvokedByWholeText<AttackDownEvent>(action);
      forEachEffect(action, [event](const EffectInfo& effect) {
        if (effect.type != 610) return;
        Fields g(effect.variable);
        const DuelSlot s = g.slot(0);
        event->addAttackDownInfo(s.first, s.second, g.number(1), g.number(2));
      });
      return event;
    }
    case 430:
      return createSlotEffects<AddStatusIconEvent>(
          action, 620, false, [](AddStatusIconEvent* e, const DuelSlot& s, const Fields& g) {
            e->addStatusIconInfo(s.first, s.second, static_cast<StatusIconType>(g.number(1)));
          });
    case 450:
      // The only use with alwaysSetType true: effect type 0 is handed to the event too.
      return createSlotEffects<ResurrectEvent>(action, 800, true,
                                               [](ResurrectEvent* e, const DuelSlot& s, const Fields& g) {
                                                 e->addResurrectTarget(s.first, s.second, g.number(1));
                                               });
    // Changing the link icons can make links and break them, so the new icon bits and both link
    // lists travel in one event.
    case 470: {
      auto* event = createInvokedByWholeText<ChangeLinkIconEvent>(action);
      forEachEffect(action, [event](const EffectInfo& effect) {
        if (effect.type == 410) {
          Fields g(effect.variable);
          const DuelSlot s = g.slot(0);
          event->addChangeLinkIconInfo(s.first, s.second, toUnsigned(g.text(1)));
        } else if (effect.type == 20) {
          addAdditionalLink(event, effect);
        } else if (effect.type == 30) {
          addRemoveLink(event, effect);
        }
      });
      return event;
    }
    // One skill can give cards both skills and status icons; each effect adds to one of the two
    // lists by its code.
    case 480: {
      auto* event = createInvokedByWholeText<AddSkillEvent>(action);
      forEachEffect(action, [event](const EffectInfo& effect) {
        Fields g(effect.variable);
        const DuelSlot s = g.slot(0);
        if (effect.type == 640) {
          event->addSkillInfo(s.first, s.second, g.number(1));
        } else if (effect.type == 620) {
          event->addStatusIconInfo(s.first, s.second, static_cast<StatusIconType>(g.number(1)));
        }
      });
      return event;
    }
    case 485: {
      auto* event = createInvokedByWholeText<RemoveSkillEvent>(action);
      forEachEffect(action, [event](const EffectInfo& effect) {
        if (effect.type != 650) return;
        Fields g(effect.variable);
        const DuelSlot s = g.slot(0);
        event->addSkillInfo(s.first, s.second, g.number(1));
      });
      return event;
    }
    case 500: {
      auto* event = createInvokedByWholeText<SwapCardOnSkillEvent>(action);
      forEachEffect(action, [event](const EffectInfo& effect) {
        // Effect 240 names the two slots of one swap, as in "H0|H5"; the links that change with it
        // come as effects 30 and 20.
        if (effect.type == 240) {
          Fields g(effect.variable);
          const DuelSlot a = g.slot(0);
          const DuelSlot b = g.slot(1);
          event->registTarget(a.first, a.second, b.first, b.second);
        } else if (effect.type == 30) {
          addRemoveLink(event, effect);
        } else if (effect.type == 20) {
          addAdditionalLink(event, effect);
        }
      });
      return event;
    }
    case 520: {
      auto* event = createInvokedByWholeText<SummonEvent>(action);
      forEachEffect(action, [event](const EffectInfo& effect) {
        if (effect.type == 900) {
          // The variable is a full card record, so it is split into a plain list for
          // convertCharacterCardInfo() and not read through Fields.
          event->addSummonCard(convertCharacterCardInfo(CustomStringUtil::splitView(effect.variable, "|")));
        } else if (effect.type == 20) {
          addAdditionalLink(event, effect);
        }
      });
      return event;
    }
    // Built like the summon above, with code 910 for the card record, but a changed card can also
    // lose links, so effect 30 is read as well.
    case 530: {
      auto* event = createInvokedByWholeText<ShapeshiftEvent>(action);
      forEachEffect(action, [event](const EffectInfo& effect) {
        if (effect.type == 910) {
          event->addShapeshiftCard(convertCharacterCardInfo(CustomStringUtil::splitView(effect.variable, "|")));
        } else if (effect.type == 30) {
          addRemoveLink(event, effect);
        } else if (effect.type == 20) {
          addAdditionalLink(event, effect);
        }
      });
      return event;
    }
    case 540: {
      auto* event = createInvokedByWholeText<ChangeRangeEvent>(action);
      forEachEffect(action, [event](const EffectInfo& effect) {
        if (effect.type != 400) return;
        Fields g(effect.variable);
        const DuelSlot s = g.slot(0);
        event->addChangeRangeInfo(s.first, s.second, static_cast<AttackRange>(g.number(1)));
      });
      return event;
    }
    case 550: {
      // Only the first field is used, so anything behind a bar in the variable has no influence on
      // the invoker.
      Fields f(action.variable);
      const DuelSlot invoker = f.slot(0);
      auto* event = new CurrentHpChangeEvent(invoker.first, invoker.second);
      forEachEffect(action, [event](const EffectInfo& effect) {
        if (effect.type != 120) return;
        Fields g(effect.variable);
        const DuelSlot s = g.slot(0);
        event->addHpChangeInfo(s.first, s.second, g.number(1), g.number(2));
      });
      return event;
    }
    case 1000:
      return createNoEffectStatusChange(action);
    // A code without an event is no error here; the caller has to test for null before using the
    // result.
    default:
      return nullptr;
  }
}
