#pragma once

#include "Duel/Process/SlideProcess.h"

// Slides a node from a position to where it stood when the process was made, and shows it there.
class SlideInProcess : public SlideProcess {
 public:
  SlideInProcess(engine::Node* node, const engine::Vec2& from, float duration);
};
