#pragma once

#include <functional>
#include <vector>

#include "UI/Layout.h"

namespace engine::ui {

// Pages side by side, one view wide, turned by dragging or by scrollToPage() (0.2 s). A release that
// moved the current page by at least the turn threshold (half the view width unless a custom one is
// set) turns to the neighbour on that side; otherwise the pages spring back. TURNING is reported when
// an animated turn (or spring back) ends. With looping on, the pages form a ring: indices wrap, a
// turn goes the shorter way round (with two pages, the side of the request decides), and the current
// page always has neighbours on both sides.
class PageView : public Layout {
 public:
  enum class EventType { TURNING };
  using ccPageViewCallback = std::function<void(Ref*, EventType)>;
  static constexpr float TURN_DURATION = 0.2f;

  static PageView* create();
  bool init() override;
  ~PageView() override;

  void addPage(Widget* page);
  void insertPage(Widget* page, int index);
  void removePage(Widget* page);
  void removePageAtIndex(ssize_t index);
  void removeAllPages();
  const std::vector<Widget*>& getPages() const { return pages_; }
  Widget* getPage(ssize_t index) const;
  ssize_t getPageCount() const { return static_cast<ssize_t>(pages_.size()); }

  // Animated turn to a page (wrapped into range with looping, clamped without).
  void scrollToPage(ssize_t index);
  // Shows the page at once, without an event.
  void setCurrentPageIndex(ssize_t index);
  ssize_t getCurrentPageIndex() const { return current_; }
  bool isTurning() const { return turning_; }

  void setCustomScrollThreshold(float threshold) {
    customThreshold_ = threshold;
    usingCustomThreshold_ = threshold > 0.0f;
  }
  float getCustomScrollThreshold() const { return customThreshold_; }
  void setUsingCustomScrollThreshold(bool flag) { usingCustomThreshold_ = flag; }
  bool isUsingCustomScrollThreshold() const { return usingCustomThreshold_; }
  void setLoopable(bool loop);
  bool isLoopable() const { return loop_; }

  void addEventListener(const ccPageViewCallback& callback) { eventCallback_ = callback; }

  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;

  // Advances a running turn; a large dt completes it at once.
  void update(float dt) override;

  // x of a page relative to the view's left edge (for tests and layout).
  float getPageX(ssize_t index) const;

 protected:
  PageView() = default;
  void onSizeChanged() override;
  void placePages();
  void startTurn(ssize_t requested);
  void handleRelease();
  float pageWidth() const { return getContentSize().width; }

 private:
  std::vector<Widget*> pages_;  // children of the view
  ssize_t current_ = 0;
  float offset_ = 0.0f;  // how far the pages are dragged or animated from their rest places
  bool loop_ = false;
  float customThreshold_ = 0.0f;
  bool usingCustomThreshold_ = false;
  bool turning_ = false;
  float turnFrom_ = 0.0f;
  float turnTo_ = 0.0f;
  float turnElapsed_ = 0.0f;
  ssize_t turnTarget_ = 0;
  ccPageViewCallback eventCallback_;
};

}  // namespace engine::ui
