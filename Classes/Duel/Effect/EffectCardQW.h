#pragma once

#include <string>
#include <vector>

#include "Duel/Effect/EffectCard.h"

// Card flashes of a featured title: the title's own flash.
enum CardEffectTypeQW : int {
  CARD_EFFECT_QW_SPECIAL = 0,
};

struct CardEffectParamQW {
  DuelSide side;
  int kind;  // 1 a character card, 2 a Varke card
  int row;
  int column;
  CardEffectTypeQW type;
};

// Card flashes of a featured title; counted with the plain card flashes.
class EffectCardQW : public EffectCard {
 public:
  static const char* const LWF_FILE_PATH;
  static const char* const LUA_FILE_PATH;

  EffectCardQW(LwfDelegateHost* scene, std::vector<CardEffectParamQW> params);

  // A character card; row and column are clamped to 0..2.
  static CardEffectParamQW createParam(DuelSide side, int row, int column, CardEffectTypeQW type);
  static CardEffectParamQW createVarkeCardParam(DuelSide side, CardEffectTypeQW type);
  // "" for a value outside the table.
  static std::string getEffectTypeName(CardEffectTypeQW type);

  std::string getLwfPath() const override { return LWF_FILE_PATH; }
  std::string getLuaPath() const override { return LUA_FILE_PATH; }
  void setEffectParameter(lua_State* L) override;
  const std::vector<CardEffectParamQW>& getCardEffectParamQWList() const { return params_; }

 private:
  std::vector<CardEffectParamQW> params_;
};
