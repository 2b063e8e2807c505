/*
 * Sends value changes, each tied to a card, to a Lua animation script. Both makers pass the value
 * through clampValue before storing it, and setEffectParameter later forwards the stored entries
 * unchanged.
 */
#include "Duel/Effect/EffectChange.h"

#include <algorithm>

#include "Duel/Effect/EffectParamUtil.h"

const char* const EffectChange::LWF_FILE_PATH = "lwf/Effect/E_change.lwf";
const char* const EffectChange::LUA_FILE_PATH = "lwf/Effect/E_change.lua";
const char* const EffectChange::INSTANCE_NAME_PATTERN = "change_effect_%d";
int EffectChange::s_NameCount = 0;

EffectChange::EffectChange(LwfDelegateHost* scene) : EffectBase(scene) {}

EffectChange::EffectChange(LwfDelegateHost* scene, std::vector<ChangeEffectParam> params) : EffectChange(scene) {
  params_ = std::move(params);
}

ChangeEffectParam EffectChange::createParam(DuelSide side, int row, int column, int value, ChangeEffectType type) {
  return ChangeEffectParam{side, 1, clampSlot(row), clampSlot(column), clampValue(value, type), type};
}

// Row and column are placeholders for kind 2, but the value follows the same limits as for a
// character card.
ChangeEffectParam EffectChange::createVarkeCardParam(DuelSide side, int value, ChangeEffectType type) {
  return ChangeEffectParam{side, 2, 0, 0, clampValue(value, type), type};
}

// Limits depend on the type: for RANGE, 0 becomes 1 and 5 becomes 3, while ATK_UP with 5 or -5
// keeps its value.
int EffectChange::clampValue(int value, ChangeEffectType type) {
  return type == CHANGE_EFFECT_RANGE ? std::clamp(value, 1, 3) : value;
}

std::string EffectChange::getEffectTypeName(ChangeEffectType type) {
  // Positions must match ChangeEffectType: 6 gives "RANGE", 9 gives "".
  static const char* const kNames[] = {"HEAL",      "ATK_UP", "ATK_DOWN",   "SET_HP_UP",   "SET_HP_DOWN",
                                       "MAX_HP_UP", "RANGE",  "ABILITY_UP", "ABILITY_DOWN"};
  return effectTypeName(kNames, type);
}

void EffectChange::createInstanceName() { setNextInstanceName(INSTANCE_NAME_PATTERN, EffectChange::s_NameCount); }

void EffectChange::setEffectParameter(lua_State* L) {
  for (const ChangeEffectParam& p : params_)
    callSetter(L, "setChangeEffect", getSideName(p.side), getKindName(p.kind), p.column, p.row, p.value,
               getEffectTypeName(p.type));
}
