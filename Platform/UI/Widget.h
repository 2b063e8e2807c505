#pragma once

#include <functional>
#include <string>

#include "Engine/Node.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

namespace engine::ui {

// Base of the UI widgets. A touch-enabled widget owns a one-by-one touch listener registered with
// scene-graph priority on itself (the widget drawn on top is asked first). A touch that begins on a
// visible, enabled widget, inside every clipping ancestor, is taken; swallowing (the default) hides it
// from everything below, otherwise the widgets below (a scroll view under its rows) get it as well.
// Touch events: BEGAN when taken; MOVED for each move (highlighted while the finger is on the widget);
// ENDED then the click listener when released on the widget, CANCELED when released off it or cancelled.
class Widget : public Node {
 public:
  enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
  enum class TextureResType { LOCAL = 0, PLIST = 1 };
  enum class BrightStyle { NONE = -1, NORMAL, HIGHLIGHT };
  using ccWidgetTouchCallback = std::function<void(Ref*, TouchEventType)>;
  using ccWidgetClickCallback = std::function<void(Ref*)>;

  static Widget* create();
  bool init() override;
  ~Widget() override;

  virtual void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  // A disabled widget takes no touch (its listener stays).
  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  // The bright look: false shows the disabled look.
  void setBright(bool bright);
  bool isBright() const { return bright_; }
  virtual void setHighlighted(bool highlighted);
  bool isHighlighted() const { return highlighted_; }
  BrightStyle getBrightStyle() const { return brightStyle_; }
  void setSwallowTouches(bool swallow);
  bool isSwallowTouches() const;

  // One listener each; a new one replaces the old, an empty one removes it.
  void addTouchEventListener(const ccWidgetTouchCallback& callback) { touchEventCallback_ = callback; }
  void addClickEventListener(const ccWidgetClickCallback& callback) { clickEventCallback_ = callback; }

  // Touch positions of the current (or last) touch, in world coordinates.
  const Vec2& getTouchBeganPosition() const { return touchBeganPosition_; }
  const Vec2& getTouchMovePosition() const { return touchMovePosition_; }
  const Vec2& getTouchEndPosition() const { return touchEndPosition_; }

  // Whether a world point lies on the widget's content rectangle.
  virtual bool hitTest(const Vec2& worldPoint) const;
  // Whether the point lies inside every clipping ancestor (scroll views, clipping layouts).
  bool isClippingParentContainsPoint(const Vec2& worldPoint) const;
  bool isAncestorsEnabled() const;
  bool isAncestorsVisible() const;

  virtual bool onTouchBegan(Touch* touch, Event* event);
  virtual void onTouchMoved(Touch* touch, Event* event);
  virtual void onTouchEnded(Touch* touch, Event* event);
  virtual void onTouchCancelled(Touch* touch, Event* event);

  // With adaptation ignored (the default for containers) the content size is what was set; otherwise
  // it follows the picture or text the widget shows.
  virtual void ignoreContentAdaptWithSize(bool ignore);
  bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
  void setContentSize(const Size& size) override;
  virtual Size getVirtualRendererSize() const { return getContentSize(); }
  virtual Node* getVirtualRenderer() { return this; }

  Widget* getWidgetParent() const;
  EventListenerTouchOneByOne* getTouchListener() const { return touchListener_; }
  // Clipping containers override: whether their area clips children for touches.
  virtual bool isClippingForTouch() const { return false; }

 protected:
  Widget() = default;

  virtual void onPressStateChangedToNormal() {}
  virtual void onPressStateChangedToPressed() {}
  virtual void onPressStateChangedToDisabled() {}
  virtual void onSizeChanged() {}

  void pushDownEvent();
  void moveEvent();
  virtual void releaseUpEvent();
  virtual void cancelUpEvent();
  void updateBrightStyle();

  bool enabled_ = true;
  bool bright_ = true;
  bool touchEnabled_ = false;
  bool highlighted_ = false;
  bool ignoreSize_ = false;
  bool swallowTouches_ = true;
  BrightStyle brightStyle_ = BrightStyle::NONE;
  Vec2 touchBeganPosition_;
  Vec2 touchMovePosition_;
  Vec2 touchEndPosition_;
  ccWidgetTouchCallback touchEventCallback_;
  ccWidgetClickCallback clickEventCallback_;
  EventListenerTouchOneByOne* touchListener_ = nullptr;  // retained while touch is enabled
};

}  // namespace engine::ui
