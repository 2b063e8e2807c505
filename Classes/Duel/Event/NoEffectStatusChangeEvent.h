/*
 * Bundles several kinds of board change in one event: typed status entries here, and link values,
 * new links and removed links in the three mix-ins. Each list is filled separately and may be
 * empty. Copying the event also duplicates its links.
 */
#pragma once

#include <vector>

#include "Duel/Event/BoardEvent.h"
#include "Duel/Event/LinkIconChange.h"
#include "Duel/Event/LinkPositionList.h"

// Log action 1000: changes applied to the board without any animation.
class NoEffectStatusChangeEvent : public BoardEvent<NoEffectStatusChangeEvent>,
                                  public LinkIconChangeHolder,
                                  public AdditionalLinkHolder,
                                  public RemoveLinkHolder {
 public:
  TARVO_BOARD_EVENT_NAME(NoEffectStatusChangeEvent);

  enum StatusType : int {
    STATUS_TYPE_ORDER = 0,
    STATUS_TYPE_CURRENT_ATTACK = 1,
    STATUS_TYPE_ADD_STATUS_ICON = 2,
    STATUS_TYPE_REMOVE_STATUS_ICON = 3,
    STATUS_TYPE_ADD_SKILL = 4,
    STATUS_TYPE_REMOVE_SKILL = 5,
  };
  struct StatusChangeInfo {
    StatusType type;
    DuelSide side;
    int index;
    // A plain int whose meaning depends on type, so readers must check type first.
    int value;
  };

  NoEffectStatusChangeEvent() = default;

  void addStatusChangeInfo(StatusType type, DuelSide side, int index, int value) {
    // Entries of different types share one list, which keeps their relative order.
    statusChangeList_.push_back({type, side, index, value});
  }
  const std::vector<StatusChangeInfo>& getStatusChangeList() const { return statusChangeList_; }

 private:
  std::vector<StatusChangeInfo> statusChangeList_;
};
