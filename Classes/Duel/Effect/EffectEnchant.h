#pragma once

#include <string>
#include <vector>

#include "Duel/Effect/EffectBase.h"

// Enchant marks (TITLE_*: featured titles).
enum EnchantEffectType : int {
  ENCHANT_EFFECT_ATK_ALL = 0,
  ENCHANT_EFFECT_ATK_COL = 1,
  ENCHANT_EFFECT_ATK_ROW = 2,
  ENCHANT_EFFECT_ATK_CROSS = 3,
  ENCHANT_EFFECT_SWIFT = 4,
  ENCHANT_EFFECT_ATK_TWICE = 5,
  ENCHANT_EFFECT_ATK_WAVE = 6,
  ENCHANT_EFFECT_FIXING = 7,
  ENCHANT_EFFECT_TITLE_FORTIFY = 8,
  ENCHANT_EFFECT_DISABLE_SP_ATK = 9,
  ENCHANT_EFFECT_MARCH = 10,
  ENCHANT_EFFECT_RESURRECT = 11,
  ENCHANT_EFFECT_ATK_NO = 12,
  ENCHANT_EFFECT_TITLE_BARRIER = 13,
  ENCHANT_EFFECT_TITLE_CHARGE = 14,
  ENCHANT_EFFECT_TITLE_MIRROR = 15,
  ENCHANT_EFFECT_TITLE_GUARD = 16,
  ENCHANT_EFFECT_TITLE_BLOOM = 17,
  ENCHANT_EFFECT_CRITICAL_UP = 18,
  ENCHANT_EFFECT_DAMAGE_REDUCTION = 19,
  ENCHANT_EFFECT_ATK_SKILL_NO = 20,
  ENCHANT_EFFECT_COLOR_FULL = 21,
};

struct EnchantEffectParam {
  DuelSide side;
  int kind;  // 1 a character card, 2 a Varke card
  int row;
  int column;
  EnchantEffectType type;
};

// Enchant marks on one card each.
class EffectEnchant : public EffectBase {
 public:
  static const char* const LWF_FILE_PATH;
  static const char* const LUA_FILE_PATH;
  static const char* const INSTANCE_NAME_PATTERN;
  // Instance names made so far; advanced once per loaded effect.
  static int s_NameCount;

  explicit EffectEnchant(LwfDelegateHost* scene);
  EffectEnchant(LwfDelegateHost* scene, std::vector<EnchantEffectParam> params);

  // A character card; row and column are clamped to 0..2.
  static EnchantEffectParam createParam(DuelSide side, int row, int column, EnchantEffectType type);
  static EnchantEffectParam createVarkeCardParam(DuelSide side, EnchantEffectType type);
  // "" for a value outside the table.
  static std::string getEffectTypeName(EnchantEffectType type);

  std::string getLwfPath() const override { return LWF_FILE_PATH; }
  std::string getLuaPath() const override { return LUA_FILE_PATH; }
  void createInstanceName() override;
  void setEffectParameter(lua_State* L) override;
  const std::vector<EnchantEffectParam>& getEnchantEffectParamList() const { return params_; }

 private:
  std::vector<EnchantEffectParam> params_;
};
