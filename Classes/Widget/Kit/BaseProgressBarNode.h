/*
 * Declares a progress bar set and read in whole percent, which works only once onLoaded() has
 * found its bar.
 */
#pragma once

#include "Widget/Kit/BaseWidgetNode.h"
#include "Widget/Kit/RetainedRef.h"

namespace engine::ui {
class LoadingBar;
}

// A loading bar "Frame"/"Bar".
class BaseProgressBarNode : public BaseWidgetNode {
 public:
  CREATE_FUNC(BaseProgressBarNode);

  void onLoaded() override;
  virtual void setPercent(int percent);
  int getPercent() const;

 protected:
  BaseProgressBarNode() = default;

 private:
  RetainedRef<engine::ui::LoadingBar> m_bar;
};
