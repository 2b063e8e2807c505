#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Color.h"
#include "Engine/Geometry.h"
#include "Engine/Ref.h"
#include "Engine/Scheduler.h"

namespace engine {

class Action;
class ActionManager;
class EventDispatcher;
class Scene;
class Touch;

// A scene-graph node. Children are kept in draw order: by local z order, then by order of arrival
// (a child added or reordered later comes after its equals). Made with create(), which runs init().
class Node : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;

  static Node* create();
  virtual bool init();
  ~Node() override;

  // --- children ---------------------------------------------------------------------------------
  virtual void addChild(Node* child);
  virtual void addChild(Node* child, int localZOrder);
  virtual void addChild(Node* child, int localZOrder, int tag);
  virtual void addChild(Node* child, int localZOrder, const std::string& name);
  virtual Node* getChildByTag(int tag) const;
  virtual Node* getChildByName(const std::string& name) const;
  virtual std::vector<Node*>& getChildren() { return children_; }
  virtual const std::vector<Node*>& getChildren() const { return children_; }
  virtual ssize_t getChildrenCount() const { return static_cast<ssize_t>(children_.size()); }
  // The node's own children in draw order, whatever a subclass's getChildren() forwards to; the
  // engine's own walks over the tree (touch order, enter/exit, cleanup) use these.
  const std::vector<Node*>& getOwnChildren() const { return children_; }
  Node* getParent() const { return parent_; }
  virtual void setParent(Node* parent) { parent_ = parent; }
  // The scene this node is in, or null.
  Scene* getScene() const;

  // cleanup: also stop the removed nodes' actions and schedules.
  virtual void removeFromParent();
  virtual void removeFromParentAndCleanup(bool cleanup);
  virtual void removeChild(Node* child, bool cleanup = true);
  virtual void removeChildByTag(int tag, bool cleanup = true);
  virtual void removeChildByName(const std::string& name, bool cleanup = true);
  virtual void removeAllChildren();
  virtual void removeAllChildrenWithCleanup(bool cleanup);
  // Moves the child to the end of its new z order's group.
  virtual void reorderChild(Node* child, int localZOrder);
  virtual void sortAllChildren();

  // --- identity --------------------------------------------------------------------------------
  virtual int getTag() const { return tag_; }
  virtual void setTag(int tag);
  virtual const std::string& getName() const { return name_; }
  virtual void setName(const std::string& name) { name_ = name; }
  virtual void* getUserData() const { return userData_; }
  virtual void setUserData(void* userData) { userData_ = userData; }
  // Retained until replaced or the node goes.
  virtual Ref* getUserObject() const { return userObject_; }
  virtual void setUserObject(Ref* userObject);

  // --- geometry --------------------------------------------------------------------------------
  virtual void setLocalZOrder(int localZOrder);
  virtual int getLocalZOrder() const { return localZOrder_; }
  // Ties between nodes with their own global z (touch order); 0 for most.
  virtual void setGlobalZOrder(float globalZOrder) { globalZOrder_ = globalZOrder; }
  virtual float getGlobalZOrder() const { return globalZOrder_; }
  unsigned long getOrderOfArrival() const { return orderOfArrival_; }

  virtual void setPosition(const Vec2& position);
  virtual void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  virtual const Vec2& getPosition() const {
    settlePosition();
    return position_;
  }
  virtual void setPositionX(float x) { setPosition(Vec2(x, getPosition().y)); }
  virtual void setPositionY(float y) { setPosition(Vec2(getPosition().x, y)); }
  virtual float getPositionX() const { return getPosition().x; }
  virtual float getPositionY() const { return getPosition().y; }

  // A parent that places its children itself (a long list growing row by row) may leave the placing
  // for later: the placer runs once, before any child's position is next read or written.
  void setChildPlacer(std::function<void()> placer);
  void deferChildPlacement() { childPlacementPending_ = static_cast<bool>(childPlacer_); }
  bool isChildPlacementPending() const { return childPlacementPending_; }
  void placeChildren();
  virtual void setAnchorPoint(const Vec2& anchor) { anchorPoint_ = anchor; }
  virtual const Vec2& getAnchorPoint() const { return anchorPoint_; }
  Vec2 getAnchorPointInPoints() const {
    return Vec2(contentSize_.width * anchorPoint_.x, contentSize_.height * anchorPoint_.y);
  }
  // When ignored, the node's bottom-left corner sits at its position whatever the anchor.
  virtual void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchorPointForPosition_ = ignore; }
  virtual bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }
  virtual void setContentSize(const Size& size) { contentSize_ = size; }
  virtual const Size& getContentSize() const { return contentSize_; }

  virtual void setScale(float scale) { scaleX_ = scaleY_ = scale; }
  virtual void setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
  }
  virtual float getScale() const { return scaleX_; }
  virtual void setScaleX(float scaleX) { scaleX_ = scaleX; }
  virtual float getScaleX() const { return scaleX_; }
  virtual void setScaleY(float scaleY) { scaleY_ = scaleY; }
  virtual float getScaleY() const { return scaleY_; }
  // Degrees, clockwise.
  virtual void setRotation(float rotation) { rotation_ = rotation; }
  virtual float getRotation() const { return rotation_; }

  virtual void setVisible(bool visible) { visible_ = visible; }
  virtual bool isVisible() const { return visible_; }

  // Rectangle in the parent's space.
  virtual Rect getBoundingBox() const;
  virtual AffineTransform getNodeToParentTransform() const;
  virtual AffineTransform getNodeToWorldTransform() const;
  virtual AffineTransform getWorldToNodeTransform() const;
  Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
  // The AR forms measure from the anchor point instead of the bottom-left corner.
  Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
  Vec2 convertTouchToNodeSpace(const Touch* touch) const;
  Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;

  // --- colour ----------------------------------------------------------------------------------
  virtual void setColor(const Color3B& color);
  virtual const Color3B& getColor() const { return realColor_; }
  virtual const Color3B& getDisplayedColor() const { return displayedColor_; }
  virtual void setOpacity(GLubyte opacity);
  virtual GLubyte getOpacity() const { return realOpacity_; }
  virtual GLubyte getDisplayedOpacity() const { return displayedOpacity_; }
  // With cascade on, children show their own value multiplied by this node's displayed one.
  virtual void setCascadeColorEnabled(bool enabled);
  virtual bool isCascadeColorEnabled() const { return cascadeColorEnabled_; }
  virtual void setCascadeOpacityEnabled(bool enabled);
  virtual bool isCascadeOpacityEnabled() const { return cascadeOpacityEnabled_; }
  virtual void updateDisplayedColor(const Color3B& parentColor);
  virtual void updateDisplayedOpacity(GLubyte parentOpacity);

  // --- life cycle ------------------------------------------------------------------------------
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExitTransitionDidStart();
  virtual void onExit();
  // Stops actions and schedules of this node and its whole subtree.
  virtual void cleanup();
  bool isRunning() const { return running_; }
  // Called first thing in onExit(), when the node leaves the running scene.
  void setOnExitCallback(std::function<void()> callback) { onExitCallback_ = std::move(callback); }

  // --- scheduling ------------------------------------------------------------------------------
  virtual void update(float dt);
  void scheduleUpdate();
  void scheduleUpdateWithPriority(int priority);
  void unscheduleUpdate();
  void schedule(const SchedulerFunc& callback, const std::string& key);
  void schedule(const SchedulerFunc& callback, float interval, const std::string& key);
  void schedule(const SchedulerFunc& callback, float interval, unsigned int repeat, float delay,
                const std::string& key);
  void scheduleOnce(const SchedulerFunc& callback, float delay, const std::string& key);
  void unschedule(const std::string& key);
  bool isScheduled(const std::string& key) const;
  void unscheduleAllCallbacks();
  // Pauses or resumes this node's schedules, actions and listeners.
  virtual void pause();
  virtual void resume();

  // --- actions ---------------------------------------------------------------------------------
  virtual Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  void stopAllActionsByTag(int tag);
  Action* getActionByTag(int tag) const;
  ssize_t getNumberOfRunningActions() const;

  Scheduler* getScheduler() const { return scheduler_; }
  ActionManager* getActionManager() const { return actionManager_; }
  EventDispatcher* getEventDispatcher() const { return eventDispatcher_; }

 protected:
  Node();

  void insertChild(Node* child, int localZOrder);
  void detachChild(Node* child, bool cleanup);
  void settlePosition() const {
    if (parent_ && parent_->childPlacementPending_) parent_->placeChildren();
  }

  Scheduler* scheduler_;
  ActionManager* actionManager_;
  EventDispatcher* eventDispatcher_;

  Node* parent_ = nullptr;
  std::vector<Node*> children_;  // retained, in draw order
  int localZOrder_ = 0;
  float globalZOrder_ = 0;
  unsigned long orderOfArrival_ = 0;
  int tag_ = INVALID_TAG;
  std::string name_;
  void* userData_ = nullptr;
  Ref* userObject_ = nullptr;

  Vec2 position_;
  Vec2 anchorPoint_;
  Size contentSize_;
  bool ignoreAnchorPointForPosition_ = false;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;
  float rotation_ = 0.0f;
  bool visible_ = true;

  Color3B realColor_ = Color3B::WHITE;
  Color3B displayedColor_ = Color3B::WHITE;
  GLubyte realOpacity_ = 255;
  GLubyte displayedOpacity_ = 255;
  bool cascadeColorEnabled_ = false;
  bool cascadeOpacityEnabled_ = false;

  bool running_ = false;
  std::function<void()> onExitCallback_;
  bool transitionFinished_ = false;

 private:
  friend class EventDispatcher;
  int sceneGraphListeners_ = 0;  // kept by the dispatcher: most nodes have none to look up

  // Children by tag, kept once a node has many: a lookup then costs the same however many it holds.
  using TagIndex = std::unordered_map<int, std::vector<Node*>>;
  static constexpr size_t TAG_INDEX_MIN_CHILDREN = 16;
  void indexChild(Node* child);
  void unindexChild(Node* child);
  mutable std::unique_ptr<TagIndex> tagIndex_;
  std::function<void()> childPlacer_;
  bool childPlacementPending_ = false;
};

}  // namespace engine
