#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Engine/EventTouch.h"
#include "Engine/Geometry.h"
#include "Engine/Ref.h"

namespace engine {

class Touch;

enum class ResolutionPolicy { EXACT_FIT, NO_BORDER, SHOW_ALL, FIXED_HEIGHT, FIXED_WIDTH, UNKNOWN };

struct GLContextAttrs {
  int redBits = 8;
  int greenBits = 8;
  int blueBits = 8;
  int alphaBits = 8;
  int depthBits = 24;
  int stencilBits = 8;
  int multisamplingCount = 0;
};

// The device surface: its frame size in pixels, the design resolution it maps to, and the entry of
// touches. Without a design resolution the design size is the frame size and both scales are 1.
class GLView : public Ref {
 public:
  static GLView* create(const std::string& viewName);
  static GLView* createWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor = 1.0f);
  // Frame size of full-screen views (what the device's surface has); the host sets it.
  static void setDefaultFrameSize(const Size& size);
  static Size getDefaultFrameSize();
  static void setGLContextAttrs(GLContextAttrs& attrs);
  static GLContextAttrs getGLContextAttrs();

  virtual bool initWithFullScreen(const std::string& viewName);
  virtual bool initWithRect(const std::string& viewName, const Rect& rect, float frameZoomFactor);
  ~GLView() override;

  const std::string& getViewName() const { return viewName_; }
  bool isOpenGLReady() const { return true; }
  virtual void end() {}
  virtual void swapBuffers() {}

  virtual void setFrameSize(float width, float height);
  virtual const Size& getFrameSize() const { return frameSize_; }
  float getFrameZoomFactor() const { return frameZoomFactor_; }
  virtual void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  virtual const Size& getDesignResolutionSize() const { return designResolutionSize_; }
  ResolutionPolicy getResolutionPolicy() const { return resolutionPolicy_; }
  virtual Size getVisibleSize() const;
  virtual Vec2 getVisibleOrigin() const;
  Rect getVisibleRect() const { return Rect(getVisibleOrigin(), getVisibleSize()); }
  const Rect& getViewPortRect() const { return viewPortRect_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }

  // Frame pixels (origin top-left) to design units (origin top-left).
  Vec2 convertToViewSpace(float x, float y) const {
    return Vec2((x - viewPortRect_.origin.x) / scaleX_, (y - viewPortRect_.origin.y) / scaleY_);
  }

  // Pointers by system id with frame positions. Up to MAX_TOUCHES at once; each gets the lowest free
  // touch id. Moves, ends and cancels of unknown ids are ignored; a batch with no known id sends nothing.
  virtual void handleTouchesBegin(int num, intptr_t ids[], float xs[], float ys[]);
  virtual void handleTouchesMove(int num, intptr_t ids[], float xs[], float ys[]);
  virtual void handleTouchesEnd(int num, intptr_t ids[], float xs[], float ys[]);
  virtual void handleTouchesCancel(int num, intptr_t ids[], float xs[], float ys[]);

 protected:
  GLView();

  void updateDesignResolutionSize();
  // Sends a touch event with these touches through the director's dispatcher.
  void dispatchTouches(EventTouch::EventCode code, const std::vector<Touch*>& touches);

  std::string viewName_;
  Size frameSize_;
  float frameZoomFactor_ = 1.0f;
  Size designResolutionSize_;
  ResolutionPolicy resolutionPolicy_ = ResolutionPolicy::UNKNOWN;
  Rect viewPortRect_;
  float scaleX_ = 1.0f;
  float scaleY_ = 1.0f;

 private:
  void handleTouchesEndOrCancel(EventTouch::EventCode code, int num, intptr_t ids[], float xs[], float ys[]);

  std::map<intptr_t, Touch*> touchesById_;  // retained
};

}  // namespace engine
