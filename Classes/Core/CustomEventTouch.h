#pragma once

#include <vector>

#include "Engine/EventTouch.h"

// The touch event of the single-touch view: an event code and its touches (at most one).
class CustomEventTouch : public engine::EventTouch {
 public:
  CustomEventTouch() { touches_.reserve(1); }

  void addTouch(engine::Touch* touch) { touches_.push_back(touch); }
};
