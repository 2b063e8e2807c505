#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/FastDelegate.h"
#include "Duel/DuelSide.h"
#include "Duel/DuelTurnReport.h"
#include "GameData/Record/ActionInfo.h"
#include "GameData/Network/NetworkClient.h"
#include "GameData/Record/FieldInfo.h"
#include "GameData/Record/Instruction.h"

class IEventData;
class LinkPosition;
class UserDataLite;

// The one running duel: talks to the matching and battle servers, keeps the battle id, the turn and
// both players' profiles, and turns each turn's battle log into board events that it hands to the
// event bus one at a time.
//
// Each delegate serves one answer: it is cleared when it has been called. A scene that goes away
// with a request still open drops its delegates with removeDelegate() in its destructor.
class DuelController {
 public:
  using UserMap = std::map<DuelSide, UserDataLite*>;
  using StartedDelegate = FastDelegate1<UserMap&, void>;
  using SentDelegate = FastDelegate0<void>;
  // (turn, home skill points, away skill points, field, links). The receiver takes the link
  // positions (null entries for unreadable link texts) and hands them on or deletes them.
  using LogDelegate =
      fastdelegate_detail::MemberDelegate<void, int, int, int, std::vector<FieldInfo>&, std::vector<LinkPosition*>&>;
  using ErrorDelegate = FastDelegate2<NetworkClient::Code, std::string, void>;

  // Battle ids are the server's unsigned 32-bit numbers; 0 means no battle.
  static constexpr unsigned int INVALID_BATTLE_ID = 0;
  static constexpr unsigned int LOG_GET_TYPE = 3;

  static DuelController* getInstance();

  void requestStartDuel(const StartedDelegate& onStarted, const ErrorDelegate& onError, int modeId, int deckId,
                        const std::string& variable);
  // Resets first, which clears the error delegate: set one after this call to hear of a failure.
  void requestInterruptedDuelInfo(const StartedDelegate& onInfo);
  void requestDuelLog(const LogDelegate& onLog);
  void sendOrderAndSkill(const SentDelegate& onSent, const std::vector<Instruction>& instructions);
  void surrender();
  void requestDuelResult();
  // Hands the oldest queued event to the bus, or a FinishActionEvent when none is left. An event
  // the bus refuses (no listener ever registered for its type) is deleted and the next one offered.
  void nextAction();
  void setErrorCallback(const ErrorDelegate& onError);

  // Clears the stored delegate when it equals the given one.
  void removeDelegate(const StartedDelegate& delegate);
  void removeDelegate(const SentDelegate& delegate);
  void removeDelegate(const LogDelegate& delegate);
  void removeDelegate(const ErrorDelegate& delegate);

  int getModeId() const { return modeId_; }
  unsigned int getBattleId() const { return battleId_; }
  int getTurn() const { return turn_; }
  bool isFinishDuel() const { return finishDuel_ != 0; }
  // Null for a side without a profile. The controller keeps the profile.
  UserDataLite* getUserInfo(DuelSide side) const;
  size_t getQueuedEventCount() const { return events_.size(); }

  void clear();

  // Battle-log decoding (see BattleLogDecoder).
  DuelSlot convertCardPos(const std::string& text) const;
  LinkPosition* convertLinkPos(const std::string& text) const;
  FieldInfo convertCharacterCardInfo(const std::vector<std::string>& fields) const;
  // A new event (the caller owns it) or null; the end-of-duel action also sets the finish flag.
  IEventData* createEvent(const ActionInfo& action);

 private:
  DuelController();
  ~DuelController() = delete;  // lives for the process

  void putOwnProfile();
  void setAwayProfile(UserDataLite* profile);
  void deleteUsers();
  void deleteEvents();
  void networkError(NetworkClient::Code code, const std::string& message);
  // Hands the event to the bus; deletes it when the bus refuses it. True when the bus took it.
  static bool queueOnBus(IEventData* event);

  int modeId_ = -1;
  int turn_ = -1;
  unsigned int battleId_ = INVALID_BATTLE_ID;
  int finishDuel_ = 0;
  UserMap users_;                   // owned
  std::deque<IEventData*> events_;  // owned until handed to the bus
  std::deque<ActionInfo> actions_;  // the action of each queued event, for the host's turn line
  DuelTurnReport report_;

  StartedDelegate onStarted_;
  SentDelegate onSent_;
  LogDelegate onLog_;
  ErrorDelegate onError_;
};
