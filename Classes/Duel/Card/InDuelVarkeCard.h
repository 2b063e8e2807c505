#pragma once

#include <memory>

#include "Duel/Card/InDuelCard.h"
#include "GameData/VarkeCardData.h"

// A side's Varke card in slot 100: face down until it opens.
class InDuelVarkeCard : public InDuelCard {
 public:
  static const char* const BLANK_FRAME_NAME;

  explicit InDuelVarkeCard(FieldInfo& record);
  // With the card's data made already (owned; from the record).
  InDuelVarkeCard(FieldInfo& record, VarkeCardData* cardData);
  ~InDuelVarkeCard() override;

  static engine::Vec2 getFixedPosition(DuelSide side);

  void update(float) override {}
  CardData* getCard() const override { return cardData_.get(); }
  void enableInput(bool enable) override;
  engine::Sprite* createSkillSprite(ActiveSkillStatus status) const override;

  bool isOpen() const { return open_; }
  // A change rebuilds the sprite in the old one's place, with the skill icon carried over.
  void setOpen(bool open);

  void applyState(const FieldInfo& record) override;

 private:
  engine::Sprite* createCardSprite() const;

  std::unique_ptr<VarkeCardData> cardData_;
  bool open_;
};
