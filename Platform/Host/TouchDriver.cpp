/*
 * Turns finger positions into single-touch calls on the GL view, each a batch of one with its own
 * id. The view is resolved afresh per call, and a touch is dropped silently while there is none.
 */
#include "Host/TouchDriver.h"

#include "Engine/Director.h"
#include "Engine/GLView.h"

namespace engine {

GLView* TouchDriver::view() const { return view_ ? view_ : Director::getInstance()->getOpenGLView(); }

void TouchDriver::down(intptr_t id, float x, float y) {
  if (GLView* v = view()) v->handleTouchesBegin(1, &id, &x, &y);
}

void TouchDriver::move(intptr_t id, float x, float y) {
  if (GLView* v = view()) v->handleTouchesMove(1, &id, &x, &y);
}

void TouchDriver::up(intptr_t id, float x, float y) {
  if (GLView* v = view()) v->handleTouchesEnd(1, &id, &x, &y);
}

void TouchDriver::cancel(intptr_t id, float x, float y) {
  if (GLView* v = view()) v->handleTouchesCancel(1, &id, &x, &y);
}

void TouchDriver::tap(float x, float y, intptr_t id) {
  down(id, x, y);
  up(id, x, y);
}

// With scale 2 and viewport origin (0, 50), UI point (10, 20) becomes (20, 90).
Vec2 TouchDriver::frameFromScene(const Vec2& scenePoint) const {
  GLView* v = view();
  Vec2 ui = Director::getInstance()->convertToUI(scenePoint);
  if (!v) return ui;
  const Rect& port = v->getViewPortRect();
  return Vec2(ui.x * v->getScaleX() + port.origin.x, ui.y * v->getScaleY() + port.origin.y);
}

}  // namespace engine
