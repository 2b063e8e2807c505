#pragma once

#include <string>
#include <vector>

#include "Duel/Effect/EffectCard.h"

// Card flashes of a featured title: the title's own flash.
enum CardEffectTypeQX : int {
  CARD_EFFECT_QX_SPECIAL = 0,
};

struct CardEffectParamQX {
  DuelSide side;
  int kind;  // 1 a character card, 2 a Varke card
  int row;
  int column;
  CardEffectTypeQX type;
};

// Card flashes of a featured title; counted with the plain card flashes.
class EffectCardQX : public EffectCard {
 public:
  static const char* const LWF_FILE_PATH;
  static const char* const LUA_FILE_PATH;

  EffectCardQX(LwfDelegateHost* scene, std::vector<CardEffectParamQX> params);

  // A character card; row and column are clamped to 0..2.
  static CardEffectParamQX createParam(DuelSide side, int row, int column, CardEffectTypeQX type);
  static CardEffectParamQX createVarkeCardParam(DuelSide side, CardEffectTypeQX type);
  // "" for a value outside the table.
  static std::string getEffectTypeName(CardEffectTypeQX type);

  std::string getLwfPath() const override { return LWF_FILE_PATH; }
  std::string getLuaPath() const override { return LUA_FILE_PATH; }
  void setEffectParameter(lua_State* L) override;
  const std::vector<CardEffectParamQX>& getCardEffectParamQXList() const { return params_; }

 private:
  std::vector<CardEffectParamQX> params_;
};
