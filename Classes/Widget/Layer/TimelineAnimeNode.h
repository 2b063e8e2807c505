#pragma once

#include <string>

#include "Widget/Kit/BaseWidgetNode.h"

// A decorative node that binds the timeline of its own layout and, where given, starts an animation
// looping as soon as it is loaded.
class TimelineAnimeNode : public BaseWidgetNode {
 public:
  void onLoaded() override;

 protected:
  TimelineAnimeNode(std::string csbPath, std::string loopAnimation)
      : m_csbPath(std::move(csbPath)), m_loopAnimation(std::move(loopAnimation)) {}

 private:
  std::string m_csbPath;
  std::string m_loopAnimation;  // "": its owner plays it
};
