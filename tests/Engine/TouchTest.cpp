/*
 * Feeds pointer events into a view and checks which listeners hear them, in what order and at
 * which scene position. The view turns frame positions into touches with small ids, and the
 * dispatcher offers each new touch to listeners by priority and draw order; those that claim it
 * get its later phases. Listeners made by listen() log entries such as "front.began" into the
 * fixture. Custom events, found by name, go through the same dispatcher and are tested for order,
 * removal and delivery while it is disabled.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/EngineTest.h"
#include "Engine/EventCustom.h"
#include "Engine/EventDispatcher.h"
#include "Engine/EventListenerCustom.h"
#include "Engine/EventListenerTouchOneByOne.h"
#include "Engine/GLView.h"
#include "Engine/Node.h"
#include "Engine/Scene.h"
#include "Engine/Touch.h"

using namespace engine;

namespace {

class TouchTest : public EngineTest {
 protected:
  // The base reset has to come first, or it would throw away the view and scene set here. The
  // closing step() makes the scene the running one; without it the nodes added by a test would not
  // be running and their listeners would be skipped.
  void SetUp() override {
    EngineTest::SetUp();
    view = GLView::createWithRect("test", Rect(0, 0, 640, 1136));
    Director::getInstance()->setOpenGLView(view);
    scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    step();
  }

  // A listener on `node` that logs "<name>.<phase>" and takes touches when `claim` says so.
  EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool claim, bool swallow) {
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(swallow);
    // The name is captured by value because the callback outlives this call. The returned claim
    // decides whether this listener gets the touch's later phases.
    l->onTouchBegan = [this, name, claim](Touch*, Event*) {
      log.push_back(name + ".began");
      return claim;
    };
    l->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + ".moved"); };
    l->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + ".ended"); };
    l->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + ".cancelled"); };
    // With a null node the listener comes back unregistered, for the caller to add with a fixed
    // priority.
    if (node) {
      Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, node);
    }
    return l;
  }
  // The parent keeps the node alive, so the returned pointer is good while the node stays in the
  // tree.
  Node* child(Node* parent, int z) {
    Node* n = Node::create();
    parent->addChild(n, z);
    return n;
  }
  // Both calls must pass the same id, since the view finds the touch to end by it.
  void tap(intptr_t id = 1, float x = 10, float y = 10) {
    view->handleTouchesBegin(1, &id, &x, &y);
    view->handleTouchesEnd(1, &id, &x, &y);
  }

  GLView* view = nullptr;
  Scene* scene = nullptr;
  std::vector<std::string> log;
};

TEST_F(TouchTest, TopmostNodeFirstAndSwallowStopsTheRest) {
  Node* back = child(scene, 0);
  Node* front = child(scene, 1);
  Node* frontChild = child(front, -1);  // drawn before its parent
  Node* later = child(scene, 0);        // same z as `back`, added later: drawn over it
  // Registered in a different order than drawn, so the log shows that draw order decides. From the
  // bottom up that is back, later, frontChild, front; touches go the other way.
  listen(back, "back", true, false);
  listen(frontChild, "frontChild", true, false);
  listen(front, "front", true, true);
  listen(later, "later", true, false);
  tap();
  // The front listener claims and swallows, so the others hear neither the start nor the end.
  EXPECT_EQ(log, (std::vector<std::string>{"front.began", "front.ended"}));

  // Without swallowing everyone who claims gets the touch, top first.
  log.clear();
  // Removes the listener of this node alone; the one on frontChild stays.
  Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(front);
  tap();
  EXPECT_EQ(log, (std::vector<std::string>{"frontChild.began", "later.began", "back.began", "frontChild.ended",
                                           "later.ended", "back.ended"}));
}

TEST_F(TouchTest, OnlyClaimedTouchesGetTheirMovesAndEnds) {
  Node* a = child(scene, 1);
  Node* b = child(scene, 0);
  listen(a, "a", false, true);  // declines: does not swallow what it did not take
  listen(b, "b", true, true);
  intptr_t id = 3;
  float x = 5, y = 5;
  view->handleTouchesBegin(1, &id, &x, &y);
  view->handleTouchesMove(1, &id, &x, &y);
  view->handleTouchesCancel(1, &id, &x, &y);
  EXPECT_EQ(log, (std::vector<std::string>{"a.began", "b.began", "b.moved", "b.cancelled"}));
}

TEST_F(TouchTest, InvisibleOrNotRunningOrPausedNodesAreSkipped) {
  Node* hiddenParent = child(scene, 3);
  Node* hidden = child(hiddenParent, 0);
  Node* paused = child(scene, 2);
  Node* offStage = Node::create();  // never added to the running scene
  Node* shown = child(scene, 1);
  // Each of these listeners would swallow the touch, so a wrongly included one above "shown" would
  // silence it and change the log.
  listen(hidden, "hidden", true, true);
  listen(paused, "paused", true, true);
  listen(offStage, "offStage", true, true);
  listen(shown, "shown", true, true);
  // Hiding the parent is enough: the child's own visible flag is untouched, yet its listener is
  // skipped.
  hiddenParent->setVisible(false);
  paused->pause();
  tap();
  EXPECT_EQ(log, (std::vector<std::string>{"shown.began", "shown.ended"}));
  log.clear();
  paused->resume();
  tap();
  // Once resumed, the node at z 2 lies above "shown" at z 1 and swallows the touch.
  EXPECT_EQ(log, (std::vector<std::string>{"paused.began", "paused.ended"}));
}

TEST_F(TouchTest, FixedPrioritiesAroundTheSceneGraph) {
  auto* dispatcher = Director::getInstance()->getEventDispatcher();
  // Negative fixed priorities run before the scene graph listeners and positive ones after them,
  // for the start and the end alike.
  dispatcher->addEventListenerWithFixedPriority(listen(nullptr, "plus", true, false), 5);
  dispatcher->addEventListenerWithFixedPriority(listen(nullptr, "minus", true, false), -5);
  listen(child(scene, 0), "node", true, false);
  tap();
  EXPECT_EQ(log, (std::vector<std::string>{"minus.began", "node.began", "plus.began", "minus.ended", "node.ended",
                                           "plus.ended"}));
}

TEST_F(TouchTest, ListenersRemovedDuringDispatchAreNotCalledAgain) {
  Node* top = child(scene, 2);
  Node* mid = child(scene, 1);
  Node* bottom = child(scene, 0);
  auto* dispatcher = Director::getInstance()->getEventDispatcher();
  auto* killer = listen(top, "top", false, false);
  // Replaces the callback set by listen() after registration, which works because the dispatcher
  // calls through the same listener object. The locals captured by reference outlive the dispatch
  // started below.
  killer->onTouchBegan = [&](Touch*, Event*) {
    log.push_back("top.began");
    mid->removeFromParent();  // its listener goes with it, in the middle of this dispatch
    auto* added = EventListenerTouchOneByOne::create();
    added->onTouchBegan = [&](Touch*, Event*) {
      log.push_back("added.began");
      return false;
    };
    // The bottom node is still to come in this dispatch, so this checks that a listener added to
    // it now is not picked up early.
    dispatcher->addEventListenerWithSceneGraphPriority(added, bottom);
    return false;
  };
  listen(mid, "mid", true, false);
  listen(bottom, "bottom", true, false);
  intptr_t id = 1;
  float x = 1, y = 1;
  view->handleTouchesBegin(1, &id, &x, &y);
  EXPECT_EQ(log, (std::vector<std::string>{"top.began", "bottom.began"}));  // the new listener waits for the next event
  // Closes the touch that "bottom" claimed, so that the view no longer tracks pointer 1.
  view->handleTouchesEnd(1, &id, &x, &y);
}

// Listeners leave in any order, the last taking a leaver's place: delivery keeps the order of registration.
TEST_F(TouchTest, RemovingListenersKeepsTheOthersInRegistrationOrder) {
  auto* dispatcher = Director::getInstance()->getEventDispatcher();
  std::string got;
  std::vector<EventListenerCustom*> listeners;
  for (char c = 'a'; c <= 'f'; ++c) {
    // The letter is captured by value, as the loop changes it; the string is shared by reference.
    listeners.push_back(dispatcher->addCustomEventListener("ping", [&got, c](EventCustom*) { got += c; }));
  }
  Node* holder = child(scene, 0);
  listen(holder, "held", true, false);
  listen(holder, "held2", true, false);
  // Indexes 1 and 4 are the letters b and e, which leaves "acdf" of "abcdef".
  dispatcher->removeEventListener(listeners[1]);
  dispatcher->removeEventListener(listeners[4]);
  dispatcher->removeEventListener(listeners[4]);  // twice: nothing more
  // Takes both listeners off the holder at once, so the tap below logs nothing.
  dispatcher->removeEventListenersForTarget(holder);
  dispatcher->dispatchCustomEvent("ping");
  EXPECT_EQ(got, "acdf");
  tap();
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(dispatcher->hasEventListener("ping"));
  dispatcher->removeCustomEventListeners("ping");
  EXPECT_FALSE(dispatcher->hasEventListener("ping"));
}

TEST_F(TouchTest, ViewConvertsFramePositionsAndTracksIds) {
  // 1080 x 1920 frame showing a 640 x 1136 design, letterboxed 1.5 px at top and bottom.
  view->setFrameSize(1080, 1920);
  // The scale is the smaller of 1080 / 640 = 1.6875 and 1920 / 1136 = 1.69. The design is then
  // 1136 * 1.6875 = 1917 px high, and the 3 px left over are split between top and bottom.
  view->setDesignResolutionSize(640, 1136, ResolutionPolicy::SHOW_ALL);
  auto* l = EventListenerTouchOneByOne::create();
  std::vector<Vec2> where;
  std::vector<int> ids;
  l->onTouchBegan = [&](Touch* t, Event*) {
    where.push_back(t->getLocation());
    ids.push_back(t->getID());
    return true;
  };
  l->onTouchMoved = [&](Touch* t, Event*) {
    where.push_back(t->getLocation());
    where.push_back(t->getPreviousLocation());
    where.push_back(t->getStartLocation());
  };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, scene);

  intptr_t pointers[2] = {100, 200};
  float xs[2] = {0, 540};
  // These are the top and bottom edges of the picture: (1918.5 - 1.5) / 1.6875 = 1136 points down,
  // which flips to y = 0.
  float ys[2] = {1.5f, 1918.5f};
  view->handleTouchesBegin(2, pointers, xs, ys);
  // (x - 0) / 1.6875, flipped: the view's top-left is the scene's top-left (0, 1136).
  ASSERT_EQ(where.size(), 2u);
  EXPECT_FLOAT_EQ(where[0].x, 0);
  EXPECT_FLOAT_EQ(where[0].y, 1136);
  // 540 / 1.6875 = 320, the middle of the design width.
  EXPECT_FLOAT_EQ(where[1].x, 320);
  EXPECT_FLOAT_EQ(where[1].y, 0);
  // Pointers 100 and 200 are host values; listeners see ids counted from 0.
  EXPECT_EQ(ids, (std::vector<int>{0, 1}));

  where.clear();
  intptr_t second = 200, unknown = 999;
  float mx = 1080, my = 1.5f;
  view->handleTouchesMove(1, &unknown, &mx, &my);  // untracked: nothing sent
  EXPECT_TRUE(where.empty());
  view->handleTouchesMove(1, &second, &mx, &my);
  // One move sends the current, previous and start location. As it is the first move of this
  // touch, the last two are both the starting point (320, 0), while 1080 / 1.6875 gives the new x
  // of 640.
  ASSERT_EQ(where.size(), 3u);
  EXPECT_EQ(where[0], Vec2(640, 1136));
  EXPECT_EQ(where[1], Vec2(320, 0));
  EXPECT_EQ(where[2], Vec2(320, 0));

  // Ending the first frees touch id 0 for the next finger.
  view->handleTouchesEnd(1, &pointers[0], xs, ys);
  ids.clear();
  intptr_t third = 300;
  view->handleTouchesBegin(1, &third, xs, ys);
  // Pointer 200 still holds id 1, so the new finger gets 0, the lowest free id, and not 2.
  EXPECT_EQ(ids, (std::vector<int>{0}));
  // Pointer 100 has ended already and is ignored as untracked; 200 is cancelled here and 300 ended
  // next, which leaves no touch open.
  view->handleTouchesCancel(2, pointers, xs, ys);
  view->handleTouchesEnd(1, &third, xs, ys);
}

// A scene that hands its children out of a root layer, as scenes with a scaled root do.
class ForwardingScene : public Scene {
 public:
  static ForwardingScene* create() {
    auto* s = new ForwardingScene();
    s->init();
    s->root = Node::create();
    // The qualified call puts root into the scene's own list. It must be assigned before this,
    // because getChildren() dereferences it.
    s->Scene::addChild(s->root);
    s->autorelease();
    return s;
  }
  // Both overloads forward, so const and non-const callers see the same list. Neither shows root
  // itself, just what lies in it.
  std::vector<Node*>& getChildren() override { return root->getChildren(); }
  const std::vector<Node*>& getChildren() const override { return root->getChildren(); }
  // Not retained here: the scene owns it as a child.
  Node* root = nullptr;
};

TEST_F(TouchTest, ForwardedChildrenDoNotHideTheRealTree) {
  auto* forwarding = ForwardingScene::create();
  Director::getInstance()->replaceScene(forwarding);
  // The replacement takes effect during a frame; until then the new scene's nodes are not running
  // and would get no touches.
  step();
  listen(forwarding->root, "root", true, false);
  listen(child(forwarding->root, 0), "leaf", true, false);
  tap();
  // Going by getChildren() alone, root would appear nowhere in the tree. Its listener is still
  // called, after the leaf's, because a child at z 0 is drawn over its parent.
  EXPECT_EQ(log, (std::vector<std::string>{"leaf.began", "root.began", "leaf.ended", "root.ended"}));
}

TEST_F(TouchTest, CustomEventsReachListenersByName) {
  auto* dispatcher = Director::getInstance()->getEventDispatcher();
  int got = 0;
  void* data = nullptr;
  auto* l = dispatcher->addCustomEventListener("updater", [&](EventCustom* e) {
    ++got;
    data = e->getUserData();
  });
  // Adds 100 so that a delivery to the wrong name would show as 101 instead of 1.
  dispatcher->addCustomEventListener("other", [&](EventCustom*) { got += 100; });
  int payload = 0;
  dispatcher->dispatchCustomEvent("updater", &payload);
  EXPECT_EQ(got, 1);
  // The listener receives the very address that was passed in, so the payload must live until the
  // dispatch returns.
  EXPECT_EQ(data, &payload);
  dispatcher->removeEventListener(l);
  // Dispatching a name without listeners does nothing, and the count stays at 1.
  dispatcher->dispatchCustomEvent("updater");
  EXPECT_EQ(got, 1);
}

}  // namespace

// A disabled dispatcher (a scene transition) holds back touches and the game's events, but not the host's
// reports of what is on screen.
TEST_F(TouchTest, ADisabledDispatcherStillDeliversTheHostsEvents) {
  EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
  std::vector<std::string> heard;
  // One function serves both listeners, so the event name is the sole difference between them.
  auto hear = [&heard](EventCustom* e) { heard.push_back(e->getEventName()); };
  EventListenerCustom* game = dispatcher->addCustomEventListener("game.event", hear);
  EventListenerCustom* host = dispatcher->addCustomEventListener("engine.host.window_opened", hear);
  dispatcher->setEnabled(false);
  dispatcher->dispatchCustomEvent("game.event");
  dispatcher->dispatchCustomEvent("engine.host.window_opened");
  // Enabling again does not replay the game event that was held back: it is lost, not queued.
  dispatcher->setEnabled(true);
  // The listeners write into the local `heard`, so they are removed before it goes out of scope.
  dispatcher->removeEventListener(game);
  dispatcher->removeEventListener(host);
  EXPECT_EQ(heard, std::vector<std::string>{"engine.host.window_opened"});
}
