/*
 * Feeds its own flash types to the setCardEffect setter that the base class also uses, but with a
 * different animation and script. Instance naming is inherited, so names keep the "card_effect_"
 * pattern.
 */
#include "Duel/Effect/EffectCardQV.h"

#include "Duel/Effect/EffectParamUtil.h"

const char* const EffectCardQV::LWF_FILE_PATH = "lwf/Effect/E_qv.lwf";
const char* const EffectCardQV::LUA_FILE_PATH = "lwf/Effect/E_qv.lua";

// The base receives only the scene, so its separate private params_ stays empty and
// getCardEffectParamList() returns nothing for this class.
EffectCardQV::EffectCardQV(LwfDelegateHost* scene, std::vector<CardEffectParamQV> params)
    : EffectCard(scene), params_(std::move(params)) {}

CardEffectParamQV EffectCardQV::createParam(DuelSide side, int row, int column, CardEffectTypeQV type) {
  return CardEffectParamQV{side, 1, clampSlot(row), clampSlot(column), type};
}

CardEffectParamQV EffectCardQV::createVarkeCardParam(DuelSide side, CardEffectTypeQV type) {
  return CardEffectParamQV{side, 2, 0, 0, type};
}

std::string EffectCardQV::getEffectTypeName(CardEffectTypeQV type) {
  static const char* const kNames[] = {"QV_ALICE", "QV_BERYL", "QV_CORAL",  "QV_DAHLIA",
                                       "QV_ELM",   "QV_FERN",  "QV_GARNET", "QV_HAZEL"};
  return effectTypeName(kNames, type);
}

// This override is needed because the base version loops over the base's own list.
void EffectCardQV::setEffectParameter(lua_State* L) {
  for (const CardEffectParamQV& p : params_)
    callSetter(L, "setCardEffect", getSideName(p.side), getKindName(p.kind), p.column, p.row,
               getEffectTypeName(p.type));
}
