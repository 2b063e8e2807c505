#pragma once

#include <string>
#include <vector>

#include "Duel/Effect/EffectBase.h"

struct LinkEffectParam {
  DuelSide side;
  int lowerIndex;
  int upperIndex;
};

// Link flashes between two slots; plays from the card flash animation.
class EffectLink : public EffectBase {
 public:
  static const char* const LWF_FILE_PATH;
  static const char* const LUA_FILE_PATH;
  static const char* const INSTANCE_NAME_PATTERN;
  // Instance names made so far; advanced once per loaded effect.
  static int s_NameCount;

  explicit EffectLink(LwfDelegateHost* scene);
  EffectLink(LwfDelegateHost* scene, std::vector<LinkEffectParam> params);

  static LinkEffectParam createParam(DuelSide side, int lower, int upper);

  std::string getLwfPath() const override { return LWF_FILE_PATH; }
  std::string getLuaPath() const override { return LUA_FILE_PATH; }
  void createInstanceName() override;
  void setEffectParameter(lua_State* L) override;
  const std::vector<LinkEffectParam>& getLinkEffectParamList() const { return params_; }

 private:
  std::vector<LinkEffectParam> params_;
};
