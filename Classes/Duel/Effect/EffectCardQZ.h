#pragma once

#include <string>
#include <vector>

#include "Duel/Effect/EffectCard.h"

// Card flashes of a featured title: the title's own flash.
enum CardEffectTypeQZ : int {
  CARD_EFFECT_QZ_SPECIAL = 0,
};

struct CardEffectParamQZ {
  DuelSide side;
  int kind;  // 1 a character card, 2 a Varke card
  int row;
  int column;
  CardEffectTypeQZ type;
};

// Card flashes of a featured title; counted with the plain card flashes.
class EffectCardQZ : public EffectCard {
 public:
  static const char* const LWF_FILE_PATH;
  static const char* const LUA_FILE_PATH;

  EffectCardQZ(LwfDelegateHost* scene, std::vector<CardEffectParamQZ> params);

  // A character card; row and column are clamped to 0..2.
  static CardEffectParamQZ createParam(DuelSide side, int row, int column, CardEffectTypeQZ type);
  static CardEffectParamQZ createVarkeCardParam(DuelSide side, CardEffectTypeQZ type);
  // "" for a value outside the table.
  static std::string getEffectTypeName(CardEffectTypeQZ type);

  std::string getLwfPath() const override { return LWF_FILE_PATH; }
  std::string getLuaPath() const override { return LUA_FILE_PATH; }
  void setEffectParameter(lua_State* L) override;
  const std::vector<CardEffectParamQZ>& getCardEffectParamQZList() const { return params_; }

 private:
  std::vector<CardEffectParamQZ> params_;
};
