#pragma once

#include <memory>
#include <vector>

#include "Duel/LinkPosition.h"

// The link positions an event carries. The event owns them (null entries included, for link texts
// that named no link); copying the event duplicates them, so every copy can be deleted on its own.
// Readers get const pointers: whoever keeps a link (the link layer) takes its own copy.
class LinkPositionList {
 public:
  LinkPositionList() = default;
  LinkPositionList(const LinkPositionList& other) { *this = other; }
  LinkPositionList& operator=(const LinkPositionList& other) {
    if (this != &other) {
      links_.clear();
      for (const auto& link : other.links_) add(link ? new LinkPosition(*link) : nullptr);
    }
    return *this;
  }
  LinkPositionList(LinkPositionList&&) = default;
  LinkPositionList& operator=(LinkPositionList&&) = default;

  // Takes ownership; null is kept as an entry.
  void add(LinkPosition* link) { links_.emplace_back(link); }

  std::vector<const LinkPosition*> get() const {
    std::vector<const LinkPosition*> out;
    out.reserve(links_.size());
    for (const auto& link : links_) out.push_back(link.get());
    return out;
  }
  size_t size() const { return links_.size(); }

 private:
  std::vector<std::unique_ptr<LinkPosition>> links_;
};

// Mix-ins of the events that carry links that appear or disappear; both take ownership of what is added.
class AdditionalLinkHolder {
 public:
  void addAdditionalLink(LinkPosition* link) { additionalLinkList_.add(link); }
  std::vector<const LinkPosition*> getAdditionalLinkList() const { return additionalLinkList_.get(); }

 private:
  LinkPositionList additionalLinkList_;
};

class RemoveLinkHolder {
 public:
  void addRemoveLink(LinkPosition* link) { removeLinkList_.add(link); }
  std::vector<const LinkPosition*> getRemoveLinkList() const { return removeLinkList_.get(); }

 private:
  LinkPositionList removeLinkList_;
};
