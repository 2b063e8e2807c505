/*
 * Checks the duel events as plain data carriers, without a bus or a scene. One table holds a
 * sample of the event classes and drives the checks of names, type ids and copies, while the later
 * tests fill single events by hand to check defaults, duplicate handling and ownership. Factories
 * and copy() hand out raw pointers that the caller must delete, so most results go straight into a
 * unique_ptr. Links and profiles belong to the event that holds them, which is why several tests
 * delete the original before they read the copy.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Core/HashedString.h"
#include "Duel/Event/AddLinkEvent.h"
#include "Duel/Event/AddSkillEvent.h"
#include "Duel/Event/AddStatusIconEvent.h"
#include "Duel/Event/DeckEdit/ApplyDeckEvent.h"
#include "Duel/Event/AttackDownEvent.h"
#include "Duel/Event/AttackEvent.h"
#include "Duel/Event/AttackUpEvent.h"
#include "Duel/Event/DeckEdit/BackEvent.h"
#include "Duel/Event/DeckEdit/ChangeDeckNameEvent.h"
#include "Duel/Event/ChangeLinkIconEvent.h"
#include "Duel/Event/ChangeRangeEvent.h"
#include "Duel/Event/ChangeSkillPointEvent.h"
#include "Duel/Event/ChangeSkillPointOnSkillEvent.h"
#include "Duel/Event/ChangeVarkeStateEvent.h"
#include "Duel/Event/DeckEdit/ClearDeckEvent.h"
#include "Duel/Event/ClearOrderEvent.h"
#include "Duel/Event/CurrentHpChangeEvent.h"
#include "Duel/Event/DeckEdit/DecisionEvent.h"
#include "Duel/Event/DeleteEffectEvent.h"
#include "Duel/Event/ExitCardEvent.h"
#include "Duel/Event/FillCardOrderEvent.h"
#include "Duel/Event/FinishActionEvent.h"
#include "Duel/Event/FinishDuelEvent.h"
#include "Duel/Event/HealEvent.h"
#include "Duel/Event/InvokeSkillEvent.h"
#include "Duel/Event/MoveCardEvent.h"
#include "Duel/Event/NoEffectStatusChangeEvent.h"
#include "Duel/Event/OpenCardDetailEvent.h"
#include "Duel/Event/DeckEdit/OpenDeckEditCardSelectSceneEvent.h"
#include "Duel/Event/RemoveSkillEvent.h"
#include "Duel/Event/ResurrectEvent.h"
#include "Duel/Event/DeckEdit/SetCardEvent.h"
#include "Duel/Event/ShapeshiftEvent.h"
#include "Duel/Event/ShowDuelResultEvent.h"
#include "Duel/Event/SkillDamageEvent.h"
#include "Duel/Event/StartTurnEvent.h"
#include "Duel/Event/SummonEvent.h"
#include "Duel/Event/DeckEdit/SwapCardEvent.h"
#include "Duel/Event/SwapCardOnSkillEvent.h"
#include "Duel/Event/DeckEdit/ToggleOrderEvent.h"
#include "GameData/Network/MatchingApi.h"

namespace {

using EventPtr = std::unique_ptr<IEventData>;

// Takes over a raw event from make() or copy(), so it is freed even when an ASSERT leaves the test
// early.
EventPtr own(IEventData* e) { return EventPtr(e); }

// One row of the table: the expected name, the class's id constant and a factory for a sample
// event.
struct NamedEvent {
  const char* name;
  // A reference and not a value, because the test compares the address of this constant with what
  // getEventType() returns. It points at a static class member, so it stays valid as long as the
  // table does.
  const unsigned long& type;
  // Creates a new event on each call, and the caller owns it.
  std::function<IEventData*()> make;
};

// Turns the class name into text with #Class, so the expected name cannot drift from the type that
// is built. The remaining arguments go to the constructor, and without them the class is
// default-constructed. The lambda captures nothing, so arguments must be constants or literals,
// not local variables.
#define EVENT_ROW(Class, ...)                                                                    \
  NamedEvent {                                                                                   \
#Class, Class::sk_EventType, [] { return static_cast<IEventData*>(new Class(__VA_ARGS__)); } \
  }

// The rows are built on the first call and shared afterwards. A new event class is covered only
// once it gets a row here; the order of the rows has no meaning.
const std::vector<NamedEvent>& allEvents() {
  static const std::vector<NamedEvent> rows = {
      EVENT_ROW(StartTurnEvent, 3),
      EVENT_ROW(FinishDuelEvent, FinishDuelEvent::DUEL_RESULT_WIN),
      EVENT_ROW(AddLinkEvent),
      EVENT_ROW(ChangeSkillPointEvent),
      EVENT_ROW(AttackEvent, DUEL_SIDE_HOME, 1),
      EVENT_ROW(MoveCardEvent),
      EVENT_ROW(ExitCardEvent),
      EVENT_ROW(ChangeVarkeStateEvent, DUEL_SIDE_AWAY, true),
      EVENT_ROW(InvokeSkillEvent),
      EVENT_ROW(SkillDamageEvent, DUEL_SIDE_HOME, 2),
      EVENT_ROW(HealEvent, DUEL_SIDE_HOME, 2),
      EVENT_ROW(AttackUpEvent, DUEL_SIDE_HOME, 2),
      EVENT_ROW(AttackDownEvent, DUEL_SIDE_HOME, 2),
      EVENT_ROW(AddStatusIconEvent, DUEL_SIDE_HOME, 2),
      EVENT_ROW(ChangeSkillPointOnSkillEvent),
      EVENT_ROW(ResurrectEvent, DUEL_SIDE_HOME, 2),
      EVENT_ROW(ChangeLinkIconEvent, DUEL_SIDE_HOME, 2),
      EVENT_ROW(AddSkillEvent, DUEL_SIDE_HOME, 2),
      EVENT_ROW(RemoveSkillEvent, DUEL_SIDE_HOME, 2),
      EVENT_ROW(SwapCardOnSkillEvent, DUEL_SIDE_HOME, 2),
      EVENT_ROW(SummonEvent, DUEL_SIDE_HOME, 2),
      EVENT_ROW(ShapeshiftEvent, DUEL_SIDE_HOME, 2),
      EVENT_ROW(ChangeRangeEvent, DUEL_SIDE_HOME, 2),
      EVENT_ROW(CurrentHpChangeEvent, DUEL_SIDE_HOME, 2),
      EVENT_ROW(NoEffectStatusChangeEvent),
      EVENT_ROW(FinishActionEvent),
      EVENT_ROW(ShowDuelResultEvent),
      EVENT_ROW(OpenCardDetailEvent, nullptr),
      EVENT_ROW(FillCardOrderEvent),
      EVENT_ROW(ClearOrderEvent),
      EVENT_ROW(DeleteEffectEvent, nullptr),
      EVENT_ROW(SetCardEvent, 100, nullptr),
      EVENT_ROW(SwapCardEvent, 0, 8),
      EVENT_ROW(ToggleOrderEvent, 4),
      EVENT_ROW(OpenDeckEditCardSelectSceneEvent, -1),
      EVENT_ROW(ApplyDeckEvent, nullptr),
      EVENT_ROW(ChangeDeckNameEvent, "deck"),
      EVENT_ROW(ClearDeckEvent),
      EVENT_ROW(DecisionEvent),
      EVENT_ROW(BackEvent),
  };
  return rows;
}

// Reduces links to (lower, upper) index pairs so that two lists can be compared by content instead
// of by pointer. A null link becomes (-1, -1) and keeps its place: a link 4 to 5 followed by null
// gives {4, 5}, {-1, -1}. The side is left out and has to be checked separately.
std::vector<std::pair<int, int>> linkPairs(const std::vector<const LinkPosition*>& links) {
  std::vector<std::pair<int, int>> out;
  for (const LinkPosition* p : links) out.emplace_back(p ? p->getLowerIndex() : -1, p ? p->getUpperIndex() : -1);
  return out;
}

}  // namespace

// Runs the same checks on each table row. The expected id is recomputed from the class name, so
// renaming an event class changes its id as well.
TEST(BoardEventTest, NamesAndTypeIdsAreTheClassNamesAndTheirHashes) {
  // Lives outside the loop, so it gathers the ids of all rows and finds two names that hash to the
  // same value.
  std::set<unsigned long> ids;
  for (const NamedEvent& row : allEvents()) {
    EventPtr event = own(row.make());
    EXPECT_STREQ(row.name, event->getName());
    EXPECT_EQ(HashedString::hashName(row.name), event->getEventType()) << row.name;
    // Compares addresses, not values: getEventType() has to return a reference to the static
    // constant, and an equal number stored elsewhere would fail.
    EXPECT_EQ(&row.type, &event->getEventType()) << row.name << ": the id is the class constant";
    // insert() reports false in second when the id is already in the set.
    EXPECT_TRUE(ids.insert(event->getEventType()).second) << row.name << " shares its type id";

    // No text form: serialize is empty and deserialize leaves the event as it was.
    EXPECT_EQ("", event->serialize());
    // Called before the copy is taken, so the checks below also show that name and type survive it
    // in both objects.
    event->deserialize("anything");
    EventPtr copy = own(event->copy());
    EXPECT_STREQ(row.name, copy->getName());
    EXPECT_EQ(event->getEventType(), copy->getEventType());
    // Two separate objects are required here, since both unique_ptrs delete what they hold.
    EXPECT_NE(event.get(), copy.get());
  }
}

// Pins the values a reader of an event meets when nobody has set a field: mostly a NONE constant
// for sides, areas and types and -1 for indexes. Code that handles these events has to expect
// them.
TEST(BoardEventTest, DefaultsOfUnsetFields) {
  AttackEvent attack(DUEL_SIDE_AWAY, 4);
  EXPECT_EQ(ATTACK_AREA_SINGLE, attack.getAttackArea());
  EXPECT_EQ(DUEL_SIDE_NONE, attack.getTargetSide());
  EXPECT_EQ(-1, attack.getTargetIndex());

  // The 100 is the invoker index given to the constructor, and it comes back unchanged; the fields
  // about the effect itself stay unset.
  SkillDamageEvent skillDamage(DUEL_SIDE_HOME, 100);
  EXPECT_EQ(ATTACK_AREA_NONE, skillDamage.getEffectArea());
  EXPECT_EQ(-1, skillDamage.getEffectType());
  EXPECT_EQ(DUEL_SIDE_NONE, skillDamage.getEffectSide());
  EXPECT_EQ(-1, skillDamage.getEffectPos());
  EXPECT_EQ(100, skillDamage.getInvokerIndex());

  // An event together with the values it should report, so the three ways of constructing it share
  // one loop.
  struct SkillCase {
    InvokeSkillEvent event;
    int skillType;
    CutinType cutin;
    std::pair<int, int> sp;
  };
  // The skill type is not passed in but follows from the constructor used: no arguments give NONE,
  // side and index give PASSIVE, and adding a cut-in and a skill point pair gives ACTIVE. Without
  // that pair getSp() returns (-1, -1).
  const SkillCase skills[] = {
      {InvokeSkillEvent(), InvokeSkillEvent::SKILL_TYPE_NONE, CUTIN_TYPE_NONE, {-1, -1}},
      {InvokeSkillEvent(DUEL_SIDE_HOME, 2), InvokeSkillEvent::SKILL_TYPE_PASSIVE, CUTIN_TYPE_NONE, {-1, -1}},
      {InvokeSkillEvent(DUEL_SIDE_HOME, 2, CUTIN_TYPE_2, {3, 5}),
       InvokeSkillEvent::SKILL_TYPE_ACTIVE,
       CUTIN_TYPE_2,
       {3, 5}},
  };
  for (const SkillCase& c : skills) {
    EXPECT_EQ(c.skillType, c.event.getSkillType());
    EXPECT_EQ(c.cutin, c.event.getCutinType());
    EXPECT_EQ(c.sp, c.event.getSp());
    EXPECT_EQ(InvokeSkillEvent::EFFECT_TYPE_STANDARD, c.event.getEffectType());
  }
  EXPECT_EQ(DUEL_SIDE_NONE, skills[0].event.getInvokerSide());
  EXPECT_EQ(-1, skills[0].event.getInvokerIndex());

  // Window type and winner start at 1 here, not at -1 or 0. Both profiles start as null, so a
  // reader must check them before use.
  ShowDuelResultEvent result;
  EXPECT_EQ(1, result.getWindowType());
  EXPECT_EQ(1, result.getWinner());
  EXPECT_FALSE(result.isFirstClear());
  EXPECT_EQ(nullptr, result.getHomeUser());
  EXPECT_EQ(nullptr, result.getAwayUser());
  EXPECT_EQ(-1, result.getScoreId());
  EXPECT_EQ("", result.getScoreName());
  EXPECT_EQ(0, result.getScore());

  EXPECT_FALSE(MoveCardEvent().isClearLink());
  SwapCardOnSkillEvent swap(DUEL_SIDE_HOME, 1);
  EXPECT_EQ(DUEL_SIDE_NONE, swap.getTarget1Side());
  EXPECT_EQ(-1, swap.getTarget2Index());
  ChangeVarkeStateEvent varke(DUEL_SIDE_AWAY, false);
  EXPECT_FALSE(varke.isOpen());
}

// Contrasts two kinds of adders. Those that map a skill or an icon to slots ignore a slot that is
// already listed, while the damage and heal lists append whatever they get.
TEST(BoardEventTest, UniqueMapAddersKeepOneEntryListsKeepDuplicates) {
  AddSkillEvent addSkill(DUEL_SIDE_HOME, 0);
  addSkill.addSkillInfo(DUEL_SIDE_HOME, 3, 1001);
  // The same slot and the same skill again: the list for 1001 must not grow.
  addSkill.addSkillInfo(DUEL_SIDE_HOME, 3, 1001);
  // Index 3 on the other side is a different slot, so 1001 now has two entries. The next call uses
  // another skill id and opens a list of its own.
  addSkill.addSkillInfo(DUEL_SIDE_AWAY, 3, 1001);
  addSkill.addSkillInfo(DUEL_SIDE_HOME, 3, 1002);
  addSkill.addStatusIconInfo(DUEL_SIDE_AWAY, 5, STATUS_ICON_CRITICAL_UP);
  addSkill.addStatusIconInfo(DUEL_SIDE_AWAY, 5, STATUS_ICON_CRITICAL_UP);
  // Vector comparison depends on order, so this also checks that the home slot, which was added
  // first, comes first.
  const std::vector<DuelSlot> twoSides = {{DUEL_SIDE_HOME, 3}, {DUEL_SIDE_AWAY, 3}};
  EXPECT_EQ(twoSides, addSkill.getSkillMap().at(1001));
  EXPECT_EQ(1u, addSkill.getSkillMap().at(1002).size());
  EXPECT_EQ(1u, addSkill.getStatusIconMap().at(STATUS_ICON_CRITICAL_UP).size());

  RemoveSkillEvent removeSkill(DUEL_SIDE_HOME, 0);
  removeSkill.addSkillInfo(DUEL_SIDE_AWAY, 8, 7);
  removeSkill.addSkillInfo(DUEL_SIDE_AWAY, 8, 7);
  EXPECT_EQ(1u, removeSkill.getSkillMap().at(7).size());

  AddStatusIconEvent icons(DUEL_SIDE_HOME, 0);
  icons.addStatusIconInfo(DUEL_SIDE_HOME, 1, STATUS_ICON_INITIATIVE);
  icons.addStatusIconInfo(DUEL_SIDE_HOME, 1, STATUS_ICON_INITIATIVE);
  EXPECT_EQ(1u, icons.getStatusIconMap().at(STATUS_ICON_INITIATIVE).size());

  AttackEvent attack(DUEL_SIDE_HOME, 0);
  attack.addDamageInfo(DUEL_SIDE_AWAY, 1, DUEL_SIDE_AWAY, 1, 10, false, 5);
  // An equal entry counts again in this list, so two identical calls give two damages.
  attack.addDamageInfo(DUEL_SIDE_AWAY, 1, DUEL_SIDE_AWAY, 1, 10, false, 5);
  EXPECT_EQ(2u, attack.getDamageList().size());
  HealEvent heal(DUEL_SIDE_HOME, 0);
  heal.addHealInfo(DUEL_SIDE_HOME, 2, 3, 9);
  heal.addHealInfo(DUEL_SIDE_HOME, 2, 3, 9);
  EXPECT_EQ(2u, heal.getHealList().size());
}

// Home is set twice and ends at {2, 6}, with nothing added up or left from {1, 2}. The away pair
// set in between stays at {0, 4}.
TEST(BoardEventTest, SetSpReplacesTheSidesPair) {
  ChangeSkillPointEvent sp;
  sp.setSp(DUEL_SIDE_HOME, 1, 2);
  sp.setSp(DUEL_SIDE_AWAY, 0, 4);
  sp.setSp(DUEL_SIDE_HOME, 2, 6);
  const SkillPointMap::Map expected = {{DUEL_SIDE_HOME, {2, 6}}, {DUEL_SIDE_AWAY, {0, 4}}};
  EXPECT_EQ(expected, sp.getSpMap());
}

// Covers the events that carry LinkPosition pointers: a shared pointer would be deleted once by
// the original and once by the copy.
TEST(BoardEventTest, CopiesOwnTheirLinksAndCanBeDeletedIndependently) {
  // Allocated by hand because it has to be deleted in the middle of the test, while its copy lives
  // on.
  auto* exit = new ExitCardEvent();
  exit->addExitCard({DUEL_SIDE_AWAY, 4}, static_cast<ExitCardEvent::ExitEffectType>(3));
  // The event takes ownership of the link, so the test does not delete it.
  exit->addRemoveLink(new LinkPosition(DUEL_SIDE_AWAY, 4, 5));
  // A null link is accepted and must survive copying as null, in the same position.
  exit->addRemoveLink(nullptr);
  exit->setSp(DUEL_SIDE_AWAY, 2, 3);
  EventPtr copy = own(exit->copy());
  // Keeps the old addresses for the comparison below. After the delete they must not be
  // dereferenced.
  const std::vector<const LinkPosition*> original = exit->getRemoveLinkList();
  delete exit;  // the copy keeps its own links

  auto* copied = static_cast<ExitCardEvent*>(copy.get());
  const std::vector<const LinkPosition*> links = copied->getRemoveLinkList();
  // Stops the test here on a wrong size, since the next lines index into the list.
  ASSERT_EQ(2u, links.size());
  // The copy was made while the original still lived, so its link cannot have received the same
  // address by reuse.
  EXPECT_NE(original[0], links[0]);
  EXPECT_EQ(DUEL_SIDE_AWAY, links[0]->getSide());
  EXPECT_EQ((std::vector<std::pair<int, int>>{{4, 5}, {-1, -1}}), linkPairs(links));
  EXPECT_EQ(1u, copied->getExitCardList().size());
  EXPECT_EQ(3, copied->getExitCardList()[0].second);
  EXPECT_EQ((std::pair<int, int>{2, 3}), copied->getSpMap().at(DUEL_SIDE_AWAY));

  // Every event that carries links duplicates them.
  NoEffectStatusChangeEvent silent;
  silent.addAdditionalLink(new LinkPosition(DUEL_SIDE_HOME, 0, 1));
  silent.addRemoveLink(new LinkPosition(DUEL_SIDE_HOME, 1, 2));
  silent.addStatusChangeInfo(NoEffectStatusChangeEvent::STATUS_TYPE_ORDER, DUEL_SIDE_HOME, 0, 2);
  // Original and copy both live to the end of the test here, so a shared link would be deleted
  // twice.
  EventPtr silentCopy = own(silent.copy());
  auto* s = static_cast<NoEffectStatusChangeEvent*>(silentCopy.get());
  EXPECT_NE(silent.getAdditionalLinkList()[0], s->getAdditionalLinkList()[0]);
  EXPECT_EQ(linkPairs(silent.getRemoveLinkList()), linkPairs(s->getRemoveLinkList()));
  EXPECT_EQ(1u, s->getStatusChangeList().size());

  AddLinkEvent add;
  add.addLinkPosition(new LinkPosition(DUEL_SIDE_HOME, 3, 6));
  EventPtr addCopy = own(add.copy());
  EXPECT_EQ(linkPairs(add.getLinkPositionList()),
            linkPairs(static_cast<AddLinkEvent*>(addCopy.get())->getLinkPositionList()));
}

// The two profiles are held by pointer, like the links above, so the copy needs profiles of its
// own that outlive the original.
TEST(BoardEventTest, ResultEventOwnsItsProfilesAndItsCopyHasItsOwn) {
  MatchingResultResponseData answer;
  answer.window_type = 3;
  answer.winner = 2;
  answer.is_first_clear = 2;  // only 1 counts as a first clear
  answer.score_id = 9;
  answer.score_name = "Rank points";
  answer.score = -15;
  answer.home_user.user_id = "me";
  answer.home_user.rank = 4;
  answer.away_user.user_id = "rival";
  answer.away_user.name = "Rival";
  auto* result = new ShowDuelResultEvent(answer);
  EXPECT_FALSE(result->isFirstClear());
  EventPtr copy = own(result->copy());
  // Compared while both events exist, so different addresses really mean two objects.
  EXPECT_NE(result->getHomeUser(), static_cast<ShowDuelResultEvent*>(copy.get())->getHomeUser());
  delete result;

  // From here on only the copy is left; each value read has to come from its own storage.
  const auto& c = static_cast<const ShowDuelResultEvent&>(*copy);
  EXPECT_EQ(3, c.getWindowType());
  EXPECT_EQ(2, c.getWinner());
  EXPECT_FALSE(c.isFirstClear());
  EXPECT_EQ(9, c.getScoreId());
  EXPECT_EQ("Rank points", c.getScoreName());
  EXPECT_EQ(-15, c.getScore());
  // Ends the test on a missing profile before the next lines dereference it.
  ASSERT_NE(nullptr, c.getHomeUser());
  EXPECT_EQ("me", c.getHomeUser()->getUserId());
  EXPECT_EQ(4, c.getHomeUser()->getRank());
  EXPECT_EQ("Rival", c.getAwayUser()->getUserName());

  // The same answer with 1 instead of 2 turns the flag on, so the number is compared with 1 and
  // not merely tested for being non-zero.
  answer.is_first_clear = 1;
  EXPECT_TRUE(ShowDuelResultEvent(answer).isFirstClear());
}
