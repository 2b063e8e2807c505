/*
 * Drives a duel on screen from the first deal to the result window. Each turn is a loop:
 * requestDuelLog fetches the log, refleshField rebuilds the field, the controller plays the
 * actions, a finish-action event leads to prepareInput and startInput, and prepareAction and
 * turnEnd send the player's orders before asking for the next log. Button slides and window waits
 * run in interfaceQueue_, apart from the base's process manager, so they keep moving while an open
 * menu or log pauses the duel. state_ decides which buttons come back after a window closes, and
 * once it is STATE_FINISHED the input phase no longer starts.
 */
#include "Scene/Duel/DuelScene.h"

#include <cmath>
#include <new>

#include "Base/Log.h"
#include "Core/AddScreenElementEvent.h"
#include "Core/CustomStringUtil.h"
#include "Core/DeleteScreenElementEvent.h"
#include "Core/EventManager.h"
#include "Core/GameCSLoader.h"
#include "Core/ProcessManager.h"
#include "Core/SceneRouter.h"
#include "Core/SoundManager.h"
#include "Core/SystemText.h"
#include "Duel/Card/InDuelCharacterCard.h"
#include "Duel/Card/InDuelVarkeCard.h"
#include "Duel/DuelController.h"
#include "Duel/Effect/EffectBase.h"
#include "Duel/Effect/EffectCard.h"
#include "Duel/Element/DuelBackground.h"
#include "Duel/Element/EffectScreen.h"
#include "Duel/Element/InDuelButton.h"
#include "Duel/Element/SkillCutin.h"
#include "Duel/Element/SkillPointGauge.h"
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
#include "Duel/Event/ClearOrderEvent.h"
#include "Duel/Event/CurrentHpChangeEvent.h"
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
#include "Duel/Event/RemoveSkillEvent.h"
#include "Duel/Event/ResurrectEvent.h"
#include "Duel/Event/ShapeshiftEvent.h"
#include "Duel/Event/ShowDuelResultEvent.h"
#include "Duel/Event/SkillDamageEvent.h"
#include "Duel/Event/StartTurnEvent.h"
#include "Duel/Event/SummonEvent.h"
#include "Duel/Event/SwapCardOnSkillEvent.h"
#include "Duel/LinkMarkLayer.h"
#include "Duel/Process/PutCardProcess.h"
#include "Duel/Process/ScrollBattleFieldProcess.h"
#include "Duel/Process/SlideInProcess.h"
#include "Duel/Process/SlideOutProcess.h"
#include "Duel/Process/WaitProcess.h"
#include "Duel/Window/CardDetailWindow.h"
#include "Duel/Window/DuelResultWindow.h"
#include "Duel/Window/InDuelLogWindow.h"
#include "Duel/Window/InDuelMenuWindow.h"
#include "Engine/ActionInstant.h"
#include "Engine/ActionInterval.h"
#include "Engine/Layer.h"
#include "Engine/SpriteFrameCache.h"
#include "GameData/ConfigData.h"
#include "GameData/GameDataManager.h"
#include "GameData/UserData.h"
#include "GameData/UserDataLite.h"
#include "Native/JavaActivity.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/Tutorial/TutorialManager.h"

const char* const DuelScene::LOG_COLOR_HOME = "(70,201,250)";
const char* const DuelScene::LOG_COLOR_AWAY = "(252,128,18)";
const char* const DuelScene::SIDE_NAME_HOME = "自分";
const char* const DuelScene::SIDE_NAME_AWAY = "相手";
// init loads these sheets and the destructor unloads the same list, so a sheet added here needs no
// other change.
const char* const DuelScene::SPRITE_SHEETS[3] = {"images/parts/card/SS_ui_card.plist",
                                                 "images/parts/icon/SS_ui_icon.plist",
                                                 "images/parts/match/SS_ui_match.plist"};
const char* const DuelScene::TUTORIAL_PAGE1_CSB_FILE_PATH = "layer/tutorial/LayerStep1000_Duel1.csb";
const char* const DuelScene::TUTORIAL_PAGE2_CSB_FILE_PATH = "layer/tutorial/LayerStep1000_Duel2.csb";
const char* const DuelScene::LTV_METHOD = "sendLtv";
// JNI notation for a static method that takes an int and a String and returns nothing. The
// argument list built in onShowDuelResult has to match it in order and type.
const char* const DuelScene::LTV_SIGNATURE = "(ILjava/lang/String;)V";
const char* const DuelScene::SE_TITLE_HEAL = "se_qv_heal";
const char* const DuelScene::SE_TITLE_POWER_UP = "se_qv_powerup";
const char* const DuelScene::SE_TITLE_RESURRECT = "se_qw_resurrect";
const char* const DuelScene::SE_TITLE_GUARD = "se_qz_guard";

namespace {

const char* const kSeTap = "se_001";
const char* const kSeOpen = "se_003";
const char* const kSeClose = "se_004b";

// The buttons, their pictures, places and the direction they slide away to.
struct ButtonSpec {
  const char* normal;
  const char* pressed;
  engine::Vec2 position;
  float dx;  // multiples of the node's width and height
  float dy;
};

// Indexed by ButtonId, so the rows must stay in the enum's order. The back button shares the menu
// button's place at (530, 1030), which is free while cards are viewed because openMenu has already
// slid the menu button out. The last two numbers give the off-screen point: a 200 by 80 reorder
// button at (10, 6) with -1, -1 slides to or from (-190, -74).
const ButtonSpec kButtons[DuelScene::BUTTON_COUNT] = {
    {"images/parts/match/btn_menu.png", "images/parts/match/btn_menu_press.png", {530, 1030}, 1, 1},
    {"images/parts/match/btn_log.png", "images/parts/match/btn_log_press.png", {420, 1030}, 1, 1},
    {"images/parts/match/btn_back.png", "images/parts/match/btn_back_press.png", {530, 1030}, 1, 1},
    {"images/parts/match/btn_reorder.png", "images/parts/match/btn_reorder_press.png", {10, 6}, -1, -1},
    {"images/parts/match/btn_turnend.png", "images/parts/match/btn_turnend_press.png", {360, 6}, 1, -1},
};

constexpr float kMenuSlideDuration = 0.25f;
// Matches kMenuSlideDuration, so the waits that unlock the buttons or the window end about when
// the slides started beside them do. Change the two together.
constexpr float kWindowWait = 0.25f;
constexpr float kTurnEndSlideDuration = 0.5f;
constexpr float kViewCardSlideDuration = 0.5f;
constexpr float kResumeSlideDuration = 0.5f;
// The reorder button scrolls back to the bottom at this many units a second.
constexpr float kReorderScrollSpeed = 3680.0f;

}  // namespace

// Two-step creation: when init fails the half-built scene is deleted here, so the destructor also
// has to work on a scene whose init stopped early. On success the scene is autoreleased, and the
// caller must retain it or add it to the running tree to keep it.
DuelScene* DuelScene::create() {
  auto* scene = new (std::nothrow) DuelScene();
  if (scene && scene->init()) {
    scene->autorelease();
    return scene;
  }
  delete scene;
  return nullptr;
}

DuelScene::DuelScene() = default;

// The event bus and the controller are singletons that outlive the scene, so each callback into it
// is withdrawn before its members are torn down. The delegates are built anew here and must name
// the same object and method as the ones handed out in requestDuelLog, turnEnd and init.
DuelScene::~DuelScene() {
  registerListeners(false);
  DuelController* duel = DuelController::getInstance();
  duel->removeDelegate(DuelController::LogDelegate(this, &DuelScene::refleshField));
  duel->removeDelegate(DuelController::SentDelegate(this, &DuelScene::requestDuelLog));
  duel->removeDelegate(DuelController::ErrorDelegate(this, &DuelScene::openErrorMessage));
  for (const char* sheet : SPRITE_SHEETS) engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheet);
  // Effects go before the field that shows their nodes, and their processes with the base.
  effects_.clear();
  pendingEffects_.clear();
  exitedCards_.clear();
  interfaceQueue_.reset();
}

// Picks between two durations by the configured duel speed. Just the exact setting 2 selects the
// fast value; any other speed gets the normal one. The setting is read on each call, so a change
// saved in the menu affects the next animation that asks.
float DuelScene::bySpeed(float fast, float normal) {
  return GameDataManager::getInstance()->getConfigData()->getDuelSpeed() == 2.0f ? fast : normal;
}

// One table serves both adding and removing, so the two cannot drift apart; a new event needs just
// a row here. Rows hold the address of the event type rather than its value, which is read when
// registerListeners runs and so does not depend on the order in which static objects are
// initialised.
const std::vector<DuelScene::ListenerEntry>& DuelScene::listeners() {
  static const std::vector<ListenerEntry> kListeners = {
      {&AddScreenElementEvent::sk_EventType, &DuelScene::onAddScreenElement},
      {&DeleteScreenElementEvent::sk_EventType, &DuelScene::onDeleteScreenElement},
      {&OpenCardDetailEvent::sk_EventType, &DuelScene::onOpenCardDetail},
      {&ClearOrderEvent::sk_EventType, &DuelScene::onClearOrder},
      {&FillCardOrderEvent::sk_EventType, &DuelScene::onFillCardOrder},
      {&AddLinkEvent::sk_EventType, &DuelScene::onAddLink},
      {&ChangeSkillPointEvent::sk_EventType, &DuelScene::onChangeSkillPoint},
      {&ChangeSkillPointOnSkillEvent::sk_EventType, &DuelScene::onChangeSkillPointOnSkill},
      {&StartTurnEvent::sk_EventType, &DuelScene::onStartTurn},
      {&AttackEvent::sk_EventType, &DuelScene::onAttack},
      {&MoveCardEvent::sk_EventType, &DuelScene::onMoveCard},
      {&ExitCardEvent::sk_EventType, &DuelScene::onExitCard},
      {&ChangeVarkeStateEvent::sk_EventType, &DuelScene::onChangeVarkeState},
      {&InvokeSkillEvent::sk_EventType, &DuelScene::onInvokeSkill},
      {&SkillDamageEvent::sk_EventType, &DuelScene::onSkillDamage},
      {&HealEvent::sk_EventType, &DuelScene::onHeal},
      {&CurrentHpChangeEvent::sk_EventType, &DuelScene::onCurrentHpChange},
      {&AttackUpEvent::sk_EventType, &DuelScene::onAttackUp},
      {&AttackDownEvent::sk_EventType, &DuelScene::onAttackDown},
      {&AddStatusIconEvent::sk_EventType, &DuelScene::onAddStatusIcon},
      {&ResurrectEvent::sk_EventType, &DuelScene::onResurrect},
      {&ChangeLinkIconEvent::sk_EventType, &DuelScene::onChangeLinkIcon},
      {&AddSkillEvent::sk_EventType, &DuelScene::onAddSkill},
      {&RemoveSkillEvent::sk_EventType, &DuelScene::onRemoveSkill},
      {&SwapCardOnSkillEvent::sk_EventType, &DuelScene::onSwapCardOnSkill},
      {&SummonEvent::sk_EventType, &DuelScene::onSummon},
      {&ShapeshiftEvent::sk_EventType, &DuelScene::onShapeshift},
      {&ChangeRangeEvent::sk_EventType, &DuelScene::onChangeRange},
      {&NoEffectStatusChangeEvent::sk_EventType, &DuelScene::onNoEffectStatusChange},
      {&FinishActionEvent::sk_EventType, &DuelScene::onFinishAction},
      {&DeleteEffectEvent::sk_EventType, &DuelScene::onDeleteEffect},
      {&ShowDuelResultEvent::sk_EventType, &DuelScene::onShowDuelResult},
      {&FinishDuelEvent::sk_EventType, &DuelScene::onFinishDuel},
  };
  return kListeners;
}

void DuelScene::registerListeners(bool add) {
  EventManager* bus = EventManager::getInstance();
  for (const ListenerEntry& entry : listeners()) {
    // Built afresh for each call: removal relies on a delegate with the same object and method
    // comparing equal to the one added.
    const EventListenerDelegate delegate(this, entry.listener);
    if (add) {
      bus->addListener(*entry.type, delegate);
    } else {
      bus->removeListener(*entry.type, delegate);
    }
  }
}

// The listener table takes DuelScene methods with this signature, so these two merely pass the
// event on to the screen element handling.
void DuelScene::onAddScreenElement(IEventData* event) { addScreenElementDelegate(event); }
void DuelScene::onDeleteScreenElement(IEventData* event) { deleteScreenElementDelegate(event); }

// The order matters. The queue exists before any button can slide, the field before setState
// touches its input, and the log is requested last because its answer writes to the field, the
// gauge and the link layer.
bool DuelScene::init() {
  if (!LwfScene::init()) return false;
  for (const char* sheet : SPRITE_SHEETS) engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
  interfaceQueue_ = std::make_unique<ProcessManager>();
  registerListeners(true);
  activateProcessManager();

  field_ = new DuelBackground();
  addScreenElement(field_);
  gauge_ = new SkillPointGauge();
  addScreenElement(gauge_);
  linkLayer_ = std::make_unique<LinkMarkLayer>();
  // The link marks are drawn inside the field's layer rather than on the scene, so they scroll
  // together with the cards.
  if (engine::Node* layer = linkLayer_->getDisplayObject()) field_->getLayer()->addChild(layer, linkLayer_->getZOrder());
  effectScreen_ = new EffectScreen();
  addScreenElement(effectScreen_);

  menuWindow_ = new InDuelMenuWindow();
  menuWindow_->applyConfig(*GameDataManager::getInstance()->getConfigData());
  menuWindow_->setGiveUpButtonCallback(MakeDelegate(this, &DuelScene::surrender));
  menuWindow_->setViewCardButtonCallback(MakeDelegate(this, &DuelScene::startViewCard));
  menuWindow_->setSaveSettingButtonCallback(MakeDelegate(this, &DuelScene::saveSetting));
  menuWindow_->setCloseButtonCallback(MakeDelegate(this, &DuelScene::closeMenu));
  addScreenElement(menuWindow_);
  menuWindow_->setVisible(false);
  logWindow_ = new InDuelLogWindow();
  logWindow_->setCloseButtonCallback(MakeDelegate(this, &DuelScene::closeLog));
  addScreenElement(logWindow_);
  logWindow_->setVisible(false);
  // Starts in the action state, which keeps the field locked until prepareInput and startInput
  // open the first turn.
  setState(STATE_ACTION);

  DuelController* duel = DuelController::getInstance();
  // When the duel is already past turn 0 the menu and log buttons come in at once, before the log
  // is replayed. In a new duel they first appear through prepareInput. Its later slide skips
  // buttons that are already visible, so nothing slides twice.
  if (duel->getTurn() > 0) slideInMenuButton(kResumeSlideDuration, MakeDelegate(this, &DuelScene::activateMenuButton));
  duel->setErrorCallback(MakeDelegate(this, &DuelScene::openErrorMessage));
  requestDuelLog();
  return true;
}

void DuelScene::update(float dt) {
  LwfScene::update(dt);
  // Ticked separately from the base's processes: openMenu and openLog pause those, and the window
  // waits and button slides would otherwise stop with them and the window would stay disabled.
  if (interfaceQueue_) interfaceQueue_->updateProcess(dt);
}

// Changes the state and the field's input together, so cards can be ordered in STATE_INPUT but not
// in the other states. Code that locks the field for a moment, such as openMenu, calls enableInput
// directly and leaves state_ alone, which lets the closing code know what to restore.
void DuelScene::setState(DuelSceneState state) {
  state_ = state;
  if (field_) field_->enableInput(state == STATE_INPUT, true);
}

// ---- turn flow

void DuelScene::requestDuelLog() {
  DuelController::getInstance()->requestDuelLog(DuelController::LogDelegate(this, &DuelScene::refleshField));
}

// Receives the answer to requestDuelLog and rebuilds the whole field from it instead of updating
// it. Later turns go straight on to the next action; turn 0 first deals the cards and plays the
// rarity effect, and that path reaches the next action on its own.
void DuelScene::refleshField(int turn, int homeSp, int awaySp, std::vector<FieldInfo>& field,
                             std::vector<LinkPosition*>& links) {
  field_->clearCard();
  exitedCards_.clear();
  gauge_->setSp(DUEL_SIDE_HOME, homeSp);
  gauge_->setSp(DUEL_SIDE_AWAY, awaySp);
  field_->addCards(field);
  // The answer lists every link of the new turn: last turn's marks go first.
  linkLayer_->clearLink();
  for (LinkPosition*& link : links) {
    if (link) linkLayer_->addLink(link);
    // Once a link is passed to the layer the caller's entry is cleared, so the vector can no
    // longer be used to reach or free it.
    link = nullptr;
  }
  if (turn > 0) {
    gotoNextAction();
    return;
  }
  const float base = bySpeed(0.5f, 1.0f);
  const float stepTime = bySpeed(0.05f, 0.1f);
  const float put = bySpeed(0.1f, 0.25f);
  PutCardProcess* last = nullptr;
  for (DuelSide side : {DUEL_SIDE_HOME, DUEL_SIDE_AWAY}) {
    // The counter restarts for each side, so both sides deal at the same time. At normal speed the
    // first card of a side waits 1.0 s, the second 1.1 s and the third 1.2 s, and each then takes
    // 0.25 s to be put down.
    int n = 0;
    auto deal = [&](InDuelCard* card) {
      auto* wait = new WaitProcess(base + stepTime * static_cast<float>(n++));
      last = new PutCardProcess(card, put);
      // The put process is a child of the wait, so a card moves only after its own delay is over.
      Process::attachChild(wait, last);
      attach(wait);
    };
    for (int index = 0; index <= 8; ++index) {
      if (InDuelCharacterCard* card = field_->getCharacterCard(side, index)) deal(card);
    }
    if (InDuelVarkeCard* varke = field_->getVarkeCard(side)) deal(varke);
  }
  // The callback hangs on the put process created last. With no cards on the field there is none,
  // and the effect step is called directly so that the flow goes on.
  if (last) {
    last->setCallback(MakeDelegate(this, &DuelScene::playRarityEffect));
  } else {
    playRarityEffect();
  }
}

// Gathers one parameter for each card of the two handled rarities, on both sides, and shows them
// through a single EffectCard, so all the cards shine together and one sound is enough.
void DuelScene::playRarityEffect() {
  std::vector<CardEffectParam> params;
  // Writes type only when it returns true. The callers test the result first, which is why type
  // can be left uninitialised in the loop.
  auto typeOf = [](const InDuelCard* card, CardEffectType& type) {
    const Rarity rarity = card->getCard()->getConvertRarity();
    if (rarity != RARITY_RARE && rarity != RARITY_SUPER_RARE) return false;
    type = rarity == RARITY_RARE ? CARD_EFFECT_RR : CARD_EFFECT_RRR;
    return true;
  };
  for (DuelSide side : {DUEL_SIDE_HOME, DUEL_SIDE_AWAY}) {
    CardEffectType type;
    for (int index = 0; index <= 8; ++index) {
      const InDuelCharacterCard* card = field_->getCharacterCard(side, index);
      // Splits the field index 0 to 8 into a three by three position: index 5 gives 1 and 2, index
      // 6 gives 2 and 0.
      if (card && typeOf(card, type)) params.push_back(EffectCard::createParam(side, index / 3, index % 3, type));
    }
    const InDuelVarkeCard* varke = field_->getVarkeCard(side);
    if (varke && typeOf(varke, type)) params.push_back(EffectCard::createVarkeCardParam(side, type));
  }
  // With nothing to show the duel moves on at once instead of waiting out the effect's time.
  if (params.empty()) {
    gotoNextAction();
    return;
  }
  addEffect(own(new EffectCard(this, std::move(params))));
  SoundManager::getInstance()->playSe("se_205");
  // Nothing reports the end of the effect here, so the next action is timed: 2.5 s at double
  // speed, 3.25 s otherwise. If the effect's length changes, change these numbers too.
  nextActionAfter(bySpeed(2.5f, 3.25f));
}

void DuelScene::gotoNextAction() { DuelController::getInstance()->nextAction(); }

void DuelScene::onFinishAction(IEventData*) { prepareInput(); }

// Opens the input phase once the turn's actions have been played: sorts the home cards' order,
// scrolls the field down and brings the buttons in. The state becomes STATE_INPUT only when the
// last slide ends, through startInput.
void DuelScene::prepareInput() {
  // After a surrender (or the log's end) the turn input never opens again.
  if (state_ == STATE_FINISHED) return;
  field_->sortOrder(DUEL_SIDE_HOME);
  const float duration = bySpeed(0.25f, 0.5f);
  attach(new ScrollBattleFieldProcess(field_, ScrollBattleFieldProcess::LOCATION_BOTTOM, duration));
  // With a window open the buttons must stay away, so only the state is set. closeMenu, closeLog
  // and onCloseFinished look at it later and bring in and enable the turn buttons themselves.
  if (!menuOpen_ && !logOpen_) {
    slideInMenuButton(duration);
    slideInTurnInputButton(duration, MakeDelegate(this, &DuelScene::startInput));
  } else {
    setState(STATE_INPUT);
  }
}

void DuelScene::startInput() {
  // The duel may have ended while the buttons were sliding in, so the state is checked again
  // before the input opens.
  if (state_ == STATE_FINISHED) return;
  for (ButtonId id : {BUTTON_MENU, BUTTON_LOG, BUTTON_REORDER, BUTTON_TURN_END}) {
    setButtonState(id, InDuelButton::STATE_NORMAL);
  }
  setState(STATE_INPUT);
  if (DuelController::getInstance()->getModeId() == TUTORIAL_MODE_ID) {
    TutorialManager::getInstance()->open(
        TUTORIAL_HELP_ID, this, life_.wrap([this](bool) { onTutorialHelpFinished(); }), TUTORIAL_HELP_Z_ORDER);
  }
}

// The help can open on any turn of the tutorial duel, but the two extra pages follow it only on
// turn 0 and while the user is still at the first-duel step.
void DuelScene::onTutorialHelpFinished() {
  if (GameDataManager::getInstance()->getUserData()->getTutorialStep() == TUTORIAL_STEP_FIRST_DUEL &&
      DuelController::getInstance()->getTurn() == 0) {
    showTutorialPage(1);
  }
}

// The turn end button follows the card orders through events: a filled order enables it and a
// cleared one disables it again.
void DuelScene::onFillCardOrder(IEventData*) { setButtonState(BUTTON_TURN_END, InDuelButton::STATE_NORMAL); }

void DuelScene::onClearOrder(IEventData*) { setButtonState(BUTTON_TURN_END, InDuelButton::STATE_DISABLED); }

void DuelScene::onOpenCardDetail(IEventData* event) {
  auto* card = static_cast<OpenCardDetailEvent*>(event)->getCard();
  if (card) addScreenElement(new CardDetailWindow(card));
}

// Drops the orders chosen for the home cards and locks the turn end button until the order is
// filled again.
void DuelScene::clearOrder() {
  SoundManager::getInstance()->playSe(kSeTap);
  field_->clearOrder(DUEL_SIDE_HOME);
  setButtonState(BUTTON_TURN_END, InDuelButton::STATE_DISABLED);
  const float y = field_->getLayer()->getPositionY();
  // A layer at 0 already rests at the bottom and needs no scroll. Otherwise the duration grows
  // with the distance to keep the speed constant: from -920 the scroll takes 920 / 3680 = 0.25 s.
  if (y != 0) {
    attach(new ScrollBattleFieldProcess(field_, ScrollBattleFieldProcess::LOCATION_BOTTOM,
                                        std::fabs(y) / kReorderScrollSpeed));
  }
  setButtonState(BUTTON_REORDER, InDuelButton::STATE_NORMAL);
}

void DuelScene::prepareAction() {
  // Leaving STATE_INPUT below makes a second tap stop here, so the orders of one turn are sent
  // once.
  if (state_ != STATE_INPUT) return;
  SoundManager::getInstance()->playSe(kSeTap);
  setState(STATE_ACTION);
  // The orders are sent when the slide ends. If no button is on screen to slide, finishSlides
  // calls turnEnd immediately.
  slideOutTurnInputButton(kTurnEndSlideDuration, MakeDelegate(this, &DuelScene::turnEnd));
}

// Builds one instruction for each home card on the field and skips empty places. With cards at 0
// and 4 and a varke the list has three entries, with indexes 0, 4 and DUEL_VARKE_INDEX.
void DuelScene::turnEnd() {
  std::vector<Instruction> instructions;
  for (int index = 0; index <= 8; ++index) {
    const InDuelCharacterCard* card = field_->getCharacterCard(DUEL_SIDE_HOME, index);
    if (!card) continue;
    Instruction instruction;
    instruction.index = index;
    instruction.order = card->getOrder();
    instruction.use_skill = card->isSkillActive() ? 1 : 0;
    instructions.push_back(instruction);
  }
  if (const InDuelVarkeCard* varke = field_->getVarkeCard(DUEL_SIDE_HOME)) {
    Instruction instruction;
    instruction.index = DUEL_VARKE_INDEX;
    // The varke takes no place in the attack order, so it carries -1 and only its skill flag
    // counts.
    instruction.order = -1;
    instruction.use_skill = varke->isSkillActive() ? 1 : 0;
    instructions.push_back(instruction);
  }
  // When the orders have been sent the controller calls requestDuelLog, which starts the next
  // round of the loop.
  DuelController::getInstance()->sendOrderAndSkill(MakeDelegate(this, &DuelScene::requestDuelLog), instructions);
}

// ---- buttons

InDuelButton* DuelScene::button(ButtonId id) {
  if (!buttons_[id]) {
    const ButtonSpec& spec = kButtons[id];
    FastDelegate0<void> click;
    switch (id) {
      case BUTTON_MENU:
        click = MakeDelegate(this, &DuelScene::openMenu);
        break;
      case BUTTON_LOG:
        click = MakeDelegate(this, &DuelScene::openLog);
        break;
      case BUTTON_BACK:
        click = MakeDelegate(this, &DuelScene::finishViewCard);
        break;
      case BUTTON_REORDER:
        click = MakeDelegate(this, &DuelScene::clearOrder);
        break;
      default:
        click = MakeDelegate(this, &DuelScene::prepareAction);
        break;
    }
    auto* created = new InDuelButton(spec.normal, spec.pressed, spec.position, click);
    // A new button starts disabled and hidden. slideInMenuButton takes a hidden node as the sign
    // that the button still has to come in, and the code that ends the slide decides when it may
    // be tapped.
    created->setState(InDuelButton::STATE_DISABLED);
    // Named for the desktop host's scripted player.
    static const char* const kNames[BUTTON_COUNT] = {"MenuButton", "LogButton", "BackButton", "ReorderButton",
                                                     "TurnEndButton"};
    if (engine::Node* node = created->getDisplayObject()) {
      node->setVisible(false);
      node->setName(kNames[id]);
    }
    buttons_[id] = created;
    addScreenElement(created);
  }
  return buttons_[id];
}

void DuelScene::setButtonState(ButtonId id, int state) {
  // A button that has not been created yet is left out and not created, so an order event that
  // comes before the first slide changes nothing.
  if (buttons_[id]) buttons_[id]->setState(static_cast<InDuelButton::State>(state));
}

// Slides a button in from its off-screen point and reports the process through last, which stays
// as it was when the button has no node. The button's state is not touched: enabling it is left to
// the caller's end callback.
void DuelScene::slideIn(ButtonId id, float duration, Process*& last) {
  engine::Node* node = button(id)->getDisplayObject();
  if (!node) return;
  const ButtonSpec& spec = kButtons[id];
  node->setPosition(spec.position);
  const engine::Size size = node->getContentSize();
  auto* slide = new SlideInProcess(
      node, engine::Vec2(spec.position.x + spec.dx * size.width, spec.position.y + spec.dy * size.height), duration);
  interfaceQueue_->attachProcess(slide);
  last = slide;
}

void DuelScene::slideOut(ButtonId id, float duration, Process*& last) {
  InDuelButton* existing = buttons_[id];
  if (!existing) return;
  // Disabled before the visibility test, so the button stops taking taps from the first moment of
  // the slide and also when it was hidden already.
  existing->setState(InDuelButton::STATE_DISABLED);
  engine::Node* node = existing->getDisplayObject();
  if (!node || !node->isVisible()) return;
  const ButtonSpec& spec = kButtons[id];
  // Puts the node back to its resting place first, so a slide out that begins in the middle of a
  // slide in still starts from the table's position.
  node->setPosition(spec.position);
  const engine::Size size = node->getContentSize();
  auto* slide = new SlideOutProcess(
      node, engine::Vec2(spec.position.x + spec.dx * size.width, spec.position.y + spec.dy * size.height), duration);
  interfaceQueue_->attachProcess(slide);
  last = slide;
}

// Attaches the end callback to the last slide started. When nothing slid, done runs at once inside
// this call, so callers must be ready for it before they get control back.
void DuelScene::finishSlides(Process* last, FastDelegate0<void> done) {
  if (!done) return;
  if (!last) {
    done();
    return;
  }
  // The cast holds because slideIn and slideOut are the sole sources of last; a process of another
  // kind must not be passed here.
  static_cast<SlideProcess*>(last)->setCallback(done);
}

void DuelScene::slideInMenuButton(float duration, FastDelegate0<void> done) {
  Process* last = nullptr;
  for (ButtonId id : {BUTTON_MENU, BUTTON_LOG}) {
    engine::Node* node = button(id)->getDisplayObject();
    // Buttons already on screen are left where they are. If both are, last stays null and the
    // callback runs at once.
    if (node && !node->isVisible()) slideIn(id, duration, last);
  }
  finishSlides(last, done);
}

void DuelScene::slideOutMenuButton(float duration, FastDelegate0<void> done) {
  Process* last = nullptr;
  for (ButtonId id : {BUTTON_MENU, BUTTON_LOG}) slideOut(id, duration, last);
  finishSlides(last, done);
}

void DuelScene::slideInTurnInputButton(float duration, FastDelegate0<void> done) {
  Process* last = nullptr;
  for (ButtonId id : {BUTTON_REORDER, BUTTON_TURN_END}) slideIn(id, duration, last);
  finishSlides(last, done);
}

void DuelScene::slideOutTurnInputButton(float duration, FastDelegate0<void> done) {
  Process* last = nullptr;
  for (ButtonId id : {BUTTON_REORDER, BUTTON_TURN_END}) slideOut(id, duration, last);
  finishSlides(last, done);
}

void DuelScene::slideInFinishViewCardButton(float duration, FastDelegate0<void> done) {
  Process* last = nullptr;
  slideIn(BUTTON_BACK, duration, last);
  finishSlides(last, done);
}

void DuelScene::slideOutFinishViewCardButton(float duration, FastDelegate0<void> done) {
  Process* last = nullptr;
  slideOut(BUTTON_BACK, duration, last);
  finishSlides(last, done);
}

void DuelScene::activateMenuButton() {
  setButtonState(BUTTON_MENU, InDuelButton::STATE_NORMAL);
  setButtonState(BUTTON_LOG, InDuelButton::STATE_NORMAL);
}

// ---- menu and log

void DuelScene::openMenu() {
  // The menu and the log share the button slides, the paused processes and closingWindow_, so only
  // one of them may be open at a time.
  if (menuOpen_ || logOpen_) return;
  menuOpen_ = true;
  SoundManager* sound = SoundManager::getInstance();
  sound->playSe(kSeTap);
  sound->playSe(kSeOpen);
  // Holds the duel's presentation while the menu is up; onCloseFinished resumes it.
  getProcessManager()->pauseAllProcesses();
  field_->enableInput(false, true);
  slideOutMenuButton(kMenuSlideDuration);
  if (state_ == STATE_INPUT) slideOutTurnInputButton(kMenuSlideDuration);
  menuWindow_->setEnable(false);
  menuWindow_->setVisible(true);
  menuWindow_->playAnimation(InDuelWindowBase::ANIMATION_NAME_OPEN);
  auto* wait = new WaitProcess(kWindowWait);
  // The window was disabled above and accepts input only after its opening time has passed.
  wait->setCallback(MakeDelegate(this, &DuelScene::enableMenuWindow));
  interfaceQueue_->attachProcess(wait);
}

void DuelScene::enableMenuWindow() { menuWindow_->setEnable(true); }
void DuelScene::enableLogWindow() { logWindow_->setEnable(true); }

// The buttons slide in while the window closes but stay disabled until onCloseFinished, so neither
// window can be reopened halfway through.
void DuelScene::closeMenu() {
  menuWindow_->setEnable(false);
  setButtonState(BUTTON_MENU, InDuelButton::STATE_DISABLED);
  setButtonState(BUTTON_LOG, InDuelButton::STATE_DISABLED);
  SoundManager::getInstance()->playSe(kSeClose);
  // Cleared before the animation ends, so a prepareInput that runs from here on brings in the
  // buttons itself.
  menuOpen_ = false;
  slideInMenuButton(kMenuSlideDuration);
  if (state_ == STATE_INPUT) slideInTurnInputButton(kMenuSlideDuration);
  menuWindow_->playAnimation(InDuelWindowBase::ANIMATION_NAME_CLOSE);
  closingWindow_ = menuWindow_;
  auto* wait = new WaitProcess(kWindowWait);
  wait->setCallback(MakeDelegate(this, &DuelScene::onCloseFinished));
  interfaceQueue_->attachProcess(wait);
}

// Shared end of closing for the menu, the log and a surrender. closingWindow_ says which window to
// hide and is emptied for the next use.
void DuelScene::onCloseFinished() {
  InDuelWindowBase* window = closingWindow_ ? closingWindow_ : static_cast<InDuelWindowBase*>(menuWindow_);
  closingWindow_ = nullptr;
  window->setVisible(false);
  // After a surrender or the end of the duel the window is just hidden: the processes are not
  // resumed here, and buttons and field stay locked.
  if (state_ == STATE_FINISHED) return;
  getProcessManager()->unpauseAllProcesses();
  activateMenuButton();
  if (state_ == STATE_INPUT) {
    setButtonState(BUTTON_REORDER, InDuelButton::STATE_NORMAL);
    // The orders survive the time the window was open, so the turn end button is enabled only if
    // all home cards still have one. The other buttons need no such test.
    setButtonState(BUTTON_TURN_END, field_->isSetAllOrder(DUEL_SIDE_HOME) ? InDuelButton::STATE_NORMAL
                                                                          : InDuelButton::STATE_DISABLED);
    field_->enableInput(true, true);
  }
}

void DuelScene::saveSetting(float speed, bool cutin) {
  ConfigData* config = GameDataManager::getInstance()->getConfigData();
  config->setDuelSpeed(speed);
  config->enablePlayCutin(cutin);
  // A failed save is only logged. The new values are already in the config object, so they apply
  // for the rest of this run.
  if (!config->save()) engine::log("DuelScene: the duel settings could not be saved");
  menuWindow_->applyConfig(*config);
  closeMenu();
}

void DuelScene::surrender() {
  setButtonState(BUTTON_TURN_END, InDuelButton::STATE_DISABLED);
  // Set before the window closes: onCloseFinished then sees STATE_FINISHED and does not reopen the
  // input, and a pending startInput is stopped as well.
  setState(STATE_FINISHED);
  menuWindow_->setEnable(false);
  menuOpen_ = false;
  // Must be set before the animation starts, because its callback reads this field to know what to
  // hide.
  closingWindow_ = menuWindow_;
  menuWindow_->playAnimation(InDuelWindowBase::ANIMATION_NAME_CLOSE, MakeDelegate(this, &DuelScene::onCloseFinished));
  DuelController::getInstance()->surrender();
}

// Hides the menu so the field can be looked at. menuOpen_ stays true and the processes stay paused
// the whole time, so the duel cannot go on behind the player's back and the log cannot be opened.
void DuelScene::startViewCard() {
  menuWindow_->setEnable(false);
  menuWindow_->playAnimation(InDuelWindowBase::ANIMATION_NAME_HIDE);
  slideInFinishViewCardButton(kViewCardSlideDuration, MakeDelegate(this, &DuelScene::onViewCardSlidIn));
}

void DuelScene::onViewCardSlidIn() {
  menuWindow_->setVisible(false);
  setButtonState(BUTTON_MENU, InDuelButton::STATE_DISABLED);
  setButtonState(BUTTON_LOG, InDuelButton::STATE_DISABLED);
  setButtonState(BUTTON_BACK, InDuelButton::STATE_NORMAL);
  // Unlocks the field for looking at cards without changing state_. finishViewCard undoes it with
  // the same second argument, unlike the calls of the input phase, which pass true.
  field_->enableInput(true, false);
}

void DuelScene::finishViewCard() {
  SoundManager::getInstance()->playSe(kSeTap);
  field_->enableInput(false, false);
  // The slide disables the back button at once, so a second tap cannot start the way back again.
  slideOutFinishViewCardButton(kViewCardSlideDuration);
  menuWindow_->setEnable(false);
  menuWindow_->setVisible(true);
  menuWindow_->playAnimation(InDuelWindowBase::ANIMATION_NAME_UNHIDE, MakeDelegate(this, &DuelScene::onUnhideFinished));
}

void DuelScene::onUnhideFinished() { menuWindow_->setEnable(true); }

void DuelScene::openLog() {
  if (menuOpen_ || logOpen_) return;
  logOpen_ = true;
  SoundManager* sound = SoundManager::getInstance();
  sound->playSe(kSeTap);
  sound->playSe(kSeOpen);
  getProcessManager()->pauseAllProcesses();
  slideOutMenuButton(kMenuSlideDuration);
  // Called in any state: slideOut ignores buttons that are missing or hidden, so nothing moves
  // outside the input phase.
  slideOutTurnInputButton(kMenuSlideDuration);
  logWindow_->setEnable(false);
  logWindow_->setVisible(true);
  logWindow_->playAnimation(InDuelWindowBase::ANIMATION_NAME_OPEN);
  auto* wait = new WaitProcess(kWindowWait);
  wait->setCallback(MakeDelegate(this, &DuelScene::enableLogWindow));
  interfaceQueue_->attachProcess(wait);
}

void DuelScene::closeLog() {
  SoundManager::getInstance()->playSe(kSeClose);
  logWindow_->setEnable(false);
  logOpen_ = false;
  slideInMenuButton(kMenuSlideDuration);
  if (state_ == STATE_INPUT) slideInTurnInputButton(kMenuSlideDuration);
  logWindow_->playAnimation(InDuelWindowBase::ANIMATION_NAME_CLOSE);
  // Tells the shared onCloseFinished to hide the log window; without it the menu window would be
  // taken as the one to hide.
  closingWindow_ = logWindow_;
  auto* wait = new WaitProcess(kWindowWait);
  wait->setCallback(MakeDelegate(this, &DuelScene::onCloseFinished));
  interfaceQueue_->attachProcess(wait);
}

// ---- end of the duel

void DuelScene::onFinishDuel(IEventData* event) {
  // The log's end and an accepted surrender may both arrive: the finish plays once.
  if (finishStarted_) return;
  finishStarted_ = true;
  const auto result = static_cast<FinishDuelEvent*>(event)->getResult();
  // Locks the field and keeps prepareInput from opening another turn while the finish cut-in
  // plays.
  setState(STATE_FINISHED);
  SoundManager* sound = SoundManager::getInstance();
  sound->stopBgm();
  sound->playSe(result == FinishDuelEvent::DUEL_RESULT_WIN ? "tarvo_jingle_win" : "tarvo_jingle_lose");
  // Without the telop script no cut-in would ever report its end: the result is asked for at once.
  if (!effectScreen_->getDisplayObject()) {
    requestResult();
    return;
  }
  effectScreen_->startFinishDuelCutin(result, MakeDelegate(this, &DuelScene::onFinishCutinEnd));
}

void DuelScene::onFinishCutinEnd() { requestResult(); }

void DuelScene::requestResult() { DuelController::getInstance()->requestDuelResult(); }

// Opens the result window and brings the stored user data up to date with the rank from the
// result, when home user data came with it.
void DuelScene::onShowDuelResult(IEventData* event) {
  auto* result = static_cast<ShowDuelResultEvent*>(event);
  auto* window = new DuelResultWindow(static_cast<DuelResultWindow::WindowType>(result->getWindowType()),
                                      static_cast<DuelResultWindow::Winner>(result->getWinner()),
                                      result->getHomeUser(), result->getAwayUser(), result->getScoreId(),
                                      result->getScoreName(), result->getScore());
  addScreenElement(window);
  window->playAnimation(InDuelWindowBase::ANIMATION_NAME_OPEN);
  UserData* me = GameDataManager::getInstance()->getUserData();
  if (const UserDataLite* home = result->getHomeUser()) me->setRank(home->getRank());
  // Reported only for the first clear of the tutorial duel. When the Java method cannot be found
  // the report is dropped and the result window is unaffected.
  if (DuelController::getInstance()->getModeId() == TUTORIAL_MODE_ID && result->isFirstClear()) {
    const auto* report = engine::JavaActivity::getInstance()->findStaticMethod(LTV_METHOD, LTV_SIGNATURE);
    if (report) (*report)({LTV_EVENT_FIRST_CLEAR, me->getUserId()});
  }
}

// ---- network error

void DuelScene::openErrorMessage(NetworkClient::Code code, std::string) {
  std::string text = SystemText::get("ST_ERROR_NETWORK_FATAL");
  DuelLogLine::Values values = {{"%code%", std::to_string(static_cast<int>(code))},
                                {"%message%", SystemText::get("ST_ERROR_NETWORK_UNKNOWN")},
                                {"%return_to_title%", SystemText::get("ST_ERROR_RETURN_TO_TITLE")}};
  text = DuelLogLine::fill(text, values);
  auto* window = GameCSLoader::createNode<MessageWindowLayer*>(MESSAGE_WINDOW_CSB_FILE_PATH);
  // If the window cannot be built there is nothing for the player to close, so the scene goes to
  // the title directly rather than staying stuck.
  if (!window) {
    engine::log("DuelScene: no message window for error %d", static_cast<int>(code));
    SceneRouter::open(SceneId::Title);
    return;
  }
  window->setText(text);
  window->setClosedCallback(life_.wrap([this](BaseWindowNode*) { onErrorWindowClosed(); }));
  addChild(window, ERROR_WINDOW_Z_ORDER);
  window->open();
}

void DuelScene::onErrorWindowClosed() { SceneRouter::open(SceneId::Title); }

// ---- tutorial pages

void DuelScene::removeTutorialPage() {
  for (engine::Node** page : {&tutorialPage1_, &tutorialPage2_}) {
    if (*page) {
      (*page)->removeFromParent();
      *page = nullptr;
    }
  }
}

// Shows one page at a time, removing the old one first. A number other than 1 or 2 only removes.
// The pages lead from 1 to 2, and from 2 back to 1 or, with 0, out.
void DuelScene::showTutorialPage(int page) {
  removeTutorialPage();
  if (page != 1 && page != 2) return;
  engine::Node* node =
      GameCSLoader::createNode(page == 1 ? TUTORIAL_PAGE1_CSB_FILE_PATH : TUTORIAL_PAGE2_CSB_FILE_PATH);
  if (!node) return;
  addChild(node, TUTORIAL_PAGE_Z_ORDER);
  (page == 1 ? tutorialPage1_ : tutorialPage2_) = node;
  // (button, the page that must be shown, the page it leads to; 0 removes the page)
  const std::vector<std::pair<const char*, int>> buttons =
      page == 1 ? std::vector<std::pair<const char*, int>>{{"NextButton", 2}}
                : std::vector<std::pair<const char*, int>>{{"PrevButton", 1}, {"NextButton", 0}};
  for (const auto& [name, target] : buttons) {
    auto* button = dynamic_cast<BaseButtonNode*>(node->getChildByName(name));
    if (!button) continue;
    const int to = target;
    button->setClickCallback([this, node, to](BaseButtonNode*) {
      // Compares the page pointer without using it: a tap that arrives after its page was removed
      // matches neither member and is dropped.
      if (node != tutorialPage1_ && node != tutorialPage2_) return;
      scheduleTutorialPage(to);
    });
  }
}

void DuelScene::scheduleTutorialPage(int page) {
  // Not inside the click: the page holding the button goes away.
  runAction(engine::Sequence::create(engine::DelayTime::create(0), engine::CallFunc::create([this, page] {
                                       if (page == 0) {
                                         removeTutorialPage();
                                       } else {
                                         showTutorialPage(page);
                                       }
                                     })));
}

// ---- presentation operations

void DuelScene::addEffect(EffectBase* effect) {
  if (!effect) return;
  for (auto it = pendingEffects_.begin(); it != pendingEffects_.end(); ++it) {
    if (it->get() == effect) {
      effects_.push_back(std::move(*it));
      pendingEffects_.erase(it);
      break;
    }
  }
  if (engine::Node* node = effect->getDisplayObject()) field_->getLayer()->addChild(node, effect->getZOrder());
}

void DuelScene::deleteEffect(EffectBase* effect) {
  for (auto it = effects_.begin(); it != effects_.end(); ++it) {
    if (it->get() != effect) continue;
    // Ownership is taken out of the list first, so the effect is still alive while its node is
    // detached and is destroyed on return. An effect that is not in the list is ignored.
    std::unique_ptr<EffectBase> owned = std::move(*it);
    effects_.erase(it);
    if (engine::Node* node = owned->getDisplayObject()) node->removeFromParentAndCleanup(true);
    return;
  }
}

void DuelScene::onDeleteEffect(IEventData* event) {
  deleteEffect(static_cast<DeleteEffectEvent*>(event)->getTargetEffect());
}

// The gauge takes the final value at once while the effect screen plays the change from before to
// after.
void DuelScene::changeSp(DuelSide side, int before, int after) {
  effectScreen_->startChangeSp(side, before, after);
  gauge_->setSp(side, after);
}

// Starts the screen's cut-in and adds the card's own picture with the same side and duration, so
// that both run over the same time.
void DuelScene::addCutin(CutinType type, InDuelCard* card, float duration) {
  if (!card) return;
  effectScreen_->startSkillCutin(card->getSide(), duration);
  addScreenElement(new SkillCutin(card->getSide(), type, card->getCard(), duration));
}
