/*
 * Checks how BattleLogDecoder turns battle log text into events, from the smallest pieces upwards.
 * Slot and link texts come first, then the field card text, then a table that pairs one action and
 * its effects with a check on the decoded event. An action carries a code and a variable text
 * split by bars, and each effect carries its own code and text; the action code selects the event
 * class, and the effects fill its lists. The last test feeds short texts to the known codes, since
 * a log with missing fields must still decode. Decoded events and links belong to the caller, so
 * the tests hold them in unique_ptr.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/CustomStringUtil.h"
#include "Duel/BattleLogDecoder.h"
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
#include "Duel/FieldTexts.h"
#include "Duel/LinkPosition.h"
#include "GameData/Record/ActionInfo.h"
#include "GameData/Record/FieldInfo.h"
#include "server/ScriptedCard.h"

namespace {

// Short names keep the tables readable. Where a side is printed as a number below, home is 0 and
// away is 1.
constexpr DuelSide H = DUEL_SIDE_HOME;
constexpr DuelSide A = DUEL_SIDE_AWAY;
constexpr DuelSide N = DUEL_SIDE_NONE;

// Effects keep the order in which they are given, which matters because for some events a later
// effect replaces an earlier one.
ActionInfo action(int type, const std::string& variable, const std::vector<std::pair<int, std::string>>& effects = {}) {
  ActionInfo a;
  a.type = type;
  a.variable = variable;
  a.cutin = 1;  // carried, never read
  for (const auto& [code, text] : effects) {
    EffectInfo e;
    e.type = code;
    e.variable = text;
    a.effect.push_back(e);
  }
  return a;
}

// "side:lower-upper" for each link, "null" for a null entry.
std::string links(const std::vector<const LinkPosition*>& list) {
  std::string out;
  for (const LinkPosition* p : list) {
    if (!out.empty()) out += " ";
    out += p ? std::to_string(p->getSide()) + ":" + std::to_string(p->getLowerIndex()) + "-" +
                   std::to_string(p->getUpperIndex())
             : "null";
  }
  return out;
}

// Returns a view into the event, which stays owned by the caller. A wrong type or a null event
// throws, since the check could not go on without the object; GoogleTest reports the exception as
// a failure, and the message names what was decoded.
template <class E>
const E& as(const IEventData* event) {
  const E* e = dynamic_cast<const E*>(event);
  if (e == nullptr) throw std::runtime_error(std::string("decoded ") + (event ? event->getName() : "null"));
  return *e;
}

}  // namespace

TEST(BattleLogDecoderTest, SlotTexts) {
  struct Case {
    const char* text;
    DuelSlot slot;
  };
  // The first letter gives the side: H is home, any other letter tried here, even a small h, is
  // away, and only empty text has no side. Valid indexes are 0 to 8 and 100; others read as -1
  // while the side is kept. Text after the number is ignored, so "H4|9" is slot 4.
  const Case cases[] = {
      {"H100", {H, 100}}, {"A7", {A, 7}},    {"H0", {H, 0}},   {"A8", {A, 8}},  {"X3", {A, 3}},
      {"h2", {A, 2}},     {"", {N, -1}},     {"H", {H, -1}},   {"A", {A, -1}},  {"A9", {A, -1}},
      {"H99", {H, -1}},   {"H101", {H, -1}}, {"H-1", {H, -1}}, {"Hx", {H, -1}}, {"H4|9", {H, 4}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.slot, BattleLogDecoder::convertCardPos(c.text)) << '"' << c.text << '"';
  }
}

TEST(BattleLogDecoderTest, LinkTexts) {
  struct Case {
    const char* text;
    const char* link;  // as links() writes it
  };
  // Both ends must be on the same side, and they are stored lower index first, so "H4-H1" gives
  // 1-4. Links are stricter than slot texts: X is not accepted as away, slot 100 cannot be linked,
  // and a third part spoils the whole text.
  const Case cases[] = {
      {"H0-H3", "0:0-3"},  {"A4-A5", "1:4-5"}, {"A3-A4", "1:3-4"},   {"H4-H1", "0:1-4"},
      {"H0-A1", "null"},   {"A0-H1", "null"},  {"H0-", "null"},      {"-H1", "null"},
      {"H0", "null"},      {"", "null"},       {"-", "null"},        {"X0-X1", "null"},
      {"H0-H100", "null"}, {"H9-H8", "null"},  {"H0-H1-H2", "null"}, {"H-H1", "null"},
  };
  for (const Case& c : cases) {
    // The decoder hands over a new object or null, and unique_ptr covers both.
    std::unique_ptr<LinkPosition> p(BattleLogDecoder::convertLinkPos(c.text));
    EXPECT_EQ(c.link, links({p.get()})) << '"' << c.text << '"';
  }
}

// Splits on the bar first, because the decoder takes the list of fields and not the raw text.
FieldInfo decodeCard(const std::string& text) {
  return BattleLogDecoder::convertCharacterCardInfo(CustomStringUtil::split(text, "|"));
}

TEST(BattleLogDecoderTest, FieldCardTextFillsEveryKeyInOrder) {
  // The arguments are side, index and card id; the set() calls then replace single fields by key.
  testserver::ScriptedCard card(1, 4, 1234);
  // 4294967295 is the largest unsigned 32-bit value, so reading base_link as a signed int would
  // lose it. Skills are written as id:status and joined by dashes.
  card.set("status", "3-7").set("skill_list", "1001:1-1002:0").set("base_link", "4294967295");
  card.set("current_color", "6").set("order", "2").set("is_open", "1");
  // Comparing the texts of all fields catches two neighbouring fields being swapped, which the few
  // checks below could miss.
  EXPECT_EQ(fieldTexts(card), fieldTexts(decodeCard(card.logText())));

  const FieldInfo info = decodeCard(card.logText());
  EXPECT_EQ((std::vector<int>{3, 7}), info.status);
  ASSERT_EQ(2u, info.skill_list.size());
  EXPECT_EQ(1002, info.skill_list[1].skill_id);
  EXPECT_EQ(0, info.skill_list[1].status);
  EXPECT_EQ(4294967295u, info.base_link);
}

TEST(BattleLogDecoderTest, ShortOrBrokenFieldCardTexts) {
  // Missing fields keep the record's defaults; a side or slot that is no board slot reads as unset.
  struct Case {
    std::string text;
    int side, index, cardId;
    std::string cardName;
    size_t statusCount, skillCount;
  };
  testserver::ScriptedCard card(0, 100, 77);
  const std::string full = card.logText();
  // Side and index stay filled while every other field is empty. This tests empty fields in a text
  // of full length, as opposed to fields that are absent.
  testserver::ScriptedCard blanked(1, 8, 0);
  for (const auto& f : card.fields()) {
    if (std::string(f.key) != "side" && std::string(f.key) != "index") blanked.set(f.key, "");
  }
  // The first three fields are side, index and card id. Side 5 reads as 2, and indexes 12 and x
  // read as -1. Dropping the last field or adding two more changes nothing that is checked. Empty
  // pieces between dashes are skipped, so "3--7" counts two statuses and "-1001:1-" one skill.
  const Case cases[] = {
      {"", 2, -1, 0, "", 0, 0},
      {"1|3|55", 1, 3, 55, "", 0, 0},
      {"0|12|55", 0, -1, 55, "", 0, 0},
      {"5|x|55", 2, -1, 55, "", 0, 0},
      {full.substr(0, full.rfind('|')), 0, 100, 77, "Card 77", 0, 0},  // 36 fields
      {full + "|extra|fields", 0, 100, 77, "Card 77", 0, 0},
      {blanked.logText(), 1, 8, 0, "", 0, 0},
      {testserver::ScriptedCard(1, 8, 5).set("status", "3--7").set("skill_list", "-1001:1-").logText(), 1, 8, 5,
       "Card 5", 2, 1},
  };
  for (const Case& c : cases) {
    const FieldInfo info = decodeCard(c.text);
    EXPECT_EQ(c.side, info.side) << c.text;
    EXPECT_EQ(c.index, info.index) << c.text;
    EXPECT_EQ(c.cardId, info.card_id) << c.text;
    EXPECT_EQ(c.cardName, info.card_name) << c.text;
    EXPECT_EQ(c.statusCount, info.status.size()) << c.text;
    EXPECT_EQ(c.skillCount, info.skill_list.size()) << c.text;
  }
  // A skill without its status reads status 0.
  const FieldInfo lone = decodeCard(testserver::ScriptedCard(1, 8, 5).set("skill_list", "1001").logText());
  ASSERT_EQ(1u, lone.skill_list.size());
  EXPECT_EQ(1001, lone.skill_list[0].skill_id);
  EXPECT_EQ(0, lone.skill_list[0].status);
}

namespace {

// One row of the table: the name labels failures, and check gets a borrowed pointer that is null
// when the code is unknown.
struct ActionCase {
  const char* name;
  ActionInfo action;
  std::function<void(const IEventData*)> check;
};

using Slots = std::vector<DuelSlot>;

// The rows are built on the first call and shared afterwards. The two card texts must be
// initialised before the rows, which copy them into their effects.
const std::vector<ActionCase>& actionCases() {
  static const std::string summoned = testserver::ScriptedCard(0, 6, 901).set("status", "3-7").logText();
  static const std::string shapeshifted =
      testserver::ScriptedCard(1, 2, 902).set("skill_list", "1001:1-1002:0").logText();
  static const std::vector<ActionCase> rows = {
      {"10 turn", action(10, "7"), [](const IEventData* e) { EXPECT_EQ(7, as<StartTurnEvent>(e).getTurn()); }},
      {"20 won", action(20, "1"),
       [](const IEventData* e) { EXPECT_EQ(FinishDuelEvent::DUEL_RESULT_WIN, as<FinishDuelEvent>(e).getResult()); }},
      {"20 lost", action(20, "2"), [](const IEventData* e) { EXPECT_NE(1, as<FinishDuelEvent>(e).getResult()); }},
      {"100 links", action(100, "ignored", {{20, "H0-H1"}, {30, "H1-H2"}, {20, "H0-A1"}, {20, "A4-A7"}}),
       [](const IEventData* e) { EXPECT_EQ("0:0-1 null 1:4-7", links(as<AddLinkEvent>(e).getLinkPositionList())); }},
      {"110 sp", action(110, "", {{50, "H|1|3"}, {50, "A|0|2"}, {50, "X|5|6"}, {100, "H1|H1|5|0|1"}}),
       [](const IEventData* e) {
         // "X|5|6" therefore counts as home and replaces the earlier {1, 3}. Slot texts treat an
         // unknown letter the other way round, as away. The damage effect is not used by this
         // event.
         const SkillPointMap::Map expected = {{H, {5, 6}}, {A, {0, 2}}};  // any letter but "A" is home
         EXPECT_EQ(expected, as<ChangeSkillPointEvent>(e).getSpMap());
       }},
      {"200 single", action(200, "H4|1|A3", {{100, "A3|A3|50|0|70"}, {100, "A4|A5|80|1|0"}, {50, "H|1|1"}}),
       [](const IEventData* e) {
         const auto& a = as<AttackEvent>(e);
         EXPECT_EQ(H, a.getAttackerSide());
         EXPECT_EQ(4, a.getAttackerIndex());
         EXPECT_EQ(ATTACK_AREA_SINGLE, a.getAttackArea());
         // The variable reads attacker, area and target. Area 1 is a single attack, for which the
         // target A3 is not kept; the damage list says who was hit.
         EXPECT_EQ(N, a.getTargetSide());
         EXPECT_EQ(-1, a.getTargetIndex());
         // Only the two effects with code 100 are damage; the one with code 50 is skipped.
         ASSERT_EQ(2u, a.getDamageList().size());
         // "A4|A5|80|1|0" reads as target, receiver, damage, critical flag and remaining hp, so
         // the card that takes the damage can differ from the one aimed at.
         const AttackEvent::DamageInfo& d = a.getDamageList()[1];
         EXPECT_EQ(A, d.targetSide);
         EXPECT_EQ(4, d.targetIndex);
         EXPECT_EQ(5, d.receiverIndex);
         EXPECT_EQ(80, d.damage);
         EXPECT_TRUE(d.critical);
         EXPECT_EQ(0, d.hp);
         EXPECT_FALSE(a.getDamageList()[0].critical);
       }},
      {"200 cross", action(200, "A1|4|H4", {{100, "H4|H9|10|2|5"}}),
       [](const IEventData* e) {
         const auto& a = as<AttackEvent>(e);
         EXPECT_EQ(ATTACK_AREA_CROSS, a.getAttackArea());
         // Unlike the single attack above, an area attack keeps its target, here H4 from the third
         // field.
         EXPECT_EQ(H, a.getTargetSide());
         EXPECT_EQ(4, a.getTargetIndex());
         EXPECT_EQ(-1, a.getDamageList()[0].receiverIndex);  // H9 is no slot
         // The flag is 2 here, so values other than 1 also count as critical.
         EXPECT_TRUE(a.getDamageList()[0].critical);
       }},
      {"210 move", action(210, "", {{210, "H0|H3"}, {10, ""}, {210, "A100|A100"}}),
       [](const IEventData* e) {
         const auto& m = as<MoveCardEvent>(e);
         // Effect 210 holds the slots moved from and to. Effect 10 adds no move but sets the
         // clear-link flag, so three effects give two moves.
         ASSERT_EQ(2u, m.getMoveList().size());
         EXPECT_EQ(DuelSlot(H, 0), m.getMoveList()[0].first);
         EXPECT_EQ(DuelSlot(H, 3), m.getMoveList()[0].second);
         EXPECT_EQ(DuelSlot(A, 100), m.getMoveList()[1].second);
         EXPECT_TRUE(m.isClearLink());
       }},
      {"210 without clear", action(210, "", {{210, "H0|H3"}}),
       [](const IEventData* e) { EXPECT_FALSE(as<MoveCardEvent>(e).isClearLink()); }},
      {"220 exit", action(220, "", {{200, "A4|3"}, {30, "A4-A5"}, {30, "A4"}, {50, "A|3|4"}, {200, "H100|1"}}),
       [](const IEventData* e) {
         const auto& x = as<ExitCardEvent>(e);
         // Effect 200 holds a slot and a number, and the order of the effects is kept.
         ASSERT_EQ(2u, x.getExitCardList().size());
         EXPECT_EQ(DuelSlot(A, 4), x.getExitCardList()[0].first);
         EXPECT_EQ(3, x.getExitCardList()[0].second);
         EXPECT_EQ(DuelSlot(H, 100), x.getExitCardList()[1].first);
         // "A4" is no link, yet it stays in the list as null, so code that walks such a list has
         // to expect null entries.
         EXPECT_EQ("1:4-5 null", links(x.getRemoveLinkList()));
         EXPECT_EQ((std::pair<int, int>(3, 4)), x.getSpMap().at(A));
       }},
      {"230 last wins", action(230, "", {{220, "A"}, {230, "H"}}),
       [](const IEventData* e) {
         // Effect 220 opens and 230 closes. The later effect replaces both side and state, so away
         // open followed by home closed leaves home closed.
         EXPECT_EQ(H, as<ChangeVarkeStateEvent>(e).getSide());
         EXPECT_FALSE(as<ChangeVarkeStateEvent>(e).isOpen());
       }},
      {"230 open", action(230, "", {{220, "A"}}),
       [](const IEventData* e) {
         EXPECT_EQ(A, as<ChangeVarkeStateEvent>(e).getSide());
         EXPECT_TRUE(as<ChangeVarkeStateEvent>(e).isOpen());
       }},
      {"230 none", action(230, ""),
       [](const IEventData* e) {
         // Without effects the event still exists, with no side and not open.
         EXPECT_EQ(N, as<ChangeVarkeStateEvent>(e).getSide());
         EXPECT_FALSE(as<ChangeVarkeStateEvent>(e).isOpen());
       }},
      {"300 active", action(300, "H2|0|1|0", {{50, "H|3|5"}}),
       [](const IEventData* e) {
         const auto& s = as<InvokeSkillEvent>(e);
         // The variable reads invoker, skill type, cut-in and effect type: type 0 is active,
         // cut-in 1 becomes CUTIN_TYPE_2, and effect type 0 is standard.
         EXPECT_EQ(InvokeSkillEvent::SKILL_TYPE_ACTIVE, s.getSkillType());
         EXPECT_EQ(DuelSlot(H, 2), DuelSlot(s.getInvokerSide(), s.getInvokerIndex()));
         EXPECT_EQ(CUTIN_TYPE_2, s.getCutinType());
         EXPECT_EQ((std::pair<int, int>(3, 5)), s.getSp());
         EXPECT_EQ(InvokeSkillEvent::EFFECT_TYPE_STANDARD, s.getEffectType());
       }},
      {"300 active without cut-in", action(300, "A100|0|0|1", {{50, "A|1|2"}, {50, "A|2|4"}}),
       [](const IEventData* e) {
         const auto& s = as<InvokeSkillEvent>(e);
         EXPECT_EQ(100, s.getInvokerIndex());
         // A cut-in field of 0 on an active skill still gives CUTIN_TYPE_1; CUTIN_TYPE_NONE is
         // what the passive row gets.
         EXPECT_EQ(CUTIN_TYPE_1, s.getCutinType());
         // With two skill point effects the later one is kept: {2, 4} replaces {1, 2}.
         EXPECT_EQ((std::pair<int, int>(2, 4)), s.getSp());
         EXPECT_EQ(InvokeSkillEvent::EFFECT_TYPE_INTERRUPT, s.getEffectType());
       }},
      {"300 passive", action(300, "H2|1|1|0", {{50, "H|3|5"}}),
       [](const IEventData* e) {
         const auto& s = as<InvokeSkillEvent>(e);
         EXPECT_EQ(InvokeSkillEvent::SKILL_TYPE_PASSIVE, s.getSkillType());
         // This differs from the first active row only in the type field, yet both the cut-in and
         // the skill points are ignored; {-1, -1} marks skill points as unset.
         EXPECT_EQ(CUTIN_TYPE_NONE, s.getCutinType());
         EXPECT_EQ((std::pair<int, int>(-1, -1)), s.getSp());
       }},
      {"400 single", action(400, "H1|3|A", {{100, "A2|A5|40|1|10"}}),
       [](const IEventData* e) {
         const auto& s = as<SkillDamageEvent>(e);
         // Codes 400 to 403 share one event class, and the code itself selects the area. The
         // variable reads invoker, effect type and affected side.
         EXPECT_EQ(ATTACK_AREA_SINGLE, s.getEffectArea());
         EXPECT_EQ(3, s.getEffectType());
         EXPECT_EQ(A, s.getEffectSide());
         // A single target has no position, so the value stays at -1; the damage list names the
         // slot.
         EXPECT_EQ(-1, s.getEffectPos());
         ASSERT_EQ(1u, s.getDamageList().size());
         EXPECT_EQ(5, s.getDamageList()[0].receiverIndex);
         EXPECT_EQ(40, s.getDamageList()[0].damage);
         EXPECT_EQ(10, s.getDamageList()[0].hp);
       }},
      {"401 column", action(401, "A4|7|H|2"),
       [](const IEventData* e) {
         const auto& s = as<SkillDamageEvent>(e);
         EXPECT_EQ(DuelSlot(A, 4), DuelSlot(s.getInvokerSide(), s.getInvokerIndex()));
         EXPECT_EQ(ATTACK_AREA_COLUMN, s.getEffectArea());
         EXPECT_EQ(7, s.getEffectType());
         EXPECT_EQ(H, s.getEffectSide());
         // For a column or a row the fourth field gives the position, here 2.
         EXPECT_EQ(2, s.getEffectPos());
       }},
      {"402 row", action(402, "A4|7|A|1"),
       [](const IEventData* e) {
         EXPECT_EQ(ATTACK_AREA_ROW, as<SkillDamageEvent>(e).getEffectArea());
         EXPECT_EQ(1, as<SkillDamageEvent>(e).getEffectPos());
       }},
      {"403 all", action(403, "A4|7|x|1"),
       [](const IEventData* e) {
         EXPECT_EQ(ATTACK_AREA_ALL, as<SkillDamageEvent>(e).getEffectArea());
         // The side "x" reads as away, as it does in slot texts.
         EXPECT_EQ(A, as<SkillDamageEvent>(e).getEffectSide());
         // The text does carry a fourth field, but an effect on the whole side has no position, so
         // it is not read.
         EXPECT_EQ(-1, as<SkillDamageEvent>(e).getEffectPos());
       }},
      {"410 heal", action(410, "H3|2", {{110, "H4|30|200"}, {110, "H4|30|230"}, {600, "H4|1|1"}}),
       [](const IEventData* e) {
         const auto& h = as<HealEvent>(e);
         EXPECT_EQ(3, h.getHealerIndex());
         EXPECT_EQ(2, h.getEffectType());
         // Two heals on the same slot stay separate entries, each with its own hp afterwards (200,
         // then 230). Merging them would lose the first step.
         ASSERT_EQ(2u, h.getHealList().size());
         EXPECT_EQ(230, h.getHealList()[1].hp);
         EXPECT_EQ(30, h.getHealList()[1].heal);
       }},
      {"420 attack up", action(420, "A0|0", {{600, "A1|20|140"}}),
       [](const IEventData* e) {
         const auto& u = as<AttackUpEvent>(e);
         EXPECT_EQ(AttackUpEvent::EFFECT_TYPE_STANDARD, u.getEffectType());
         ASSERT_EQ(1u, u.getAttackUpList().size());
         // "A1|20|140" holds the slot, the change and the resulting attack value.
         EXPECT_EQ(20, u.getAttackUpList()[0].amount);
         EXPECT_EQ(140, u.getAttackUpList()[0].attack);
       }},
      {"421 attack down", action(421, "H5", {{610, "A1|20|100"}, {600, "A1|1|1"}}),
       [](const IEventData* e) {
         const auto& d = as<AttackDownEvent>(e);
         // The variable has no effect type field, and the invoker is still read.
         EXPECT_EQ(5, d.getInvokerIndex());
         // Only effect 610 counts here; the 600 next to it belongs to the attack-up event.
         ASSERT_EQ(1u, d.getAttackDownList().size());
         EXPECT_EQ(A, d.getAttackDownList()[0].side);
         EXPECT_EQ(100, d.getAttackDownList()[0].attack);
       }},
      {"430 status icons", action(430, "H0|4", {{620, "A1|20"}, {620, "A1|20"}, {620, "A2|20"}}),
       [](const IEventData* e) {
         const auto& s = as<AddStatusIconEvent>(e);
         EXPECT_EQ(4, s.getEffectType());
         // A1 is named twice but listed once, so the same icon is not added to a slot a second
         // time. The map is keyed by icon, and value 20 gives the critical-up icon.
         EXPECT_EQ((Slots{{A, 1}, {A, 2}}), s.getStatusIconMap().at(STATUS_ICON_CRITICAL_UP));
       }},
      {"440 sp by skill", action(440, "", {{50, "A|2|5"}}),
       [](const IEventData* e) {
         // Uses the same effect 50 as the other skill point events, but creates its own event
         // class.
         EXPECT_EQ((std::pair<int, int>(2, 5)), as<ChangeSkillPointOnSkillEvent>(e).getSpMap().at(A));
       }},
      {"450 resurrect", action(450, "H1|0", {{800, "H2|150"}}),
       [](const IEventData* e) {
         const auto& r = as<ResurrectEvent>(e);
         EXPECT_EQ(ResurrectEvent::EFFECT_TYPE_STANDARD, r.getEffectType());
         ASSERT_EQ(1u, r.getResurrectTargetList().size());
         // "H2|150" holds the slot and the hp the card returns with.
         EXPECT_EQ(2, r.getResurrectTargetList()[0].index);
         EXPECT_EQ(150, r.getResurrectTargetList()[0].hp);
       }},
      {"470 link icons", action(470, "A3", {{410, "A4|4294967295"}, {20, "A3-A4"}, {30, "A4-A5"}, {30, "A4-H5"}}),
       [](const IEventData* e) {
         const auto& c = as<ChangeLinkIconEvent>(e);
         EXPECT_EQ(3, c.getInvokerIndex());
         ASSERT_EQ(1u, c.getChangeLinkIconList().size());
         // The value needs the full unsigned 32-bit range, like base_link in the field card text.
         EXPECT_EQ(4294967295u, c.getChangeLinkIconList()[0].link);
         // Effect 20 adds links and effect 30 removes them, each into its own list; "A4-H5"
         // crosses sides and so becomes null in the removal list.
         EXPECT_EQ("1:3-4", links(c.getAdditionalLinkList()));
         EXPECT_EQ("1:4-5 null", links(c.getRemoveLinkList()));
       }},
      {"480 add skill", action(480, "H7", {{640, "H1|1001"}, {640, "H1|1001"}, {620, "H1|10"}}),
       [](const IEventData* e) {
         const auto& s = as<AddSkillEvent>(e);
         // The duplicate effect leaves a single slot under skill 1001, and icon effects in the
         // same action fill a second map beside it.
         EXPECT_EQ((Slots{{H, 1}}), s.getSkillMap().at(1001));
         EXPECT_EQ((Slots{{H, 1}}), s.getStatusIconMap().at(STATUS_ICON_INITIATIVE));
       }},
      {"485 remove skill", action(485, "A0", {{650, "H1|1001"}, {640, "H2|1002"}}),
       [](const IEventData* e) {
         const auto& s = as<RemoveSkillEvent>(e);
         // Effect 640 adds skills and is ignored here, so skill 1002 does not appear.
         EXPECT_EQ(1u, s.getSkillMap().size());
         EXPECT_EQ((Slots{{H, 1}}), s.getSkillMap().at(1001));
       }},
      {"500 swap", action(500, "H0", {{240, "H1|H2"}, {30, "H0-H1"}, {20, "H1-H2"}}),
       [](const IEventData* e) {
         const auto& s = as<SwapCardOnSkillEvent>(e);
         // One effect 240 names both cards to swap.
         EXPECT_EQ(1, s.getTarget1Index());
         EXPECT_EQ(H, s.getTarget2Side());
         EXPECT_EQ(2, s.getTarget2Index());
         // The removal comes before the addition in the log, but the two go to separate lists, so
         // their order relative to each other is not kept.
         EXPECT_EQ("0:0-1", links(s.getRemoveLinkList()));
         EXPECT_EQ("0:1-2", links(s.getAdditionalLinkList()));
       }},
      {"520 summon", action(520, "H4", {{900, summoned}, {20, "H6-H7"}}),
       [](const IEventData* e) {
         const auto& s = as<SummonEvent>(e);
         ASSERT_EQ(1u, s.getSummonCardList().size());
         // Effect 900 carries a complete field card text with its own bars, so it is read by the
         // field card decoder and not as a short list of fields.
         EXPECT_EQ(901, s.getSummonCardList()[0].card_id);
         EXPECT_EQ(6, s.getSummonCardList()[0].index);
         EXPECT_EQ((std::vector<int>{3, 7}), s.getSummonCardList()[0].status);
         EXPECT_EQ("0:6-7", links(s.getAdditionalLinkList()));
       }},
      {"530 shapeshift", action(530, "A2", {{910, shapeshifted}, {30, "A1-A2"}, {20, "A2-A5"}}),
       [](const IEventData* e) {
         const auto& s = as<ShapeshiftEvent>(e);
         ASSERT_EQ(1u, s.getShapeshiftCardList().size());
         // Effect 910 holds a full card text too, including its skill list, which gives two
         // entries here.
         EXPECT_EQ(2u, s.getShapeshiftCardList()[0].skill_list.size());
         EXPECT_EQ("1:1-2", links(s.getRemoveLinkList()));
         EXPECT_EQ("1:2-5", links(s.getAdditionalLinkList()));
       }},
      {"540 range", action(540, "H1", {{400, "A3|3"}}),
       [](const IEventData* e) {
         const auto& r = as<ChangeRangeEvent>(e);
         ASSERT_EQ(1u, r.getChangeRangeList().size());
         // The second field, 3, selects the range constant.
         EXPECT_EQ(ATTACK_RANGE_3, r.getChangeRangeList()[0].range);
       }},
      {"550 hp", action(550, "H1|more|fields", {{120, "H2|-30|70"}}),
       [](const IEventData* e) {
         const auto& h = as<CurrentHpChangeEvent>(e);
         // Only the first field of the variable is used, and extra ones do no harm.
         EXPECT_EQ(1, h.getInvokerIndex());
         ASSERT_EQ(1u, h.getHpChangeList().size());
         // The change is signed: -30 with 70 hp left.
         EXPECT_EQ(-30, h.getHpChangeList()[0].change);
         EXPECT_EQ(70, h.getHpChangeList()[0].hp);
       }},
      {"1000 silent",
       action(1000, "",
              {{20, "H0-H1"},
               {30, "A0-A1"},
               {250, "H0|2"},
               {410, "H0|9"},
               {600, "H1|5|150"},
               {610, "H2|5|90"},
               {620, "H3|0"},
               {620, "H3|20"},
               {630, "H3|20"},
               {630, "H3|-1"},
               {640, "A1|1001"},
               {650, "A1|1002"},
               {100, "H0|H0|1|0|1"}}),
       [](const IEventData* e) {
         using E = NoEffectStatusChangeEvent;
         // This event gathers many effect kinds. Links and link icons go to their own lists, and
         // the other accepted effects become entries of type, slot and value in the order of the
         // log.
         const auto& s = as<E>(e);
         EXPECT_EQ("0:0-1", links(s.getAdditionalLinkList()));
         EXPECT_EQ("1:0-1", links(s.getRemoveLinkList()));
         ASSERT_EQ(1u, s.getChangeLinkIconList().size());
         EXPECT_EQ(9u, s.getChangeLinkIconList()[0].link);
         std::vector<std::string> changes;
         for (const E::StatusChangeInfo& c : s.getStatusChangeList()) {
           changes.push_back(std::to_string(c.type) + " " + std::to_string(c.side) + std::to_string(c.index) + " " +
                             std::to_string(c.value));
         }
         // Each text is the type, then side and index, then the value. Effects 600 and 610 share
         // type 1 and keep the resulting attack, 150 and 90, not the change of 5. The icon values
         // 0 and -1 add no entry, and neither does the damage effect, so seven changes remain.
         EXPECT_EQ((std::vector<std::string>{"0 00 2", "1 01 150", "1 02 90", "2 03 20", "3 03 20", "4 11 1001",
                                             "5 11 1002"}),
                   changes);
       }},
      {"unknown code", action(999, "H1", {{100, "H1|H1|1|0|1"}}), [](const IEventData* e) { EXPECT_EQ(nullptr, e); }},
  };
  // The last row shows that an unknown action code gives null instead of an empty event.
  return rows;
}

}  // namespace

TEST(BattleLogDecoderTest, EveryActionCodeWithItsEffects) {
  for (const ActionCase& row : actionCases()) {
    // Puts the row's name into each failure message, since the checks inside the lambdas would not
    // show which row they belong to.
    SCOPED_TRACE(row.name);
    std::unique_ptr<IEventData> event(BattleLogDecoder::createEvent(row.action));
    // The check must not keep the pointer, because the event is destroyed at the end of this pass.
    row.check(event.get());
  }
}

TEST(BattleLogDecoderTest, MissingFieldsReadAsZeroOrUnset) {
  // Variables with fewer fields than the table reads, and effects with empty texts, still decode.
  const int codes[] = {10,  20,  100, 110, 200, 210, 220, 230, 300, 400, 401, 402, 403, 410,
                       420, 421, 430, 440, 450, 470, 480, 485, 500, 520, 530, 540, 550, 1000};
  // Each action receives all 24 effect codes, including those its event does not use, so skipping
  // is tested together with reading.
  const int effectCodes[] = {10,  20,  30,  50,  100, 110, 120, 200, 210, 220, 230, 240,
                             250, 400, 410, 600, 610, 620, 630, 640, 650, 800, 900, 910};
  for (int code : codes) {
    // The four texts are empty, a side without an index, a single bar and a row of empty fields.
    // With 28 action codes this makes 112 decoded events.
    for (const char* text : {"", "H", "|", "||||"}) {
      ActionInfo a = action(code, text);
      for (int effect : effectCodes) a.effect.push_back(EffectInfo{effect, text});
      std::unique_ptr<IEventData> event(BattleLogDecoder::createEvent(a));
      // A known code must give an event however little its text holds; null is kept for unknown
      // codes.
      EXPECT_NE(nullptr, event) << code << " \"" << text << '"';
    }
  }
  std::unique_ptr<IEventData> attack(BattleLogDecoder::createEvent(action(200, "", {{100, ""}})));
  const auto& a = as<AttackEvent>(attack.get());
  EXPECT_EQ(N, a.getAttackerSide());
  EXPECT_EQ(-1, a.getAttackerIndex());
  // An empty damage text still adds an entry, with an unset slot and zero damage, so users of the
  // list must check for index -1.
  ASSERT_EQ(1u, a.getDamageList().size());
  EXPECT_EQ(-1, a.getDamageList()[0].targetIndex);
  EXPECT_EQ(0, a.getDamageList()[0].damage);
}
