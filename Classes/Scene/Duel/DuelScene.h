#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/FastDelegate.h"
#include "Duel/DuelLogLine.h"
#include "Duel/DuelSide.h"
#include "Engine/Geometry.h"
#include "GameData/GameDataType.h"
#include "GameData/Network/NetworkClient.h"
#include "GameData/Record/FieldInfo.h"
#include "Scene/Duel/LwfScene.h"
#include "Scene/SceneLifeToken.h"

class DuelBackground;
class EffectBase;
class EffectScreen;
class IEventData;
class InDuelButton;
class InDuelCard;
class InDuelCharacterCard;
class InDuelLogWindow;
class InDuelMenuWindow;
class InDuelWindowBase;
class LinkMarkLayer;
class LinkPosition;
class Process;
class ProcessManager;
class SkillPointGauge;
namespace engine {
class Node;
}

// The duel field: plays every board event the duel controller hands out as a timed presentation,
// and between the server's turns lets the player set play orders and switch skills on before
// ending the turn. Hosts the in-duel menu, the log, the card details, the result and the tutorial
// duel's help pages.
class DuelScene : public LwfScene {
 public:
  enum DuelSceneState : int {
    STATE_ACTION = 0,    // events play, no field input
    STATE_INPUT = 1,     // the player gives orders
    STATE_FINISHED = 2,  // duel over or given up
  };

  enum ButtonId : int {
    BUTTON_MENU = 0,
    BUTTON_LOG,
    BUTTON_BACK,
    BUTTON_REORDER,
    BUTTON_TURN_END,
    BUTTON_COUNT
  };

  static const char* const LOG_COLOR_HOME;
  static const char* const LOG_COLOR_AWAY;
  static const char* const SIDE_NAME_HOME;
  static const char* const SIDE_NAME_AWAY;
  static const char* const SPRITE_SHEETS[3];
  static const char* const TUTORIAL_PAGE1_CSB_FILE_PATH;
  static const char* const TUTORIAL_PAGE2_CSB_FILE_PATH;
  static constexpr int TUTORIAL_MODE_ID = 4;
  static constexpr int TUTORIAL_HELP_ID = 30000003;
  static constexpr int TUTORIAL_HELP_Z_ORDER = 100000;
  static constexpr int TUTORIAL_PAGE_Z_ORDER = 1100;
  static constexpr int TUTORIAL_STEP_FIRST_DUEL = 1000;
  static constexpr int ERROR_WINDOW_Z_ORDER = 1210;
  static constexpr int LTV_EVENT_FIRST_CLEAR = 7158;
  // The activity's method that carries a lifetime-value event to the ad-measurement SDK.
  static const char* const LTV_METHOD;
  static const char* const LTV_SIGNATURE;
  // Sound cues of the featured titles' own effects.
  static const char* const SE_TITLE_HEAL;
  static const char* const SE_TITLE_POWER_UP;
  static const char* const SE_TITLE_RESURRECT;
  static const char* const SE_TITLE_GUARD;

  static DuelScene* create();

  bool init() override;
  void update(float dt) override;

  // The first value at the fast duel speed (2.0), the second otherwise; read at each call.
  static float bySpeed(float fast, float normal);

  // Turn flow.
  void setState(DuelSceneState state);
  DuelSceneState getState() const { return state_; }
  void startInput();
  void prepareInput();
  void prepareAction();
  void turnEnd();
  void requestDuelLog();
  void refleshField(int turn, int homeSp, int awaySp, std::vector<FieldInfo>& field,
                    std::vector<LinkPosition*>& links);
  void playRarityEffect();
  // The first field's cards put in place one by one, then their rarity shown.
  void dealCards();
  void gotoNextAction();
  void requestResult();

  // Menu, log and field viewing.
  void openMenu();
  void closeMenu();
  void saveSetting(float speed, bool cutin);
  void surrender();
  void startViewCard();
  void finishViewCard();
  void openLog();
  void closeLog();
  void clearOrder();
  void activateMenuButton();
  void slideInMenuButton(float duration, FastDelegate0<void> done = FastDelegate0<void>());
  void slideOutMenuButton(float duration, FastDelegate0<void> done = FastDelegate0<void>());
  void slideInTurnInputButton(float duration, FastDelegate0<void> done = FastDelegate0<void>());
  void slideOutTurnInputButton(float duration, FastDelegate0<void> done = FastDelegate0<void>());
  void slideInFinishViewCardButton(float duration, FastDelegate0<void> done = FastDelegate0<void>());
  void slideOutFinishViewCardButton(float duration, FastDelegate0<void> done = FastDelegate0<void>());

  void openErrorMessage(NetworkClient::Code code, std::string message);

  // What the presentation uses.
  void addEffect(EffectBase* effect);
  void deleteEffect(EffectBase* effect);
  void changeSp(DuelSide side, int before, int after);
  void addCutin(CutinType type, InDuelCard* card, float duration);

  DuelBackground* getField() const { return field_; }
  SkillPointGauge* getGauge() const { return gauge_; }
  LinkMarkLayer* getLinkLayer() const { return linkLayer_.get(); }
  EffectScreen* getEffectScreen() const { return effectScreen_; }
  InDuelMenuWindow* getMenuWindow() const { return menuWindow_; }
  InDuelLogWindow* getLogWindow() const { return logWindow_; }
  // Null until the button first slides in.
  InDuelButton* getButton(ButtonId id) const { return buttons_[id]; }
  ProcessManager* getInterfaceProcessManager() const { return interfaceQueue_.get(); }
  const std::vector<std::unique_ptr<EffectBase>>& getEffects() const { return effects_; }
  bool isMenuOpen() const { return menuOpen_; }
  bool isLogOpen() const { return logOpen_; }
  engine::Node* getTutorialPage(int page) const { return page == 1 ? tutorialPage1_ : tutorialPage2_; }
  // The lines written to the duel log, in order.
  const std::vector<std::string>& getLogLines() const { return logLines_; }

 protected:
  DuelScene();
  ~DuelScene() override;

 private:
  using Listener = void (DuelScene::*)(IEventData*);
  struct ListenerEntry {
    const unsigned long* type;
    Listener listener;
  };
  static const std::vector<ListenerEntry>& listeners();
  void registerListeners(bool add);

  // Turn flow and windows.
  InDuelButton* button(ButtonId id);
  void slideIn(ButtonId id, float duration, Process*& last);
  void slideOut(ButtonId id, float duration, Process*& last);
  static void finishSlides(Process* last, FastDelegate0<void> done);
  void setButtonState(ButtonId id, int state);
  void onCloseFinished();
  void onViewCardSlidIn();
  void onUnhideFinished();
  void enableMenuWindow();
  void enableLogWindow();
  void onFinishCutinEnd();
  void onTutorialHelpFinished();
  void showTutorialPage(int page);
  void removeTutorialPage();
  void scheduleTutorialPage(int page);
  void onErrorWindowClosed();

  // Presentation helpers.
  void addLog(const std::string& line);
  void log(const char* key, const DuelLogLine::Values& values);
  static std::string colorOf(DuelSide side);
  static std::string nameOf(const InDuelCard* card);
  static std::string nameOf(const FieldInfo& record);
  InDuelCard* cardAt(const DuelSlot& slot) const;
  InDuelCharacterCard* characterAt(const DuelSlot& slot) const;
  // Runs at t = 0 on the presentation queue.
  void attach(Process* process);
  // A scroll over the duration to show the actor and its targets; null when there is no field.
  Process* scroll(const DuelSlot& actor, const std::vector<DuelSlot>& targets, float duration);
  void scrollAfter(float delay, const DuelSlot& actor, const std::vector<DuelSlot>& targets, float duration);
  // An effect started after the delay with its cue and skill text (empty: none).
  Process* effectStart(EffectBase* effect, float delay, const std::string& cue,
                       const char* skillTextKey = nullptr, float skillTextDuration = 0);
  void skillText(const char* key, float duration);
  // A wait that ends with the next action.
  Process* nextActionAfter(float delay);
  static std::vector<const LinkPosition*> liveLinks(const std::vector<const LinkPosition*>& links);
  // An EffectLink for the links, owned by the scene until it starts.
  EffectBase* linkEffect(const std::vector<const LinkPosition*>& links);
  EffectBase* own(EffectBase* effect);
  static DuelSlot slotOf(const FieldInfo& record);
  // The substitute and damage lines of an attack or skill damage; true when a card stood in.
  template <class Damage>
  bool logDamage(const std::vector<Damage>& entries);
  template <class Damage>
  void startDamageEffects(const std::vector<Damage>& entries, float areaTime, float subTime, bool critical);

  // Listeners.
  void onOpenCardDetail(IEventData* event);
  void onClearOrder(IEventData* event);
  void onFillCardOrder(IEventData* event);
  void onAddLink(IEventData* event);
  void onChangeSkillPoint(IEventData* event);
  void onChangeSkillPointOnSkill(IEventData* event);
  void onStartTurn(IEventData* event);
  void onAttack(IEventData* event);
  void onMoveCard(IEventData* event);
  void onExitCard(IEventData* event);
  void onChangeVarkeState(IEventData* event);
  void onInvokeSkill(IEventData* event);
  void onSkillDamage(IEventData* event);
  void onHeal(IEventData* event);
  void onCurrentHpChange(IEventData* event);
  void onAttackUp(IEventData* event);
  void onAttackDown(IEventData* event);
  void onAddStatusIcon(IEventData* event);
  void onResurrect(IEventData* event);
  void onChangeLinkIcon(IEventData* event);
  void onAddSkill(IEventData* event);
  void onRemoveSkill(IEventData* event);
  void onSwapCardOnSkill(IEventData* event);
  void onSummon(IEventData* event);
  void onShapeshift(IEventData* event);
  void onChangeRange(IEventData* event);
  void onNoEffectStatusChange(IEventData* event);
  void onFinishAction(IEventData* event);
  void onDeleteEffect(IEventData* event);
  void onShowDuelResult(IEventData* event);
  void onFinishDuel(IEventData* event);
  void onAddScreenElement(IEventData* event);
  void onDeleteScreenElement(IEventData* event);

  std::unique_ptr<ProcessManager> interfaceQueue_;
  DuelBackground* field_ = nullptr;  // screen elements of the base
  SkillPointGauge* gauge_ = nullptr;
  std::unique_ptr<LinkMarkLayer> linkLayer_;
  EffectScreen* effectScreen_ = nullptr;
  InDuelMenuWindow* menuWindow_ = nullptr;
  InDuelLogWindow* logWindow_ = nullptr;
  InDuelButton* buttons_[BUTTON_COUNT] = {};
  bool menuOpen_ = false;
  bool logOpen_ = false;
  // The window whose close animation is running, for the close-finished step.
  InDuelWindowBase* closingWindow_ = nullptr;
  DuelSceneState state_ = STATE_ACTION;
  bool finishStarted_ = false;
  std::vector<std::unique_ptr<EffectBase>> effects_;  // shown
  std::vector<std::unique_ptr<EffectBase>> pendingEffects_;  // made, waiting for their start
  // Cards that left the field: their nodes go after a delay, the objects with the scene.
  std::vector<std::unique_ptr<InDuelCard>> exitedCards_;
  engine::Node* tutorialPage1_ = nullptr;  // children of the scene
  engine::Node* tutorialPage2_ = nullptr;
  std::vector<std::string> logLines_;
  SceneLifeToken life_;
};
