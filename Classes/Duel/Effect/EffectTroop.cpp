/*
 * Sends side-wide effects to a Lua animation script; entries hold no card kind or slot, so the
 * setter gets just a side and a type name.
 */
#include "Duel/Effect/EffectTroop.h"

#include "Duel/Effect/EffectParamUtil.h"

const char* const EffectTroop::LWF_FILE_PATH = "lwf/Effect/E_screen.lwf";
const char* const EffectTroop::LUA_FILE_PATH = "lwf/Effect/E_screen.lua";
const char* const EffectTroop::INSTANCE_NAME_PATTERN = "troop_effect_%d";
int EffectTroop::s_NameCount = 0;

EffectTroop::EffectTroop(LwfDelegateHost* scene) : EffectBase(scene) {}

EffectTroop::EffectTroop(LwfDelegateHost* scene, std::vector<TroopEffectParam> params) : EffectTroop(scene) {
  params_ = std::move(params);
}

TroopEffectParam EffectTroop::createParam(DuelSide side, TroopEffectType type) { return TroopEffectParam{side, type}; }

std::string EffectTroop::getEffectTypeName(TroopEffectType type) {
  // The digit in a name is not its index: "JUMP2" is at 0 and "JUMP5" at 3, followed by
  // "JUMP_TITLE" at 4.
  static const char* const kNames[] = {"JUMP2", "JUMP3", "JUMP4", "JUMP5", "JUMP_TITLE"};
  return effectTypeName(kNames, type);
}

void EffectTroop::createInstanceName() { setNextInstanceName(INSTANCE_NAME_PATTERN, EffectTroop::s_NameCount); }

// Several entries, even for the same side, each get their own call, in list order.
void EffectTroop::setEffectParameter(lua_State* L) {
  for (const TroopEffectParam& p : params_)
    callSetter(L, "setScreenEffect", getSideName(p.side), getEffectTypeName(p.type));
}
