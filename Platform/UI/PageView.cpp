/*
 * Lays pages out in a row and moves between them by drag or timed turn. Every page position comes
 * from getPageX(), which combines current_ with offset_, so code that changes either one calls
 * placePages() afterwards. A release goes through handleRelease() to startTurn(), and update()
 * then animates offset_. current_ switches to the target only when the turn completes, at which
 * point offset_ returns to 0.
 */
#include "UI/PageView.h"

#include <algorithm>
#include <cmath>

#include "Engine/Touch.h"

namespace engine::ui {

PageView* PageView::create() {
  auto* view = new PageView();
  if (!view->init()) {
    delete view;
    return nullptr;
  }
  view->autorelease();
  return view;
}

bool PageView::init() {
  if (!Layout::init()) return false;
  setClippingEnabled(true);
  setTouchEnabled(true);
  return true;
}

PageView::~PageView() = default;

void PageView::addPage(Widget* page) { insertPage(page, getPageCount()); }

void PageView::insertPage(Widget* page, int index) {
  // Null pages and pages already in the list are ignored, so each page has one index.
  if (!page || std::find(pages_.begin(), pages_.end(), page) != pages_.end()) return;
  const ssize_t at = std::clamp<ssize_t>(index, 0, getPageCount());
  pages_.insert(pages_.begin() + at, page);
  page->setAnchorPoint(Vec2::ZERO);
  if (page->getParent() != this) addChild(page);
  // Inserting at or before the current page shifts it right, so current_ follows it. The first
  // page inserted keeps index 0.
  if (pages_.size() > 1 && at <= current_) ++current_;
  placePages();
}

void PageView::removePage(Widget* page) {
  auto it = std::find(pages_.begin(), pages_.end(), page);
  if (it == pages_.end()) return;
  const ssize_t index = it - pages_.begin();
  pages_.erase(it);
  removeChild(page, true);
  // Keeps the same page current when an earlier one goes, and steps back when the last one was
  // current: with three pages and current_ 2, removing page 2 gives 1. The max keeps 0 for an
  // emptied view.
  if (index < current_ || current_ >= getPageCount()) current_ = std::max<ssize_t>(current_ - 1, 0);
  placePages();
}

void PageView::removePageAtIndex(ssize_t index) { removePage(getPage(index)); }

void PageView::removeAllPages() {
  // Stops a running turn while pages still exist, because setCurrentPageIndex() returns early on
  // an empty view.
  setCurrentPageIndex(0);
  for (Widget* page : std::vector<Widget*>(pages_)) removeChild(page, true);
  pages_.clear();
  current_ = 0;
}

Widget* PageView::getPage(ssize_t index) const {
  return index >= 0 && index < getPageCount() ? pages_[static_cast<size_t>(index)] : nullptr;
}

void PageView::setLoopable(bool loop) {
  loop_ = loop;
  placePages();
}

void PageView::onSizeChanged() {
  Layout::onSizeChanged();
  for (Widget* page : pages_) page->setContentSize(getContentSize());
  placePages();
}

float PageView::getPageX(ssize_t index) const {
  const ssize_t n = getPageCount();
  const float w = pageWidth();
  // Example without looping: width 100, current_ 1 and offset_ -30 put page 2 at 70 and page 1 at
  // -30.
  float x = static_cast<float>(index - current_) * w + offset_;
  if (loop_ && n > 1 && w > 0.0f) {
    const float ring = static_cast<float>(n) * w;
    if (offset_ == 0.0f) {
      // At rest the current page has a neighbour on each side.
      if (x >= static_cast<float>(n - 1) * w) x -= ring;
      if (x <= -static_cast<float>(n - 1) * w) x += ring;
    } else {
      while (x > static_cast<float>(n - 1) * w) x -= ring;
      while (x < -w) x += ring;
    }
  }
  return x;
}

void PageView::placePages() {
  for (ssize_t i = 0; i < getPageCount(); ++i) pages_[static_cast<size_t>(i)]->setPosition(Vec2(getPageX(i), 0.0f));
}

void PageView::setCurrentPageIndex(ssize_t index) {
  const ssize_t n = getPageCount();
  if (n == 0) return;
  turning_ = false;
  unscheduleUpdate();
  current_ = std::clamp<ssize_t>(index, 0, n - 1);
  offset_ = 0.0f;
  placePages();
}

void PageView::scrollToPage(ssize_t index) { startTurn(index); }

void PageView::startTurn(ssize_t requested) {
  const ssize_t n = getPageCount();
  if (n == 0) return;
  const float w = pageWidth();
  // A turn with more than half a page left ignores new requests; nearer its end, a new request
  // replaces it and starts from the present offset_.
  if (turning_ && std::fabs(turnTo_ - offset_) > w / 2.0f) return;
  ssize_t target;
  ssize_t d;
  if (loop_) {
    // The second modulo handles negative requests: -1 with three pages gives (-1 + 3) % 3 = 2.
    target = ((requested % n) + n) % n;
    if (n == 2) {
      d = target == current_ ? 0 : (requested > current_ ? 1 : -1);
    } else {
      d = target - current_;
      // Takes the shorter way round: from page 0 to page 3 of four, d is 3 and becomes -1.
      if (d < -(n / 2)) d += n;
      if (d > n / 2) d -= n;
    }
  } else {
    target = std::clamp<ssize_t>(requested, 0, n - 1);
    d = target - current_;
  }
  turnTarget_ = target;
  turnFrom_ = offset_;
  // Pages move against the index direction, so going one page forward ends at minus one width.
  turnTo_ = -static_cast<float>(d) * w;
  turnElapsed_ = 0.0f;
  turning_ = true;
  scheduleUpdate();
}

void PageView::update(float dt) {
  if (!turning_) return;
  turnElapsed_ += dt;
  const float t = std::min(turnElapsed_ / TURN_DURATION, 1.0f);
  offset_ = turnFrom_ + (turnTo_ - turnFrom_) * t;
  if (t < 1.0f) {
    placePages();
    return;
  }
  // All state is settled before the callback runs, so the listener sees the new current page and
  // can start another turn.
  turning_ = false;
  unscheduleUpdate();
  current_ = turnTarget_;
  offset_ = 0.0f;
  placePages();
  if (eventCallback_) {
    auto callback = eventCallback_;
    callback(this, EventType::TURNING);
  }
}

bool PageView::onTouchBegan(Touch* touch, Event* event) { return Widget::onTouchBegan(touch, event); }

void PageView::onTouchMoved(Touch* touch, Event* event) {
  Widget::onTouchMoved(touch, event);
  if (turning_ || getPageCount() == 0) return;
  const float w = pageWidth();
  const ssize_t n = getPageCount();
  offset_ += touch->getLocation().x - touch->getPreviousLocation().x;
  if (loop_) {
    const float ring = static_cast<float>(n) * w;
    offset_ = std::clamp(offset_, -ring, ring);
  } else {
    // Stops the drag at the first and last page: three pages of width 100 with current_ 0 allow
    // offsets from -200 to 0.
    offset_ = std::clamp(offset_, -static_cast<float>(n - 1 - current_) * w, static_cast<float>(current_) * w);
  }
  placePages();
}

void PageView::handleRelease() {
  if (getPageCount() == 0 || turning_) return;
  const float threshold = usingCustomThreshold_ && customThreshold_ > 0.0f ? customThreshold_ : pageWidth() / 2.0f;
  ssize_t requested = current_;
  if (offset_ <= -threshold) requested = current_ + 1;
  if (offset_ >= threshold) requested = current_ - 1;
  // At either end without looping, the request falls back to the current page, so startTurn()
  // animates offset_ back to 0.
  if (!loop_ && (requested < 0 || requested >= getPageCount())) requested = current_;
  startTurn(requested);
}

void PageView::onTouchEnded(Touch* touch, Event* event) {
  // Holds a reference so the view outlives the base handler, and handleRelease() can still use its
  // members.
  retain();
  Widget::onTouchEnded(touch, event);
  handleRelease();
  release();
}

void PageView::onTouchCancelled(Touch* touch, Event* event) {
  retain();
  Widget::onTouchCancelled(touch, event);
  handleRelease();
  release();
}

}  // namespace engine::ui
