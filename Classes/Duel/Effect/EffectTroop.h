#pragma once

#include <string>
#include <vector>

#include "Duel/Effect/EffectBase.h"

// Full-screen troop effects (JUMP_TITLE: a featured title).
enum TroopEffectType : int {
  TROOP_EFFECT_JUMP2 = 0,
  TROOP_EFFECT_JUMP3 = 1,
  TROOP_EFFECT_JUMP4 = 2,
  TROOP_EFFECT_JUMP5 = 3,
  TROOP_EFFECT_JUMP_TITLE = 4,
};

struct TroopEffectParam {
  DuelSide side;
  TroopEffectType type;
};

// Full-screen troop effects.
class EffectTroop : public EffectBase {
 public:
  static const char* const LWF_FILE_PATH;
  static const char* const LUA_FILE_PATH;
  static const char* const INSTANCE_NAME_PATTERN;
  // Instance names made so far; advanced once per loaded effect.
  static int s_NameCount;

  explicit EffectTroop(LwfDelegateHost* scene);
  EffectTroop(LwfDelegateHost* scene, std::vector<TroopEffectParam> params);

  static TroopEffectParam createParam(DuelSide side, TroopEffectType type);
  // "" for a value outside the table.
  static std::string getEffectTypeName(TroopEffectType type);

  std::string getLwfPath() const override { return LWF_FILE_PATH; }
  std::string getLuaPath() const override { return LUA_FILE_PATH; }
  void createInstanceName() override;
  void setEffectParameter(lua_State* L) override;
  const std::vector<TroopEffectParam>& getTroopEffectParamList() const { return params_; }

 private:
  std::vector<TroopEffectParam> params_;
};
