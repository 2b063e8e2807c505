#pragma once

#include "Core/SceneRouter.h"
#include "Scene/BaseScene.h"

class FooterLayer;
class HeaderLayer;

// Base of the menu scenes: the status header and the footer navigation, and a scene change that
// leaves the footer untouchable during the fade.
class BaseCsdScene : public BaseScene {
 public:
  // Draw order of every menu scene.
  static constexpr int Z_ORDER_BACKGROUND = 0;
  static constexpr int Z_ORDER_FOOTER = 5;
  static constexpr int Z_ORDER_HEADER = 6;
  static constexpr int Z_ORDER_CONTENTS = 10;
  static constexpr int Z_ORDER_DISPLAY_MESSAGE = 11;
  static constexpr int Z_ORDER_TUTORIAL_MASK = 1100;
  static constexpr int Z_ORDER_WINDOW = 1200;
  static constexpr int Z_ORDER_MESSAGE_WINDOW = 1210;

  bool init() override;
  // Runs before the footer changes the scene: a menu scene switches off its own buttons and rows.
  virtual void doReplaceScene() {}
  // Every scene change of a menu scene's own goes through here.
  void replaceScene(BaseScene* next);
  // The same for a scene opened by id; false (logged) when it is not registered.
  bool openScene(SceneId id, const SceneArgs& args = SceneArgs());
  void setNumberMain(int n);

  HeaderLayer* getHeader() const { return m_header; }
  FooterLayer* getFooter() const { return m_footer; }

 protected:
  BaseCsdScene() = default;
  ~BaseCsdScene() override = default;

 private:
  HeaderLayer* m_header = nullptr;  // children of the scene
  FooterLayer* m_footer = nullptr;
};
