#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/CreateFunc.h"
#include "Scene/Duel/LwfScene.h"

class DuelBackground;
class EffectBase;
class IEventData;
class InDuelButton;

namespace engine {
class Node;
}

// Plays the duel's scripted effects on an empty duel field: a switch window picks one effect, which
// then repeats over every target position it can aim at, one effect at a time.
class DuelEffectTestScene : public LwfScene {
 public:
  static constexpr int WINDOW_COUNT = 3;
  static const char* const SPRITE_SHEETS[2];
  static const char* const WINDOW_CSB_FILE_PATHS[WINDOW_COUNT];
  static constexpr int WINDOW_Z_ORDERS[WINDOW_COUNT] = {1000, 1001, 1002};
  // Values the value changes and damage numbers show.
  static constexpr int TEST_CHANGE_VALUE = 500;
  static constexpr int TEST_DAMAGE = 1234;

  CREATE_FUNC(DuelEffectTestScene);

  bool init() override;

  void gotoDebugMenu();
  void openSwitchWindow1();
  void openSwitchWindow2();
  void openSwitchWindow3();
  void openSwitchWindow(int index);
  void closeSwitchWindow(int index);
  void deleteEffectDelegate(IEventData* event);
  // Starts the effect of the selected switch at the current step and advances the step.
  void playNextEffect();

  // The effect a switch name chooses at a step of its walk; null for a name of no effect.
  EffectBase* createEffect(const std::string& switchName, int step);
  // The last step of the walk of a switch name's effect, -1 for a name of no effect.
  static int getWalkLength(const std::string& switchName);

  DuelBackground* getField() const { return m_field; }
  engine::Node* getSwitchWindow(int index) const;
  InDuelButton* getMenuButton(int index) const;
  const std::vector<std::unique_ptr<EffectBase>>& getEffects() const { return m_effects; }
  const std::string& getSelectedSwitchName() const { return m_selectedSwitchName; }
  int getStep() const { return m_step; }

 protected:
  DuelEffectTestScene();
  ~DuelEffectTestScene() override;

 private:
  DuelBackground* m_field = nullptr;  // a screen element of the scene
  InDuelButton* m_menuButtons[WINDOW_COUNT] = {};
  engine::Node* m_switchWindows[WINDOW_COUNT] = {};  // children of the scene
  std::vector<std::unique_ptr<EffectBase>> m_effects;
  std::string m_selectedSwitchName;
  int m_step = 0;
  bool m_listening = false;
};
