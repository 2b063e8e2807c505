#pragma once

#include <string>
#include <vector>

#include "Duel/Effect/EffectBase.h"

// Attacks on a whole side.
enum AttackAllEffectType : int {
  ATTACK_ALL_EFFECT_ATK_ALL = 0,
};

struct AttackAllEffectParam {
  DuelSide side;
  AttackAllEffectType type;
};

// Attacks on a whole side.
class EffectAttackAll : public EffectBase {
 public:
  static const char* const LWF_FILE_PATH;
  static const char* const LUA_FILE_PATH;
  static const char* const INSTANCE_NAME_PATTERN;
  // Instance names made so far; advanced once per loaded effect.
  static int s_NameCount;

  explicit EffectAttackAll(LwfDelegateHost* scene);
  EffectAttackAll(LwfDelegateHost* scene, std::vector<AttackAllEffectParam> params);

  static AttackAllEffectParam createParam(DuelSide side, AttackAllEffectType type);
  // "" for a value outside the table.
  static std::string getEffectTypeName(AttackAllEffectType type);

  std::string getLwfPath() const override { return LWF_FILE_PATH; }
  std::string getLuaPath() const override { return LUA_FILE_PATH; }
  void createInstanceName() override;
  void setEffectParameter(lua_State* L) override;
  const std::vector<AttackAllEffectParam>& getAttackAllEffectParamList() const { return params_; }

 private:
  std::vector<AttackAllEffectParam> params_;
};
