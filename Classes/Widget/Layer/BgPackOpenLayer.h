#pragma once

#include <functional>

#include "Widget/Kit/BaseWidgetNode.h"

// The pack-opening background: its way in reports its end once, its way out reports nothing.
class BgPackOpenLayer : public BaseWidgetNode {
 public:
  CREATE_FUNC(BgPackOpenLayer);

  static const char* const CSB_FILE_PATH;

  void onLoaded() override;
  void PlayAnimationIn();
  void PlayAnimationOut();
  void setAnimationFinishCallback(std::function<void()> fn) { m_finishCallback = std::move(fn); }

 protected:
  BgPackOpenLayer() = default;

 private:
  std::function<void()> m_finishCallback;
};
