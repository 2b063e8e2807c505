/*
 * Shows cross-shaped attacks around a slot, handing each stored record to the script's
 * setAttackCrossEffect while the base class loads the effect.
 */
#include "Duel/Effect/EffectAttackCross.h"

#include "Duel/Effect/EffectAttackLine.h"
#include "Duel/Effect/EffectParamUtil.h"

const char* const EffectAttackCross::LWF_FILE_PATH = "lwf/Effect/E_atk.lwf";
const char* const EffectAttackCross::LUA_FILE_PATH = "lwf/Effect/E_atk.lua";
const char* const EffectAttackCross::INSTANCE_NAME_PATTERN = "attack_line_effect_%d";

EffectAttackCross::EffectAttackCross(LwfDelegateHost* scene) : EffectBase(scene) {}

EffectAttackCross::EffectAttackCross(LwfDelegateHost* scene, std::vector<AttackCrossEffectParam> params)
    : EffectAttackCross(scene) {
  params_ = std::move(params);
}

AttackCrossEffectParam EffectAttackCross::createParam(DuelSide side, int row, int column, AttackCrossEffectType type) {
  // Row 5 and column -1 become row 2 and column 0.
  return AttackCrossEffectParam{side, clampSlot(row), clampSlot(column), type};
}

std::string EffectAttackCross::getEffectTypeName(AttackCrossEffectType type) {
  static const char* const kNames[] = {"ATK_CROSS"};
  return effectTypeName(kNames, type);
}

void EffectAttackCross::createInstanceName() {
  // Uses the line attack's counter because the pattern is the same: after "attack_line_effect_4"
  // from a line attack, a cross attack gets 5. Change pattern and counter in both classes
  // together.
  setNextInstanceName(INSTANCE_NAME_PATTERN, EffectAttackLine::s_NameCount);
}

void EffectAttackCross::setEffectParameter(lua_State* L) {
  // The script takes the column before the row, the reverse of createParam().
  for (const AttackCrossEffectParam& p : params_)
    callSetter(L, "setAttackCrossEffect", getSideName(p.side), p.column, p.row, getEffectTypeName(p.type));
}
