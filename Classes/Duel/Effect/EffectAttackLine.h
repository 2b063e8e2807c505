#pragma once

#include <string>
#include <vector>

#include "Duel/Effect/EffectBase.h"

// Attacks along a row or a column.
enum AttackLineEffectType : int {
  ATTACK_LINE_EFFECT_ATK_ROW = 0,
  ATTACK_LINE_EFFECT_ATK_COLUMN = 1,
};

struct AttackLineEffectParam {
  DuelSide side;
  int line;  // 1..3
  AttackLineEffectType type;
};

// Attacks along a row or a column of a side.
class EffectAttackLine : public EffectBase {
 public:
  static const char* const LWF_FILE_PATH;
  static const char* const LUA_FILE_PATH;
  static const char* const INSTANCE_NAME_PATTERN;
  // Instance names made so far; advanced once per loaded effect.
  static int s_NameCount;

  explicit EffectAttackLine(LwfDelegateHost* scene);
  EffectAttackLine(LwfDelegateHost* scene, std::vector<AttackLineEffectParam> params);

  // The line is clamped to 1..3.
  static AttackLineEffectParam createParam(DuelSide side, int line, AttackLineEffectType type);
  // "" for a value outside the table.
  static std::string getEffectTypeName(AttackLineEffectType type);

  std::string getLwfPath() const override { return LWF_FILE_PATH; }
  std::string getLuaPath() const override { return LUA_FILE_PATH; }
  void createInstanceName() override;
  void setEffectParameter(lua_State* L) override;
  const std::vector<AttackLineEffectParam>& getAttackLineEffectParamList() const { return params_; }

 private:
  std::vector<AttackLineEffectParam> params_;
};
