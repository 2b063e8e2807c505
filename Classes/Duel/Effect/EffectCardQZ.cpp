/*
 * Supplies one flash type with its own animation and script, while instance names come from
 * EffectCard's shared counter.
 */
#include "Duel/Effect/EffectCardQZ.h"

#include "Duel/Effect/EffectParamUtil.h"

const char* const EffectCardQZ::LWF_FILE_PATH = "lwf/Effect/E_qz.lwf";
const char* const EffectCardQZ::LUA_FILE_PATH = "lwf/Effect/E_qz.lua";

EffectCardQZ::EffectCardQZ(LwfDelegateHost* scene, std::vector<CardEffectParamQZ> params)
    : EffectCard(scene), params_(std::move(params)) {}

// Kind 1 marks the entry as slot-based. Row 3, column 1 becomes row 2, column 1, so the entry
// still lands on a slot.
CardEffectParamQZ EffectCardQZ::createParam(DuelSide side, int row, int column, CardEffectTypeQZ type) {
  return CardEffectParamQZ{side, 1, clampSlot(row), clampSlot(column), type};
}

CardEffectParamQZ EffectCardQZ::createVarkeCardParam(DuelSide side, CardEffectTypeQZ type) {
  return CardEffectParamQZ{side, 2, 0, 0, type};
}

std::string EffectCardQZ::getEffectTypeName(CardEffectTypeQZ type) {
  static const char* const kNames[] = {"QZ_SPECIAL"};
  return effectTypeName(kNames, type);
}

// Reads this class's list, not the base's; column is passed ahead of row, as the shared setter
// name is used in EffectCard.
void EffectCardQZ::setEffectParameter(lua_State* L) {
  for (const CardEffectParamQZ& p : params_)
    callSetter(L, "setCardEffect", getSideName(p.side), getKindName(p.kind), p.column, p.row,
               getEffectTypeName(p.type));
}
