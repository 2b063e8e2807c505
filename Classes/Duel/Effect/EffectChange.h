#pragma once

#include <string>
#include <vector>

#include "Duel/Effect/EffectBase.h"

// Value changes.
enum ChangeEffectType : int {
  CHANGE_EFFECT_HEAL = 0,
  CHANGE_EFFECT_ATK_UP = 1,
  CHANGE_EFFECT_ATK_DOWN = 2,
  CHANGE_EFFECT_SET_HP_UP = 3,
  CHANGE_EFFECT_SET_HP_DOWN = 4,
  CHANGE_EFFECT_MAX_HP_UP = 5,
  CHANGE_EFFECT_RANGE = 6,
  CHANGE_EFFECT_ABILITY_UP = 7,
  CHANGE_EFFECT_ABILITY_DOWN = 8,
};

struct ChangeEffectParam {
  DuelSide side;
  int kind;  // 1 a character card, 2 a Varke card
  int row;
  int column;
  int value;
  ChangeEffectType type;
};

// Value changes shown on one card each.
class EffectChange : public EffectBase {
 public:
  static const char* const LWF_FILE_PATH;
  static const char* const LUA_FILE_PATH;
  static const char* const INSTANCE_NAME_PATTERN;
  // Instance names made so far; advanced once per loaded effect.
  static int s_NameCount;

  explicit EffectChange(LwfDelegateHost* scene);
  EffectChange(LwfDelegateHost* scene, std::vector<ChangeEffectParam> params);

  // A character card; row and column are clamped to 0..2; a range (RANGE) value to 1..3.
  static ChangeEffectParam createParam(DuelSide side, int row, int column, int value, ChangeEffectType type);
  static ChangeEffectParam createVarkeCardParam(DuelSide side, int value, ChangeEffectType type);
  // "" for a value outside the table.
  static std::string getEffectTypeName(ChangeEffectType type);

  std::string getLwfPath() const override { return LWF_FILE_PATH; }
  std::string getLuaPath() const override { return LUA_FILE_PATH; }
  void createInstanceName() override;
  void setEffectParameter(lua_State* L) override;
  const std::vector<ChangeEffectParam>& getChangeEffectParamList() const { return params_; }

 private:
  static int clampValue(int value, ChangeEffectType type);
  std::vector<ChangeEffectParam> params_;
};
