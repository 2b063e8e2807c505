#pragma once

#include <string>
#include <vector>

#include "Duel/Effect/EffectCard.h"

// Card flashes of a featured title: one per featured character.
enum CardEffectTypeQV : int {
  CARD_EFFECT_QV_ALICE = 0,
  CARD_EFFECT_QV_BERYL = 1,
  CARD_EFFECT_QV_CORAL = 2,
  CARD_EFFECT_QV_DAHLIA = 3,
  CARD_EFFECT_QV_ELM = 4,
  CARD_EFFECT_QV_FERN = 5,
  CARD_EFFECT_QV_GARNET = 6,
  CARD_EFFECT_QV_HAZEL = 7,
};

struct CardEffectParamQV {
  DuelSide side;
  int kind;  // 1 a character card, 2 a Varke card
  int row;
  int column;
  CardEffectTypeQV type;
};

// Card flashes of a featured title; counted with the plain card flashes.
class EffectCardQV : public EffectCard {
 public:
  static const char* const LWF_FILE_PATH;
  static const char* const LUA_FILE_PATH;

  EffectCardQV(LwfDelegateHost* scene, std::vector<CardEffectParamQV> params);

  // A character card; row and column are clamped to 0..2.
  static CardEffectParamQV createParam(DuelSide side, int row, int column, CardEffectTypeQV type);
  static CardEffectParamQV createVarkeCardParam(DuelSide side, CardEffectTypeQV type);
  // "" for a value outside the table.
  static std::string getEffectTypeName(CardEffectTypeQV type);

  std::string getLwfPath() const override { return LWF_FILE_PATH; }
  std::string getLuaPath() const override { return LUA_FILE_PATH; }
  void setEffectParameter(lua_State* L) override;
  const std::vector<CardEffectParamQV>& getCardEffectParamQVList() const { return params_; }

 private:
  std::vector<CardEffectParamQV> params_;
};
