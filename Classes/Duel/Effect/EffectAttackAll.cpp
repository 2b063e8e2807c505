/*
 * Shows attacks that hit a whole side. The records given to the constructor wait until
 * EffectBase::loadLwf() has run the script, then each goes to setAttackScreenEffect. The animation
 * and script are the ones the line and cross attacks use; only the setter and the name counter
 * differ.
 */
#include "Duel/Effect/EffectAttackAll.h"

#include "Duel/Effect/EffectParamUtil.h"

const char* const EffectAttackAll::LWF_FILE_PATH = "lwf/Effect/E_atk.lwf";
const char* const EffectAttackAll::LUA_FILE_PATH = "lwf/Effect/E_atk.lua";
const char* const EffectAttackAll::INSTANCE_NAME_PATTERN = "attack_all_effect_%d";
int EffectAttackAll::s_NameCount = 0;

EffectAttackAll::EffectAttackAll(LwfDelegateHost* scene) : EffectBase(scene) {}

EffectAttackAll::EffectAttackAll(LwfDelegateHost* scene, std::vector<AttackAllEffectParam> params)
    : EffectAttackAll(scene) {
  params_ = std::move(params);
}

AttackAllEffectParam EffectAttackAll::createParam(DuelSide side, AttackAllEffectType type) {
  return AttackAllEffectParam{side, type};
}

std::string EffectAttackAll::getEffectTypeName(AttackAllEffectType type) {
  // Indexed by the enum value, so entries must keep the order of AttackAllEffectType.
  static const char* const kNames[] = {"ATK_ALL"};
  return effectTypeName(kNames, type);
}

void EffectAttackAll::createInstanceName() { setNextInstanceName(INSTANCE_NAME_PATTERN, EffectAttackAll::s_NameCount); }

void EffectAttackAll::setEffectParameter(lua_State* L) {
  for (const AttackAllEffectParam& p : params_)
    callSetter(L, "setAttackScreenEffect", getSideName(p.side), getEffectTypeName(p.type));
}
