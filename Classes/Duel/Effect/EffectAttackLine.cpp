/*
 * Shows attacks along a row or column, handing each stored record to the script's setAttackEffect
 * while the base class loads the effect.
 */
#include "Duel/Effect/EffectAttackLine.h"

#include <algorithm>

#include "Duel/Effect/EffectParamUtil.h"

const char* const EffectAttackLine::LWF_FILE_PATH = "lwf/Effect/E_atk.lwf";
const char* const EffectAttackLine::LUA_FILE_PATH = "lwf/Effect/E_atk.lua";
const char* const EffectAttackLine::INSTANCE_NAME_PATTERN = "attack_line_effect_%d";
// EffectAttackCross advances this counter too, so it can run ahead of the number of line attacks
// loaded.
int EffectAttackLine::s_NameCount = 0;

EffectAttackLine::EffectAttackLine(LwfDelegateHost* scene) : EffectBase(scene) {}

EffectAttackLine::EffectAttackLine(LwfDelegateHost* scene, std::vector<AttackLineEffectParam> params)
    : EffectAttackLine(scene) {
  params_ = std::move(params);
}

AttackLineEffectParam EffectAttackLine::createParam(DuelSide side, int line, AttackLineEffectType type) {
  // Lines count from 1, unlike the slots of a cross attack, which start at 0: a line of 0 becomes
  // 1 and 7 becomes 3.
  return AttackLineEffectParam{side, std::clamp(line, 1, 3), type};
}

std::string EffectAttackLine::getEffectTypeName(AttackLineEffectType type) {
  // The type tells the script whether the line number means a row or a column; the order must
  // match AttackLineEffectType.
  static const char* const kNames[] = {"ATK_ROW", "ATK_COLUMN"};
  return effectTypeName(kNames, type);
}

void EffectAttackLine::createInstanceName() {
  setNextInstanceName(INSTANCE_NAME_PATTERN, EffectAttackLine::s_NameCount);
}

void EffectAttackLine::setEffectParameter(lua_State* L) {
  for (const AttackLineEffectParam& p : params_)
    callSetter(L, "setAttackEffect", getSideName(p.side), p.line, getEffectTypeName(p.type));
}
