/*
 * Records which slots receive which icon, together with the invoker's slot and a presentation
 * type. The constructor sets the invoker; icons and type are added afterwards, before the event is
 * read.
 */
#pragma once

#include "Duel/Event/BoardEvent.h"
#include "Duel/Event/SlotMap.h"
#include "GameData/GameDataType.h"

// Log action 430: a skill puts status icons on cards.
class AddStatusIconEvent : public InvokedBoardEvent<AddStatusIconEvent> {
 public:
  TARVO_BOARD_EVENT_NAME(AddStatusIconEvent);

  enum EffectType : int { EFFECT_TYPE_STANDARD = 0 };

  AddStatusIconEvent(DuelSide invokerSide, int invokerIndex) : InvokedBoardEvent(invokerSide, invokerIndex) {}

  void addStatusIconInfo(DuelSide side, int index, StatusIconType icon) { statusIcons_.add(icon, {side, index}); }
  const SlotMap<StatusIconType>::Map& getStatusIconMap() const { return statusIcons_.get(); }
  void setEffectType(EffectType type) { effectType_ = type; }
  EffectType getEffectType() const { return effectType_; }

 private:
  SlotMap<StatusIconType> statusIcons_;
  // Stays standard unless setEffectType is called; the setter stores the value without checking
  // it.
  EffectType effectType_ = EFFECT_TYPE_STANDARD;
};
