// The duel scene's presentation of the board events: one handler per event, each ending with the
// next action. Durations come in pairs, fast / normal (see DuelScene::bySpeed).
#include <algorithm>
#include <map>
#include <memory>
#include <type_traits>

#include "Core/SoundManager.h"
#include "Core/SystemText.h"
#include "Duel/Card/InDuelCharacterCard.h"
#include "Duel/Card/InDuelVarkeCard.h"
#include "Duel/DuelController.h"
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
#include "Duel/Effect/EffectLink.h"
#include "Duel/Element/DuelBackground.h"
#include "Duel/Element/EffectScreen.h"
#include "Duel/Element/SkillText.h"
#include "Duel/Window/InDuelLogWindow.h"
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
#include "Duel/LinkMarkLayer.h"
#include "Duel/Process/AttackProcess.h"
#include "Duel/Process/DelayAddCardProcess.h"
#include "Duel/Process/DelayAddLinkProcess.h"
#include "Duel/Process/DelayChangeLinkIconProcess.h"
#include "Duel/Process/DelayChangeRangeProcess.h"
#include "Duel/Process/DelayChangeSkillProcess.h"
#include "Duel/Process/DelayChangeStatusIconProcess.h"
#include "Duel/Process/DelayCutinProcess.h"
#include "Duel/Process/DelayEffectProcess.h"
#include "Duel/Process/DelayExitCardProcess.h"
#include "Duel/Process/DelayHpChangeProcess.h"
#include "Duel/Process/DelaySpChangeProcess.h"
#include "Duel/Process/MoveCardProcess.h"
#include "Duel/Process/ScrollBattleFieldProcess.h"
#include "Duel/Process/SwapCardProcess.h"
#include "Duel/Process/WaitProcess.h"
#include "Core/ProcessManager.h"
#include "GameData/CharacterCardData.h"
#include "GameData/ConfigData.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/GameDataManager.h"
#include "GameData/SkillData.h"
#include "Scene/Duel/DuelScene.h"

namespace {

// The scroll time of every handler that scrolls.
float scrollTime() { return DuelScene::bySpeed(0.25f, 0.5f); }

// Slot index DUEL_VARKE_INDEX marks the Varke card's place, which lies outside the 3-wide
// character grid. Test for it before splitting an index into row and column: 100 would otherwise
// come out as row 33, column 1.
bool isVarke(const DuelSlot& slot) { return slot.second == DUEL_VARKE_INDEX; }

// A parameter of a card effect class for a slot: the Varke-card form for index 100.
template <class Effect, class Type>
auto cardParam(const DuelSlot& slot, Type type) {
  // For a character slot the index is split into a zero-based row (index / 3) and column (index %
  // 3), so index 7 becomes row 2, column 1. The effect class is a template argument because each
  // class has its own parameter type, which the auto return type passes through.
  return isVarke(slot) ? Effect::createVarkeCardParam(slot.first, type)
                       : Effect::createParam(slot.first, slot.second / 3, slot.second % 3, type);
}

// Same slot split as cardParam, for effects that also carry a number, such as the amount healed.
// Callers whose effect needs no number pass 0.
template <class Effect, class Type>
auto changeParam(const DuelSlot& slot, int value, Type type) {
  return isVarke(slot) ? Effect::createVarkeCardParam(slot.first, value, type)
                       : Effect::createParam(slot.first, slot.second / 3, slot.second % 3, value, type);
}

// What a status icon shows when it is added by a skill.
struct StatusIconPresentation {
  // The lookup key. The search in statusIconPresentation stops at the first match, so a second row
  // for the same icon would never be used.
  StatusIconType icon;
  const char* logKey;
  // The enchant effect shown on each receiving card. onAddStatusIcon drops it for
  // STATUS_ICON_DAMAGE_REDUCTION when the event's effect type is not 0.
  EnchantEffectType enchant;
  // Seconds between the start of the effect and the icon's appearance at fast speed; the next
  // field is the same at normal speed. The skill text stays up for the same time.
  float fast;
  float normal;
  const char* cue;
  const char* skillText;
};

// An icon missing from this table is passed over by onAddStatusIcon: no log line, no effect, and
// no icon added to the cards. A new status icon that skills can give therefore needs a row here.
const StatusIconPresentation kStatusIcons[] = {
    {STATUS_ICON_INITIATIVE, "ST_MSG_DUEL_LOG_ADD_FIRST_STRIKE", ENCHANT_EFFECT_SWIFT, 0.5f, 1.0f, "se_206",
     "ST_MSG_SKILL_TEXT_ADD_FIRST_STRIKE"},
    {STATUS_ICON_CRITICAL_UP, "ST_MSG_DUEL_LOG_ADD_CRITICAL_UP", ENCHANT_EFFECT_CRITICAL_UP, 0.5f, 1.5f, "se_206",
     "ST_MSG_SKILL_TEXT_ADD_CRITICAL_UP"},
    {STATUS_ICON_DAMAGE_REDUCTION, "ST_MSG_DUEL_LOG_ADD_DAMAGE_REDUCE", ENCHANT_EFFECT_DAMAGE_REDUCTION, 0.5f, 1.5f,
     "se_206", "ST_MSG_SKILL_TEXT_ADD_DAMAGE_REDUCE"},
    {STATUS_ICON_NO_ATTACK, "ST_MSG_DUEL_LOG_ADD_FORBID_ATTACK", ENCHANT_EFFECT_ATK_NO, 0.5f, 2.0f, "se_207",
     "ST_MSG_SKILL_TEXT_ADD_FORBID_ATTACK"},
    {STATUS_ICON_ATTACK_SKILL_NO, "ST_MSG_DUEL_LOG_ADD_FORBID_ATTACK_AND_SKILL", ENCHANT_EFFECT_ATK_SKILL_NO, 0.5f,
     2.0f, "se_207", "ST_MSG_SKILL_TEXT_ADD_FORBID_ATTACK_AND_SKILL"},
    {STATUS_ICON_COLOR_FULL, "ST_MSG_DUEL_LOG_ADD_IGNORE_COLOR", ENCHANT_EFFECT_COLOR_FULL, 0.5f, 1.5f, "se_206",
     "ST_MSG_SKILL_TEXT_ADD_IGNORE_COLOR"},
};

// Returns null for an icon without a row, so the caller has to check before reading the entry. The
// pointer leads into the static table and stays valid for the whole run.
const StatusIconPresentation* statusIconPresentation(StatusIconType icon) {
  for (const StatusIconPresentation& entry : kStatusIcons) {
    if (entry.icon == icon) return &entry;
  }
  return nullptr;
}

}  // namespace

// ---- shared steps

std::string DuelScene::colorOf(DuelSide side) { return side == DUEL_SIDE_HOME ? LOG_COLOR_HOME : LOG_COLOR_AWAY; }

// A missing card, or one without card data, gives an empty name instead of a crash, so a log line
// can still be built.
std::string DuelScene::nameOf(const InDuelCard* card) {
  return card && card->getCard() ? DuelLogLine::plain(card->getCard()->getCardName()) : std::string();
}

// For cards known just as a record, such as one being summoned whose card object is not on the
// field yet. The two names are joined with a space before the text is made plain.
std::string DuelScene::nameOf(const FieldInfo& record) {
  return DuelLogLine::plain(record.card_name + " " + record.character_name);
}

// Whatever is not the home side counts as away, so the result always holds one of the two sides.
DuelSlot DuelScene::slotOf(const FieldInfo& record) {
  return {record.side == DUEL_SIDE_HOME ? DUEL_SIDE_HOME : DUEL_SIDE_AWAY, record.index};
}

// Looks up what stands in the slot at this moment. Handlers that move, swap or remove cards must
// call it before they change the field, since afterwards the same slot can hold another card or
// none.
InDuelCard* DuelScene::cardAt(const DuelSlot& slot) const {
  if (isVarke(slot)) return field_->getVarkeCard(slot.first);
  return field_->getCharacterCard(slot.first, slot.second);
}

// Null for a Varke slot as well as for an empty one. Handlers that set attack, range, skills or
// status icons use this lookup, so entries aimed at a Varke card drop out at their null check.
InDuelCharacterCard* DuelScene::characterAt(const DuelSlot& slot) const {
  return isVarke(slot) ? nullptr : field_->getCharacterCard(slot.first, slot.second);
}

void DuelScene::addLog(const std::string& line) {
  // The line is stored even while there is no log window, so logLines_ stays the complete record
  // and the window merely receives a copy.
  logLines_.push_back(line);
  if (logWindow_) logWindow_->addLog(line);
}

void DuelScene::log(const char* key, const DuelLogLine::Values& values) { addLog(DuelLogLine::make(key, values)); }

void DuelScene::attach(Process* process) { getProcessManager()->attachProcess(process); }

// The same scroll once `delay` has passed (at once without one).
void DuelScene::scrollAfter(float delay, const DuelSlot& actor, const std::vector<DuelSlot>& targets, float duration) {
  if (delay <= 0) {
    scroll(actor, targets, duration);
    return;
  }
  // The location is worked out now, when the scroll is scheduled, and not when the delay ends.
  // Field changes made in between do not move the target of the scroll.
  auto* wait = new WaitProcess(delay);
  Process::attachChild(
      wait, new ScrollBattleFieldProcess(field_, ScrollBattleFieldProcess::getLocation(actor, targets), duration));
  attach(wait);
}

// The returned process is already on the queue. Callers may hang further steps on it with
// Process::attachChild to run them once the scroll is done, but must not attach it a second time.
Process* DuelScene::scroll(const DuelSlot& actor, const std::vector<DuelSlot>& targets, float duration) {
  auto* process =
      new ScrollBattleFieldProcess(field_, ScrollBattleFieldProcess::getLocation(actor, targets), duration);
  attach(process);
  return process;
}

// Puts a raw effect under the scene's ownership while it waits for its start, so it is still freed
// if the scene goes before its delay ends. Call it once per effect: a second call would make two
// owners of one object and delete it twice.
EffectBase* DuelScene::own(EffectBase* effect) {
  pendingEffects_.emplace_back(effect);
  return effect;
}

// Takes over the effect itself, so callers pass a fresh object and do not call own first. A null
// effect is allowed: the cue and the skill text then go with the delay on their own, which
// onAddStatusIcon makes use of. The delay counts from the moment of this call, not from the end of
// a scroll.
Process* DuelScene::effectStart(EffectBase* effect, float delay, const std::string& cue, const char* skillTextKey,
                                float skillTextDuration) {
  auto* process = new DelayEffectProcess(MakeDelegate(this, &DuelScene::addEffect), effect ? own(effect) : nullptr,
                                         delay);
  process->setSe(cue);
  if (skillTextKey) process->addSkillText(SystemText::get(skillTextKey), skillTextDuration);
  attach(process);
  return process;
}

void DuelScene::skillText(const char* key, float duration) {
  addScreenElement(new SkillText(SystemText::get(key), duration));
}

// The wait runs beside the other processes of the handler rather than after them, so the delay
// must cover the whole presentation counted from its start. A handler asks for the next action
// once: with no such call the board events would stop, with two the following event would start
// over the current one.
Process* DuelScene::nextActionAfter(float delay) {
  auto* wait = new WaitProcess(delay);
  wait->setCallback(MakeDelegate(this, &DuelScene::gotoNextAction));
  attach(wait);
  return wait;
}

// Drops the null entries and keeps the order of the rest. Handlers pass link lists through it
// because they go on to dereference or copy each position. The pointers still refer to the event's
// own objects; nothing is copied here.
std::vector<const LinkPosition*> DuelScene::liveLinks(const std::vector<const LinkPosition*>& links) {
  std::vector<const LinkPosition*> live;
  for (const LinkPosition* link : links) {
    if (link) live.push_back(link);
  }
  return live;
}

// Nulls are filtered here too, so either a raw or a filtered list will do. The new effect has no
// owner yet: pass it to effectStart, or to own before addEffect. An empty list still gives an
// effect, one without any marks.
EffectBase* DuelScene::linkEffect(const std::vector<const LinkPosition*>& links) {
  std::vector<LinkEffectParam> params;
  for (const LinkPosition* link : liveLinks(links)) {
    params.push_back(EffectLink::createParam(link->getSide(), link->getLowerIndex(), link->getUpperIndex()));
  }
  return new EffectLink(this, std::move(params));
}

// ---- board changes

void DuelScene::onStartTurn(IEventData* event) {
  // This handler sets no waiting time of its own. The end of the turn telop asks for the next
  // action, which is why the branch without a telop has to do it directly.
  const int turn = static_cast<StartTurnEvent*>(event)->getTurn();
  field_->clearDark();
  if (turn == 1) SoundManager::getInstance()->playSe("tarvo_jingle_start");
  log("ST_MSG_DUEL_LOG_TURN", {{"%turn%", std::to_string(turn)}});
  // Without the telop script its end would never be reported.
  if (!effectScreen_->getDisplayObject()) {
    gotoNextAction();
    return;
  }
  effectScreen_->startTurnCutin(turn, MakeDelegate(this, &DuelScene::gotoNextAction));
}

void DuelScene::onChangeSkillPoint(IEventData* event) {
  // Each entry maps a side to its points before and after. This plain change moves the gauge
  // without a log line or skill text; onChangeSkillPointOnSkill is the variant that announces a
  // gain.
  for (const auto& [side, sp] : static_cast<ChangeSkillPointEvent*>(event)->getSpMap()) {
    changeSp(side, sp.first, sp.second);
  }
  nextActionAfter(bySpeed(0.5f, 1.0f));
}

void DuelScene::onChangeSkillPointOnSkill(IEventData* event) {
  const float wait = bySpeed(0.5f, 1.0f);
  // Remembers whether a side gained points, so the skill text appears once even when both sides
  // gain. A drop is not announced: 3 to 5 logs a gain of 2, while 5 to 3 just moves the gauge.
  bool written = false;
  for (const auto& [side, sp] : static_cast<ChangeSkillPointOnSkillEvent*>(event)->getSpMap()) {
    if (sp.second > sp.first) {
      log("ST_MSG_DUEL_LOG_ADD_SP", {{"%color%", colorOf(side)},
                                     {"%side%", side == DUEL_SIDE_HOME ? SIDE_NAME_HOME : SIDE_NAME_AWAY},
                                     {"%sp%", std::to_string(sp.second - sp.first)}});
      written = true;
    }
    changeSp(side, sp.first, sp.second);
  }
  if (written) skillText("ST_MSG_SKILL_TEXT_ADD_SP", wait);
  nextActionAfter(wait);
}

void DuelScene::onAddLink(IEventData* event) {
  // Filtered once up front, because the loop below copies each position through its pointer.
  const std::vector<const LinkPosition*> links = liveLinks(static_cast<AddLinkEvent*>(event)->getLinkPositionList());
  // The layer receives a new copy of each position, so the marks on the field do not refer to
  // objects of the event.
  for (const LinkPosition* link : links) linkLayer_->addLink(new LinkPosition(*link));
  // This effect starts at once instead of going through effectStart, so it has to be put under the
  // scene's ownership by hand first.
  addEffect(own(linkEffect(links)));
  SoundManager::getInstance()->playSe("se_309");
  nextActionAfter(bySpeed(0.5f, 1.0f));
}

void DuelScene::onMoveCard(IEventData* event) {
  auto* moves = static_cast<MoveCardEvent*>(event);
  // Old links are cleared before the cards move, so no mark is left between slots whose cards have
  // gone elsewhere.
  if (moves->isClearLink()) linkLayer_->clearLink();
  const float duration = bySpeed(0.25f, 0.5f);
  bool first = true;
  for (const auto& [from, to] : moves->getMoveList()) {
    // Looked up before field_->moveCard below, since that call changes which card the slots hold.
    // An empty slot is skipped and does not use up the first flag.
    InDuelCard* card = cardAt(from);
    if (!card) continue;
    const engine::Vec2 target = isVarke(to) ? InDuelVarkeCard::getFixedPosition(to.first)
                                            : InDuelCharacterCard::getFixedPosition(to.first, to.second);
    // The field's bookkeeping changes at once while the card's node glides to its new place over
    // the duration. Later lookups therefore already find the card under its new slot.
    field_->moveCard(from, to);
    auto* move = new MoveCardProcess(card, target, duration);
    // The moves share one duration, so the first one reports for the whole group. Giving the
    // callback to each move would ask for the next action once per card.
    if (first) move->setCallback(MakeDelegate(this, &DuelScene::gotoNextAction));
    first = false;
    attach(move);
  }
  if (first) {
    // Nothing moved: no process would ever ask for the next action.
    gotoNextAction();
    return;
  }
  SoundManager::getInstance()->playSe("se_301");
}

void DuelScene::onSwapCardOnSkill(IEventData* event) {
  auto* swap = static_cast<SwapCardOnSkillEvent*>(event);
  const float s = scrollTime();
  const float w = bySpeed(0.5f, 1.0f);
  // The broken links go immediately, while the new ones wait for s + w, when the cards have
  // arrived. At normal speed s is 0.5 and w is 1.0: the scroll ends at 0.5, the new links appear
  // at 1.5 and the next action follows at 2.5.
  for (const LinkPosition* link : liveLinks(swap->getRemoveLinkList())) linkLayer_->removeLink(link);
  const DuelSlot target1{swap->getTarget1Side(), swap->getTarget1Index()};
  const DuelSlot target2{swap->getTarget2Side(), swap->getTarget2Index()};
  // Both cards are fetched before field_->swapCard, because afterwards the same slots would give
  // them the other way round. The log line and the swap animation need both cards; if one is
  // missing they are left out, but the rest of the sequence keeps its timing.
  InDuelCharacterCard* card1 = characterAt(target1);
  InDuelCharacterCard* card2 = characterAt(target2);
  if (card1 && card2) {
    log("ST_MSG_DUEL_LOG_SWAP_CARD", {{"%color1%", colorOf(card1->getSide())},
                                      {"%card1%", nameOf(card1)},
                                      {"%color2%", colorOf(card2->getSide())},
                                      {"%card2%", nameOf(card2)}});
  }
  field_->swapCard(target1, target2);
  scroll({swap->getInvokerSide(), swap->getInvokerIndex()}, {target1, target2}, s);
  if (card1 && card2) attach(new SwapCardProcess(card1, card2, w));
  skillText("ST_MSG_SKILL_TEXT_SWAP_CARD", s + 2 * w);
  const std::vector<const LinkPosition*> added = liveLinks(swap->getAdditionalLinkList());
  attach(new DelayAddLinkProcess(linkLayer_.get(), added, s + w));
  effectStart(linkEffect(added), s + w, "se_309");
  nextActionAfter(s + 2 * w);
}

void DuelScene::onExitCard(IEventData* event) {
  auto* exit = static_cast<ExitCardEvent*>(event);
  // Links are taken off first so that no mark points at a slot whose card is about to leave.
  for (const LinkPosition* link : liveLinks(exit->getRemoveLinkList())) linkLayer_->removeLink(link);
  std::vector<CardEffectParamQV> titleParams;
  std::vector<CardEffectParam> params;
  for (const auto& [slot, type] : exit->getExitCardList()) {
    // Has to come before the removal below, after which the field no longer knows the card. An
    // empty slot gets neither a log line nor an effect.
    InDuelCard* card = cardAt(slot);
    if (!card) continue;
    log("ST_MSG_DUEL_LOG_EXIT_CARD", {{"%color%", colorOf(card->getSide())}, {"%card%", nameOf(card)}});
    if (isVarke(slot)) {
      field_->removeVarkeCard(slot.first);
    } else {
      field_->removeCharacterCard(slot.first, slot.second);
    }
    // Out of the field's maps, the card is the scene's until the scene goes.
    exitedCards_.emplace_back(card);
    // The node stays for another half second so the exit effect can play over it. The process
    // works on the card object during that time, which is why exitedCards_ must already hold it.
    // The shortest wait at the end of this handler is also 0.5, so the next action does not start
    // before the node goes.
    attach(new DelayExitCardProcess(card, 0.5f));
    const int exitType = static_cast<int>(type);
    // Exit types 2 to 9 map onto the title effect types 0 to 7 by subtracting 2; type 5, for
    // example, becomes 3. Any other type plays the common exit effect. One event can hold both
    // kinds, and then both effects and both cues start together.
    if (exitType >= 2 && exitType <= 9) {
      titleParams.push_back(cardParam<EffectCardQV>(slot, static_cast<CardEffectTypeQV>(exitType - 2)));
    } else {
      params.push_back(cardParam<EffectCard>(slot, CARD_EFFECT_EXIT));
    }
  }
  SoundManager* sound = SoundManager::getInstance();
  if (!titleParams.empty()) {
    addEffect(own(new EffectCardQV(this, std::move(titleParams))));
    sound->playSe("SE_qvpoint");
  }
  if (!params.empty()) {
    addEffect(own(new EffectCard(this, std::move(params))));
    sound->playSe("se_306");
  }
  // The gauges change at once, together with the exit effects, not after them.
  for (const auto& [side, sp] : exit->getSpMap()) changeSp(side, sp.first, sp.second);
  nextActionAfter(bySpeed(0.5f, 0.75f));
}

void DuelScene::onSummon(IEventData* event) {
  auto* summon = static_cast<SummonEvent*>(event);
  // At normal speed x is 0.5 and y is 0.75: the field scrolls until 0.5, cards and effect appear
  // then, links follow at x + y = 1.25, and the next action comes at 2.25. At fast speed the same
  // steps fall at 0.25, 0.75 and 1.25.
  const float x = bySpeed(0.25f, 0.5f);
  const float y = bySpeed(0.5f, 0.75f);
  std::vector<CardEffectParam> params;
  std::vector<DuelSlot> slots;
  for (const FieldInfo& record : summon->getSummonCardList()) {
    const DuelSlot slot = slotOf(record);
    // The name comes from the record, because the card itself is not put on the field until
    // DelayAddCardProcess runs after x.
    log("ST_MSG_DUEL_LOG_SUMMON", {{"%color%", colorOf(slot.first)}, {"%card%", nameOf(record)}});
    params.push_back(cardParam<EffectCard>(slot, CARD_EFFECT_EXIT));
    slots.push_back(slot);
  }
  scroll({summon->getInvokerSide(), summon->getInvokerIndex()}, slots, x);
  skillText("ST_MSG_SKILL_TEXT_SUMMON", x + y);
  effectStart(new EffectCard(this, std::move(params)), x, "se_304");
  attach(new DelayAddCardProcess(field_, summon->getSummonCardList(), x));
  const std::vector<const LinkPosition*> added = liveLinks(summon->getAdditionalLinkList());
  attach(new DelayAddLinkProcess(linkLayer_.get(), added, x + y));
  effectStart(linkEffect(added), x + y, "se_309");
  nextActionAfter(x + y + 2 * x);
}

void DuelScene::onShapeshift(IEventData* event) {
  auto* shift = static_cast<ShapeshiftEvent*>(event);
  // At normal speed the new cards and the effect come at x = 0.5, the links change at x + y = 1.75
  // and the next action follows at x + y + z = 2.75. At fast speed these are 0.25, 1.0 and 1.5.
  const float x = bySpeed(0.25f, 0.5f);
  const float y = bySpeed(0.75f, 1.25f);
  const float z = bySpeed(0.5f, 1.0f);
  std::vector<CardEffectParam> params;
  std::vector<DuelSlot> slots;
  for (const FieldInfo& record : shift->getShapeshiftCardList()) {
    const DuelSlot slot = slotOf(record);
    // The log names both forms, so the old card has to be read now, while it is still in the slot.
    // DelayAddCardProcess puts the new one there after x.
    if (const InDuelCard* before = cardAt(slot)) {
      log("ST_MSG_DUEL_LOG_SHAPESHIFT", {{"%color1%", colorOf(before->getSide())},
                                         {"%card1%", nameOf(before)},
                                         {"%color2%", colorOf(slot.first)},
                                         {"%card2%", nameOf(record)}});
    }
    params.push_back(cardParam<EffectCard>(slot, CARD_EFFECT_RIDE));
    slots.push_back(slot);
  }
  scroll({shift->getInvokerSide(), shift->getInvokerIndex()}, slots, x);
  skillText("ST_MSG_SKILL_TEXT_SHAPESHIFT", x + y);
  effectStart(new EffectCard(this, std::move(params)), x, "se_304");
  attach(new DelayAddCardProcess(field_, shift->getShapeshiftCardList(), x));
  const std::vector<const LinkPosition*> added = liveLinks(shift->getAdditionalLinkList());
  auto* links = new DelayAddLinkProcess(linkLayer_.get(), added, x + y);
  // Old links are removed in the same delayed step that adds the new ones, so the marks stay on
  // the field while the card changes form.
  links->addRemoveLinkList(liveLinks(shift->getRemoveLinkList()));
  attach(links);
  effectStart(linkEffect(added), x + y, "se_309");
  nextActionAfter(x + y + z);
}

void DuelScene::onChangeVarkeState(IEventData* event) {
  auto* change = static_cast<ChangeVarkeStateEvent*>(event);
  if (InDuelVarkeCard* card = field_->getVarkeCard(change->getSide())) {
    // Only opening is written to the log; closing is applied silently. The change takes no time,
    // so the next action is asked for straight away, also when the side has no Varke card.
    if (change->isOpen()) {
      log("ST_MSG_DUEL_LOG_OPEN_VARKE_CARD", {{"%color%", colorOf(card->getSide())}, {"%card%", nameOf(card)}});
    }
    card->setOpen(change->isOpen());
  }
  gotoNextAction();
}

void DuelScene::onNoEffectStatusChange(IEventData* event) {
  auto* change = static_cast<NoEffectStatusChangeEvent*>(event);
  // The whole event is applied within this call, without log, effect or waiting time: link icons
  // first, then link marks, then the other values. Marks are removed before new ones are added, so
  // a link named in both lists ends up present.
  for (const LinkIconChange& entry : change->getChangeLinkIconList()) {
    if (InDuelCharacterCard* card = characterAt({entry.side, entry.index})) card->setCurrentLink(entry.link);
  }
  for (const LinkPosition* link : liveLinks(change->getRemoveLinkList())) linkLayer_->removeLink(link);
  for (const LinkPosition* link : liveLinks(change->getAdditionalLinkList())) {
    linkLayer_->addLink(new LinkPosition(*link));
  }
  ClientDatabaseManager* db = ClientDatabaseManager::getInstance();
  for (const auto& entry : change->getStatusChangeList()) {
    InDuelCharacterCard* card = characterAt({entry.side, entry.index});
    if (!card) continue;
    // The meaning of entry.value depends on the type: an order number, an attack value, a status
    // icon or a skill ID. Skill IDs are turned into skill data through the database, and an ID it
    // cannot resolve changes nothing.
    switch (entry.type) {
      case NoEffectStatusChangeEvent::STATUS_TYPE_ORDER:
        card->setOrder(entry.value, true);
        break;
      case NoEffectStatusChangeEvent::STATUS_TYPE_CURRENT_ATTACK:
        card->setCurrentAttack(entry.value);
        break;
      case NoEffectStatusChangeEvent::STATUS_TYPE_ADD_STATUS_ICON:
        card->addStatusIcon(static_cast<StatusIconType>(entry.value));
        break;
      case NoEffectStatusChangeEvent::STATUS_TYPE_REMOVE_STATUS_ICON:
        card->removeStatusIcon(static_cast<StatusIconType>(entry.value));
        break;
      case NoEffectStatusChangeEvent::STATUS_TYPE_ADD_SKILL:
        if (SkillData* skill = db->getSkillWithOpenDB(entry.value)) card->addSkill(skill);
        break;
      case NoEffectStatusChangeEvent::STATUS_TYPE_REMOVE_SKILL:
        if (SkillData* skill = db->getSkillWithOpenDB(entry.value)) card->removeSkill(skill);
        break;
    }
  }
  gotoNextAction();
}

// ---- attacks and skills

template <class Damage>
bool DuelScene::logDamage(const std::vector<Damage>& entries) {
  // The target is the card that was aimed at, the receiver the one that took the damage. They
  // differ when another card stood in: aimed at index 4 but taken by index 1 counts as a
  // substitute. All substitute lines are written before the damage lines, so the log explains who
  // stepped in before it shows the numbers.
  bool substituted = false;
  for (const Damage& entry : entries) {
    if (entry.receiverSide == entry.targetSide && entry.receiverIndex == entry.targetIndex) continue;
    // Set before the cards are looked up, so the extra time for the substitute phase is kept even
    // if one of the cards cannot be found for the log.
    substituted = true;
    const InDuelCard* receiver = cardAt({entry.receiverSide, entry.receiverIndex});
    const InDuelCard* target = cardAt({entry.targetSide, entry.targetIndex});
    if (!receiver || !target) continue;
    log("ST_MSG_DUEL_LOG_SUBSTITUTE", {{"%color1%", colorOf(receiver->getSide())},
                                       {"%card1%", nameOf(receiver)},
                                       {"%color2%", colorOf(target->getSide())},
                                       {"%card2%", nameOf(target)}});
  }
  for (const Damage& entry : entries) {
    const InDuelCard* receiver = cardAt({entry.receiverSide, entry.receiverIndex});
    if (!receiver) continue;
    log("ST_MSG_DUEL_LOG_DAMAGE", {{"%color%", colorOf(receiver->getSide())},
                                   {"%card%", nameOf(receiver)},
                                   {"%damage%", std::to_string(entry.damage)}});
  }
  return substituted;
}

// The substitute flashes at areaTime, the damage numbers at areaTime + subTime.
template <class Damage>
void DuelScene::startDamageEffects(const std::vector<Damage>& entries, float areaTime, float subTime, bool critical) {
  // Callers pass 0 when no card stood in, which skips the flash and lets the damage numbers appear
  // right at areaTime. The flash is placed on the slot that was aimed at, not on the card that
  // took the damage.
  if (subTime > 0) {
    std::vector<CardEffectParam> cover;
    for (const Damage& entry : entries) {
      if (entry.receiverSide == entry.targetSide && entry.receiverIndex == entry.targetIndex) continue;
      cover.push_back(cardParam<EffectCard>({entry.targetSide, entry.targetIndex}, CARD_EFFECT_DMG_COVER));
    }
    effectStart(new EffectCard(this, std::move(cover)), areaTime, "se_106");
  }
  std::vector<DamageEffectParam> damage;
  for (const Damage& entry : entries) {
    bool isCritical = false;
    // A compile-time branch: the critical member is read for attack entries alone, so the damage
    // type of skills does not need to have one. Skill damage numbers are therefore always shown as
    // normal hits.
    if constexpr (std::is_same_v<Damage, AttackEvent::DamageInfo>) isCritical = entry.critical;
    const DuelSlot receiver{entry.receiverSide, entry.receiverIndex};
    damage.push_back(isVarke(receiver) ? EffectDamage::createVarkeCardParam(receiver.first, entry.damage, isCritical)
                                       : EffectDamage::createParam(receiver.first, receiver.second / 3,
                                                                   receiver.second % 3, entry.damage, isCritical));
  }
  // The critical argument picks one cue for the whole group, while isCritical above marks the
  // single numbers. In an attack with one critical hit out of three, one number is marked and the
  // critical cue plays once. With areaTime 1.0 and subTime 1.0 the numbers come at 2.0.
  effectStart(new EffectDamage(this, std::move(damage)), areaTime + subTime, critical ? "se_107" : "se_106c");
}

void DuelScene::onAttack(IEventData* event) {
  auto* attack = static_cast<AttackEvent*>(event);
  const DuelSlot attackerSlot{attack->getAttackerSide(), attack->getAttackerIndex()};
  const DuelSlot aimed{attack->getTargetSide(), attack->getTargetIndex()};
  const auto& entries = attack->getDamageList();
  const float s = scrollTime();

  // Null when a Varke card attacks, since only character cards have the attack animation. The log
  // line below uses cardAt and so still names a Varke attacker.
  InDuelCharacterCard* attacker = characterAt(attackerSlot);
  if (const InDuelCard* card = cardAt(attackerSlot)) {
    log("ST_MSG_DUEL_LOG_ATTACK", {{"%color%", colorOf(card->getSide())}, {"%card%", nameOf(card)}});
  }
  const bool substituted = logDamage(entries);
  // Without a substitute this phase has no length and the later steps close up. Every time that
  // follows the area effect has to include it.
  const float sub = substituted ? bySpeed(0.5f, 1.0f) : 0.0f;
  const float end = bySpeed(0.0f, 0.5f);
  bool critical = false;
  for (const auto& entry : entries) critical = critical || entry.critical;

  // Length of the area effect in seconds, chosen per area below. An area without a case leaves it
  // at 0 and starts no effect, but damage numbers, HP change and next action still follow.
  float a = 0;
  EffectBase* area = nullptr;
  switch (attack->getAttackArea()) {
    case ATTACK_AREA_SINGLE: {
      a = bySpeed(0.25f, 0.5f);
      std::vector<CardEffectParam> params;
      for (const auto& entry : entries) {
        params.push_back(cardParam<EffectCard>({entry.targetSide, entry.targetIndex}, CARD_EFFECT_ATK));
      }
      area = new EffectCard(this, std::move(params));
      break;
    }
    case ATTACK_AREA_COLUMN:
      a = bySpeed(0.75f, 1.25f);
      // Line effects count rows and columns from 1: a target at index 7 gives column 7 % 3 + 1 =
      // 2, and in the row case below 7 / 3 + 1 = 3. The cross effect takes the zero-based row and
      // column instead, here 2 and 1.
      area = new EffectAttackLine(
          this, {EffectAttackLine::createParam(aimed.first, aimed.second % 3 + 1, ATTACK_LINE_EFFECT_ATK_COLUMN)});
      break;
    case ATTACK_AREA_ROW:
      a = bySpeed(0.5f, 0.75f);
      area = new EffectAttackLine(
          this, {EffectAttackLine::createParam(aimed.first, aimed.second / 3 + 1, ATTACK_LINE_EFFECT_ATK_ROW)});
      break;
    case ATTACK_AREA_CROSS:
      a = bySpeed(0.75f, 1.25f);
      area = new EffectAttackCross(this, {EffectAttackCross::createParam(aimed.first, aimed.second / 3,
                                                                         aimed.second % 3,
                                                                         ATTACK_CROSS_EFFECT_ATK_CROSS)});
      break;
    case ATTACK_AREA_ALL:
      a = bySpeed(1.0f, 1.25f);
      area = new EffectAttackAll(this, {EffectAttackAll::createParam(aimed.first, ATTACK_ALL_EFFECT_ATK_ALL)});
      break;
    default:
      break;
  }

  // The scroll considers both the aimed slots and the slots that took the damage, so a substitute
  // standing elsewhere is included. The hits list holds character cards alone: a Varke card gets
  // its damage number but no HP change here.
  std::vector<DuelSlot> shown;
  std::vector<std::pair<InDuelCharacterCard*, int>> hits;
  for (const auto& entry : entries) {
    shown.emplace_back(entry.targetSide, entry.targetIndex);
    shown.emplace_back(entry.receiverSide, entry.receiverIndex);
    if (InDuelCharacterCard* receiver = characterAt({entry.receiverSide, entry.receiverIndex})) {
      hits.emplace_back(receiver, entry.hp);
    }
  }
  Process* step = scroll(attackerSlot, shown, s);
  // The blow starts when the scroll is done, so its times leave out s, whereas the effects below
  // are started from the queue and have to add it. Without an attacker, at normal speed with a
  // single target and no substitute, the scroll ends at 0.5, the numbers show at 1.0 and the HP
  // changes half a second later, at 1.5.
  Process* blow = attacker ? static_cast<Process*>(new AttackProcess(attacker, hits, a, sub + 0.5f))
                           : new DelayHpChangeProcess(hits, a + sub + 0.5f);
  Process::attachChild(step, blow);
  auto* wait = new WaitProcess(end);
  wait->setCallback(MakeDelegate(this, &DuelScene::gotoNextAction));
  Process::attachChild(step, wait);

  if (area) effectStart(area, s, "se_101b");
  startDamageEffects(entries, s + a, sub, critical);
}

void DuelScene::onSkillDamage(IEventData* event) {
  auto* damage = static_cast<SkillDamageEvent*>(event);
  const auto& entries = damage->getDamageList();
  const float s = scrollTime();
  const float w = bySpeed(0.5f, 1.0f);
  const bool substituted = logDamage(entries);
  const float sub = substituted ? bySpeed(0.5f, 1.0f) : 0.0f;
  const DuelSide side = damage->getEffectSide();

  float a = 0;
  EffectBase* area = nullptr;
  switch (damage->getEffectArea()) {
    case ATTACK_AREA_SINGLE: {
      a = bySpeed(0.25f, 0.5f);
      std::vector<CardEffectParam> params;
      for (const auto& entry : entries) {
        // Only cards on the effect's side get the hit effect. The log, the scroll and the damage
        // numbers below still use the complete list.
        if (entry.targetSide != side) continue;
        params.push_back(cardParam<EffectCard>({entry.targetSide, entry.targetIndex}, CARD_EFFECT_ATK));
      }
      area = new EffectCard(this, std::move(params));
      break;
    }
    case ATTACK_AREA_COLUMN:
      a = bySpeed(0.75f, 1.25f);
      // The event already carries the number of the line, so nothing is derived from a target
      // index here, unlike in onAttack.
      area = new EffectAttackLine(
          this, {EffectAttackLine::createParam(side, damage->getEffectPos(), ATTACK_LINE_EFFECT_ATK_COLUMN)});
      break;
    case ATTACK_AREA_ROW:
      a = bySpeed(0.5f, 0.75f);
      area = new EffectAttackLine(
          this, {EffectAttackLine::createParam(side, damage->getEffectPos(), ATTACK_LINE_EFFECT_ATK_ROW)});
      break;
    case ATTACK_AREA_ALL:
      a = bySpeed(1.0f, 1.25f);
      area = new EffectAttackAll(this, {EffectAttackAll::createParam(side, ATTACK_ALL_EFFECT_ATK_ALL)});
      break;
    default:
      break;
  }

  std::vector<DuelSlot> targets;
  std::vector<std::pair<InDuelCharacterCard*, int>> hits;
  for (const auto& entry : entries) {
    targets.emplace_back(entry.targetSide, entry.targetIndex);
    if (InDuelCharacterCard* receiver = characterAt({entry.receiverSide, entry.receiverIndex})) {
      hits.emplace_back(receiver, entry.hp);
    }
  }
  scroll({damage->getInvokerSide(), damage->getInvokerIndex()}, targets, s);
  skillText("ST_MSG_SKILL_TEXT_DAMAGE", s + a + w);
  if (area) effectStart(area, s, "se_101b");
  startDamageEffects(entries, s + a, sub, false);
  // Due at the same moment as the damage numbers, so the HP falls as they appear. At normal speed
  // with a single target this is 0.5 + 0.5 = 1.0, or 2.0 with a substitute. The next action
  // follows w later, because its wait is a child of this step.
  auto* hp = new DelayHpChangeProcess(hits, s + a + sub);
  auto* wait = new WaitProcess(w);
  wait->setCallback(MakeDelegate(this, &DuelScene::gotoNextAction));
  Process::attachChild(hp, wait);
  attach(hp);
}

void DuelScene::onInvokeSkill(IEventData* event) {
  auto* invoke = static_cast<InvokeSkillEvent*>(event);
  const DuelSlot slot{invoke->getInvokerSide(), invoke->getInvokerIndex()};
  const float s = scrollTime();
  InDuelCard* card = cardAt(slot);
  // Only active skills are marked as used and can have a cut-in; passive ones just get their own
  // log line.
  const bool active = invoke->getSkillType() == InvokeSkillEvent::SKILL_TYPE_ACTIVE;
  if (card && active) card->setSkillUsed();
  if (invoke->getEffectType() == InvokeSkillEvent::EFFECT_TYPE_INTERRUPT) log("ST_MSG_DUEL_LOG_INTERRUPT_SKILL", {});
  if (card) {
    log(active ? "ST_MSG_DUEL_LOG_ACTIVE_SKILL" : "ST_MSG_DUEL_LOG_PASSIVE_SKILL",
        {{"%color%", colorOf(card->getSide())}, {"%card%", nameOf(card)}});
  }
  const bool cutin = GameDataManager::getInstance()->getConfigData()->isPlayCutin() && active;
  // Zero without a cut-in, so the closing wait shrinks by itself. The cut-in needs both the
  // player's setting and an active skill.
  const float c = cutin ? bySpeed(1.5f, 2.0f) : 0.0f;

  // This default length holds for effect types 2 to 4. The other cases replace it, with a fixed
  // 0.5 for type 1 and for unknown types at both speeds.
  float g = bySpeed(0.5f, 1.0f);
  EffectBase* effect = nullptr;
  switch (static_cast<int>(invoke->getEffectType())) {
    case 1:
      g = 0.5f;
      effect = new EffectCard(this, {cardParam<EffectCard>(slot, CARD_EFFECT_INTERRUPT)});
      break;
    case 2:
      effect = new EffectCard(this, {cardParam<EffectCard>(slot, CARD_EFFECT_CRITICAL)});
      break;
    case 3:
      effect = new EffectCard(this, {cardParam<EffectCard>(slot, CARD_EFFECT_HEAL)});
      break;
    case 4:
      effect = new EffectCard(this, {cardParam<EffectCard>(slot, CARD_EFFECT_STAND)});
      break;
    case 5:
      g = bySpeed(1.0f, 1.5f);
      effect = new EffectCardQX(this, {cardParam<EffectCardQX>(slot, CARD_EFFECT_QX_SPECIAL)});
      break;
    default:
      g = 0.5f;
      effect = new EffectCard(this, {cardParam<EffectCard>(slot, CARD_EFFECT_OPEN)});
      break;
  }

  scroll(slot, {}, s);
  const std::pair<int, int>& sp = invoke->getSp();
  // A negative value in the pair means there is no point change to show. Otherwise the gauge moves
  // at s, together with the start of the card effect.
  if (sp.first >= 0 && sp.second >= 0) {
    attach(new DelaySpChangeProcess(MakeDelegate(this, &DuelScene::changeSp), slot.first, sp.first, sp.second, s));
  }
  effectStart(effect, s, "se_401");
  if (cutin && card) {
    // The cut-in follows the card effect. For an active skill with the default effect at normal
    // speed, the effect starts at 0.5, the cut-in at 1.0 and the next action at 0.5 + 0.5 + 2.0 =
    // 3.0.
    attach(new DelayCutinProcess(MakeDelegate(this, &DuelScene::addCutin), invoke->getCutinType(), card, s + g, c));
  }
  nextActionAfter(s + g + c);
}

void DuelScene::onHeal(IEventData* event) {
  auto* heal = static_cast<HealEvent*>(event);
  const float s = scrollTime();
  std::vector<ChangeEffectParam> params;
  std::vector<ChangeEffectParamVQ> titleParams;
  std::vector<DuelSlot> slots;
  std::vector<std::pair<InDuelCharacterCard*, int>> hp;
  // Parameters for both looks are collected in one pass, and the event's effect type decides
  // afterwards which list is used. Varke cards are included in log and effect, but only character
  // cards enter the list for the HP change.
  for (const HealEvent::HealInfo& entry : heal->getHealList()) {
    const DuelSlot slot{entry.side, entry.index};
    const InDuelCard* card = cardAt(slot);
    if (!card) continue;
    log("ST_MSG_DUEL_LOG_HEAL", {{"%color%", colorOf(card->getSide())},
                                 {"%card%", nameOf(card)},
                                 {"%heal%", std::to_string(entry.heal)}});
    params.push_back(changeParam<EffectChange>(slot, entry.heal, CHANGE_EFFECT_HEAL));
    titleParams.push_back(changeParam<EffectChangeVQ>(slot, entry.heal, CHANGE_EFFECT_VQ_BOOST));
    slots.push_back(slot);
    if (InDuelCharacterCard* character = characterAt(slot)) hp.emplace_back(character, entry.hp);
  }
  float e = 0;
  EffectBase* effect = nullptr;
  const char* cue = "";
  switch (static_cast<int>(heal->getEffectType())) {
    case 0:
      e = bySpeed(0.75f, 1.25f);
      effect = new EffectChange(this, std::move(params));
      cue = "se_205";
      break;
    case 1:
      e = bySpeed(0.75f, 1.5f);
      effect = new EffectChangeVQ(this, std::move(titleParams));
      cue = SE_TITLE_HEAL;
      break;
    default:
      break;
  }
  Process* step = scroll({heal->getHealerSide(), heal->getHealerIndex()}, slots, s);
  skillText("ST_MSG_SKILL_TEXT_HEAL", s + e);
  // The HP rises a fixed 0.75 seconds after the scroll, at either speed. The wait hung on after it
  // supplies just the rest of the effect: for type 0 at normal speed 1.25 - 0.75 = 0.5, at fast
  // speed 0. The lower limit of 0 matters for an unknown type, where e is 0 and the rest would be
  // negative.
  Process::attachChild(step, new DelayHpChangeProcess(hp, 0.75f));
  auto* wait = new WaitProcess(std::max(0.0f, e - 0.75f));
  wait->setCallback(MakeDelegate(this, &DuelScene::gotoNextAction));
  Process::attachChild(step, wait);
  if (effect) effectStart(effect, s, cue);
}

void DuelScene::onAttackUp(IEventData* event) {
  auto* up = static_cast<AttackUpEvent*>(event);
  const float s = scrollTime();
  std::vector<ChangeEffectParam> params;
  std::vector<ChangeEffectParamVQ> titleParams;
  std::vector<DuelSlot> slots;
  // The entry's amount is the difference shown in the log and on the effect, while its attack is
  // the resulting value set on the card. The card takes the new value immediately, before the
  // scroll and the effect have played.
  for (const AttackChangeInfo& entry : up->getAttackUpList()) {
    const DuelSlot slot{entry.side, entry.index};
    InDuelCharacterCard* card = characterAt(slot);
    if (!card) continue;
    log("ST_MSG_DUEL_LOG_ATTACK_UP", {{"%color%", colorOf(card->getSide())},
                                      {"%card%", nameOf(card)},
                                      {"%attack%", std::to_string(entry.amount)}});
    card->setCurrentAttack(entry.attack);
    params.push_back(changeParam<EffectChange>(slot, entry.amount, CHANGE_EFFECT_ATK_UP));
    titleParams.push_back(changeParam<EffectChangeVQ>(slot, entry.amount, CHANGE_EFFECT_VQ_DRAIN));
    slots.push_back(slot);
  }
  float e = bySpeed(0.5f, 1.0f);
  EffectBase* effect = nullptr;
  const char* cue = "se_206";
  // Type 1 swaps in the title effect with its own cue and a longer time. At normal speed the next
  // action comes at 0.5 + 1.0 = 1.5 for type 0 and at 0.5 + 2.5 = 3.0 for type 1. An unknown type
  // shows no effect but keeps the default time.
  switch (static_cast<int>(up->getEffectType())) {
    case 0:
      effect = new EffectChange(this, std::move(params));
      break;
    case 1:
      e = bySpeed(1.5f, 2.5f);
      effect = new EffectChangeVQ(this, std::move(titleParams));
      cue = SE_TITLE_POWER_UP;
      break;
    default:
      break;
  }
  Process* step = scroll({up->getInvokerSide(), up->getInvokerIndex()}, slots, s);
  auto* wait = new WaitProcess(e);
  wait->setCallback(MakeDelegate(this, &DuelScene::gotoNextAction));
  Process::attachChild(step, wait);
  skillText("ST_MSG_SKILL_TEXT_ATTACK_UP", s + e);
  if (effect) effectStart(effect, s, cue);
}

void DuelScene::onAttackDown(IEventData* event) {
  auto* down = static_cast<AttackDownEvent*>(event);
  const float s = scrollTime();
  const float w = bySpeed(0.5f, 1.0f);
  std::vector<ChangeEffectParam> params;
  std::vector<DuelSlot> slots;
  // Mirrors onAttackUp: amount is what is displayed, attack is the new value, applied at once.
  // There is a single look here, so the event's effect type is not consulted.
  for (const AttackChangeInfo& entry : down->getAttackDownList()) {
    const DuelSlot slot{entry.side, entry.index};
    InDuelCharacterCard* card = characterAt(slot);
    if (!card) continue;
    log("ST_MSG_DUEL_LOG_ATTACK_DOWN", {{"%color%", colorOf(card->getSide())},
                                        {"%card%", nameOf(card)},
                                        {"%attack%", std::to_string(entry.amount)}});
    card->setCurrentAttack(entry.attack);
    params.push_back(changeParam<EffectChange>(slot, entry.amount, CHANGE_EFFECT_ATK_DOWN));
    slots.push_back(slot);
  }
  Process* step = scroll({down->getInvokerSide(), down->getInvokerIndex()}, slots, s);
  auto* wait = new WaitProcess(w);
  wait->setCallback(MakeDelegate(this, &DuelScene::gotoNextAction));
  Process::attachChild(step, wait);
  skillText("ST_MSG_SKILL_TEXT_ATTACK_DOWN", s + w);
  effectStart(new EffectChange(this, std::move(params)), s, "se_207");
}

void DuelScene::onCurrentHpChange(IEventData* event) {
  auto* change = static_cast<CurrentHpChangeEvent*>(event);
  const float s = scrollTime();
  const float w = bySpeed(0.5f, 1.0f);
  // One direction is chosen for the whole event by majority, so the effects on all cards match the
  // single cue. Two rises and one fall show as up, while one of each shows as down, because a tie
  // is not a majority. An unchanged HP counts as a rise.
  int rises = 0;
  int falls = 0;
  std::vector<DuelSlot> slots;
  std::vector<std::pair<InDuelCharacterCard*, int>> hp;
  for (const auto& entry : change->getHpChangeList()) {
    const DuelSlot slot{entry.side, entry.index};
    InDuelCharacterCard* card = characterAt(slot);
    if (!card) continue;
    log("ST_MSG_DUEL_LOG_CHANGE_CURRENT_HP", {{"%color%", colorOf(card->getSide())},
                                              {"%card%", nameOf(card)},
                                              {"%hp%", std::to_string(entry.hp)}});
    (entry.change >= 0 ? rises : falls)++;
    slots.push_back(slot);
    hp.emplace_back(card, entry.hp);
  }
  const bool up = rises > falls;
  const ChangeEffectType type = up ? CHANGE_EFFECT_SET_HP_UP : CHANGE_EFFECT_SET_HP_DOWN;
  std::vector<ChangeEffectParam> params;
  // A second loop is needed because the direction is known only after all entries have been
  // counted. The slots and hp lists are filled together above, so position i refers to the same
  // card in both. The number shown is the new HP, not the difference.
  for (size_t i = 0; i < slots.size(); ++i) params.push_back(changeParam<EffectChange>(slots[i], hp[i].second, type));
  Process* step = scroll({change->getInvokerSide(), change->getInvokerIndex()}, slots, s);
  Process::attachChild(step, new DelayHpChangeProcess(hp, 0.5f));
  // The remainder of w after the half second spent on the HP step: 0.5 at normal speed and 0 at
  // fast speed. If w is ever lowered below 0.5, this would turn negative.
  auto* wait = new WaitProcess(w - 0.5f);
  wait->setCallback(MakeDelegate(this, &DuelScene::gotoNextAction));
  Process::attachChild(step, wait);
  skillText("ST_MSG_SKILL_TEXT_CHANGE_CURRENT_HP", s + w);
  effectStart(new EffectChange(this, std::move(params)), s, up ? "se_206" : "se_207");
}

void DuelScene::onResurrect(IEventData* event) {
  auto* resurrect = static_cast<ResurrectEvent*>(event);
  const float s = scrollTime();
  const float w = bySpeed(0.75f, 1.5f);
  std::vector<CardEffectParam> params;
  std::vector<CardEffectParamQW> titleParams;
  std::vector<DuelSlot> slots;
  // The HP is set on the card at once, not by a delayed step as in onHeal. Parameters for both
  // looks are gathered together, and effect type 1 picks the title version at the end.
  for (const auto& target : resurrect->getResurrectTargetList()) {
    const DuelSlot slot{target.side, target.index};
    InDuelCharacterCard* card = characterAt(slot);
    if (!card) continue;
    log("ST_MSG_DUEL_LOG_RESURRECT", {{"%color%", colorOf(card->getSide())}, {"%card%", nameOf(card)}});
    card->setCurrentHp(target.hp);
    params.push_back(cardParam<EffectCard>(slot, CARD_EFFECT_RESURRECT));
    titleParams.push_back(cardParam<EffectCardQW>(slot, CARD_EFFECT_QW_SPECIAL));
    slots.push_back(slot);
  }
  Process* step = scroll({resurrect->getInvokerSide(), resurrect->getInvokerIndex()}, slots, s);
  auto* wait = new WaitProcess(w);
  wait->setCallback(MakeDelegate(this, &DuelScene::gotoNextAction));
  Process::attachChild(step, wait);
  skillText("ST_MSG_SKILL_TEXT_RESURRECT", s + w);
  if (static_cast<int>(resurrect->getEffectType()) == 1) {
    effectStart(new EffectCardQW(this, std::move(titleParams)), s, SE_TITLE_RESURRECT);
  } else {
    effectStart(new EffectCard(this, std::move(params)), s, "se_305");
  }
}

void DuelScene::onChangeLinkIcon(IEventData* event) {
  auto* change = static_cast<ChangeLinkIconEvent*>(event);
  const float s = scrollTime();
  const float w = bySpeed(0.5f, 1.0f);
  std::vector<CardEffectParam> params;
  std::vector<DuelSlot> slots;
  std::vector<std::pair<InDuelCharacterCard*, unsigned int>> links;
  for (const LinkIconChange& entry : change->getChangeLinkIconList()) {
    const DuelSlot slot{entry.side, entry.index};
    InDuelCharacterCard* card = characterAt(slot);
    if (!card) continue;
    log("ST_MSG_DUEL_LOG_CHANGE_LINK", {{"%color%", colorOf(card->getSide())},
                                        {"%card%", nameOf(card)},
                                        {"%link%", CharacterCardData::getLinkText(entry.link)}});
    params.push_back(cardParam<EffectCard>(slot, CARD_EFFECT_LINK));
    slots.push_back(slot);
    links.emplace_back(card, entry.link);
  }
  Process* step = scroll({change->getInvokerSide(), change->getInvokerIndex()}, slots, s);
  // The icons change w after the scroll, at s + w, and the link marks are updated at that same
  // moment. At normal speed that is 1.5; the new links then have another w on screen before the
  // next action at 2.5.
  Process::attachChild(step, new DelayChangeLinkIconProcess(links, w));
  effectStart(new EffectCard(this, std::move(params)), s, "se_206", "ST_MSG_SKILL_TEXT_CHANGE_LINK", w);
  const std::vector<const LinkPosition*> added = liveLinks(change->getAdditionalLinkList());
  auto* marks = new DelayAddLinkProcess(linkLayer_.get(), added, s + w);
  // Removing and adding share one delayed step, so the old links stay visible until the new icon
  // that replaces them is shown.
  marks->addRemoveLinkList(liveLinks(change->getRemoveLinkList()));
  attach(marks);
  effectStart(linkEffect(added), s + w, "se_309");
  nextActionAfter(s + 2 * w);
}

void DuelScene::onChangeRange(IEventData* event) {
  auto* change = static_cast<ChangeRangeEvent*>(event);
  const float s = scrollTime();
  const float w = bySpeed(0.5f, 1.0f);
  std::vector<ChangeEffectParam> params;
  std::vector<DuelSlot> slots;
  std::vector<std::pair<InDuelCharacterCard*, AttackRange>> ranges;
  for (const auto& entry : change->getChangeRangeList()) {
    const DuelSlot slot{entry.side, entry.index};
    InDuelCharacterCard* card = characterAt(slot);
    if (!card) continue;
    log("ST_MSG_DUEL_LOG_CHANGE_RANGE", {{"%color%", colorOf(card->getSide())},
                                         {"%card%", nameOf(card)},
                                         {"%range%", std::to_string(static_cast<int>(entry.range))}});
    // The effect receives the range as its number, the same value the log prints. The card itself
    // keeps its old range until the delayed step hung on the scroll runs.
    params.push_back(changeParam<EffectChange>(slot, static_cast<int>(entry.range), CHANGE_EFFECT_RANGE));
    slots.push_back(slot);
    ranges.emplace_back(card, entry.range);
  }
  Process* step = scroll({change->getInvokerSide(), change->getInvokerIndex()}, slots, s);
  Process::attachChild(step, new DelayChangeRangeProcess(ranges, w));
  skillText("ST_MSG_SKILL_TEXT_CHANGE_RANGE", s + w);
  effectStart(new EffectChange(this, std::move(params)), s, "se_206");
  nextActionAfter(s + w);
}

void DuelScene::onAddStatusIcon(IEventData* event) {
  auto* add = static_cast<AddStatusIconEvent*>(event);
  const DuelSlot invoker{add->getInvokerSide(), add->getInvokerIndex()};
  const float s = scrollTime();
  // A running clock: each icon takes a block of s + e and starts where the last one ended. At
  // normal speed an initiative icon followed by a no-attack icon takes 0.5 + 1.0 and then 0.5 +
  // 2.0, so the second scroll starts at 1.5 and the next action comes at 4.0. Icons skipped for
  // want of a table row add no time.
  float t = 0;
  for (const auto& [icon, slots] : add->getStatusIconMap()) {
    const StatusIconPresentation* look = statusIconPresentation(icon);
    if (!look) continue;  // an icon without a presentation shows nothing
    std::vector<InDuelCharacterCard*> cards;
    std::vector<DuelSlot> shown;
    std::vector<EnchantEffectParam> params;
    std::vector<CardEffectParamQZ> titleParams;
    for (const DuelSlot& slot : slots) {
      InDuelCharacterCard* card = characterAt(slot);
      if (!card) continue;
      log(look->logKey, {{"%color%", colorOf(card->getSide())}, {"%card%", nameOf(card)}});
      cards.push_back(card);
      shown.push_back(slot);
      params.push_back(cardParam<EffectEnchant>(slot, look->enchant));
      titleParams.push_back(cardParam<EffectCardQZ>(slot, CARD_EFFECT_QZ_SPECIAL));
    }
    float e = bySpeed(look->fast, look->normal);
    EffectBase* effect = nullptr;
    std::string cue = look->cue;
    const int effectType = static_cast<int>(add->getEffectType());
    // The event's effect type matters for damage reduction alone; other icons always use the
    // enchant from the table. For damage reduction, type 1 brings the title effect with a longer
    // time.
    if (icon != STATUS_ICON_DAMAGE_REDUCTION || effectType == 0) {
      effect = new EffectEnchant(this, std::move(params));
    } else if (effectType == 1) {
      e = bySpeed(1.5f, 2.5f);
      effect = new EffectCardQZ(this, std::move(titleParams));
      cue = SE_TITLE_GUARD;
    } else {
      // No effect and no cue, but the skill text still shows and the icons are still added after
      // the time from the table.
      cue.clear();
    }
    scrollAfter(t, invoker, shown, s);
    effectStart(effect, t + s, cue, look->skillText, e);
    // The icon is put on the cards at the end of its block, when the effect has played.
    attach(new DelayChangeStatusIconProcess(DelayChangeStatusIconProcess::CHANGE_TYPE_ADD, icon, cards, t + s + e));
    t += s + e;
  }
  nextActionAfter(t);
}

void DuelScene::onAddSkill(IEventData* event) {
  auto* add = static_cast<AddSkillEvent*>(event);
  const DuelSlot invoker{add->getInvokerSide(), add->getInvokerIndex()};
  const float s = scrollTime();
  const float e = bySpeed(0.5f, 1.0f);
  ClientDatabaseManager* db = ClientDatabaseManager::getInstance();
  float t = 0;
  for (const auto& [skillId, slots] : add->getSkillMap()) {
    // Held here until it is handed to the process that applies it. If the ID gives no skill data,
    // nothing is logged or added, but the effect still plays and the block keeps its length.
    std::unique_ptr<SkillData> skill(db->getSkillWithOpenDB(skillId));
    std::vector<InDuelCharacterCard*> cards;
    std::vector<DuelSlot> shown;
    std::vector<EnchantEffectParam> enchants;
    std::vector<ChangeEffectParam> changes;
    // Any ID other than column and row falls through to the cross look. That does no harm for
    // other skills, because widensAttack is false for them and the enchant list is then not used.
    const EnchantEffectType enchant = skillId == InDuelCharacterCard::SKILL_ID_ATTACK_COLUMN ? ENCHANT_EFFECT_ATK_COL
                                      : skillId == InDuelCharacterCard::SKILL_ID_ATTACK_ROW  ? ENCHANT_EFFECT_ATK_ROW
                                                                                              : ENCHANT_EFFECT_ATK_CROSS;
    const bool widensAttack = skillId == InDuelCharacterCard::SKILL_ID_ATTACK_COLUMN ||
                              skillId == InDuelCharacterCard::SKILL_ID_ATTACK_ROW ||
                              skillId == InDuelCharacterCard::SKILL_ID_ATTACK_CROSS;
    for (const DuelSlot& slot : slots) {
      InDuelCharacterCard* card = characterAt(slot);
      if (!card) continue;
      if (skill) {
        // A skill with a name is logged by that name with the keyword wording; one without is
        // logged by its full skill text.
        const bool named = !skill->getName().empty();
        log(named ? "ST_MSG_DUEL_LOG_ADD_KEYWORD_SKILL" : "ST_MSG_DUEL_LOG_ADD_SKILL",
            {{"%color%", colorOf(card->getSide())},
             {"%card%", nameOf(card)},
             {"%skill%", DuelLogLine::plain(named ? skill->getName() : skill->getSkillText())}});
      }
      cards.push_back(card);
      shown.push_back(slot);
      enchants.push_back(cardParam<EffectEnchant>(slot, enchant));
      changes.push_back(changeParam<EffectChange>(slot, 0, CHANGE_EFFECT_ABILITY_UP));
    }
    scrollAfter(t, invoker, shown, s);
    EffectBase* effect = widensAttack ? static_cast<EffectBase*>(new EffectEnchant(this, std::move(enchants)))
                                      : new EffectChange(this, std::move(changes));
    effectStart(effect, t + s, "se_206", "ST_MSG_SKILL_TEXT_ADD_SKILL", e);
    if (skill) {
      // release hands the pointer to the process and leaves skill empty, so whatever needs the
      // skill data has to read it before this line. One skill object serves all cards of the
      // block.
      attach(new DelayChangeSkillProcess(DelayChangeSkillProcess::CHANGE_TYPE_ADD, skill.release(), cards, t + s + e));
    }
    t += s + e;
  }
  // Icons that come along with the skills get no effect or log line. By now t is the end of the
  // last skill block, so they appear together with the last skill, just as the next action is due.
  for (const auto& [icon, slots] : add->getStatusIconMap()) {
    std::vector<InDuelCharacterCard*> cards;
    for (const DuelSlot& slot : slots) {
      if (InDuelCharacterCard* card = characterAt(slot)) cards.push_back(card);
    }
    attach(new DelayChangeStatusIconProcess(DelayChangeStatusIconProcess::CHANGE_TYPE_ADD, icon, cards, t));
  }
  nextActionAfter(t);
}

void DuelScene::onRemoveSkill(IEventData* event) {
  auto* remove = static_cast<RemoveSkillEvent*>(event);
  const DuelSlot invoker{remove->getInvokerSide(), remove->getInvokerIndex()};
  const float s = scrollTime();
  const float w = bySpeed(0.5f, 1.0f);
  ClientDatabaseManager* db = ClientDatabaseManager::getInstance();
  // Works like the clock in onAddSkill, with blocks of s + w: two skills at normal speed take 1.5
  // seconds each, so the second scroll starts at 1.5 and the next action follows at 3.0. With an
  // empty map the wait is 0.
  float t = 0;
  for (const auto& [skillId, slots] : remove->getSkillMap()) {
    std::unique_ptr<SkillData> skill(db->getSkillWithOpenDB(skillId));
    std::vector<InDuelCharacterCard*> cards;
    std::vector<DuelSlot> shown;
    std::vector<ChangeEffectParam> params;
    for (const DuelSlot& slot : slots) {
      InDuelCharacterCard* card = characterAt(slot);
      if (!card) continue;
      // As when adding, an unresolved ID leaves out the log and the change on the cards, while the
      // effect and its time remain.
      if (skill) {
        const bool named = !skill->getName().empty();
        log(named ? "ST_MSG_DUEL_LOG_REMOVE_KEYWORD_SKILL" : "ST_MSG_DUEL_LOG_REMOVE_SKILL",
            {{"%color%", colorOf(card->getSide())},
             {"%card%", nameOf(card)},
             {"%skill%", DuelLogLine::plain(named ? skill->getName() : skill->getSkillText())}});
      }
      cards.push_back(card);
      shown.push_back(slot);
      params.push_back(changeParam<EffectChange>(slot, 0, CHANGE_EFFECT_ABILITY_DOWN));
    }
    scrollAfter(t, invoker, shown, s);
    effectStart(new EffectChange(this, std::move(params)), t + s, "se_207", "ST_MSG_SKILL_TEXT_REMOVE_SKILL", w);
    if (skill) {
      // The skill leaves the cards at the end of its block, after the effect has played. The
      // process receives the skill data through release, so it must not be used after this point.
      attach(
          new DelayChangeSkillProcess(DelayChangeSkillProcess::CHANGE_TYPE_REMOVE, skill.release(), cards, t + s + w));
    }
    t += s + w;
  }
  nextActionAfter(t);
}
