#include <string>
#include <vector>

#include "Base/Log.h"
#include "Engine/EngineTest.h"
#include "Engine/Layer.h"
#include "Engine/Node.h"
#include "Engine/Scene.h"

using engine::Node;
using engine::Vec2;

namespace {

class NodeTest : public EngineTest {
 protected:
  std::vector<std::string> log;  // outlives TearDown, where the running nodes still log their exit
};

std::string names(const Node* parent) {
  std::string s;
  for (const Node* c : parent->getChildren()) s += c->getName();
  return s;
}

Node* named(const std::string& name) {
  Node* n = Node::create();
  n->setName(name);
  return n;
}

// Records its life-cycle calls.
class TraceNode : public Node {
 public:
  static TraceNode* create(std::vector<std::string>* log, const std::string& name) {
    auto* n = new TraceNode(log);
    n->setName(name);
    n->autorelease();
    return n;
  }
  void onEnter() override {
    Node::onEnter();
    log_->push_back(getName() + ".enter");
  }
  void onEnterTransitionDidFinish() override {
    Node::onEnterTransitionDidFinish();
    log_->push_back(getName() + ".enterDone");
  }
  void onExitTransitionDidStart() override {
    Node::onExitTransitionDidStart();
    log_->push_back(getName() + ".exitStart");
  }
  void onExit() override {
    Node::onExit();
    log_->push_back(getName() + ".exit");
  }
  void update(float) override { log_->push_back(getName() + ".update"); }

 private:
  explicit TraceNode(std::vector<std::string>* log) : log_(log) {}
  std::vector<std::string>* log_;
};

TEST_F(NodeTest, ChildrenOrderByZThenArrival) {
  Node* parent = Node::create();
  parent->addChild(named("a"), 1);
  parent->addChild(named("b"), 0);
  parent->addChild(named("c"), 1);
  parent->addChild(named("d"), -1);
  parent->addChild(named("e"), 0);
  EXPECT_EQ(names(parent), "dbeac");

  // Reordering moves a child behind its new equals, even to the same z.
  parent->reorderChild(parent->getChildByName("b"), 0);
  EXPECT_EQ(names(parent), "debac");
  parent->getChildByName("c")->setLocalZOrder(-5);
  EXPECT_EQ(names(parent), "cdeba");
  parent->sortAllChildren();
  EXPECT_EQ(names(parent), "cdeba");
  EXPECT_EQ(parent->getChildrenCount(), 5);
}

TEST_F(NodeTest, AddFormsAndLookups) {
  Node* parent = Node::create();
  Node* a = Node::create();
  Node* b = Node::create();
  Node* c = Node::create();
  parent->addChild(a, 2, 7);
  parent->addChild(b, 3, "bee");
  parent->addChild(c);
  EXPECT_EQ(parent->getChildByTag(7), a);
  EXPECT_EQ(parent->getChildByName("bee"), b);
  EXPECT_EQ(a->getLocalZOrder(), 2);
  EXPECT_EQ(c->getParent(), parent);
  EXPECT_EQ(parent->getChildByTag(Node::INVALID_TAG), nullptr);
  EXPECT_EQ(parent->getChildByName(""), nullptr);

  // A child with a parent is refused elsewhere.
  Node* other = Node::create();
  engine::setLogSink([](const std::string&) {});
  other->addChild(a);
  engine::setLogSink(nullptr);
  EXPECT_EQ(a->getParent(), parent);
  EXPECT_EQ(other->getChildrenCount(), 0);

  parent->removeChildByTag(7);
  parent->removeChildByName("bee");
  EXPECT_EQ(parent->getChildrenCount(), 1);
  c->removeFromParent();
  EXPECT_EQ(c->getParent(), nullptr);
  EXPECT_EQ(parent->getChildrenCount(), 0);
}

// Past a few dozen children lookups go through an index: it must answer as the walk over the list did.
TEST_F(NodeTest, TagLookupsInALargeListFollowTagChangesReordersAndRemovals) {
  Node* parent = Node::create();
  std::vector<Node*> nodes;
  for (int i = 0; i < 40; ++i) {
    nodes.push_back(named("n" + std::to_string(i)));
    parent->addChild(nodes.back(), 0, i);
  }
  EXPECT_EQ(parent->getChildByTag(39), nodes[39]);
  EXPECT_EQ(parent->getChildByTag(40), nullptr);

  // Two children with one tag: the first in draw order, which a reorder changes.
  Node* twin = named("twin");
  parent->addChild(twin, 0, 5);
  EXPECT_EQ(parent->getChildByTag(5), nodes[5]);
  nodes[5]->setLocalZOrder(1);
  EXPECT_EQ(parent->getChildByTag(5), twin);
  twin->setTag(77);
  EXPECT_EQ(parent->getChildByTag(5), nodes[5]);
  EXPECT_EQ(parent->getChildByTag(77), twin);

  parent->removeChild(nodes[5]);
  EXPECT_EQ(parent->getChildByTag(5), nullptr);
  nodes[6]->setTag(Node::INVALID_TAG);
  EXPECT_EQ(parent->getChildByTag(6), nullptr);
  parent->removeAllChildren();
  EXPECT_EQ(parent->getChildByTag(7), nullptr);
  Node* again = Node::create();
  parent->addChild(again, 0, 7);
  EXPECT_EQ(parent->getChildByTag(7), again);
}

// A parent placing its children later: any read or write of a child's position places them first.
TEST_F(NodeTest, DeferredChildPlacementRunsBeforeAChildsPositionIsUsed) {
  Node* parent = Node::create();
  Node* child = Node::create();
  parent->addChild(child);
  int placed = 0;
  parent->setChildPlacer([&] {
    ++placed;
    child->setPosition(Vec2(10, 20));
  });
  parent->deferChildPlacement();
  EXPECT_EQ(placed, 0);
  EXPECT_EQ(child->getPositionY(), 20.0f);
  EXPECT_EQ(child->getPosition(), Vec2(10, 20));
  EXPECT_EQ(placed, 1);

  parent->deferChildPlacement();
  child->setPositionX(3);  // placed first, then moved by hand
  EXPECT_EQ(child->getPosition(), Vec2(3, 20));
  parent->deferChildPlacement();
  EXPECT_EQ(child->getBoundingBox().origin, Vec2(10, 20));
  EXPECT_EQ(placed, 3);

  parent->setChildPlacer(nullptr);
  parent->deferChildPlacement();
  EXPECT_FALSE(parent->isChildPlacementPending());
}

TEST_F(NodeTest, RefCountAndAutoreleaseAcrossFrames) {
  Node* kept = Node::create();
  Node* dropped = Node::create();
  kept->retain();
  EXPECT_EQ(kept->getReferenceCount(), 2u);
  EXPECT_TRUE(engine::AutoreleasePool::getInstance()->contains(dropped));
  step();  // the pool drains at the end of the frame: `dropped` is gone, `kept` keeps one reference
  EXPECT_EQ(kept->getReferenceCount(), 1u);
  EXPECT_EQ(engine::AutoreleasePool::getInstance()->size(), 0u);

  // A child lives as long as its parent holds it.
  Node* child = Node::create();
  kept->addChild(child);
  step();
  EXPECT_EQ(child->getReferenceCount(), 1u);
  child->retain();
  kept->removeChild(child);
  EXPECT_EQ(child->getReferenceCount(), 1u);
  child->release();
  kept->release();
}

TEST_F(NodeTest, EnterExitReachChildrenOfRunningParents) {
  auto* scene = engine::Scene::create();
  engine::Director::getInstance()->runWithScene(scene);
  step();
  ASSERT_TRUE(scene->isRunning());

  auto* a = TraceNode::create(&log, "a");
  auto* b = TraceNode::create(&log, "b");
  a->addChild(b);
  scene->addChild(a);
  EXPECT_EQ(log, (std::vector<std::string>{"b.enter", "a.enter", "b.enterDone", "a.enterDone"}));
  EXPECT_TRUE(b->isRunning());

  log.clear();
  a->removeFromParent();
  EXPECT_EQ(log, (std::vector<std::string>{"b.exitStart", "a.exitStart", "b.exit", "a.exit"}));
  EXPECT_FALSE(b->isRunning());
}

TEST_F(NodeTest, RemoveWithCleanupStopsSchedulesWithoutCleanupKeepsThem) {
  auto* scene = engine::Scene::create();
  engine::Director::getInstance()->runWithScene(scene);
  step();
  auto* a = TraceNode::create(&log, "a");
  auto* b = TraceNode::create(&log, "b");
  scene->addChild(a);
  scene->addChild(b);
  int ticksA = 0, ticksB = 0;
  a->schedule([&](float) { ++ticksA; }, "tick");
  b->schedule([&](float) { ++ticksB; }, "tick");
  b->retain();

  a->removeFromParentAndCleanup(true);
  b->removeFromParentAndCleanup(false);
  EXPECT_FALSE(a->isScheduled("tick"));
  EXPECT_TRUE(b->isScheduled("tick"));
  step();
  EXPECT_EQ(ticksA, 0);
  EXPECT_EQ(ticksB, 0);  // paused while off the running tree

  scene->addChild(b);
  step();
  EXPECT_EQ(ticksB, 1);
  b->release();
}

// Clearing takes the children out one after another in draw order, each exited and cleaned up before
// the next, while exit callbacks remove a later sibling, add a new child and add back an earlier one.
TEST_F(NodeTest, RemoveAllChildrenSurvivesExitsThatChangeTheList) {
  auto* scene = engine::Scene::create();
  engine::Director::getInstance()->runWithScene(scene);
  step();
  Node* p = named("p");
  scene->addChild(p);
  std::vector<TraceNode*> kids;
  for (const char* name : {"a", "b", "c", "d"}) {
    kids.push_back(TraceNode::create(&log, name));
    kids.back()->retain();
    p->addChild(kids.back());
  }
  TraceNode *a = kids[0], *b = kids[1], *c = kids[2], *d = kids[3];
  a->setOnExitCallback([&] { p->removeChild(c); });
  b->setOnExitCallback([&] { p->addChild(named("e")); });
  d->setOnExitCallback([&] { p->addChild(a); });
  d->schedule([](float) {}, "tick");
  step();
  log.clear();

  p->removeAllChildren();
  EXPECT_EQ(log, (std::vector<std::string>{"a.exitStart", "c.exitStart", "c.exit", "a.exit", "b.exitStart",
                                           "b.exit", "d.exitStart", "a.enter", "a.enterDone", "d.exit"}));
  EXPECT_EQ(names(p), "ea");
  EXPECT_EQ(a->getParent(), p);
  EXPECT_EQ(a->getReferenceCount(), 2u);
  for (TraceNode* gone : {b, c, d}) {
    EXPECT_EQ(gone->getParent(), nullptr);
    EXPECT_EQ(gone->getReferenceCount(), 1u);
  }
  EXPECT_FALSE(d->isScheduled("tick"));
  for (TraceNode* kid : kids) {
    kid->setOnExitCallback(nullptr);
    kid->release();
  }
}

TEST_F(NodeTest, UpdateRunsOnlyWhileRunning) {
  auto* scene = engine::Scene::create();
  auto* a = TraceNode::create(&log, "a");
  a->scheduleUpdate();
  scene->addChild(a);
  engine::Director::getInstance()->runWithScene(scene);
  step();  // the scene enters at the end of this frame
  log.clear();
  step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a.update", "a.update"}));
  a->pause();
  step();
  a->resume();
  a->unscheduleUpdate();
  step();
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(NodeTest, CoordinateConversion) {
  Node* parent = Node::create();
  parent->setPosition(100, 50);
  parent->setScale(2.0f);
  Node* child = Node::create();
  child->setContentSize(engine::Size(20, 10));
  child->setAnchorPoint(Vec2(0.5f, 0.5f));
  child->setPosition(10, 10);
  parent->addChild(child);

  // child's (0,0) is 10 left and 5 below its anchor, which sits at parent (10,10) -> world 100+2*0, 50+2*5.
  EXPECT_EQ(child->convertToWorldSpace(Vec2(0, 0)), Vec2(100, 60));
  EXPECT_EQ(child->convertToWorldSpaceAR(Vec2(0, 0)), Vec2(120, 70));
  EXPECT_EQ(child->convertToNodeSpace(Vec2(120, 70)), Vec2(10, 5));
  EXPECT_EQ(child->convertToNodeSpaceAR(Vec2(120, 70)), Vec2(0, 0));
  EXPECT_EQ(child->getBoundingBox(), engine::Rect(0, 5, 20, 10));

  // Rotation is clockwise: a point to the right ends up below.
  child->setRotation(90);
  Vec2 p = child->convertToWorldSpaceAR(Vec2(5, 0));
  EXPECT_NEAR(p.x, 120, 1e-4);
  EXPECT_NEAR(p.y, 60, 1e-4);

  // A layer ignores its anchor for placement.
  auto* layer = engine::Layer::create();
  layer->setPosition(3, 4);
  EXPECT_EQ(layer->convertToWorldSpace(Vec2(0, 0)), Vec2(3, 4));
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenEnabled) {
  Node* parent = Node::create();
  Node* child = Node::create();
  parent->addChild(child);
  child->setOpacity(128);
  parent->setOpacity(128);
  EXPECT_EQ(child->getDisplayedOpacity(), 128);
  parent->setCascadeOpacityEnabled(true);
  EXPECT_EQ(child->getDisplayedOpacity(), 64);
  EXPECT_EQ(child->getOpacity(), 128);
  parent->setCascadeColorEnabled(true);
  parent->setColor(engine::Color3B(255, 0, 128));
  EXPECT_EQ(child->getDisplayedColor(), engine::Color3B(255, 0, 128));
  parent->setCascadeOpacityEnabled(false);
  EXPECT_EQ(child->getDisplayedOpacity(), 128);
}

}  // namespace
