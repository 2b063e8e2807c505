/*
 * A card flash variant with a single type and its own animation files; it keeps a separate entry
 * list and inherits the naming from EffectCard.
 */
#include "Duel/Effect/EffectCardQW.h"

#include "Duel/Effect/EffectParamUtil.h"

const char* const EffectCardQW::LWF_FILE_PATH = "lwf/Effect/E_qw.lwf";
const char* const EffectCardQW::LUA_FILE_PATH = "lwf/Effect/E_qw.lua";

EffectCardQW::EffectCardQW(LwfDelegateHost* scene, std::vector<CardEffectParamQW> params)
    : EffectCard(scene), params_(std::move(params)) {}

CardEffectParamQW EffectCardQW::createParam(DuelSide side, int row, int column, CardEffectTypeQW type) {
  return CardEffectParamQW{side, 1, clampSlot(row), clampSlot(column), type};
}

// Kind 2 has no slot of its own, yet the setter still receives a column and row, so both are fixed
// at 0.
CardEffectParamQW EffectCardQW::createVarkeCardParam(DuelSide side, CardEffectTypeQW type) {
  return CardEffectParamQW{side, 2, 0, 0, type};
}

std::string EffectCardQW::getEffectTypeName(CardEffectTypeQW type) {
  // The table's length is its bound: 0 gives "QW_SPECIAL" and 1 already gives "".
  static const char* const kNames[] = {"QW_SPECIAL"};
  return effectTypeName(kNames, type);
}

void EffectCardQW::setEffectParameter(lua_State* L) {
  for (const CardEffectParamQW& p : params_)
    callSetter(L, "setCardEffect", getSideName(p.side), getKindName(p.kind), p.column, p.row,
               getEffectTypeName(p.type));
}
