#pragma once

#include <string>
#include <vector>

#include "Duel/Effect/EffectBase.h"

// Cross-shaped attacks.
enum AttackCrossEffectType : int {
  ATTACK_CROSS_EFFECT_ATK_CROSS = 0,
};

struct AttackCrossEffectParam {
  DuelSide side;
  int row;
  int column;
  AttackCrossEffectType type;
};

// Cross-shaped attacks around one slot. Its names share the line attacks' pattern and counter, so a line
// and a cross attack alive at once never carry the same name.
class EffectAttackCross : public EffectBase {
 public:
  static const char* const LWF_FILE_PATH;
  static const char* const LUA_FILE_PATH;
  static const char* const INSTANCE_NAME_PATTERN;

  explicit EffectAttackCross(LwfDelegateHost* scene);
  EffectAttackCross(LwfDelegateHost* scene, std::vector<AttackCrossEffectParam> params);

  // Row and column are clamped to 0..2.
  static AttackCrossEffectParam createParam(DuelSide side, int row, int column, AttackCrossEffectType type);
  // "" for a value outside the table.
  static std::string getEffectTypeName(AttackCrossEffectType type);

  std::string getLwfPath() const override { return LWF_FILE_PATH; }
  std::string getLuaPath() const override { return LUA_FILE_PATH; }
  void createInstanceName() override;
  void setEffectParameter(lua_State* L) override;
  const std::vector<AttackCrossEffectParam>& getAttackCrossEffectParamList() const { return params_; }

 private:
  std::vector<AttackCrossEffectParam> params_;
};
