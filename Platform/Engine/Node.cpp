/*
 * Implements the scene tree: parents hold references to their children, keep them in draw order,
 * and pass enter, exit, colour and opacity changes down to them. Adding a child to a running node
 * makes it enter at once, and removing one runs its exit steps before the reference is dropped.
 * Transforms are computed on demand by walking up the parents. Scheduling, actions and event
 * listeners are delegated to the director's managers, keyed by the node, and are paused and
 * resumed along with its running state.
 */
#include "Engine/Node.h"

#include <algorithm>
#include <cmath>

#include "Base/Log.h"
#include "Engine/Action.h"
#include "Engine/ActionManager.h"
#include "Engine/Director.h"
#include "Engine/EventDispatcher.h"
#include "Engine/Scene.h"
#include "Engine/Touch.h"

namespace engine {

namespace {

// Shared by all nodes and always rising, so siblings with equal z-order have a definite order. It
// is not synchronised between threads.
unsigned long nextOrderOfArrival() {
  static unsigned long counter = 0;
  return ++counter;
}

// Lower z-order first, then earlier arrival: a child with z 0 that arrived ninth still precedes
// one with z 1 that arrived second.
bool drawsBefore(const Node* a, const Node* b) {
  if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
  return a->getOrderOfArrival() < b->getOrderOfArrival();
}

// Children walked while callbacks may add or remove some: each stays alive until the walk ends.
struct ChildSnapshot {
  // Both the list and the references are copied, so changes to the parent's own vector cannot
  // invalidate the walk. Callers still check parent_ where a child may have left meanwhile.
  explicit ChildSnapshot(const std::vector<Node*>& c) : nodes(c) {
    for (Node* n : nodes) n->retain();
  }
  ~ChildSnapshot() {
    for (Node* n : nodes) n->release();
  }
  std::vector<Node*> nodes;
};

}  // namespace

Node::Node()
    : scheduler_(Director::getInstance()->getScheduler()),
      actionManager_(Director::getInstance()->getActionManager()),
      eventDispatcher_(Director::getInstance()->getEventDispatcher()) {}

// The returned node is autoreleased, so the caller must add it to a parent or retain it to keep
// it.
Node* Node::create() {
  Node* node = new Node();
  if (!node->init()) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

bool Node::init() { return true; }

// A child may be retained elsewhere and outlive this node, so its parent pointer is cleared before
// the release. The managers know this node by its address and must forget it before the memory
// goes.
Node::~Node() {
  for (Node* child : children_) {
    child->parent_ = nullptr;
    child->release();
  }
  children_.clear();
  actionManager_->removeAllActionsFromTarget(this);
  scheduler_->unscheduleAllForTarget(this);
  eventDispatcher_->removeEventListenersForTarget(this);
  if (userObject_) userObject_->release();
}

// --- children -----------------------------------------------------------------------------------

void Node::insertChild(Node* child, int localZOrder) {
  // Both sort keys must be set before the comparisons below read them.
  child->localZOrder_ = localZOrder;
  child->orderOfArrival_ = nextOrderOfArrival();
  // Most children arrive last in draw order: no search, no move.
  if (children_.empty() || drawsBefore(children_.back(), child)) {
    children_.push_back(child);
  } else {
    // The search lands after siblings of equal z-order: adding z 0 to children with z 0, 0 and 5
    // puts it at index 2.
    children_.insert(std::upper_bound(children_.begin(), children_.end(), child, drawsBefore), child);
  }
  indexChild(child);
}

// Does nothing until a lookup has built the index, so small or never searched lists pay nothing
// for it.
void Node::indexChild(Node* child) {
  if (tagIndex_ && child->tag_ != INVALID_TAG) (*tagIndex_)[child->tag_].push_back(child);
}

// Looks the child up under its present tag, so it must run before that tag changes.
void Node::unindexChild(Node* child) {
  if (!tagIndex_ || child->tag_ == INVALID_TAG) return;
  auto found = tagIndex_->find(child->tag_);
  if (found == tagIndex_->end()) return;
  std::vector<Node*>& nodes = found->second;
  nodes.erase(std::remove(nodes.begin(), nodes.end(), child), nodes.end());
  // Empty entries must go, because getChildByTag() takes the minimum of a found list and needs at
  // least one element.
  if (nodes.empty()) tagIndex_->erase(found);
}

// The child leaves the parent's index under the old tag and returns under the new one.
void Node::setTag(int tag) {
  if (tag == tag_) return;
  if (parent_) parent_->unindexChild(this);
  tag_ = tag;
  if (parent_) parent_->indexChild(this);
}

void Node::addChild(Node* child) {
  if (child) addChild(child, child->localZOrder_, child->name_);
}

void Node::addChild(Node* child, int localZOrder) {
  if (child) addChild(child, localZOrder, child->name_);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
  if (!child) return;
  child->tag_ = tag;
  addChild(child, localZOrder, child->name_);
}

// The other overloads end here. A null child, the node itself or a child that already has a parent
// is logged and refused; a child must leave its old parent first.
void Node::addChild(Node* child, int localZOrder, const std::string& name) {
  if (!child || child == this || child->parent_) {
    TARVO_CHECK_LOG();
    return;
  }
  child->retain();
  child->name_ = name;
  child->parent_ = this;
  insertChild(child, localZOrder);
  // The child's displayed values may stem from an earlier parent or none, so they are recomputed
  // before it enters.
  if (cascadeColorEnabled_) child->updateDisplayedColor(displayedColor_);
  if (cascadeOpacityEnabled_) child->updateDisplayedOpacity(displayedOpacity_);
  if (running_) {
    child->onEnter();
    // If this node's own transition is still under way, the child gets this call later, when
    // onEnterTransitionDidFinish() walks the children.
    if (transitionFinished_) child->onEnterTransitionDidFinish();
  }
}

// Searches direct children only. Short lists are scanned; once a list reaches
// TAG_INDEX_MIN_CHILDREN, the first lookup builds an index that later insertions, removals and tag
// changes keep up to date.
Node* Node::getChildByTag(int tag) const {
  if (tag == INVALID_TAG) return nullptr;
  if (!tagIndex_) {
    if (children_.size() < TAG_INDEX_MIN_CHILDREN) {
      for (Node* child : children_) {
        if (child->tag_ == tag) return child;
      }
      return nullptr;
    }
    tagIndex_ = std::make_unique<TagIndex>();
    for (Node* child : children_) {
      if (child->tag_ != INVALID_TAG) (*tagIndex_)[child->tag_].push_back(child);
    }
  }
  auto found = tagIndex_->find(tag);
  if (found == tagIndex_->end()) return nullptr;
  // Of children sharing a tag, the first in draw order, as a walk over the list would find.
  return *std::min_element(found->second.begin(), found->second.end(), drawsBefore);
}

// Looks at direct children only and returns the first match in draw order; an empty name matches
// nothing.
Node* Node::getChildByName(const std::string& name) const {
  if (name.empty()) return nullptr;
  for (Node* child : children_) {
    if (child->name_ == name) return child;
  }
  return nullptr;
}

// Climbs to the root, which may be this node itself, and returns null if that root is not a Scene.
Scene* Node::getScene() const {
  const Node* node = this;
  while (node->parent_) node = node->parent_;
  return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

// The exit calls and cleanup run while the child is still attached, so its callbacks can reach its
// parent. The release comes last because it may destroy the child.
void Node::detachChild(Node* child, bool doCleanup) {
  if (running_) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  if (doCleanup) child->cleanup();
  // onExit may have removed it already.
  // Searched from the back: lists are mostly emptied from their end or all at once.
  auto it = std::find(children_.rbegin(), children_.rend(), child);
  if (it == children_.rend()) return;
  // A reverse iterator's base() points one element past it, hence the step: for the last of three
  // children, next(it).base() is index 2.
  children_.erase(std::next(it).base());
  unindexChild(child);
  child->parent_ = nullptr;
  child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
  // Nodes that are not direct children of this one are ignored.
  if (!child || child->parent_ != this) return;
  detachChild(child, cleanup);
}

// Removes one child even if several share the tag: the first in draw order.
void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
  if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
  // Each child leaves as removeChild would take it, one after another in draw order, but the list is
  // compacted once at the end: erasing from its front per child made a large clear quadratic.
  ChildSnapshot snapshot(children_);
  tagIndex_.reset();  // built again at the next lookup of a large list
  std::vector<Node*> detached;
  for (Node* child : snapshot.nodes) {
    // An earlier child's exit may have removed this one or moved it to another parent.
    if (child->parent_ != this) continue;
    if (running_) {
      child->onExitTransitionDidStart();
      child->onExit();
    }
    if (cleanup) child->cleanup();
    if (child->parent_ != this) continue;  // its exit removed it already
    child->parent_ = nullptr;
    child->release();  // the snapshot keeps it alive until the list is compacted
    detached.push_back(child);
  }
  // Filtering by parent_ instead of clearing the list keeps children that callbacks added during
  // the walk.
  children_.erase(std::remove_if(children_.begin(), children_.end(), [this](Node* n) { return n->parent_ != this; }),
                  children_.end());
  // A child that a later exit added back is listed twice, at its old place and its new one: keep it once.
  for (Node* child : detached) {
    if (child->parent_ != this) continue;
    // Both entries are removed, then one is put back where its current z-order and arrival number
    // place it.
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
    children_.insert(std::upper_bound(children_.begin(), children_.end(), child, drawsBefore), child);
  }
}

// The child gets a fresh arrival number, so it goes behind siblings of the same z-order even when
// its own is unchanged. It neither exits nor enters.
void Node::reorderChild(Node* child, int localZOrder) {
  if (!child || child->parent_ != this) return;
  auto it = std::find(children_.begin(), children_.end(), child);
  children_.erase(it);
  unindexChild(child);
  insertChild(child, localZOrder);
}

void Node::sortAllChildren() { std::stable_sort(children_.begin(), children_.end(), drawsBefore); }

void Node::setUserObject(Ref* userObject) { safeAssign(userObject_, userObject); }

void Node::setLocalZOrder(int localZOrder) {
  // An attached node must move within its parent's sorted list; a detached one just stores the
  // value for a later addChild().
  if (parent_) {
    parent_->reorderChild(this, localZOrder);
  } else {
    localZOrder_ = localZOrder;
  }
}

void Node::setPosition(const Vec2& position) {
  // Settling comes first so that the position given here is the one that remains.
  settlePosition();
  position_ = position;
}

void Node::setChildPlacer(std::function<void()> placer) {
  childPlacer_ = std::move(placer);
  // Without a placer there is nothing left to run, so a pending request is dropped.
  if (!childPlacer_) childPlacementPending_ = false;
}

void Node::placeChildren() {
  if (!childPlacementPending_) return;
  // Cleared before the call, so a placer that leads back here returns at once instead of
  // recursing.
  childPlacementPending_ = false;
  if (childPlacer_) childPlacer_();
}

// --- transforms ---------------------------------------------------------------------------------

AffineTransform Node::getNodeToParentTransform() const {
  settlePosition();
  Vec2 anchor = getAnchorPointInPoints();
  Vec2 origin = position_;
  // Adding the anchor offset makes the position name the lower-left corner of an unscaled,
  // unrotated node.
  if (ignoreAnchorPointForPosition_) origin += anchor;
  float radians = rotation_ * static_cast<float>(M_PI) / 180.0f;
  float cosR = std::cos(radians), sinR = std::sin(radians);
  // translate(origin) * rotate(clockwise) * scale * translate(-anchor)
  AffineTransform t;
  // Positive angles turn clockwise with y pointing up: at 90 degrees and scale 1, a = 0 and b =
  // -1, so (1, 0) maps to (0, -1).
  t.a = cosR * scaleX_;
  t.b = -sinR * scaleX_;
  t.c = sinR * scaleY_;
  t.d = cosR * scaleY_;
  // Chosen so that the anchor lands on the origin: for a 100 by 50 node anchored in its middle at
  // (200, 100), the translation is (150, 75).
  t.tx = origin.x - (t.a * anchor.x + t.c * anchor.y);
  t.ty = origin.y - (t.b * anchor.x + t.d * anchor.y);
  return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
  AffineTransform t = getNodeToParentTransform();
  // Each ancestor is multiplied on the left because its transform applies after those below it.
  for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
  return t;
}

// If a scale of 0 makes the whole transform degenerate, the inverse is the identity and world
// points come back unchanged.
AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

// Measured from the anchor point instead of the lower-left corner: with the anchor at (50, 25),
// node point (60, 25) becomes (10, 0).
Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
  return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
  return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const { return convertToNodeSpaceAR(touch->getLocation()); }

// Given in the parent's space, as the upright box around this node's content size. Children
// reaching beyond that size are not counted.
Rect Node::getBoundingBox() const {
  return getNodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// --- colour -------------------------------------------------------------------------------------

void Node::setColor(const Color3B& color) {
  realColor_ = color;
  // White leaves the node's own colour unchanged when no parent tints it.
  Color3B parentColor = Color3B::WHITE;
  if (parent_ && parent_->isCascadeColorEnabled()) parentColor = parent_->getDisplayedColor();
  updateDisplayedColor(parentColor);
}

// Multiplies each channel as a fraction of 255, rounding down: 200 under a parent value of 128
// gives 100. The node's own colour stays intact, so a later parent change starts from it again.
void Node::updateDisplayedColor(const Color3B& parentColor) {
  displayedColor_.r = static_cast<GLubyte>(realColor_.r * parentColor.r / 255);
  displayedColor_.g = static_cast<GLubyte>(realColor_.g * parentColor.g / 255);
  displayedColor_.b = static_cast<GLubyte>(realColor_.b * parentColor.b / 255);
  if (cascadeColorEnabled_) {
    for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
  }
}

// The set value is stored apart from the displayed one: 128 under a parent displayed at 128 shows
// as 64.
void Node::setOpacity(GLubyte opacity) {
  realOpacity_ = opacity;
  GLubyte parentOpacity = 255;
  if (parent_ && parent_->isCascadeOpacityEnabled()) parentOpacity = parent_->getDisplayedOpacity();
  updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(GLubyte parentOpacity) {
  displayedOpacity_ = static_cast<GLubyte>(realOpacity_ * parentOpacity / 255);
  if (cascadeOpacityEnabled_) {
    for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
  }
}

void Node::setCascadeColorEnabled(bool enabled) {
  if (cascadeColorEnabled_ == enabled) return;
  cascadeColorEnabled_ = enabled;
  // Switching off passes white down, which gives the children back their own colours.
  for (Node* child : children_) child->updateDisplayedColor(enabled ? displayedColor_ : Color3B::WHITE);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
  if (cascadeOpacityEnabled_ == enabled) return;
  cascadeOpacityEnabled_ = enabled;
  // Passing 255 when switching off likewise removes this node's share from the children.
  for (Node* child : children_) child->updateDisplayedOpacity(enabled ? displayedOpacity_ : 255);
}

// --- life cycle ---------------------------------------------------------------------------------

void Node::onEnter() {
  transitionFinished_ = false;
  // Set before the children are walked, so a child added by one of their callbacks enters through
  // addChild(). The running_ check below keeps a child from entering twice.
  running_ = true;
  ChildSnapshot snapshot(children_);
  for (Node* child : snapshot.nodes) {
    if (child->parent_ == this && !child->running_) child->onEnter();
  }
  // Schedules, actions and listeners set up while the node was not running start to work here,
  // after the children have entered.
  resume();
}

void Node::onEnterTransitionDidFinish() {
  // Set before the snapshot: a child added during the walk gets its call from addChild() and is
  // not in the snapshot, so it is told once.
  transitionFinished_ = true;
  ChildSnapshot snapshot(children_);
  for (Node* child : snapshot.nodes) {
    if (child->parent_ == this) child->onEnterTransitionDidFinish();
  }
}

void Node::onExitTransitionDidStart() {
  ChildSnapshot snapshot(children_);
  for (Node* child : snapshot.nodes) {
    if (child->parent_ == this) child->onExitTransitionDidStart();
  }
}

void Node::onExit() {
  if (onExitCallback_) {
    // A copy, so that a callback replacing itself finishes safely.
    auto callback = onExitCallback_;
    // Runs while the node still counts as running and nothing has been paused.
    callback();
  }
  pause();
  running_ = false;
  ChildSnapshot snapshot(children_);
  for (Node* child : snapshot.nodes) {
    if (child->parent_ == this && child->running_) child->onExit();
  }
}

// Stops actions and schedules for the whole subtree. Event listeners are not removed here; the
// destructor does that.
void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  ChildSnapshot snapshot(children_);
  for (Node* child : snapshot.nodes) child->cleanup();
}

// --- scheduling ---------------------------------------------------------------------------------

void Node::update(float) {}

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

// Registered as paused while the node is not running; resume() in onEnter() then sets it going.
// The schedule() calls and runAction() pass the same flag.
void Node::scheduleUpdateWithPriority(int priority) { scheduler_->scheduleUpdate(this, priority, !running_); }

void Node::unscheduleUpdate() { scheduler_->unscheduleUpdate(this); }

void Node::schedule(const SchedulerFunc& callback, const std::string& key) { schedule(callback, 0.0f, key); }

void Node::schedule(const SchedulerFunc& callback, float interval, const std::string& key) {
  scheduler_->schedule(callback, this, interval, REPEAT_FOREVER, 0.0f, !running_, key);
}

void Node::schedule(const SchedulerFunc& callback, float interval, unsigned int repeat, float delay,
                    const std::string& key) {
  scheduler_->schedule(callback, this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(const SchedulerFunc& callback, float delay, const std::string& key) {
  scheduler_->schedule(callback, this, 0.0f, 0, delay, !running_, key);
}

void Node::unschedule(const std::string& key) { scheduler_->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return scheduler_->isScheduled(key, this); }

void Node::unscheduleAllCallbacks() { scheduler_->unscheduleAllForTarget(this); }

// Acts on this node alone; children are paused by their own onExit().
void Node::pause() {
  scheduler_->pauseTarget(this);
  actionManager_->pauseTarget(this);
  eventDispatcher_->pauseEventListenersForTarget(this);
}

void Node::resume() {
  scheduler_->resumeTarget(this);
  actionManager_->resumeTarget(this);
  eventDispatcher_->resumeEventListenersForTarget(this);
}

// --- actions ------------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
  if (!action) return nullptr;
  actionManager_->addAction(action, this, !running_);
  // Returns the action it was given, so a caller can create, start and keep it in one expression.
  return action;
}

void Node::stopAllActions() { actionManager_->removeAllActionsFromTarget(this); }

// Passes no target, unlike the tag variants, which are limited to this node's actions.
void Node::stopAction(Action* action) { actionManager_->removeAction(action); }

void Node::stopActionByTag(int tag) { actionManager_->removeActionByTag(tag, this); }

void Node::stopAllActionsByTag(int tag) { actionManager_->removeAllActionsByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return actionManager_->getActionByTag(tag, this); }

ssize_t Node::getNumberOfRunningActions() const {
  return static_cast<ssize_t>(actionManager_->getNumberOfRunningActionsInTarget(this));
}

}  // namespace engine
