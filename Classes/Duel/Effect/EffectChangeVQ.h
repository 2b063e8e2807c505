#pragma once

#include <string>
#include <vector>

#include "Duel/Effect/EffectChange.h"

// Value changes of a featured title.
enum ChangeEffectTypeVQ : int {
  CHANGE_EFFECT_VQ_BOOST = 0,
  CHANGE_EFFECT_VQ_DRAIN = 1,
};

struct ChangeEffectParamVQ {
  DuelSide side;
  int kind;  // 1 a character card, 2 a Varke card
  int row;
  int column;
  int value;
  ChangeEffectTypeVQ type;
};

// Value changes of a featured title; counted with the plain value changes.
class EffectChangeVQ : public EffectChange {
 public:
  static const char* const LWF_FILE_PATH;
  static const char* const LUA_FILE_PATH;

  EffectChangeVQ(LwfDelegateHost* scene, std::vector<ChangeEffectParamVQ> params);

  // A character card; row and column are clamped to 0..2.
  static ChangeEffectParamVQ createParam(DuelSide side, int row, int column, int value, ChangeEffectTypeVQ type);
  static ChangeEffectParamVQ createVarkeCardParam(DuelSide side, int value, ChangeEffectTypeVQ type);
  // "" for a value outside the table.
  static std::string getEffectTypeName(ChangeEffectTypeVQ type);

  std::string getLwfPath() const override { return LWF_FILE_PATH; }
  std::string getLuaPath() const override { return LUA_FILE_PATH; }
  void setEffectParameter(lua_State* L) override;
  const std::vector<ChangeEffectParamVQ>& getChangeEffectParamVQList() const { return params_; }

 private:
  std::vector<ChangeEffectParamVQ> params_;
};
