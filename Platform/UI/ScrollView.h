#pragma once

#include <functional>
#include <vector>

#include "UI/Layout.h"

namespace engine::ui {

// A clipping view over an inner container that the finger drags. Children added to the scroll view
// go into the inner container (and getChildren() lists them). Vertical percentages run from 0 (top
// shown: inner y = view height - inner height) to 100 (bottom shown: inner y = 0); horizontal ones
// from 0 (left) to 100 (right). The inner container is never smaller than the view and stays inside
// the view's bounds (no bounce). A drag released while moving glides on, slowing down (inertia), when
// its moves spanned some frame time. One event listener gets every move of the inner
// container: CONTAINER_MOVED and SCROLLING for each move, SCROLL_TO_TOP / BOTTOM / LEFT / RIGHT when
// an edge is reached, SCROLLING_BEGAN and SCROLLING_ENDED around a drag, AUTOSCROLL_ENDED after an
// animated scroll.
class ScrollView : public Layout {
 public:
  enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };
  enum class EventType {
    SCROLL_TO_TOP,
    SCROLL_TO_BOTTOM,
    SCROLL_TO_LEFT,
    SCROLL_TO_RIGHT,
    SCROLLING,
    BOUNCE_TOP,
    BOUNCE_BOTTOM,
    BOUNCE_LEFT,
    BOUNCE_RIGHT,
    CONTAINER_MOVED,
    SCROLLING_BEGAN,
    SCROLLING_ENDED,
    AUTOSCROLL_ENDED
  };
  using ccScrollViewCallback = std::function<void(Ref*, EventType)>;

  static ScrollView* create();
  bool init() override;
  ~ScrollView() override;

  void setDirection(Direction direction) { direction_ = direction; }
  Direction getDirection() const { return direction_; }
  Layout* getInnerContainer() const { return inner_; }
  void setInnerContainerSize(const Size& size);
  const Size& getInnerContainerSize() const;
  void setInnerContainerPosition(const Vec2& position);
  const Vec2& getInnerContainerPosition() const;

  void jumpToTop();
  void jumpToBottom();
  void jumpToLeft();
  void jumpToRight();
  void jumpToPercentVertical(float percent);
  void jumpToPercentHorizontal(float percent);
  void jumpToPercentBothDirection(const Vec2& percent);
  void scrollToTop(float time, bool attenuated);
  void scrollToBottom(float time, bool attenuated);
  void scrollToPercentVertical(float percent, float time, bool attenuated);
  void scrollToPercentHorizontal(float percent, float time, bool attenuated);
  void stopAutoScroll();
  bool isAutoScrolling() const { return autoScrolling_ || inertiaScrolling_; }
  float getScrolledPercentVertical() const;
  float getScrolledPercentHorizontal() const;

  void setBounceEnabled(bool enabled) { bounceEnabled_ = enabled; }
  bool isBounceEnabled() const { return bounceEnabled_; }
  void setInertiaScrollEnabled(bool enabled) { inertiaEnabled_ = enabled; }
  bool isInertiaScrollEnabled() const { return inertiaEnabled_; }
  void setScrollBarEnabled(bool enabled) { scrollBarEnabled_ = enabled; }
  bool isScrollBarEnabled() const { return scrollBarEnabled_; }
  bool isScrolling() const { return scrolling_; }

  // The only listener; a new one replaces the old.
  void addEventListener(const ccScrollViewCallback& callback) { eventCallback_ = callback; }

  // Children live in the inner container.
  void addChild(Node* child) override;
  void addChild(Node* child, int localZOrder) override;
  void addChild(Node* child, int localZOrder, int tag) override;
  void addChild(Node* child, int localZOrder, const std::string& name) override;
  Node* getChildByTag(int tag) const override;
  Node* getChildByName(const std::string& name) const override;
  std::vector<Node*>& getChildren() override;
  const std::vector<Node*>& getChildren() const override;
  ssize_t getChildrenCount() const override;
  void removeChild(Node* child, bool cleanup = true) override;
  void removeAllChildren() override;
  void removeAllChildrenWithCleanup(bool cleanup) override;

  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;

  void update(float dt) override;

 protected:
  ScrollView() = default;
  void onSizeChanged() override;
  float minInnerY() const;
  float minInnerX() const;
  // Moves the inner container by delta within bounds and reports.
  void moveInnerContainer(const Vec2& delta);
  void placeInnerContainer(const Vec2& position);
  void startAutoScroll(const Vec2& target, float time, bool attenuated);
  void dispatch(EventType type);

  Layout* inner_ = nullptr;  // a real child of the view
  Direction direction_ = Direction::VERTICAL;
  bool bounceEnabled_ = false;
  bool inertiaEnabled_ = true;
  bool scrollBarEnabled_ = true;
  bool scrolling_ = false;
  ccScrollViewCallback eventCallback_;

  struct MoveSample {
    double time;
    Vec2 delta;
  };
  std::vector<MoveSample> moveSamples_;
  Vec2 inertiaVelocity_;
  bool inertiaScrolling_ = false;

  bool autoScrolling_ = false;
  Vec2 autoScrollStart_;
  Vec2 autoScrollTarget_;
  float autoScrollTime_ = 0.0f;
  float autoScrollElapsed_ = 0.0f;
  bool autoScrollAttenuated_ = false;
};

}  // namespace engine::ui
