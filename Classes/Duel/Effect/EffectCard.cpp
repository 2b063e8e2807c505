/*
 * Turns a list of card flashes into Lua setter calls for one animation. Entries built by the
 * static makers enter through the constructor, and setEffectParameter replays them in list order.
 */
#include "Duel/Effect/EffectCard.h"

#include "Duel/Effect/EffectParamUtil.h"

const char* const EffectCard::LWF_FILE_PATH = "lwf/Effect/E_card.lwf";
const char* const EffectCard::LUA_FILE_PATH = "lwf/Effect/E_card.lua";
const char* const EffectCard::INSTANCE_NAME_PATTERN = "card_effect_%d";
int EffectCard::s_NameCount = 0;

EffectCard::EffectCard(LwfDelegateHost* scene) : EffectBase(scene) {}

EffectCard::EffectCard(LwfDelegateHost* scene, std::vector<CardEffectParam> params) : EffectCard(scene) {
  params_ = std::move(params);
}

// Out-of-range slots move to the nearest edge instead of being rejected: row 5, column -1 is
// stored as row 2, column 0.
CardEffectParam EffectCard::createParam(DuelSide side, int row, int column, CardEffectType type) {
  return CardEffectParam{side, 1, clampSlot(row), clampSlot(column), type};
}

CardEffectParam EffectCard::createVarkeCardParam(DuelSide side, CardEffectType type) {
  return CardEffectParam{side, 2, 0, 0, type};
}

std::string EffectCard::getEffectTypeName(CardEffectType type) {
  // Indexed by enum value, so the order must follow CardEffectType: 14 gives "YAMAARASHI", while
  // 20 is past the end and gives "".
  static const char* const kNames[] = {
      "LINK", "EXIT", "RESURRECT", "SACRIFICE", "OPEN",       "FORCE_OPEN", "INTERRUPT",  "CRITICAL", "STAND", "HEAL",
      "RIDE", "ATK",  "DMG_COVER", "INVALID",   "YAMAARASHI", "ABNORMAL",   "TRIGGER_UP", "ATK_PIN",  "RR",    "RRR"};
  return effectTypeName(kNames, type);
}

void EffectCard::createInstanceName() { setNextInstanceName(INSTANCE_NAME_PATTERN, EffectCard::s_NameCount); }

// The setter takes column before row, the reverse of the struct's order. An empty list makes no
// calls.
void EffectCard::setEffectParameter(lua_State* L) {
  for (const CardEffectParam& p : params_)
    callSetter(L, "setCardEffect", getSideName(p.side), getKindName(p.kind), p.column, p.row,
               getEffectTypeName(p.type));
}
