/*
 * Stores raw view points and converts them through the Director on each read.
 */
#include "Engine/Touch.h"

#include "Engine/Director.h"

namespace engine {

void Touch::setTouchInfo(int id, float x, float y) {
  id_ = id;
  prevPoint_ = point_;
  point_.set(x, y);
  // With x at 10, 15, then 18, the previous x is 10, 10, 15 and the start stays 10.
  if (!startCaptured_) {
    startPoint_ = point_;
    prevPoint_ = point_;
    startCaptured_ = true;
  }
}

Vec2 Touch::getLocation() const { return Director::getInstance()->convertToGL(point_); }
Vec2 Touch::getPreviousLocation() const { return Director::getInstance()->convertToGL(prevPoint_); }
Vec2 Touch::getStartLocation() const { return Director::getInstance()->convertToGL(startPoint_); }

}  // namespace engine
