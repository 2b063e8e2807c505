#pragma once

#include <string>
#include <vector>

#include "Duel/Effect/EffectBase.h"

struct DamageEffectParam {
  DuelSide side;
  int kind;  // 1 a character card, 2 a Varke card
  int row;
  int column;
  int damage;  // >= 0
  bool critical;
};

// Damage numbers; drawn above the other effects.
class EffectDamage : public EffectBase {
 public:
  static const char* const LWF_FILE_PATH;
  static const char* const LUA_FILE_PATH;
  static const char* const INSTANCE_NAME_PATTERN;
  // Instance names made so far; advanced once per loaded effect.
  static int s_NameCount;
  static constexpr int DAMAGE_Z_ORDER = 1000;

  explicit EffectDamage(LwfDelegateHost* scene);
  EffectDamage(LwfDelegateHost* scene, std::vector<DamageEffectParam> params);

  // A character card; row and column are clamped to 0..2 and a negative damage becomes 0.
  static DamageEffectParam createParam(DuelSide side, int row, int column, int damage, bool critical);
  static DamageEffectParam createVarkeCardParam(DuelSide side, int damage, bool critical);

  std::string getLwfPath() const override { return LWF_FILE_PATH; }
  std::string getLuaPath() const override { return LUA_FILE_PATH; }
  void createInstanceName() override;
  void setEffectParameter(lua_State* L) override;
  const std::vector<DamageEffectParam>& getDamageEffectParamList() const { return params_; }

 private:
  std::vector<DamageEffectParam> params_;
};
