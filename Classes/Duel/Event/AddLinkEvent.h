/*
 * Carries new links to the event's readers. Copying the event duplicates the links, so pointers
 * from getLinkPositionList are valid no longer than the event they came from.
 */
#pragma once

#include <vector>

#include "Duel/Event/BoardEvent.h"
#include "Duel/Event/LinkPositionList.h"

// Log action 100: links appear.
class AddLinkEvent : public BoardEvent<AddLinkEvent> {
 public:
  TARVO_BOARD_EVENT_NAME(AddLinkEvent);

  AddLinkEvent() = default;

  // Takes ownership.
  void addLinkPosition(LinkPosition* link) { links_.add(link); }
  std::vector<const LinkPosition*> getLinkPositionList() const { return links_.get(); }

 private:
  LinkPositionList links_;
};
