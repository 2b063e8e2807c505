/*
 * Plays a single flash type from its own animation files, sending entries through the same Lua
 * setter as the plain card flashes.
 */
#include "Duel/Effect/EffectCardQX.h"

#include "Duel/Effect/EffectParamUtil.h"

const char* const EffectCardQX::LWF_FILE_PATH = "lwf/Effect/E_qx.lwf";
const char* const EffectCardQX::LUA_FILE_PATH = "lwf/Effect/E_qx.lua";

// The list is moved into this class's params_, which hides the base member of the same name; the
// two lists are never merged.
EffectCardQX::EffectCardQX(LwfDelegateHost* scene, std::vector<CardEffectParamQX> params)
    : EffectCard(scene), params_(std::move(params)) {}

CardEffectParamQX EffectCardQX::createParam(DuelSide side, int row, int column, CardEffectTypeQX type) {
  return CardEffectParamQX{side, 1, clampSlot(row), clampSlot(column), type};
}

CardEffectParamQX EffectCardQX::createVarkeCardParam(DuelSide side, CardEffectTypeQX type) {
  return CardEffectParamQX{side, 2, 0, 0, type};
}

std::string EffectCardQX::getEffectTypeName(CardEffectTypeQX type) {
  // A type added to the enum needs its name here at the same position, otherwise it reaches Lua as
  // "".
  static const char* const kNames[] = {"QX_SPECIAL"};
  return effectTypeName(kNames, type);
}

void EffectCardQX::setEffectParameter(lua_State* L) {
  for (const CardEffectParamQX& p : params_)
    callSetter(L, "setCardEffect", getSideName(p.side), getKindName(p.kind), p.column, p.row,
               getEffectTypeName(p.type));
}
