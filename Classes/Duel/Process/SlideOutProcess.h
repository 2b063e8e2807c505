#pragma once

#include "Duel/Process/SlideProcess.h"

// Slides a node away from where it stood when the process was made; it ends hidden back there.
class SlideOutProcess : public SlideProcess {
 public:
  SlideOutProcess(engine::Node* node, const engine::Vec2& to, float duration);
};
