#pragma once

#include <map>
#include <string>

#include "Core/FastDelegate.h"
#include "Duel/Effect/LwfDelegateHost.h"
#include "Scene/BaseScene.h"

namespace engine {
class AnimationNode;
class LuaEngine;
}  // namespace engine

// Base of the scenes that play scripted animations. It runs the common script and animation and
// installs the Lua globals "pressButton" and "deleteInstance", through which a script reports back
// by the name of its animation instance.
class LwfScene : public BaseScene, public LwfDelegateHost {
 public:
  static const char* const COMMON_LUA_PATH;
  static const char* const COMMON_LWF_PATH;
  static const char* const PRESS_BUTTON_FUNCTION;
  static const char* const DELETE_INSTANCE_FUNCTION;

  // The scene the two Lua globals call, or null once it is gone.
  static LwfScene* getLuaBoundScene();

  bool init() override;

  // Entries are keyed by the name pointer (the registering object's own text): registering again
  // under the same pointer replaces the delegate. The text is copied, so a lookup never reads a
  // name its owner has freed.
  void registPressButtonDelegate(const char* name, const FastDelegate0<void>& delegate);
  void registDeleteInstanceDelegate(const char* name, const FastDelegate0<void>& delegate) override;
  // Drops the entry registered under that pointer, if any (an effect going away before its end).
  void unregistDeleteInstanceDelegate(const char* name) override;

  // The first entry, in pointer order, whose text equals name: press-button delegates stay and answer
  // every call; a delete-instance entry is removed before its delegate runs, so it answers once.
  void pressButton(const char* name);
  void deleteInstance(const char* name);

  engine::AnimationNode* getCommonAnimation() const { return commonAnimation_; }
  size_t getDeleteInstanceDelegateCount() const { return deleteInstanceDelegates_.size(); }

 protected:
  LwfScene();
  ~LwfScene() override;

  void initializeLua();
  void registLuaFunction();

 private:
  struct Entry {
    std::string name;
    FastDelegate0<void> delegate;
  };
  using DelegateMap = std::map<const char*, Entry>;

  static DelegateMap::iterator find(DelegateMap& map, const char* name);

  DelegateMap pressButtonDelegates_;
  DelegateMap deleteInstanceDelegates_;
  engine::AnimationNode* commonAnimation_ = nullptr;  // a child of the scene
};
