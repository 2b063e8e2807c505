#pragma once

#include "Core/FastDelegate.h"

namespace engine {
class LuaEngine;
}

// What a scripted effect needs of the scene that plays it (the animation scene): the entry its
// script's "deleteInstance" calls, and the script engine.
class LwfDelegateHost {
 public:
  // The script engine the game installed at start-up (null, logged, when none is).
  static engine::LuaEngine* getLuaEngine();

  virtual void registDeleteInstanceDelegate(const char* name, const FastDelegate0<void>& delegate) = 0;
  virtual void unregistDeleteInstanceDelegate(const char* name) = 0;

 protected:
  ~LwfDelegateHost() = default;
};
