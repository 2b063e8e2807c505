/*
 * Runs a duel against the server: starts or resumes it, sends the player's instructions, fetches
 * each turn's log and plays that log back one event at a time. battleId_ and turn_ come from the
 * answers and go into the later requests, so a duel must be started or resumed before the others
 * are used. requestDuelLog fills events_ and actions_, and each nextAction() call moves one event
 * on to the event bus. Answers reach the caller through delegates that are used once, while errors
 * from every request share onError_.
 */
#include "Duel/DuelController.h"

#include <utility>

#include "Base/Log.h"
#include "Core/EventManager.h"
#include "Duel/BattleLogDecoder.h"
#include "Duel/Event/FinishActionEvent.h"
#include "Duel/Event/FinishDuelEvent.h"
#include "Duel/Event/ShowDuelResultEvent.h"
#include "Duel/LinkPosition.h"
#include "GameData/GameDataManager.h"
#include "GameData/Network/BattleApi.h"
#include "GameData/Network/MatchingApi.h"
#include "GameData/UserDataLite.h"

namespace {

// Takes the delegate out before calling it, so that one registered by the call itself survives.
template <class D, class... Args>
void callOnce(D& delegate, Args&&... args) {
  // Without a delegate the arguments are simply dropped, so a caller passing owned pointers has to
  // check for that first, as requestDuelLog does.
  if (delegate.empty()) return;
  D call = delegate;
  delegate.clear();
  call(std::forward<Args>(args)...);
}

// Clears only the delegate that was passed in, so an owner that leaves late does not remove one
// registered since by another.
template <class D>
void clearIfEqual(D& stored, const D& delegate) {
  if (!stored.empty() && stored == delegate) stored.clear();
}

}  // namespace

// Created on first use and not deleted here, so the pointer captured by the request callbacks
// stays valid until they run.
DuelController* DuelController::getInstance() {
  static DuelController* instance = new DuelController();
  return instance;
}

DuelController::DuelController() { clear(); }

// Also deletes the profiles, so pointers obtained from getUserInfo must not be kept across a new
// start.
void DuelController::clear() {
  modeId_ = -1;
  turn_ = -1;
  battleId_ = INVALID_BATTLE_ID;
  finishDuel_ = 0;
  onStarted_.clear();
  onSent_.clear();
  onLog_.clear();
  onError_.clear();
  deleteUsers();
  deleteEvents();
}

void DuelController::deleteUsers() {
  for (auto& entry : users_) delete entry.second;
  users_.clear();
}

// Only events not yet handed to the bus are still in the list, so none of those passed on is
// deleted here. actions_ runs parallel to events_ and must be emptied with it.
void DuelController::deleteEvents() {
  for (IEventData* event : events_) delete event;
  events_.clear();
  actions_.clear();
  report_ = DuelTurnReport();
}

// Stores a copy, because deleteUsers() deletes every profile in the map and the manager's own data
// must survive that. On first use the index operator creates a null entry, which delete accepts.
void DuelController::putOwnProfile() {
  const UserDataLite& own = *GameDataManager::getInstance()->getUserData();
  delete users_[DUEL_SIDE_HOME];
  users_[DUEL_SIDE_HOME] = new UserDataLite(own);
}

// Takes ownership of the profile and deletes the one it replaces.
void DuelController::setAwayProfile(UserDataLite* profile) {
  delete users_[DUEL_SIDE_AWAY];
  users_[DUEL_SIDE_AWAY] = profile;
}

UserDataLite* DuelController::getUserInfo(DuelSide side) const {
  // No null entry is made for a missing side: readers walk the map and use every profile in it.
  auto found = users_.find(side);
  return found == users_.end() ? nullptr : found->second;
}

void DuelController::requestStartDuel(const StartedDelegate& onStarted, const ErrorDelegate& onError, int modeId,
                                      int deckId, const std::string& variable) {
  // Has to come first: it wipes the delegates and the mode that are set right after it.
  clear();
  onStarted_ = onStarted;
  onError_ = onError;
  modeId_ = modeId;
  putOwnProfile();

  MatchingStartRequestData request;
  request.mode_id = modeId;
  request.deck_id = deckId;
  request.variable = variable;
  MatchingApi::getInstance()->requestStart(request, [this](const MatchingStartResponseData& answer) {
    if (answer.code != NetworkClient::CODE_SUCCESS) {
      networkError(answer.code, answer.message);
      return;
    }
    battleId_ = answer.battle_id;
    turn_ = 0;
    setAwayProfile(UserDataLite::deserialize(answer.opponent));
    finishDuel_ = 0;
    callOnce(onStarted_, users_);
  });
}

// Resumes at the turn the server reports instead of at 0. clear() drops the error delegate too, so
// a caller that wants to hear of a failure must call setErrorCallback after this.
void DuelController::requestInterruptedDuelInfo(const StartedDelegate& onInfo) {
  clear();
  onStarted_ = onInfo;
  putOwnProfile();

  MatchingCheckBattleRequestData request;
  MatchingApi::getInstance()->requestCheckBattle(request, [this](const MatchingCheckBattleResponseData& answer) {
    if (answer.code != NetworkClient::CODE_SUCCESS) {
      networkError(answer.code, answer.message);
      return;
    }
    battleId_ = answer.battle_id;
    turn_ = answer.turn;
    setAwayProfile(UserDataLite::deserialize(answer.opponent));
    callOnce(onStarted_, users_);
  });
}

void DuelController::requestDuelLog(const LogDelegate& onLog) {
  onLog_ = onLog;
  BattleLogRequestData request;
  request.battle_id = battleId_;
  request.turn = turn_;
  request.get_type = LOG_GET_TYPE;
  BattleApi::getInstance()->requestLog(request, [this](const BattleLogResponseData& answer) {
    if (answer.code != NetworkClient::CODE_SUCCESS) {
      networkError(answer.code, answer.message);
      return;
    }
    // Closes the previous turn's report before a new one starts.
    report_.flush();
    report_.start(turn_, answer.field);
    for (const ActionInfo& action : answer.log) {
      // An action that yields no event is left out of both queues, so that the front entries of
      // the two always belong together.
      if (IEventData* event = createEvent(action)) {
        events_.push_back(event);
        actions_.push_back(action);
      }
    }
    std::vector<LinkPosition*> links;
    links.reserve(answer.link.size());
    for (const std::string& text : answer.link) links.push_back(convertLinkPos(text));
    std::vector<FieldInfo> field = answer.field;
    // The links are raw pointers that pass to the delegate. With nobody to take them they are
    // deleted here, while the events stay queued for nextAction().
    if (onLog_.empty()) {
      for (LinkPosition* link : links) delete link;
      return;
    }
    callOnce(onLog_, turn_, answer.home_sp, answer.away_sp, field, links);
  });
}

void DuelController::sendOrderAndSkill(const SentDelegate& onSent, const std::vector<Instruction>& instructions) {
  onSent_ = onSent;
  BattleInstructRequestData request;
  request.battle_id = battleId_;
  request.instruction = instructions;
  BattleApi::getInstance()->requestInstruct(request, [this](const BattleInstructResponseData& answer) {
    if (answer.code != NetworkClient::CODE_SUCCESS) {
      networkError(answer.code, answer.message);
      return;
    }
    // Stored before the delegate runs, so that it can call requestDuelLog at once and get the log
    // of the new turn.
    turn_ = answer.turn;
    callOnce(onSent_);
  });
}

void DuelController::surrender() {
  BattleSurrenderRequestData request;
  request.battle_id = battleId_;
  BattleApi::getInstance()->requestSurrender(request, [this](const BattleSurrenderResponseData& answer) {
    if (answer.code != NetworkClient::CODE_SUCCESS) {
      networkError(answer.code, answer.message);
      return;
    }
    // The result is a fixed loss for the player and is not read from the answer.
    report_.flush();
    queueOnBus(new FinishDuelEvent(FinishDuelEvent::DUEL_RESULT_LOSE));
  });
}

void DuelController::requestDuelResult() {
  MatchingResultRequestData request;
  request.battle_id = battleId_;
  MatchingApi::getInstance()->requestResult(request, [this](const MatchingResultResponseData& answer) {
    if (answer.code != NetworkClient::CODE_SUCCESS) {
      networkError(answer.code, answer.message);
      return;
    }
    DuelTurnReport::notifyResult(DuelTurnReport::resultLine(answer.winner, answer.away_user.name));
    queueOnBus(new ShowDuelResultEvent(answer));
  });
}

// Queues one event per call, so it must be called again after each action has been shown. Events
// without a listener are skipped in the same call: of three events with the first unheard, this
// call queues the second and the next call the third. With nothing left it reports the end of the
// turn.
void DuelController::nextAction() {
  while (!events_.empty()) {
    IEventData* event = events_.front();
    events_.pop_front();
    const ActionInfo action = std::move(actions_.front());
    actions_.pop_front();
    // Read before queueing, because the event may already be deleted when queueOnBus returns.
    const char* name = event->getName();  // names are static
    if (!queueOnBus(event)) continue;
    report_.played(name, action);
    // The duel ends with this event: no FinishActionEvent follows.
    if (action.type == BattleLogDecoder::ACTION_FINISH_DUEL) report_.flush();
    return;
  }
  report_.flush();  // the turn's actions are all played
  queueOnBus(new FinishActionEvent());
}

// Takes the event over in both cases: the bus has it on true, and it is deleted here on false.
// Callers must not touch it afterwards.
bool DuelController::queueOnBus(IEventData* event) {
  if (EventManager::getInstance()->queueEvent(event)) return true;
  engine::log("DuelController: no listener for %s, event dropped", event->getName());
  delete event;
  return false;
}

void DuelController::setErrorCallback(const ErrorDelegate& onError) { onError_ = onError; }

// The first failure uses up the error delegate, so it has to be registered again to hear of
// another.
void DuelController::networkError(NetworkClient::Code code, const std::string& message) {
  callOnce(onError_, code, message);
}

// The overload is chosen by the delegate's type. An owner that goes away while a request is
// pending should remove its delegates, or the answer would still call them.
void DuelController::removeDelegate(const StartedDelegate& delegate) { clearIfEqual(onStarted_, delegate); }
void DuelController::removeDelegate(const SentDelegate& delegate) { clearIfEqual(onSent_, delegate); }
void DuelController::removeDelegate(const LogDelegate& delegate) { clearIfEqual(onLog_, delegate); }
void DuelController::removeDelegate(const ErrorDelegate& delegate) { clearIfEqual(onError_, delegate); }

DuelSlot DuelController::convertCardPos(const std::string& text) const {
  return BattleLogDecoder::convertCardPos(text);
}

LinkPosition* DuelController::convertLinkPos(const std::string& text) const {
  return BattleLogDecoder::convertLinkPos(text);
}

FieldInfo DuelController::convertCharacterCardInfo(const std::vector<std::string>& fields) const {
  return BattleLogDecoder::convertCharacterCardInfo(fields);
}

// finishDuel_ is set while the log is being decoded, so it is already 1 before the final event is
// played.
IEventData* DuelController::createEvent(const ActionInfo& action) {
  if (action.type == BattleLogDecoder::ACTION_FINISH_DUEL) finishDuel_ = 1;
  return BattleLogDecoder::createEvent(action);
}
