/*
 * Draws one bar sprite per distinct link and keeps link and sprite together in a map entry. Adding
 * and removing both search by value first, so a caller can remove a bar with any equal link, not
 * just the object it added. Single removals and clearing go through the same helper, which keeps
 * the map and the layer's children in step.
 */
#include "Duel/LinkMarkLayer.h"

#include <utility>

#include "Base/Log.h"
#include "Engine/Layer.h"
#include "Engine/Sprite.h"

const char* const LinkMarkLayer::LINK_H_FRAME_NAME = "images/parts/match/link_h.png";
const char* const LinkMarkLayer::LINK_V_FRAME_NAME = "images/parts/match/link_v.png";

LinkMarkLayer::BarLayout LinkMarkLayer::getBarLayout(const LinkPosition& link) {
  // The lower index comes first, as LinkPosition orders its pair. A link built from 4 and 3
  // matches the row {3, 4}: the home bar lies at (156, 483), the away bar at (336, 1263). A pair
  // such as 0 and 4 matches no row.
  struct Row {
    int lower, upper;
    bool horizontal;
    float homeX, homeY, awayX, awayY;
  };
  // The away bars mirror the home columns, as the away cards do.
  static const Row kRows[] = {
      {0, 1, true, 156, 723, 336, 1023},  {1, 2, true, 336, 723, 156, 1023}, {0, 3, false, 51, 618, 411, 1158},
      {1, 4, false, 231, 618, 231, 1158}, {2, 5, false, 411, 618, 51, 1158}, {3, 4, true, 156, 483, 336, 1263},
      {4, 5, true, 336, 483, 156, 1263},  {3, 6, false, 51, 378, 411, 1398}, {4, 7, false, 231, 378, 231, 1398},
      {5, 8, false, 411, 378, 51, 1398},  {6, 7, true, 156, 243, 336, 1503}, {7, 8, true, 336, 243, 156, 1503},
  };
  // Any side other than away gets the home coordinates.
  const bool away = link.getSide() == DUEL_SIDE_AWAY;
  for (const Row& row : kRows) {
    if (row.lower == link.getLowerIndex() && row.upper == link.getUpperIndex()) {
      return {row.horizontal, away ? row.awayX : row.homeX, away ? row.awayY : row.homeY};
    }
  }
  return {true, 0, 0};
}

LinkMarkLayer::LinkMarkLayer() : layer_(engine::Layer::create()) {
  // Paired with the release in the destructor; it keeps the layer alive while this object uses it,
  // even when no parent holds it.
  layer_->retain();
  layer_->setAnchorPoint(engine::Vec2(0, 0));
  layer_->setPosition(0, 0);
}

LinkMarkLayer::~LinkMarkLayer() {
  // The bars must go before the release, because removing one still calls the layer.
  clearLink();
  layer_->release();
}

engine::Node* LinkMarkLayer::getDisplayObject() { return layer_; }

// Scans the values because the map is keyed by address: looking up the caller's pointer would miss
// an equal link held in another object.
LinkMarkLayer::BarMap::const_iterator LinkMarkLayer::findEqual(const LinkPosition& link) const {
  for (auto it = bars_.begin(); it != bars_.end(); ++it) {
    if (it->second.link->equals(&link)) return it;
  }
  return bars_.end();
}

void LinkMarkLayer::addLink(LinkPosition* link) {
  // Ownership is taken before the checks, so the early return also frees a duplicate.
  std::unique_ptr<LinkPosition> owned(link);
  if (!owned || findEqual(*owned) != bars_.end()) return;

  const BarLayout layout = getBarLayout(*owned);
  const char* frame = layout.horizontal ? LINK_H_FRAME_NAME : LINK_V_FRAME_NAME;
  engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
  if (sprite == nullptr) {
    // Keep the bar in place without a picture, so that removing the link still works.
    engine::log("LinkMarkLayer: no sprite frame %s", frame);
    sprite = engine::Sprite::create();
  }
  sprite->setAnchorPoint(engine::Vec2(0, 0));
  sprite->setPosition(layout.x, layout.y);
  layer_->addChild(sprite);
  // The key is read before the move empties owned. The link object itself does not move, so the
  // address stays valid as long as the entry lives.
  const LinkPosition* key = owned.get();
  bars_.emplace(key, Bar{std::move(owned), sprite});
}

// The sprite comes off first, since erasing the entry invalidates the iterator that leads to it.
void LinkMarkLayer::removeBar(BarMap::const_iterator bar) {
  layer_->removeChild(bar->second.sprite);
  bars_.erase(bar);
}

void LinkMarkLayer::removeLink(const LinkPosition* link) {
  if (link == nullptr) return;
  auto found = findEqual(*link);
  if (found != bars_.end()) removeBar(found);
}

void LinkMarkLayer::clearLink() {
  while (!bars_.empty()) removeBar(bars_.begin());
}

engine::Sprite* LinkMarkLayer::getLinkSprite(const LinkPosition& link) const {
  auto found = findEqual(link);
  return found == bars_.end() ? nullptr : found->second.sprite;
}
