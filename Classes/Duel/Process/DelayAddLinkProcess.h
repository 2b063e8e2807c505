#pragma once

#include <memory>
#include <vector>

#include "Duel/LinkPosition.h"
#include "Duel/Process/DelayProcess.h"

class LinkMarkLayer;

// After the delay, removes links from the link layer and then draws new ones. The process keeps
// its own copies of the links: the events that carried them free theirs, and the layer takes over
// each copy to add exactly once, so no link is ever freed twice. Copies never handed over (the
// step aborted) are freed with the process.
class DelayAddLinkProcess : public DelayProcess {
 public:
  DelayAddLinkProcess(LinkMarkLayer* layer, const std::vector<const LinkPosition*>& addLinks, float delay);

  void addRemoveLinkList(const std::vector<const LinkPosition*>& removeLinks);
  void onSuccess() override;

 private:
  static void copyInto(const std::vector<const LinkPosition*>& links, std::vector<std::unique_ptr<LinkPosition>>& out);

  LinkMarkLayer* layer_;  // not owned
  std::vector<std::unique_ptr<LinkPosition>> addLinks_;
  std::vector<std::unique_ptr<LinkPosition>> removeLinks_;
};
