/*
 * Checks that the layer draws one bar for each distinct link, at the right spot for its side, and
 * removes it again. Links go in as heap objects that the layer takes over, whereas lookups and
 * removals use separate local objects, so they work by value. The fixture fills the shared frame
 * cache before each test and empties it afterwards.
 */
#include <gtest/gtest.h>

#include "Duel/LinkMarkLayer.h"
#include "Engine/AutoreleasePool.h"
#include "Engine/Layer.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"

namespace {

class LinkMarkLayerTest : public ::testing::Test {
 protected:
  // The frames have no texture: the tests need just their names and a size, so no image file is
  // loaded.
  void SetUp() override {
    auto* cache = engine::SpriteFrameCache::getInstance();
    for (const char* name : {LinkMarkLayer::LINK_H_FRAME_NAME, LinkMarkLayer::LINK_V_FRAME_NAME}) {
      cache->addSpriteFrame(engine::SpriteFrame::createWithTexture(nullptr, engine::Rect(0, 0, 90, 24)), name);
    }
  }
  // The cache and the pool are singletons that outlive a test, so both are emptied to keep frames
  // and autoreleased nodes from reaching the next one.
  void TearDown() override {
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::AutoreleasePool::getInstance()->drain();
  }
};

}  // namespace

TEST_F(LinkMarkLayerTest, BarPositionsBySideAndPair) {
  struct Case {
    int lower, upper;
    bool horizontal;
    float homeX, homeY, awayX, awayY;
  };
  // Neighbours in a row get a horizontal bar, neighbours in a column a vertical one. Bars are 180
  // apart across and 240 between rows, and away mirrors home: pair 0-1 has x 156 at home and 336
  // away. The last three pairs are not neighbours (a diagonal, a wrap to the next row, a slot with
  // itself) and get a horizontal bar at (0, 0).
  const Case cases[] = {
      {0, 1, true, 156, 723, 336, 1023},  {1, 2, true, 336, 723, 156, 1023}, {0, 3, false, 51, 618, 411, 1158},
      {1, 4, false, 231, 618, 231, 1158}, {2, 5, false, 411, 618, 51, 1158}, {3, 4, true, 156, 483, 336, 1263},
      {4, 5, true, 336, 483, 156, 1263},  {3, 6, false, 51, 378, 411, 1398}, {4, 7, false, 231, 378, 231, 1398},
      {5, 8, false, 411, 378, 51, 1398},  {6, 7, true, 156, 243, 336, 1503}, {7, 8, true, 336, 243, 156, 1503},
      {0, 4, true, 0, 0, 0, 0},           {2, 3, true, 0, 0, 0, 0},          {8, 8, true, 0, 0, 0, 0},
  };
  LinkMarkLayer layer;
  for (const Case& c : cases) {
    for (DuelSide side : {DUEL_SIDE_HOME, DUEL_SIDE_AWAY}) {
      SCOPED_TRACE(std::to_string(side) + ": " + std::to_string(c.lower) + "-" + std::to_string(c.upper));
      // The upper index is passed first, so the lookup also depends on LinkPosition putting the
      // pair in order.
      const LinkPosition link(side, c.upper, c.lower);
      // The layer gets its own copy to delete; the local link stays valid for the lookup.
      layer.addLink(new LinkPosition(link));
      engine::Sprite* bar = layer.getLinkSprite(link);
      ASSERT_NE(nullptr, bar);
      EXPECT_EQ(c.horizontal ? LinkMarkLayer::LINK_H_FRAME_NAME : LinkMarkLayer::LINK_V_FRAME_NAME,
                bar->getResourceName());
      const bool away = side == DUEL_SIDE_AWAY;
      EXPECT_EQ(engine::Vec2(away ? c.awayX : c.homeX, away ? c.awayY : c.homeY), bar->getPosition());
      EXPECT_EQ(engine::Vec2(0, 0), bar->getAnchorPoint());
      EXPECT_EQ(layer.getDisplayObject(), bar->getParent());
    }
  }
  // 15 pairs on two sides make 30 links; pairs without a proper position count too.
  EXPECT_EQ(30u, layer.getLinkCount());
}

TEST_F(LinkMarkLayerTest, OneBarPerLinkAndTheLayerOwnsThem) {
  LinkMarkLayer layer;
  EXPECT_EQ(LinkMarkLayer::DEFAULT_Z_ORDER, layer.getZOrder());
  EXPECT_EQ(engine::Vec2(0, 0), layer.getDisplayObject()->getAnchorPoint());
  EXPECT_EQ(engine::Vec2(0, 0), layer.getDisplayObject()->getPosition());

  layer.addLink(new LinkPosition(DUEL_SIDE_HOME, 0, 1));
  layer.addLink(new LinkPosition(DUEL_SIDE_HOME, 1, 0));  // equal: deleted, nothing drawn
  layer.addLink(nullptr);
  EXPECT_EQ(1u, layer.getLinkCount());
  EXPECT_EQ(1, layer.getDisplayObject()->getChildrenCount());

  // Same indices but the other side, so nothing may be removed.
  const LinkPosition notDrawn(DUEL_SIDE_AWAY, 0, 1);
  layer.removeLink(&notDrawn);
  layer.removeLink(nullptr);
  EXPECT_EQ(1u, layer.getLinkCount());

  const LinkPosition drawn(DUEL_SIDE_HOME, 0, 1);
  layer.removeLink(&drawn);  // stays the caller's
  EXPECT_EQ(0u, layer.getLinkCount());
  EXPECT_EQ(0, layer.getDisplayObject()->getChildrenCount());

  layer.addLink(new LinkPosition(DUEL_SIDE_HOME, 3, 4));
  layer.addLink(new LinkPosition(DUEL_SIDE_AWAY, 3, 4));
  layer.clearLink();
  EXPECT_EQ(0u, layer.getLinkCount());
  EXPECT_EQ(0, layer.getDisplayObject()->getChildrenCount());
  // A cleared link can be added again, and is found with its indices reversed.
  layer.addLink(new LinkPosition(DUEL_SIDE_HOME, 3, 4));
  EXPECT_NE(nullptr, layer.getLinkSprite(LinkPosition(DUEL_SIDE_HOME, 4, 3)));

  layer.setZOrder(7);
  EXPECT_EQ(7, layer.getZOrder());
  // The layer is destroyed with a link still drawn: the sanitizer build checks it is freed.
}

TEST_F(LinkMarkLayerTest, MissingFrameStillKeepsTheLink) {
  // Undoes the fixture's setup, so no frame can be found by name. The link must still get a
  // sprite, placed at the usual position for away 4-7.
  engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
  LinkMarkLayer layer;
  layer.addLink(new LinkPosition(DUEL_SIDE_AWAY, 4, 7));
  engine::Sprite* bar = layer.getLinkSprite(LinkPosition(DUEL_SIDE_AWAY, 4, 7));
  ASSERT_NE(nullptr, bar);
  EXPECT_EQ(engine::Vec2(231, 1398), bar->getPosition());
  const LinkPosition drawn(DUEL_SIDE_AWAY, 4, 7);
  layer.removeLink(&drawn);
  EXPECT_EQ(0u, layer.getLinkCount());
}
