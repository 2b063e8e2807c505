/*
 * Maps a design resolution onto the frame and turns raw platform touches into engine touch events.
 * A change of frame size, design size or policy goes through updateDesignResolutionSize, which
 * derives the scales and viewport that the visible-area getters rely on. Touches live in
 * touchesById_ from begin to end or cancel, keyed by platform id, and that map holds the reference
 * to each one. Each phase records the new positions, then sends its touches to the Director's
 * dispatcher in one event.
 */
#include "Engine/GLView.h"

#include <algorithm>
#include <cmath>

#include "Engine/Director.h"
#include "Engine/EventDispatcher.h"
#include "Engine/Touch.h"

namespace engine {

namespace {
Size& defaultFrameSize() {
  // A function-local static is built on first use, so it does not depend on the order in which
  // files are initialised.
  static Size size(640, 1136);
  return size;
}
GLContextAttrs& contextAttrs() {
  static GLContextAttrs attrs;
  return attrs;
}
}  // namespace

GLView* GLView::create(const std::string& viewName) {
  auto* view = new GLView();
  if (!view->initWithFullScreen(viewName)) {
    // Not yet autoreleased, so the failed view is deleted directly.
    delete view;
    return nullptr;
  }
  view->autorelease();
  return view;
}

GLView* GLView::createWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor) {
  auto* view = new GLView();
  if (!view->initWithRect(viewName, rect, frameZoomFactor)) {
    delete view;
    return nullptr;
  }
  view->autorelease();
  return view;
}

void GLView::setDefaultFrameSize(const Size& size) { defaultFrameSize() = size; }
Size GLView::getDefaultFrameSize() { return defaultFrameSize(); }
void GLView::setGLContextAttrs(GLContextAttrs& attrs) { contextAttrs() = attrs; }
GLContextAttrs GLView::getGLContextAttrs() { return contextAttrs(); }

GLView::GLView() = default;

GLView::~GLView() {
  for (auto& entry : touchesById_) entry.second->release();
}

bool GLView::initWithFullScreen(const std::string& viewName) {
  return initWithRect(viewName, Rect(Vec2::ZERO, defaultFrameSize()), 1.0f);
}

bool GLView::initWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor) {
  if (rect.size.width <= 0 || rect.size.height <= 0) return false;
  viewName_ = viewName;
  frameZoomFactor_ = frameZoomFactor;
  setFrameSize(rect.size.width, rect.size.height);
  return true;
}

void GLView::setFrameSize(float width, float height) {
  frameSize_ = Size(width, height);
  // Without a policy the design size follows the frame, which keeps both scales at 1.
  if (resolutionPolicy_ == ResolutionPolicy::UNKNOWN) designResolutionSize_ = frameSize_;
  updateDesignResolutionSize();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  if (width <= 0 || height <= 0) return;
  designResolutionSize_ = Size(width, height);
  resolutionPolicy_ = policy;
  updateDesignResolutionSize();
}

void GLView::updateDesignResolutionSize() {
  // A zero size would lead to a division by zero below, so the scales fall back to 1.
  if (frameSize_.width <= 0 || frameSize_.height <= 0 || designResolutionSize_.width <= 0 ||
      designResolutionSize_.height <= 0) {
    scaleX_ = scaleY_ = 1.0f;
    viewPortRect_ = Rect(Vec2::ZERO, frameSize_);
    return;
  }
  scaleX_ = frameSize_.width / designResolutionSize_.width;
  scaleY_ = frameSize_.height / designResolutionSize_.height;
  switch (resolutionPolicy_) {
    case ResolutionPolicy::NO_BORDER:
      // The larger scale fills the frame and crops the rest: a 640x568 design on a 640x1136 frame
      // has scales 1 and 2, takes 2, and gets a 1280x1136 viewport at (-320, 0).
      scaleX_ = scaleY_ = std::max(scaleX_, scaleY_);
      break;
    case ResolutionPolicy::SHOW_ALL:
      // The smaller scale leaves bars: the same sizes take 1 and get a 640x568 viewport at (0,
      // 284).
      scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
      break;
    case ResolutionPolicy::FIXED_HEIGHT:
      scaleX_ = scaleY_;
      // The design width is rewritten from the frame: 640x1136 with design height 640 gives scale
      // 1.775 and width 361, rounded up from 360.6 so that the frame is covered.
      designResolutionSize_.width = std::ceil(frameSize_.width / scaleX_);
      break;
    case ResolutionPolicy::FIXED_WIDTH:
      scaleY_ = scaleX_;
      designResolutionSize_.height = std::ceil(frameSize_.height / scaleY_);
      break;
    case ResolutionPolicy::EXACT_FIT:
    case ResolutionPolicy::UNKNOWN:
      break;
  }
  float viewPortW = designResolutionSize_.width * scaleX_;
  float viewPortH = designResolutionSize_.height * scaleY_;
  viewPortRect_ = Rect((frameSize_.width - viewPortW) / 2, (frameSize_.height - viewPortH) / 2, viewPortW, viewPortH);
}

Size GLView::getVisibleSize() const {
  if (resolutionPolicy_ == ResolutionPolicy::NO_BORDER) {
    return Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
  }
  return designResolutionSize_;
}

Vec2 GLView::getVisibleOrigin() const {
  if (resolutionPolicy_ == ResolutionPolicy::NO_BORDER) {
    Size visible = getVisibleSize();
    // For a 640x568 design at scale 2 on a 640x1136 frame, 320x568 is visible, starting at (160,
    // 0).
    return Vec2((designResolutionSize_.width - visible.width) / 2, (designResolutionSize_.height - visible.height) / 2);
  }
  return Vec2::ZERO;
}

void GLView::dispatchTouches(EventTouch::EventCode code, const std::vector<Touch*>& touches) {
  EventTouch event;
  event.retain();  // on the stack: a handler's retain/release pair must not delete it
  event.setEventCode(code);
  event.setTouches(touches);
  Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

void GLView::handleTouchesBegin(int num, intptr_t ids[], float xs[], float ys[]) {
  std::vector<Touch*> touches;
  for (int i = 0; i < num; ++i) {
    // A touch beyond the limit is never stored, so its moves and end are ignored too.
    if (touchesById_.count(ids[i]) || touchesById_.size() >= EventTouch::MAX_TOUCHES) continue;
    int touchId = 0;
    // Takes the lowest free id: with 0 and 2 held, the new touch gets 1.
    while (std::any_of(touchesById_.begin(), touchesById_.end(),
                       [touchId](const auto& e) { return e.second->getID() == touchId; })) {
      ++touchId;
    }
    auto* touch = new Touch();
    Vec2 p = convertToViewSpace(xs[i], ys[i]);
    touch->setTouchInfo(touchId, p.x, p.y);
    touchesById_[ids[i]] = touch;
    touches.push_back(touch);
  }
  if (!touches.empty()) dispatchTouches(EventTouch::EventCode::BEGAN, touches);
}

void GLView::handleTouchesMove(int num, intptr_t ids[], float xs[], float ys[]) {
  std::vector<Touch*> touches;
  for (int i = 0; i < num; ++i) {
    auto it = touchesById_.find(ids[i]);
    if (it == touchesById_.end()) continue;
    Vec2 p = convertToViewSpace(xs[i], ys[i]);
    it->second->setTouchInfo(it->second->getID(), p.x, p.y);
    touches.push_back(it->second);
  }
  if (!touches.empty()) dispatchTouches(EventTouch::EventCode::MOVED, touches);
}

void GLView::handleTouchesEndOrCancel(EventTouch::EventCode code, int num, intptr_t ids[], float xs[], float ys[]) {
  std::vector<Touch*> touches;
  for (int i = 0; i < num; ++i) {
    auto it = touchesById_.find(ids[i]);
    if (it == touchesById_.end()) continue;
    Vec2 p = convertToViewSpace(xs[i], ys[i]);
    it->second->setTouchInfo(it->second->getID(), p.x, p.y);
    touches.push_back(it->second);
    touchesById_.erase(it);  // the reference moves to `touches`
  }
  if (touches.empty()) return;
  // The map has already let go, so the platform id can be reused while handlers run; the release
  // waits until they are done with the touch.
  dispatchTouches(code, touches);
  for (Touch* touch : touches) touch->release();
}

void GLView::handleTouchesEnd(int num, intptr_t ids[], float xs[], float ys[]) {
  handleTouchesEndOrCancel(EventTouch::EventCode::ENDED, num, ids, xs, ys);
}

void GLView::handleTouchesCancel(int num, intptr_t ids[], float xs[], float ys[]) {
  handleTouchesEndOrCancel(EventTouch::EventCode::CANCELLED, num, ids, xs, ys);
}

}  // namespace engine
