/*
 * Plays duel effects one after another on a duel field, chosen by name in three switch windows.
 * Closing a window takes the selected switch and starts a walk of steps, and createEffect turns
 * the name and the step into an effect with its targets. The delete event of a finished effect
 * drops it and starts the next step, so these events drive the walk, which begins again after its
 * last step. Opening a window clears the name, which ends the walk once the running effect is
 * deleted. m_effects owns the effects and m_field shows their nodes, so init must build the field
 * before the first play.
 */
#include "Scene/Debug/DuelEffectTestScene.h"

#include <cstdlib>
#include <ctime>

#include "Core/EventManager.h"
#include "Core/SceneRouter.h"
#include "Duel/Effect/EffectAttackAll.h"
#include "Duel/Effect/EffectAttackCross.h"
#include "Duel/Effect/EffectAttackLine.h"
#include "Duel/Effect/EffectCard.h"
#include "Duel/Effect/EffectCardQV.h"
#include "Duel/Effect/EffectCardQW.h"
#include "Duel/Effect/EffectCardQX.h"
#include "Duel/Effect/EffectCardQZ.h"
#include "Duel/Effect/EffectChange.h"
#include "Duel/Effect/EffectChangeVQ.h"
#include "Duel/Effect/EffectDamage.h"
#include "Duel/Effect/EffectEnchant.h"
#include "Duel/Effect/EffectTroop.h"
#include "Duel/Element/DuelBackground.h"
#include "Duel/Element/InDuelButton.h"
#include "Duel/Event/DeleteEffectEvent.h"
#include "Engine/Layer.h"
#include "Engine/SpriteFrameCache.h"
#include "Core/GameCSLoader.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Kit/SwitchSetNode.h"

const char* const DuelEffectTestScene::SPRITE_SHEETS[2] = {"images/parts/btn/SS_ui_btn.plist",
                                                           "images/parts/match/SS_ui_match.plist"};
const char* const DuelEffectTestScene::WINDOW_CSB_FILE_PATHS[WINDOW_COUNT] = {
    "layer/window/LayerWindowMatchEffectDebug.csb", "layer/window/LayerWindowMatchEffectDebug2.csb",
    "layer/window/LayerWindowMatchEffectDebug3.csb"};
// Before C++17 a static constexpr array that is indexed at run time needs this definition outside
// the class to link.
constexpr int DuelEffectTestScene::WINDOW_Z_ORDERS[WINDOW_COUNT];

namespace {

const char* const kSwitchPrefix = "Switch";
// Also the last step on the home side in a walk over single positions: steps 0 to 9 are home, 10
// to 19 away.
constexpr int kVarkePosition = 9;
constexpr int kPositionsPerSide = 10;

// "Switch<group>_<type>" split into its group and type; false for any other name.
bool splitSwitchName(const std::string& name, std::string& group, std::string& type) {
  const std::string prefix(kSwitchPrefix);
  if (name.compare(0, prefix.size(), prefix) != 0) return false;
  // The search finds the first underscore after the prefix, so the type may hold more of them:
  // SwitchAtk_ATK_ALL gives the group Atk and the type ATK_ALL. An empty group or type is refused.
  const std::size_t separator = name.find('_', prefix.size());
  if (separator == std::string::npos || separator == prefix.size() || separator + 1 >= name.size()) return false;
  group = name.substr(prefix.size(), separator - prefix.size());
  type = name.substr(separator + 1);
  return true;
}

// The ordinal whose name the class's table gives as `name`, -1 when none does.
template <class Type>
int findType(const std::string& name, std::string (*nameOf)(Type)) {
  // The loop has no bound of its own: it relies on nameOf giving an empty string past the last
  // type. An empty name in the middle of a table would hide the types after it.
  for (int i = 0;; ++i) {
    const std::string candidate = nameOf(static_cast<Type>(i));
    if (candidate.empty()) return -1;
    if (candidate == name) return i;
  }
}

struct Target {
  DuelSide side;
  int position;  // 0..8 a slot (row position / 3, column position % 3), 9 the Varke card
};

// Step n below the walk's length aims at one position; the last step at every position of both sides.
std::vector<Target> targetsAt(int step, int length) {
  std::vector<Target> targets;
  if (step >= length) {
    for (DuelSide side : {DUEL_SIDE_HOME, DUEL_SIDE_AWAY}) {
      for (int position = 0; position < kPositionsPerSide; ++position) targets.push_back({side, position});
    }
  } else {
    // Step 13 is above 9, so it is the away side, and 13 % 10 gives position 3, which is row 1,
    // column 0. Step 9 is the home Varke card and step 19 the away one.
    targets.push_back({step > kVarkePosition ? DUEL_SIDE_AWAY : DUEL_SIDE_HOME, step % kPositionsPerSide});
  }
  return targets;
}

// One parameter record per target, from the class's slot and Varke makers.
template <class Param, class SlotMaker, class VarkeMaker>
std::vector<Param> paramsFor(const std::vector<Target>& targets, SlotMaker slot, VarkeMaker varke) {
  std::vector<Param> params;
  for (const Target& target : targets) {
    // Position 7 becomes row 2, column 1. Position 9 is no slot, so it goes to the Varke maker,
    // which takes no row or column.
    params.push_back(target.position == kVarkePosition ? varke(target.side)
                                                       : slot(target.side, target.position / 3, target.position % 3));
  }
  return params;
}

// A card-targeted effect of class Effect whose makers take the type last; null for a type name not in
// the class's table.
template <class Effect, class Param, class Type>
EffectBase* cardEffect(LwfDelegateHost* host, const std::vector<Target>& targets, const std::string& name,
                       std::string (*nameOf)(Type)) {
  // The name is checked before anything is allocated, so an unknown type costs nothing and the
  // caller gets null. Otherwise the caller owns the new effect.
  const int ordinal = findType(name, nameOf);
  if (ordinal < 0) return nullptr;
  const Type type = static_cast<Type>(ordinal);
  return new Effect(host, paramsFor<Param>(
                              targets, [type](DuelSide side, int row, int column) {
                                return Effect::createParam(side, row, column, type);
                              },
                              [type](DuelSide side) { return Effect::createVarkeCardParam(side, type); }));
}

// A value change of class Effect, with the test value.
template <class Effect, class Param, class Type>
EffectBase* changeEffect(LwfDelegateHost* host, const std::vector<Target>& targets, const std::string& name,
                         std::string (*nameOf)(Type)) {
  // Same course as cardEffect, but the makers of these classes take a value ahead of the type.
  const int ordinal = findType(name, nameOf);
  if (ordinal < 0) return nullptr;
  const Type type = static_cast<Type>(ordinal);
  const int value = DuelEffectTestScene::TEST_CHANGE_VALUE;
  return new Effect(host, paramsFor<Param>(
                              targets, [type, value](DuelSide side, int row, int column) {
                                return Effect::createParam(side, row, column, value, type);
                              },
                              [type, value](DuelSide side) { return Effect::createVarkeCardParam(side, value, type); }));
}

// Whether a group's effect is aimed at cards (walked over every position) or at a side or line.
bool isScreenWide(const std::string& group, const std::string& type) {
  return group == "Screen" || (group == "Atk" && type == "ATK_ALL");
}

}  // namespace

DuelEffectTestScene::DuelEffectTestScene() = default;

DuelEffectTestScene::~DuelEffectTestScene() {
  // Removal needs a delegate equal to the one registered, and is done only if registering
  // succeeded.
  if (m_listening) {
    EventManager::getInstance()->removeListener(DeleteEffectEvent::sk_EventType,
                                                MakeDelegate(this, &DuelEffectTestScene::deleteEffectDelegate));
  }
  // The effects go before the field that shows their nodes.
  m_effects.clear();
  // Undoes the loading in init; the frame cache is a shared instance and does not end with the
  // scene.
  for (const char* sheet : SPRITE_SHEETS) engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheet);
}

bool DuelEffectTestScene::init() {
  if (!LwfScene::init()) return false;
  // The result is kept because the destructor must know whether there is a listener to remove.
  m_listening = EventManager::getInstance()->addListener(
      DeleteEffectEvent::sk_EventType, MakeDelegate(this, &DuelEffectTestScene::deleteEffectDelegate));
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  for (const char* sheet : SPRITE_SHEETS) engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);

  m_field = new DuelBackground();
  addScreenElement(m_field);
  m_field->enableInput(true, true);

  auto* back = new InDuelButton("images/parts/btn/btn_small_back.png", "images/parts/btn/btn_small_back_press.png",
                                engine::Vec2(10, 1030), MakeDelegate(this, &DuelEffectTestScene::gotoDebugMenu));
  addScreenElement(back);
  // These delegates take no argument, so each button needs a method of its own that supplies the
  // window index.
  const FastDelegate0<void> opens[WINDOW_COUNT] = {MakeDelegate(this, &DuelEffectTestScene::openSwitchWindow1),
                                                   MakeDelegate(this, &DuelEffectTestScene::openSwitchWindow2),
                                                   MakeDelegate(this, &DuelEffectTestScene::openSwitchWindow3)};
  // The buttons run from right to left: the first window's is at 530, the third's at 310.
  const float xs[WINDOW_COUNT] = {530, 420, 310};
  for (int i = 0; i < WINDOW_COUNT; ++i) {
    m_menuButtons[i] = new InDuelButton("images/parts/match/btn_menu.png", "images/parts/match/btn_menu_press.png",
                                        engine::Vec2(xs[i], 1030), opens[i]);
    // Named for the desktop host's scripted player.
    if (engine::Node* node = m_menuButtons[i]->getDisplayObject()) node->setName("MenuButton" + std::to_string(i + 1));
    addScreenElement(m_menuButtons[i]);
  }
  if (engine::Node* node = back->getDisplayObject()) node->setName("BackButton");

  for (int i = 0; i < WINDOW_COUNT; ++i) {
    engine::Node* window = GameCSLoader::createNode(WINDOW_CSB_FILE_PATHS[i]);
    if (!window) continue;
    window->setPosition(engine::Vec2(0, 0));
    window->setAnchorPoint(engine::Vec2(0, 0));
    engine::Node* frame = window->getChildByName("Window");
    if (auto* close = dynamic_cast<BaseButtonNode*>(frame ? frame->getChildByName("CloseButton") : nullptr)) {
      // The index is captured by value, since the loop variable is gone by the time the button is
      // pressed.
      close->setClickCallback([this, i](BaseButtonNode*) { closeSwitchWindow(i); });
    }
    addChild(window, WINDOW_Z_ORDERS[i]);
    // Only the first window starts visible, so the scene opens on a choice of effects.
    window->setVisible(i == 0);
    m_switchWindows[i] = window;
  }
  return true;
}

engine::Node* DuelEffectTestScene::getSwitchWindow(int index) const {
  return index >= 0 && index < WINDOW_COUNT ? m_switchWindows[index] : nullptr;
}

InDuelButton* DuelEffectTestScene::getMenuButton(int index) const {
  return index >= 0 && index < WINDOW_COUNT ? m_menuButtons[index] : nullptr;
}

void DuelEffectTestScene::gotoDebugMenu() { SceneRouter::open(SceneId::Debug); }
void DuelEffectTestScene::openSwitchWindow1() { openSwitchWindow(0); }
void DuelEffectTestScene::openSwitchWindow2() { openSwitchWindow(1); }
void DuelEffectTestScene::openSwitchWindow3() { openSwitchWindow(2); }

void DuelEffectTestScene::openSwitchWindow(int index) {
  // With the name empty, playNextEffect returns at once, so the walk stops when the running effect
  // is deleted. Clearing it also lets closeSwitchWindow start over with the same switch, which
  // would otherwise count as unchanged.
  m_selectedSwitchName.clear();
  if (engine::Node* window = getSwitchWindow(index)) window->setVisible(true);
  // All the menu buttons go back to their normal state, not just the one that was pressed.
  for (InDuelButton* button : m_menuButtons) {
    if (button) button->setState(InDuelButton::STATE_NORMAL);
  }
}

void DuelEffectTestScene::closeSwitchWindow(int index) {
  engine::Node* window = getSwitchWindow(index);
  if (!window) return;
  window->setVisible(false);
  engine::Node* frame = window->getChildByName("Window");
  auto* switches = dynamic_cast<SwitchSetNode*>(frame ? frame->getChildByName("SwitchSet") : nullptr);
  if (!switches) return;
  const std::string& name = switches->getSelectedButtonName();
  // Equal names here mean that nothing is selected after an opening, or that this switch is
  // already being walked; neither starts a walk.
  if (name == m_selectedSwitchName) return;
  m_selectedSwitchName = name;
  // A new choice starts at the first step, as the old step may lie beyond the new walk's length.
  m_step = 0;
  playNextEffect();
}

// Handles only effects found in m_effects; an event for another effect changes nothing.
void DuelEffectTestScene::deleteEffectDelegate(IEventData* event) {
  EffectBase* effect = static_cast<DeleteEffectEvent*>(event)->getTargetEffect();
  for (auto it = m_effects.begin(); it != m_effects.end(); ++it) {
    if (it->get() != effect) continue;
    // Taken out of the list before the erase, which would otherwise destroy the effect while its
    // node is still needed. It then lives until this method returns.
    std::unique_ptr<EffectBase> owned = std::move(*it);
    m_effects.erase(it);
    if (engine::Node* node = owned->getDisplayObject()) node->removeFromParentAndCleanup(true);
    // This may add to m_effects and move its storage, which would leave the iterator invalid, so
    // the method returns right after it.
    playNextEffect();
    return;
  }
}

// The result is the index of the last step, not the number of steps. For 1 the steps are 0 and 1,
// one per side; for 5 there are six, three lines on each side; for 20 there are twenty single
// positions and a last step at all of them. A name that cannot be split gives -1.
int DuelEffectTestScene::getWalkLength(const std::string& switchName) {
  std::string group;
  std::string type;
  if (!splitSwitchName(switchName, group, type)) return -1;
  if (isScreenWide(group, type)) return 1;
  if (group == "Atk" && (type == "ATK_ROW" || type == "ATK_COLUMN")) return 5;
  if (group == "Atk" && type == "ATK_CROSS") return 18;
  return 20;
}

// The caller owns the result. Null means that the name, group or type is unknown, and
// playNextEffect then plays nothing more.
EffectBase* DuelEffectTestScene::createEffect(const std::string& switchName, int step) {
  std::string group;
  std::string type;
  if (!splitSwitchName(switchName, group, type)) return nullptr;
  const int length = getWalkLength(switchName);
  // Used by the effects that cover a whole side: step 0 is home and step 1 away.
  const DuelSide side = step % 2 == 0 ? DUEL_SIDE_HOME : DUEL_SIDE_AWAY;
  const std::vector<Target> targets = targetsAt(step, length);
  if (group == "Atk") {
    if (type == "ATK_ALL") {
      return new EffectAttackAll(this, {EffectAttackAll::createParam(side, ATTACK_ALL_EFFECT_ATK_ALL)});
    }
    if (type == "ATK_CROSS") {
      std::vector<AttackCrossEffectParam> params;
      for (const Target& target : targets) {
        params.push_back(EffectAttackCross::createParam(target.side, target.position / 3, target.position % 3,
                                                        ATTACK_CROSS_EFFECT_ATK_CROSS));
      }
      return new EffectAttackCross(this, std::move(params));
    }
    const int line = findType(type, &EffectAttackLine::getEffectTypeName);
    if (line < 0) return nullptr;
    return new EffectAttackLine(this, {EffectAttackLine::createParam(step / 3 == 0 ? DUEL_SIDE_HOME : DUEL_SIDE_AWAY,
                                                                     step % 3 + 1,
                                                                     static_cast<AttackLineEffectType>(line))});
  }
  if (group == "Screen") {
    const int troop = findType(type, &EffectTroop::getEffectTypeName);
    if (troop < 0) return nullptr;
    return new EffectTroop(this, {EffectTroop::createParam(side, static_cast<TroopEffectType>(troop))});
  }
  if (group == "Damage") {
    // Damage has no type table here: its two names become a flag, and any other name is refused
    // before that.
    if (type != "NORMAL" && type != "CRITICAL") return nullptr;
    const bool critical = type == "CRITICAL";
    return new EffectDamage(this, paramsFor<DamageEffectParam>(
                                      targets,
                                      [critical](DuelSide s, int row, int column) {
                                        return EffectDamage::createParam(s, row, column, TEST_DAMAGE, critical);
                                      },
                                      [critical](DuelSide s) {
                                        return EffectDamage::createVarkeCardParam(s, TEST_DAMAGE, critical);
                                      }));
  }
  // The card-targeted families, by the type tables of their classes.
  if (group == "Card") return cardEffect<EffectCard, CardEffectParam>(this, targets, type, &EffectCard::getEffectTypeName);
  if (group == "Enc") return cardEffect<EffectEnchant, EnchantEffectParam>(this, targets, type, &EffectEnchant::getEffectTypeName);
  if (group == "Change") return changeEffect<EffectChange, ChangeEffectParam>(this, targets, type, &EffectChange::getEffectTypeName);
  if (group == "QV") return cardEffect<EffectCardQV, CardEffectParamQV>(this, targets, type, &EffectCardQV::getEffectTypeName);
  if (group == "QW") return cardEffect<EffectCardQW, CardEffectParamQW>(this, targets, type, &EffectCardQW::getEffectTypeName);
  if (group == "QX") return cardEffect<EffectCardQX, CardEffectParamQX>(this, targets, type, &EffectCardQX::getEffectTypeName);
  if (group == "QZ") return cardEffect<EffectCardQZ, CardEffectParamQZ>(this, targets, type, &EffectCardQZ::getEffectTypeName);
  if (group == "VQ") return changeEffect<EffectChangeVQ, ChangeEffectParamVQ>(this, targets, type, &EffectChangeVQ::getEffectTypeName);
  return nullptr;
}

void DuelEffectTestScene::playNextEffect() {
  if (m_selectedSwitchName.empty()) return;
  EffectBase* effect = createEffect(m_selectedSwitchName, m_step);
  // Without an effect there will be no delete event, so the walk ends here and the step stays as
  // it was.
  if (!effect) return;
  const int length = getWalkLength(m_selectedSwitchName);
  // The step equal to the length is still played, and only then does the walk return to 0: with
  // length 20, step 19 leads to 20 and step 20 to 0.
  m_step = m_step + 1 > length ? 0 : m_step + 1;
  // The list takes ownership before the node is shown, so deleteEffectDelegate can find the effect
  // when its event comes.
  m_effects.emplace_back(effect);
  // The node goes into the field's layer, not the scene itself, at the depth the effect asks for.
  if (engine::Node* node = effect->getDisplayObject()) m_field->getLayer()->addChild(node, effect->getZOrder());
}
