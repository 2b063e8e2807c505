#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Engine/GLView.h"

namespace engine {
class Touch;
}

// The game's view: it lets through one finger at a time. A finger that lands while another is down
// is ignored for its whole life; one that lands after the first lifted is the new touch (id 0).
class CustomGLView : public engine::GLView {
 public:
  static CustomGLView* create(const std::string& viewName);
  static CustomGLView* createWithRect(const std::string& viewName, const engine::Rect& rect,
                                      float frameZoomFactor = 1.0f);
  ~CustomGLView() override;

  void handleTouchesBegin(int num, intptr_t ids[], float xs[], float ys[]) override;
  void handleTouchesMove(int num, intptr_t ids[], float xs[], float ys[]) override;
  void handleTouchesEnd(int num, intptr_t ids[], float xs[], float ys[]) override;
  void handleTouchesCancel(int num, intptr_t ids[], float xs[], float ys[]) override;

 protected:
  CustomGLView() = default;

 private:
  static constexpr int SLOT_COUNT = 1;

  void handleTouchesOfEnd(engine::EventTouch::EventCode code, int num, intptr_t ids[], float xs[], float ys[]);
  void dispatch(engine::EventTouch::EventCode code, class CustomEventTouch& event);

  std::map<intptr_t, int> touchIdToSlot_;
  engine::Touch* touches_[SLOT_COUNT] = {};  // owned; slot 0 is the only one ever used
  unsigned int usedSlots_ = 0;
};
