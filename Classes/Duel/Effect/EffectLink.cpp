#include "Duel/Effect/EffectLink.h"

#include <algorithm>
#include <cstdio>

#include "Duel/Effect/EffectParamUtil.h"

const char* const EffectLink::LWF_FILE_PATH = "lwf/Effect/E_card.lwf";
const char* const EffectLink::LUA_FILE_PATH = "lwf/Effect/E_card.lua";
const char* const EffectLink::INSTANCE_NAME_PATTERN = "link_effect_%d";
int EffectLink::s_NameCount = 0;

EffectLink::EffectLink(LwfScene* scene) : EffectBase(scene) {}

EffectLink::EffectLink(LwfScene* scene, std::vector<LinkEffectParam> params) : EffectLink(scene) {
  params_ = std::move(params);
}

LinkEffectParam EffectLink::createParam(DuelSide side, int lower, int upper) {
  return LinkEffectParam{side, lower, upper};
}

void EffectLink::createInstanceName() {
  char name[64];
  std::snprintf(name, sizeof(name), INSTANCE_NAME_PATTERN, EffectLink::s_NameCount);
  ++EffectLink::s_NameCount;
  setInstanceName(name);
}

void EffectLink::setEffectParameter(lua_State* L) {
  for (const LinkEffectParam& p : params_)
    callSetter(L, "setLinkEffect", getSideName(p.side), p.lowerIndex, p.upperIndex);
}
