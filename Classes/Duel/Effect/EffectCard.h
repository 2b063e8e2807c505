#pragma once

#include <string>
#include <vector>

#include "Duel/Effect/EffectBase.h"

// Card flashes.
enum CardEffectType : int {
  CARD_EFFECT_LINK = 0,
  CARD_EFFECT_EXIT = 1,
  CARD_EFFECT_RESURRECT = 2,
  CARD_EFFECT_SACRIFICE = 3,
  CARD_EFFECT_OPEN = 4,
  CARD_EFFECT_FORCE_OPEN = 5,
  CARD_EFFECT_INTERRUPT = 6,
  CARD_EFFECT_CRITICAL = 7,
  CARD_EFFECT_STAND = 8,
  CARD_EFFECT_HEAL = 9,
  CARD_EFFECT_RIDE = 10,
  CARD_EFFECT_ATK = 11,
  CARD_EFFECT_DMG_COVER = 12,
  CARD_EFFECT_INVALID = 13,
  CARD_EFFECT_YAMAARASHI = 14,
  CARD_EFFECT_ABNORMAL = 15,
  CARD_EFFECT_TRIGGER_UP = 16,
  CARD_EFFECT_ATK_PIN = 17,
  CARD_EFFECT_RR = 18,
  CARD_EFFECT_RRR = 19,
};

struct CardEffectParam {
  DuelSide side;
  int kind;  // 1 a character card, 2 a Varke card
  int row;
  int column;
  CardEffectType type;
};

// Card flashes on one card each.
class EffectCard : public EffectBase {
 public:
  static const char* const LWF_FILE_PATH;
  static const char* const LUA_FILE_PATH;
  static const char* const INSTANCE_NAME_PATTERN;
  // Instance names made so far; advanced once per loaded effect.
  static int s_NameCount;

  explicit EffectCard(LwfDelegateHost* scene);
  EffectCard(LwfDelegateHost* scene, std::vector<CardEffectParam> params);

  // A character card; row and column are clamped to 0..2.
  static CardEffectParam createParam(DuelSide side, int row, int column, CardEffectType type);
  static CardEffectParam createVarkeCardParam(DuelSide side, CardEffectType type);
  // "" for a value outside the table.
  static std::string getEffectTypeName(CardEffectType type);

  std::string getLwfPath() const override { return LWF_FILE_PATH; }
  std::string getLuaPath() const override { return LUA_FILE_PATH; }
  void createInstanceName() override;
  void setEffectParameter(lua_State* L) override;
  const std::vector<CardEffectParam>& getCardEffectParamList() const { return params_; }

 private:
  std::vector<CardEffectParam> params_;
};
