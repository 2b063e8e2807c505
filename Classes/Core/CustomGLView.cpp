/*
 * Reduces the system's multi-touch input to one finger. A begin takes the single slot and creates
 * a Touch; moves and ends find it by finger id, and an end or cancel frees the slot and releases
 * the Touch once the handlers have run. touchIdToSlot_, usedSlots_ and touches_ describe the same
 * finger, so they have to change together.
 */
#include "Core/CustomGLView.h"

#include <new>

#include "Core/CustomEventTouch.h"
#include "Engine/Director.h"
#include "Engine/EventDispatcher.h"
#include "Engine/Touch.h"

CustomGLView* CustomGLView::create(const std::string& viewName) {
  auto* view = new (std::nothrow) CustomGLView();
  if (view == nullptr) return nullptr;
  if (!view->initWithFullScreen(viewName)) {
    delete view;
    return nullptr;
  }
  view->autorelease();
  return view;
}

CustomGLView* CustomGLView::createWithRect(const std::string& viewName, const engine::Rect& rect,
                                           float frameZoomFactor) {
  auto* view = new (std::nothrow) CustomGLView();
  if (view == nullptr) return nullptr;
  if (!view->initWithRect(viewName, rect, frameZoomFactor)) {
    delete view;
    return nullptr;
  }
  view->autorelease();
  return view;
}

CustomGLView::~CustomGLView() {
  // The loop variable is a reference to the pointer, so the null is written into the array itself.
  for (engine::Touch*& touch : touches_) {
    if (touch) touch->release();
    touch = nullptr;
  }
}

void CustomGLView::handleTouchesBegin(int num, intptr_t ids[], float xs[], float ys[]) {
  CustomEventTouch event;
  for (int i = 0; i < num; ++i) {
    const intptr_t id = ids[i];
    // A repeated begin for the tracked finger is skipped, which keeps its Touch from being
    // replaced. If finger 7 is down and 9 follows, 9 is ignored, even after 7 lifts, until it
    // begins anew.
    if (touchIdToSlot_.count(id) != 0) continue;
    // Slot 0 taken: this finger never enters the map, so its moves and its end are ignored too.
    if (usedSlots_ & 1u) continue;
    usedSlots_ |= 1u;
    // The new Touch starts with one reference, which belongs to touches_[0]; the event only
    // borrows the pointer.
    auto* touch = new engine::Touch();
    const engine::Vec2 p = convertToViewSpace(xs[i], ys[i]);
    touch->setTouchInfo(0, p.x, p.y);
    touches_[0] = touch;
    touchIdToSlot_[id] = 0;
    event.addTouch(touch);
  }
  if (!event.getTouches().empty()) dispatch(engine::EventTouch::EventCode::BEGAN, event);
}

void CustomGLView::handleTouchesMove(int num, intptr_t ids[], float xs[], float ys[]) {
  CustomEventTouch event;
  for (int i = 0; i < num; ++i) {
    auto it = touchIdToSlot_.find(ids[i]);
    if (it == touchIdToSlot_.end()) continue;
    engine::Touch* touch = touches_[it->second];
    if (touch == nullptr) return;
    const engine::Vec2 p = convertToViewSpace(xs[i], ys[i]);
    touch->setTouchInfo(touch->getID(), p.x, p.y);
    event.addTouch(touch);
  }
  if (!event.getTouches().empty()) dispatch(engine::EventTouch::EventCode::MOVED, event);
}

void CustomGLView::handleTouchesEnd(int num, intptr_t ids[], float xs[], float ys[]) {
  handleTouchesOfEnd(engine::EventTouch::EventCode::ENDED, num, ids, xs, ys);
}

void CustomGLView::handleTouchesCancel(int num, intptr_t ids[], float xs[], float ys[]) {
  handleTouchesOfEnd(engine::EventTouch::EventCode::CANCELLED, num, ids, xs, ys);
}

void CustomGLView::handleTouchesOfEnd(engine::EventTouch::EventCode code, int num, intptr_t ids[], float xs[],
                                      float ys[]) {
  CustomEventTouch event;
  for (int i = 0; i < num; ++i) {
    auto it = touchIdToSlot_.find(ids[i]);
    if (it == touchIdToSlot_.end()) continue;
    const int slot = it->second;
    engine::Touch* touch = touches_[slot];
    if (touch == nullptr) {
      // Nothing is dispatched; touches already taken out of their slots are let go.
      for (engine::Touch* taken : event.getTouches()) taken->release();
      return;
    }
    const engine::Vec2 p = convertToViewSpace(xs[i], ys[i]);
    touch->setTouchInfo(touch->getID(), p.x, p.y);
    event.addTouch(touch);
    // The slot is emptied before the dispatch, so the view is ready for a new finger while
    // handlers run. The slot's reference passes to this method, which gives it up in the loop
    // after the dispatch.
    touches_[slot] = nullptr;
    if (slot == 0) usedSlots_ &= ~1u;
    // The iterator is invalid from here on, which is why the slot number was copied out first.
    touchIdToSlot_.erase(it);
  }
  if (event.getTouches().empty()) return;
  dispatch(code, event);
  // Comes after the dispatch because handlers still read the Touch.
  for (engine::Touch* touch : event.getTouches()) touch->release();
}

void CustomGLView::dispatch(engine::EventTouch::EventCode code, CustomEventTouch& event) {
  event.retain();  // on the stack: a handler's retain/release pair must not delete it
  event.setEventCode(code);
  engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}
