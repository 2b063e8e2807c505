/*
 * Marks cards with enchants by translating each entry's type into a name and handing it to a Lua
 * animation script. The makers fix the slot when the entry is built, so setEffectParameter does no
 * range checks of its own.
 */
#include "Duel/Effect/EffectEnchant.h"

#include "Duel/Effect/EffectParamUtil.h"

const char* const EffectEnchant::LWF_FILE_PATH = "lwf/Effect/E_enc.lwf";
const char* const EffectEnchant::LUA_FILE_PATH = "lwf/Effect/E_enc.lua";
const char* const EffectEnchant::INSTANCE_NAME_PATTERN = "enchant_effect_%d";
int EffectEnchant::s_NameCount = 0;

EffectEnchant::EffectEnchant(LwfDelegateHost* scene) : EffectBase(scene) {}

// A delegating constructor cannot also initialize members, so the list is moved in within the
// body.
EffectEnchant::EffectEnchant(LwfDelegateHost* scene, std::vector<EnchantEffectParam> params) : EffectEnchant(scene) {
  params_ = std::move(params);
}

EnchantEffectParam EffectEnchant::createParam(DuelSide side, int row, int column, EnchantEffectType type) {
  return EnchantEffectParam{side, 1, clampSlot(row), clampSlot(column), type};
}

EnchantEffectParam EffectEnchant::createVarkeCardParam(DuelSide side, EnchantEffectType type) {
  return EnchantEffectParam{side, 2, 0, 0, type};
}

std::string EffectEnchant::getEffectTypeName(EnchantEffectType type) {
  // Lookup is by position, so a name inserted in the middle would shift every later one. Following
  // EnchantEffectType, 8 gives "TITLE_FORTIFY", 21 gives "COLOR_FULL" and 22 gives "".
  static const char* const kNames[] = {
      "ATK_ALL",     "ATK_COL",          "ATK_ROW",       "ATK_CROSS",      "SWIFT",       "ATK_TWICE",
      "ATK_WAVE",    "FIXING",           "TITLE_FORTIFY", "DISABLE_SP_ATK", "MARCH",       "RESURRECT",
      "ATK_NO",      "TITLE_BARRIER",    "TITLE_CHARGE",  "TITLE_MIRROR",   "TITLE_GUARD", "TITLE_BLOOM",
      "CRITICAL_UP", "DAMAGE_REDUCTION", "ATK_SKILL_NO",  "COLOR_FULL"};
  return effectTypeName(kNames, type);
}

void EffectEnchant::createInstanceName() { setNextInstanceName(INSTANCE_NAME_PATTERN, EffectEnchant::s_NameCount); }

// An unknown type does not drop the entry; the setter is still called, with "" as the name.
void EffectEnchant::setEffectParameter(lua_State* L) {
  for (const EnchantEffectParam& p : params_)
    callSetter(L, "setEnchantEffect", getSideName(p.side), getKindName(p.kind), p.column, p.row,
               getEffectTypeName(p.type));
}
