/*
 * Sends pairs of slot indices per side to the Lua script of the card flash animation.
 */
#include "Duel/Effect/EffectLink.h"

#include "Duel/Effect/EffectParamUtil.h"

// EffectCard names the same two files, so a moved asset must be changed in both classes.
const char* const EffectLink::LWF_FILE_PATH = "lwf/Effect/E_card.lwf";
const char* const EffectLink::LUA_FILE_PATH = "lwf/Effect/E_card.lua";
const char* const EffectLink::INSTANCE_NAME_PATTERN = "link_effect_%d";
int EffectLink::s_NameCount = 0;

EffectLink::EffectLink(LwfDelegateHost* scene) : EffectBase(scene) {}

EffectLink::EffectLink(LwfDelegateHost* scene, std::vector<LinkEffectParam> params) : EffectLink(scene) {
  params_ = std::move(params);
}

// Both indices are stored as given, with no clamping or reordering: lower 4, upper 1 stays that
// way.
LinkEffectParam EffectLink::createParam(DuelSide side, int lower, int upper) {
  return LinkEffectParam{side, lower, upper};
}

void EffectLink::createInstanceName() { setNextInstanceName(INSTANCE_NAME_PATTERN, EffectLink::s_NameCount); }

void EffectLink::setEffectParameter(lua_State* L) {
  for (const LinkEffectParam& p : params_)
    callSetter(L, "setLinkEffect", getSideName(p.side), p.lowerIndex, p.upperIndex);
}
