/*
 * Copies the links on the way in, skipping nulls, and applies them to the layer when the delay is
 * over.
 */
#include "Duel/Process/DelayAddLinkProcess.h"

#include "Duel/LinkMarkLayer.h"

DelayAddLinkProcess::DelayAddLinkProcess(LinkMarkLayer* layer, const std::vector<const LinkPosition*>& addLinks,
                                         float delay)
    : DelayProcess(delay), layer_(layer) {
  copyInto(addLinks, addLinks_);
}

void DelayAddLinkProcess::copyInto(const std::vector<const LinkPosition*>& links,
                                   std::vector<std::unique_ptr<LinkPosition>>& out) {
  for (const LinkPosition* link : links) {
    if (link) out.push_back(std::make_unique<LinkPosition>(*link));
  }
}

void DelayAddLinkProcess::addRemoveLinkList(const std::vector<const LinkPosition*>& removeLinks) {
  // A later call replaces the earlier removal list instead of extending it.
  removeLinks_.clear();
  copyInto(removeLinks, removeLinks_);
}

void DelayAddLinkProcess::onSuccess() {
  if (!layer_) return;
  // Removals come first so that a link in both lists ends up drawn. The other way round, the layer
  // would drop the new one as a duplicate and then remove the old.
  for (const auto& link : removeLinks_) layer_->removeLink(link.get());
  for (auto& link : addLinks_) layer_->addLink(link.release());
  addLinks_.clear();
}
