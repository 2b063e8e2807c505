#pragma once

#include <map>
#include <memory>

#include "Duel/LinkPosition.h"

namespace engine {
class Layer;
class Node;
class Sprite;
}  // namespace engine

// The duel field's layer of link bars: one bar sprite between the two slots of each link drawn.
// The layer owns the link positions it draws.
class LinkMarkLayer {
 public:
  static constexpr int DEFAULT_Z_ORDER = 150;
  static const char* const LINK_H_FRAME_NAME;
  static const char* const LINK_V_FRAME_NAME;

  // Where a link's bar goes in the duel field's coordinates; pairs of no two neighbouring slots
  // get a horizontal bar at (0, 0).
  struct BarLayout {
    bool horizontal;
    float x;
    float y;
  };
  static BarLayout getBarLayout(const LinkPosition& link);

  LinkMarkLayer();
  virtual ~LinkMarkLayer();
  LinkMarkLayer(const LinkMarkLayer&) = delete;
  LinkMarkLayer& operator=(const LinkMarkLayer&) = delete;

  virtual engine::Node* getDisplayObject();
  virtual void setZOrder(int zOrder) { zOrder_ = zOrder; }
  virtual int getZOrder() const { return zOrder_; }

  // Takes ownership of the link; one equal to a link already drawn is deleted and changes nothing.
  void addLink(LinkPosition* link);
  // Removes the drawn link equal to this one, if any; the argument stays the caller's.
  void removeLink(const LinkPosition* link);
  void clearLink();

  // The bar drawn for a link equal to this one, or null.
  engine::Sprite* getLinkSprite(const LinkPosition& link) const;
  size_t getLinkCount() const { return bars_.size(); }

 private:
  struct Bar {
    std::unique_ptr<LinkPosition> link;
    engine::Sprite* sprite;  // a child of the layer
  };
  using BarMap = std::map<const LinkPosition*, Bar>;

  BarMap::const_iterator findEqual(const LinkPosition& link) const;
  void removeBar(BarMap::const_iterator bar);

  engine::Layer* layer_;  // retained
  int zOrder_ = DEFAULT_Z_ORDER;
  BarMap bars_;
};
