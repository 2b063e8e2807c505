#pragma once

#include <utility>
#include <vector>

#include "Duel/DuelSide.h"
#include "Duel/Event/BoardEvent.h"
#include "Duel/Event/LinkPositionList.h"
#include "Duel/Event/SkillPointMap.h"

// Log action 220: cards leave the field.
class ExitCardEvent : public BoardEvent<ExitCardEvent>, public RemoveLinkHolder, public SkillPointMap {
 public:
  TARVO_BOARD_EVENT_NAME(ExitCardEvent);

  // The exit animation; the server's code, kept as it comes.
  enum ExitEffectType : int {};
  using ExitCard = std::pair<DuelSlot, ExitEffectType>;

  ExitCardEvent() = default;

  void addExitCard(const DuelSlot& slot, ExitEffectType type) { exitCardList_.emplace_back(slot, type); }
  const std::vector<ExitCard>& getExitCardList() const { return exitCardList_; }

 private:
  std::vector<ExitCard> exitCardList_;
};
