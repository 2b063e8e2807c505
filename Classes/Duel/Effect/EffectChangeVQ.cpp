/*
 * Shows two further value change types through the base's setChangeEffect setter, using its own
 * animation files and entry list. Naming is inherited from EffectChange.
 */
#include "Duel/Effect/EffectChangeVQ.h"

#include "Duel/Effect/EffectParamUtil.h"

const char* const EffectChangeVQ::LWF_FILE_PATH = "lwf/Effect/E_vq.lwf";
const char* const EffectChangeVQ::LUA_FILE_PATH = "lwf/Effect/E_vq.lua";

// Only the scene goes to the base, so getChangeEffectParamList() stays empty here; the entries are
// in getChangeEffectParamVQList().
EffectChangeVQ::EffectChangeVQ(LwfDelegateHost* scene, std::vector<ChangeEffectParamVQ> params)
    : EffectChange(scene), params_(std::move(params)) {}

ChangeEffectParamVQ EffectChangeVQ::createParam(DuelSide side, int row, int column, int value,
                                                ChangeEffectTypeVQ type) {
  // Only the slot is limited. The value is stored as given, since no type here has the base's
  // RANGE limit: 7 stays 7.
  return ChangeEffectParamVQ{side, 1, clampSlot(row), clampSlot(column), value, type};
}

ChangeEffectParamVQ EffectChangeVQ::createVarkeCardParam(DuelSide side, int value, ChangeEffectTypeVQ type) {
  return ChangeEffectParamVQ{side, 2, 0, 0, value, type};
}

std::string EffectChangeVQ::getEffectTypeName(ChangeEffectTypeVQ type) {
  static const char* const kNames[] = {"VQ_BOOST", "VQ_DRAIN"};
  return effectTypeName(kNames, type);
}

void EffectChangeVQ::setEffectParameter(lua_State* L) {
  for (const ChangeEffectParamVQ& p : params_)
    callSetter(L, "setChangeEffect", getSideName(p.side), getKindName(p.kind), p.column, p.row, p.value,
               getEffectTypeName(p.type));
}
