/*
 * Plays duels through the controller against scripted battles on the test server. Answers reach
 * the test in two ways: delegates report to one receiver, and events from the bus go to another. A
 * duel log is decoded into a queue inside the controller, nextAction passes one event from it to
 * the bus, and the bus delivers that event at its next update. Requests are asynchronous, so the
 * tests have to pump the network before they check a result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/EventManager.h"
#include "Duel/DuelController.h"
#include "Duel/Event/AddLinkEvent.h"
#include "Duel/Event/AttackEvent.h"
#include "Duel/Event/FinishActionEvent.h"
#include "Duel/Event/FinishDuelEvent.h"
#include "Duel/Event/ShowDuelResultEvent.h"
#include "Duel/Event/StartTurnEvent.h"
#include "Duel/FieldTexts.h"
#include "Duel/LinkPosition.h"
#include "Engine/Director.h"
#include "Engine/EventCustom.h"
#include "Engine/EventDispatcher.h"
#include "Engine/EventListenerCustom.h"
#include "Engine/HostEvents.h"
#include "GameData/GameDataManager.h"
#include "GameData/Network/MatchingApi.h"
#include "GameData/UserDataLite.h"
#include "Network/NetworkFixture.h"
#include "server/ScriptedBattle.h"

namespace {

using testserver::ScriptedAction;
using testserver::ScriptedBattle;
using testserver::ScriptedCard;
using testserver::ScriptedTurn;
using testserver::Value;

// Above 2^31: must travel as an unsigned number both ways.
constexpr uint32_t kBattleId = 3000000123u;

// Stands in for the scenes: records what the controller and the bus hand it.
class Receiver {
 public:
  // Writes each user as side and id, such as "0:me-1", so the test can compare plain texts.
  void onStarted(DuelController::UserMap& users) {
    ++started;
    for (const auto& [side, user] : users) startedUsers.push_back(std::to_string(side) + ":" + user->getUserId());
  }
  void onSent() { ++sent; }
  // Keeps the values of the latest log and counts how many came in. A link is noted as side, lower
  // and upper index, so one from H0 to H1 reads "0:0-1", and a null link reads "null".
  void onLog(int turn, int homeSp, int awaySp, std::vector<FieldInfo>& field, std::vector<LinkPosition*>& links) {
    ++logs;
    logTurn = turn;
    sp = {homeSp, awaySp};
    this->field = field;
    // Only the link texts need clearing, since they are appended below while the other values are
    // overwritten.
    linkTexts.clear();
    for (LinkPosition* link : links) {
      linkTexts.push_back(link ? std::to_string(link->getSide()) + ":" + std::to_string(link->getLowerIndex()) + "-" +
                                     std::to_string(link->getUpperIndex())
                               : "null");
      // Null entries come through here as well, and deleting null does nothing.
      delete link;  // the receiver owns them
    }
  }
  void onError(NetworkClient::Code code, std::string message) {
    ++errors;
    errorCode = code;
    errorMessage = message;
  }
  // Stores a copy, so a test can read the event after the delivery no matter how long the bus
  // keeps the original. Names and events grow together: names[i] belongs to events[i].
  void onEvent(IEventData* event) {
    names.push_back(event->getName());
    events.emplace_back(event->copy());
  }

  // Builds a fresh delegate on each call. It stands for the pair of this object and the method, so
  // one built later can be used to remove one registered earlier, which the destructor of
  // FakeScene relies on.
  DuelController::StartedDelegate started_() { return DuelController::StartedDelegate(this, &Receiver::onStarted); }
  DuelController::SentDelegate sent_() { return DuelController::SentDelegate(this, &Receiver::onSent); }
  DuelController::LogDelegate log_() { return DuelController::LogDelegate(this, &Receiver::onLog); }
  DuelController::ErrorDelegate error_() { return DuelController::ErrorDelegate(this, &Receiver::onError); }

  int started = 0, sent = 0, logs = 0, errors = 0;
  std::vector<std::string> startedUsers;
  int logTurn = -1;
  std::pair<int, int> sp;
  std::vector<FieldInfo> field;
  std::vector<std::string> linkTexts;
  NetworkClient::Code errorCode = NetworkClient::CODE_NOT_SET;
  std::string errorMessage;
  std::vector<std::string> names;
  std::vector<std::unique_ptr<IEventData>> events;
};

// A scene that registered its delegates and drops them when it goes away.
class FakeScene : public Receiver {
 public:
  // The controller is a singleton and outlives the scene, so a delegate left in it would point
  // into a destroyed object. The four removals name this object's delegates only.
  ~FakeScene() {
    DuelController* controller = DuelController::getInstance();
    controller->removeDelegate(log_());
    controller->removeDelegate(sent_());
    controller->removeDelegate(error_());
    controller->removeDelegate(started_());
  }
};

// The types the bus receiver listens to, shared by SetUp and TearDown so that both cover the same
// set. Types missing here matter too: one test needs an event that has no listener. The entries
// are addresses of the class constants, so the ids are read only when they are used.
const unsigned long* const kListenedTypes[] = {
    &StartTurnEvent::sk_EventType, &FinishDuelEvent::sk_EventType,   &AddLinkEvent::sk_EventType,
    &AttackEvent::sk_EventType,    &FinishActionEvent::sk_EventType, &ShowDuelResultEvent::sk_EventType,
};

}  // namespace

// Brings together the test server with its scripted battles, the controller and the two receivers.
// Controller, event manager and user data are singletons, so state has to be cleaned up between
// tests.
class DuelControllerTest : public NetworkFixture {
 protected:
  void SetUp() override {
    NetworkFixture::SetUp();
    // Needs the server that the base fixture has just set up.
    battles = std::make_unique<testserver::ScriptedBattles>(*server);
    controller = DuelController::getInstance();
    // Drops whatever an earlier test left in the shared controller.
    controller->clear();
    // The controller reports this user as the home side, so the id shows up in the tests as
    // "0:me-1".
    UserData* me = GameDataManager::getInstance()->getUserData();
    me->setUserId("me-1");
    me->setUserName("Player");
    me->setRank(7);
    me->setFavoriteCardId(1);
    me->setFavoriteSubspeciesNo(1);
    for (const unsigned long* type : kListenedTypes) {
      EventManager::getInstance()->addListener(*type, EventListenerDelegate(&bus, &Receiver::onEvent));
    }
  }

  void TearDown() override {
    // The receiver is a member of this fixture and is about to be destroyed, so the bus must not
    // keep pointing at it. Doing this before the update below also means that leftovers are not
    // delivered to it.
    for (const unsigned long* type : kListenedTypes) {
      EventManager::getInstance()->removeListener(*type, EventListenerDelegate(&bus, &Receiver::onEvent));
    }
    controller->clear();
    EventManager::getInstance()->update();  // deletes whatever is still queued
    NetworkFixture::TearDown();
  }

  // A battle of two turns: turn 0 opens with links and an attack, turn 1 ends the duel.
  ScriptedBattle& scriptTwoTurns(uint32_t id) {
    ScriptedBattle& battle = battles->add(id, "rival-9", "Rival");
    ScriptedTurn& first = battle.turns[0];
    first.homeSp = 2;
    first.awaySp = 3;
    // The second card has a base_link of 4294967295, the largest unsigned 32-bit number, so the
    // field comparison covers the upper end of that range.
    first.field = {ScriptedCard(0, 0, 11).set("status", "3-7").set("skill_list", "1001:1-1002:3"),
                   ScriptedCard(0, 1, 12).set("base_link", "4294967295"), ScriptedCard(1, 100, 13)};
    // The first link joins two home cards and arrives as a link object. The second runs from home
    // to away, and the client receives it as null.
    first.links = {"H0-H1", "H0-A1"};
    // Four actions, of which three become events: 10 starts the turn, 100 adds a link and 200 is
    // an attack for 40 damage.
    first.log = {
        ScriptedAction{10, "1", {}},
        ScriptedAction{100, "", {{20, "H0-H1"}}},
        ScriptedAction{777, "H0", {{100, "A0|A0|1|0|1"}}},  // a code the client does not know
        ScriptedAction{200, "H0|1|A0", {{100, "A0|A0|40|1|60"}}},
    };
    // Action 20 ends the duel, and its text "1" is read as a win.
    battle.turns[1].log = {ScriptedAction{20, "1", {}}};
    battle.useCards = {Value::map({{"card_id", 13}, {"subspecies_no", 1}, {"has_cutin", 1}})};
    // The home rank is 8 here but 7 in the local user data, so a test can tell which of the two
    // the result event shows.
    battle.result =
        Value::map({{"window_type", 2},
                    {"score_id", 5},
                    {"score_name", "Points"},
                    {"score", 120},
                    {"winner", 1},
                    {"is_first_clear", 1},
                    {"home_user", testserver::ScriptedBattles::opponentInfo("me-1", "Player", 8, 1, 1)},
                    {"away_user", testserver::ScriptedBattles::opponentInfo("rival-9", "Rival", 12, 2, 1)}});
    return battle;
  }

  // Starts a duel against the given battle and waits for the answer. The ASSERTs leave only this
  // helper, not the calling test, so a failed start shows up as a failure here while the test
  // itself runs on.
  void startDuel(uint32_t id) {
    battles->startWith(id);
    // The 1 and the 7 go out as mode_id and deck_id.
    controller->requestStartDuel(scene.started_(), scene.error_(), 1, 7, "");
    // Waits for either outcome, so a refused start ends the wait at once.
    ASSERT_TRUE(pumpUntil([&] { return scene.started + scene.errors > 0; }));
    ASSERT_EQ(1, scene.started);
  }

  // One frame of the bus.
  void dispatch() { EventManager::getInstance()->update(); }

  // Gathers the battle ids the client sent, skipping requests without one, such as the start
  // request. They are widened to 64 bits so that a wrong sign stays visible: read as a signed
  // 32-bit number, 3000000123 would be -1294967173.
  std::vector<int64_t> battleIdsSent() const {
    std::vector<int64_t> ids;
    for (const auto& r : server->requests()) {
      if (r.decoded.has("battle_id")) ids.push_back(r.decoded["battle_id"].asInt());
    }
    return ids;
  }

  std::unique_ptr<testserver::ScriptedBattles> battles;
  DuelController* controller = nullptr;
  Receiver scene;
  Receiver bus;
};

// Follows one duel through all its stages: start, cards in use, first log, playback, orders,
// second log and result. The steps build on each other, so they cannot be reordered.
TEST_F(DuelControllerTest, NewDuelFromStartToResult) {
  scriptTwoTurns(kBattleId);
  startDuel(kBattleId);
  EXPECT_EQ(kBattleId, controller->getBattleId());
  EXPECT_EQ(0, controller->getTurn());
  EXPECT_EQ(1, controller->getModeId());
  EXPECT_FALSE(controller->isFinishDuel());
  EXPECT_EQ((std::vector<std::string>{"0:me-1", "1:rival-9"}), scene.startedUsers);
  EXPECT_EQ("Player", controller->getUserInfo(DUEL_SIDE_HOME)->getUserName());
  EXPECT_EQ(12, controller->getUserInfo(DUEL_SIDE_AWAY)->getRank());
  const Value start = server->requests().back().decoded;
  EXPECT_EQ(1, start["mode_id"].asInt());
  EXPECT_EQ(7, start["deck_id"].asInt());
  EXPECT_EQ("", start["variable"].asString());

  // The pre-duel loading scene asks for the cards in use with the controller's battle id.
  MatchingGetUseCardRequestData useCard;
  useCard.battle_id = controller->getBattleId();
  std::vector<CardNoInfo> cards;
  MatchingApi::getInstance()->requestGetUseCard(useCard,
                                                [&](const MatchingGetUseCardResponseData& a) { cards = a.cards; });
  ASSERT_TRUE(pumpAll());
  ASSERT_EQ(1u, cards.size());
  EXPECT_EQ(13, cards[0].card_id);

  controller->requestDuelLog(scene.log_());
  ASSERT_TRUE(pumpUntil([&] { return scene.logs > 0; }));
  EXPECT_EQ(0, scene.logTurn);
  EXPECT_EQ((std::pair<int, int>(2, 3)), scene.sp);
  // The server writes the field maps with its own key list: every key must arrive in its member.
  const std::vector<ScriptedCard> described = battles->battle(kBattleId).turns.at(0).field;
  ASSERT_EQ(described.size(), scene.field.size());
  // The scripted card and the received field record are different types, so both are turned into
  // texts to compare them.
  for (size_t i = 0; i < described.size(); ++i) EXPECT_EQ(fieldTexts(described[i]), fieldTexts(scene.field[i]));
  EXPECT_EQ((std::vector<std::string>{"0:0-1", "null"}), scene.linkTexts);
  EXPECT_EQ(0, server->requests().back().decoded["turn"].asInt());
  EXPECT_EQ(3, server->requests().back().decoded["get_type"].asInt());
  EXPECT_EQ(3u, controller->getQueuedEventCount()) << "the unknown action is skipped, the rest decoded";

  // One event per call, delivered by the bus's next update, never from inside nextAction.
  const std::vector<std::string> expected = {"StartTurnEvent", "AddLinkEvent", "AttackEvent", "FinishActionEvent"};
  // The queue holds three events, and the fourth call finds it empty and hands out a
  // FinishActionEvent instead.
  for (size_t i = 0; i < expected.size(); ++i) {
    controller->nextAction();
    // The event is with the bus by now, but the receiver must not have seen it yet.
    EXPECT_EQ(i, bus.names.size());
    dispatch();
    ASSERT_EQ(i + 1, bus.names.size());
    EXPECT_EQ(expected[i], bus.names[i]);
  }
  const auto& attack = static_cast<const AttackEvent&>(*bus.events[2]);
  EXPECT_EQ(40, attack.getDamageList().at(0).damage);

  // The second value of an instruction is the order and the third says whether the skill is used,
  // as the checks on the server's side show.
  controller->sendOrderAndSkill(scene.sent_(), {Instruction{0, 1, 1}, Instruction{1, 2, 0}});
  ASSERT_TRUE(pumpUntil([&] { return scene.sent > 0; }));
  // The turn moves on when the server has accepted the orders, so the next log request asks for
  // turn 1.
  EXPECT_EQ(1, controller->getTurn());
  const Value sentInstructions = battles->battle(kBattleId).instructions.at(0);
  ASSERT_EQ(2u, sentInstructions.items().size());
  EXPECT_EQ(2, sentInstructions.items()[1]["order"].asInt());
  EXPECT_EQ(1, sentInstructions.items()[0]["use_skill"].asInt());

  controller->requestDuelLog(scene.log_());
  ASSERT_TRUE(pumpUntil([&] { return scene.logs > 1; }));
  EXPECT_EQ(1, scene.logTurn);
  // The flag is set as soon as the log with the ending has been decoded, before nextAction has
  // passed the FinishDuelEvent on.
  EXPECT_TRUE(controller->isFinishDuel());
  controller->nextAction();
  dispatch();
  ASSERT_EQ("FinishDuelEvent", bus.names.back());
  EXPECT_EQ(FinishDuelEvent::DUEL_RESULT_WIN, static_cast<const FinishDuelEvent&>(*bus.events.back()).getResult());

  // Takes no delegate: the answer arrives as an event on the bus, without going through
  // nextAction, so a dispatch is needed after pumping.
  controller->requestDuelResult();
  ASSERT_TRUE(pumpAll());
  dispatch();
  ASSERT_EQ("ShowDuelResultEvent", bus.names.back());
  const auto& result = static_cast<const ShowDuelResultEvent&>(*bus.events.back());
  EXPECT_EQ(2, result.getWindowType());
  EXPECT_EQ(1, result.getWinner());
  EXPECT_TRUE(result.isFirstClear());
  EXPECT_EQ(5, result.getScoreId());
  EXPECT_EQ("Points", result.getScoreName());
  EXPECT_EQ(120, result.getScore());
  ASSERT_NE(nullptr, result.getHomeUser());
  // 8 is the rank from the server's answer, not the 7 of the local user.
  EXPECT_EQ(8, result.getHomeUser()->getRank());
  EXPECT_EQ("rival-9", result.getAwayUser()->getUserId());

  for (int64_t id : battleIdsSent()) EXPECT_EQ(static_cast<int64_t>(kBattleId), id);
  EXPECT_EQ(5u, battleIdsSent().size());  // get_use_card, log, instruct, log, result
  EXPECT_EQ(0, scene.errors);
}

// Here the battle id, the turn and the users all come from the server's answer, without a start
// request before it.
TEST_F(DuelControllerTest, ResumeAnInterruptedDuel) {
  ScriptedBattle& battle = scriptTwoTurns(kBattleId);
  // The log of turn 3 announces turn 4, so the event's number is one higher than the controller's
  // turn.
  battle.turns[3].log = {ScriptedAction{10, "4", {}}};
  battles->resume(kBattleId, 3);

  controller->requestInterruptedDuelInfo(scene.started_());
  ASSERT_TRUE(pumpUntil([&] { return scene.started > 0; }));
  EXPECT_EQ(kBattleId, controller->getBattleId());
  EXPECT_EQ(3, controller->getTurn());
  EXPECT_EQ((std::vector<std::string>{"0:me-1", "1:rival-9"}), scene.startedUsers);

  controller->requestDuelLog(scene.log_());
  ASSERT_TRUE(pumpUntil([&] { return scene.logs > 0; }));
  EXPECT_EQ(3, server->requests().back().decoded["turn"].asInt());
  controller->nextAction();
  dispatch();
  ASSERT_EQ((std::vector<std::string>{"StartTurnEvent"}), bus.names);
  EXPECT_EQ(4, static_cast<const StartTurnEvent&>(*bus.events[0]).getTurn());

  // Nothing to resume: the answer carries no battle.
  battles->resume(0, 0);
  controller->requestInterruptedDuelInfo(scene.started_());
  // The started delegate is called even when there is no battle, so a scene has to look at the
  // battle id to know whether it can go on.
  ASSERT_TRUE(pumpUntil([&] { return scene.started > 1; }));
  EXPECT_EQ(DuelController::INVALID_BATTLE_ID, controller->getBattleId());
  EXPECT_EQ(0u, controller->getQueuedEventCount());
}

// The controller puts the loss on the bus itself once the server has answered, with no call to
// nextAction. isFinishDuel() stays false after a surrender, so waiting for that flag alone would
// not notice the end.
TEST_F(DuelControllerTest, SurrenderQueuesALossAndLeavesTheFinishFlag) {
  scriptTwoTurns(kBattleId);
  startDuel(kBattleId);
  controller->surrender();
  ASSERT_TRUE(pumpAll());
  dispatch();
  ASSERT_EQ((std::vector<std::string>{"FinishDuelEvent"}), bus.names);
  EXPECT_EQ(FinishDuelEvent::DUEL_RESULT_LOSE, static_cast<const FinishDuelEvent&>(*bus.events[0]).getResult());
  EXPECT_FALSE(controller->isFinishDuel());
  EXPECT_TRUE(battles->battle(kBattleId).surrendered);
}

// Checks what is left after a refused request: the turn and the battle id stay, so the same orders
// can be sent again. An error delegate is used up by the first failure and must be set anew.
TEST_F(DuelControllerTest, ErrorAnswerCallsTheErrorDelegateOnceAndKeepsTheState) {
  scriptTwoTurns(kBattleId);
  startDuel(kBattleId);
  // One refusal for each of the two attempts below.
  server->enqueue("battle/instruct", testserver::Reply::error(-201, "server text"));
  server->enqueue("battle/instruct", testserver::Reply::error(-201, "server text"));

  // sendOrderAndSkill takes no error delegate of its own, so it has to be set beforehand.
  controller->setErrorCallback(scene.error_());
  controller->sendOrderAndSkill(scene.sent_(), {Instruction{0, 1, 0}});
  ASSERT_TRUE(pumpAll());
  EXPECT_EQ(1, scene.errors);
  EXPECT_EQ(-201, scene.errorCode);
  // The scene gets the client's own text for the code, not the "server text" from the answer.
  EXPECT_EQ(client->getErrorCodeMessage(static_cast<NetworkClient::Code>(-201)), scene.errorMessage);
  EXPECT_EQ(0, scene.sent);
  EXPECT_EQ(0, controller->getTurn());
  EXPECT_EQ(kBattleId, controller->getBattleId());

  // The delegate served its one answer: a second failure reaches nobody.
  controller->sendOrderAndSkill(scene.sent_(), {Instruction{0, 1, 0}});
  ASSERT_TRUE(pumpAll());
  EXPECT_EQ(1, scene.errors);
  EXPECT_EQ(0, controller->getTurn());

  // A repeated log request asks for the same turn.
  controller->requestDuelLog(scene.log_());
  // The failed sends have used up their scripted replies, and the log request is answered normally
  // again.
  ASSERT_TRUE(pumpUntil([&] { return scene.logs > 0; }));
  EXPECT_EQ(0, server->requests().back().decoded["turn"].asInt());

  // The interrupted-duel check resets the error delegate: silent unless one is set after the call.
  server->enqueue("matching/check_battle", testserver::Reply::error(-1, "down"));
  // Set too early: the request below clears it, so the failure reaches nobody and the count stays
  // at 1.
  controller->setErrorCallback(scene.error_());
  controller->requestInterruptedDuelInfo(scene.started_());
  ASSERT_TRUE(pumpAll());
  EXPECT_EQ(1, scene.errors);
  server->enqueue("matching/check_battle", testserver::Reply::error(-1, "down"));
  controller->requestInterruptedDuelInfo(scene.started_());
  // Setting it after the call works because the answer is handled only while pumping, and the
  // clearing has already happened by then.
  controller->setErrorCallback(scene.error_());
  ASSERT_TRUE(pumpAll());
  EXPECT_EQ(2, scene.errors);
  // This one comes from startDuel; neither failed check called the started delegate.
  EXPECT_EQ(1, scene.started);
}

// Calling nextAction without any log is allowed. Both calls put an event on the bus, and a single
// update delivers the two.
TEST_F(DuelControllerTest, EmptyQueueHandsOutFinishActionEachTime) {
  controller->nextAction();
  controller->nextAction();
  EXPECT_TRUE(bus.names.empty());
  dispatch();
  EXPECT_EQ((std::vector<std::string>{"FinishActionEvent", "FinishActionEvent"}), bus.names);
}

TEST_F(DuelControllerTest, EventTheBusRefusesIsDroppedAndTheNextOneOffered) {
  // Nobody in this program listens to ChangeRangeEvent: the bus refuses it.
  ScriptedBattle& battle = battles->add(kBattleId);
  // The first action decodes to the event without a listener, the second to a StartTurnEvent.
  battle.turns[0].log = {ScriptedAction{540, "H1", {{400, "H1|3"}}}, ScriptedAction{10, "1", {}}};
  startDuel(kBattleId);
  controller->requestDuelLog(scene.log_());
  ASSERT_TRUE(pumpUntil([&] { return scene.logs > 0; }));
  ASSERT_EQ(2u, controller->getQueuedEventCount());
  // One call uses up both entries: the refused event is dropped, and the next one is offered
  // within the same call.
  controller->nextAction();
  dispatch();
  EXPECT_EQ((std::vector<std::string>{"StartTurnEvent"}), bus.names);
  EXPECT_EQ(0u, controller->getQueuedEventCount());
}

// Covers scenes that are destroyed while an answer is still outstanding. The controller must
// forget their delegates but still process the answer.
TEST_F(DuelControllerTest, DelegatesOfASceneThatWentAwayAreNotCalled) {
  scriptTwoTurns(kBattleId);
  startDuel(kBattleId);
  // Held by pointer so that it can be destroyed in the middle of the test.
  auto leaving = std::make_unique<FakeScene>();
  controller->setErrorCallback(leaving->error_());
  controller->requestDuelLog(leaving->log_());
  leaving.reset();  // the answer is still on its way
  ASSERT_TRUE(pumpAll());
  EXPECT_EQ(3u, controller->getQueuedEventCount()) << "the log is still decoded; its links are freed";

  // Another scene's delegate is left alone.
  FakeScene next;
  controller->setErrorCallback(next.error_());
  {
    // This scene ends with the block, its log request still open. Its destructor must leave the
    // error delegate of the other scene in place, which the single error below confirms.
    FakeScene other;
    controller->requestDuelLog(other.log_());
  }
  server->enqueue("battle/instruct", testserver::Reply::error(-201, "x"));
  controller->sendOrderAndSkill(next.sent_(), {});
  ASSERT_TRUE(pumpAll());
  EXPECT_EQ(1, next.errors);
}

// Plays the demo battle from start to result the way a host would, and collects the text lines the
// controller sends out through the engine's custom events.
TEST_F(DuelControllerTest, TheStandaloneServersDemoBattlePlaysToItsEndWithALinePerTurnForTheHost) {
  std::vector<std::string> lines;
  engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
  // The user data is a pointer to a string owned by the sender, so the text is copied out during
  // the call.
  auto keep = [&lines](engine::EventCustom* e) { lines.push_back(*static_cast<const std::string*>(e->getUserData())); };
  engine::EventListenerCustom* turns = dispatcher->addCustomEventListener(engine::HostEvents::DUEL_TURN, keep);
  engine::EventListenerCustom* results = dispatcher->addCustomEventListener(engine::HostEvents::DUEL_RESULT, keep);
  battles->addDemo(1);
  controller->requestStartDuel(scene.started_(), scene.error_(), 1, 1, "");
  ASSERT_TRUE(pumpUntil([&] { return scene.started > 0; }));
  // The limit of 8 logs makes a battle that does not end fail the checks below instead of looping
  // forever.
  while (!controller->isFinishDuel() && scene.errors == 0 && scene.logs < 8) {
    const int logs = scene.logs;
    controller->requestDuelLog(scene.log_());
    // Waiting for an error as well lets a refused request end the wait at once.
    ASSERT_TRUE(pumpUntil([&] { return scene.logs > logs || scene.errors > 0; }));
    while (controller->getQueuedEventCount() > 0) controller->nextAction();
    // Once the duel is over no more orders are sent, and the FinishActionEvent of the last turn is
    // left out too. This is why FinishDuelEvent is the last name on the bus.
    if (controller->isFinishDuel()) break;
    controller->nextAction();  // the turn's actions are played
    const int sent = scene.sent;
    controller->sendOrderAndSkill(scene.sent_(), {Instruction{0, 1, 0}, Instruction{1, 2, 0}});
    ASSERT_TRUE(pumpUntil([&] { return scene.sent > sent || scene.errors > 0; }));
  }
  dispatch();
  EXPECT_EQ(0, scene.errors);
  EXPECT_TRUE(controller->isFinishDuel());
  // Five accepted sends took the turn from 0 to 5, so six logs were played. Their six lines and
  // the result line make the seven expected below.
  EXPECT_EQ(5, controller->getTurn());
  EXPECT_EQ("FinishDuelEvent", bus.names.back());
  controller->requestDuelResult();
  ASSERT_TRUE(pumpUntil([&] { return lines.size() >= 7; }));
  // Both listeners write into the local vector through a reference, so they must be removed before
  // the test returns.
  dispatcher->removeEventListener(turns);
  dispatcher->removeEventListener(results);
  // Events without a listener are dropped, not played: the lines name the played ones. The dealing comes first.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "turn 0: no action (0 actions); HP home 1530, away 1530");
  EXPECT_EQ(lines[1], "turn 1: StartTurn, AddLink (2 actions); HP home 1530, away 1530");
  // rfind with position 0 looks only at the start of the line, so this is a test for the prefix.
  for (int t = 2; t <= 5; ++t) EXPECT_EQ(lines[t].rfind("turn " + std::to_string(t) + ": StartTurn", 0), 0u);
  EXPECT_NE(lines[5].find("FinishDuel"), std::string::npos);
  EXPECT_EQ(lines[6], "result: won against ライバル");
}
