#pragma once

#include <functional>
#include <string>

#include "Widget/Kit/BaseWidgetNode.h"

class BaseButtonNode;
enum class SceneId;

// The navigation bar of the menu scenes: five buttons, each leading to a new main menu scene.
class FooterLayer : public BaseWidgetNode {
 public:
  CREATE_FUNC(FooterLayer);

  static const char* const CSB_FILE_PATH;
  static const char* const NO_BUTTON_CSB_FILE_PATH;
  static const char* const BUTTON_NAMES[5];

  void onLoaded() override;
  // Runs first on every click (the scene disables its own buttons there).
  void setTouchCallback(const std::function<void()>& fn) { m_touchCallback = fn; }
  BaseButtonNode* getButtonNode(const std::string& name) const;
  void setEnabledTouchButton(bool enabled);

 protected:
  FooterLayer() = default;

 private:
  void onClickButton(SceneId target);

  std::function<void()> m_touchCallback;
};
