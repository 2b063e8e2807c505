/*
 * Passes damage amounts and their critical flags to a Lua animation script, one setter call per
 * entry.
 */
#include "Duel/Effect/EffectDamage.h"

#include "Duel/Effect/EffectParamUtil.h"

const char* const EffectDamage::LWF_FILE_PATH = "lwf/Effect/E_damage.lwf";
const char* const EffectDamage::LUA_FILE_PATH = "lwf/Effect/E_damage.lua";
const char* const EffectDamage::INSTANCE_NAME_PATTERN = "damage_effect_%d";
int EffectDamage::s_NameCount = 0;

// The list constructor delegates here, so the z-order is set whichever constructor is used.
EffectDamage::EffectDamage(LwfDelegateHost* scene) : EffectBase(scene) { setZOrder(DAMAGE_Z_ORDER); }

EffectDamage::EffectDamage(LwfDelegateHost* scene, std::vector<DamageEffectParam> params) : EffectDamage(scene) {
  params_ = std::move(params);
}

DamageEffectParam EffectDamage::createParam(DuelSide side, int row, int column, int damage, bool critical) {
  return DamageEffectParam{side, 1, clampSlot(row), clampSlot(column), std::max(damage, 0), critical};
}

// The damage floor applies here as well: -5 is stored as 0, and 30 stays 30.
DamageEffectParam EffectDamage::createVarkeCardParam(DuelSide side, int damage, bool critical) {
  return DamageEffectParam{side, 2, 0, 0, std::max(damage, 0), critical};
}

void EffectDamage::createInstanceName() { setNextInstanceName(INSTANCE_NAME_PATTERN, EffectDamage::s_NameCount); }

// There is no type name to look up; the critical flag goes to the script directly, after the
// damage. Column comes before row in the call.
void EffectDamage::setEffectParameter(lua_State* L) {
  for (const DamageEffectParam& p : params_)
    callSetter(L, "setDamageEffect", getSideName(p.side), getKindName(p.kind), p.column, p.row, p.damage, p.critical);
}
