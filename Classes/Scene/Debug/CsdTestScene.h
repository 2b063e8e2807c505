#pragma once

#include "Engine/CreateFunc.h"
#include "Scene/BaseScene.h"

class CardSetSettingWindowLayer;
class ConfigWindowLayer;
class InputTextWindowLayer;
class PageSettingWindowLayer;
class PageViewNode;

namespace engine {
class Node;
}

// The widget showcase: one layout with a text box, buttons opening the page-setting and settings
// windows, a grid, tabs, a mark-up text, a slider driving a bar, and a page view of ten pages.
class CsdTestScene : public BaseScene {
 public:
  static const char* const CSB_FILE_PATH;
  static const char* const PAGE_VIEW_CSB_FILE_PATH;
  // The mark-up sample of the text view.
  static const char* const SAMPLE_TEXT;

  CREATE_FUNC(CsdTestScene);

  bool init() override;

  void gotoDebugMenu();
  void resetScene();
  void openPageSettingWindow();
  void openConfigWindow();
  // Windows the showcase can build besides, opened at once; null when their layout fails.
  InputTextWindowLayer* createInputTextWindow();
  CardSetSettingWindowLayer* createCardSetSettingWindow();

  engine::Node* getLayout() const { return m_layout; }
  PageSettingWindowLayer* getPageSettingWindow() const { return m_pageSettingWindow; }
  ConfigWindowLayer* getConfigWindow() const { return m_configWindow; }
  PageViewNode* getPageView() const { return m_pageView; }

 protected:
  CsdTestScene() = default;

 private:
  void bindLayout();
  void addPageView();

  // Children of the scene.
  engine::Node* m_layout = nullptr;
  PageSettingWindowLayer* m_pageSettingWindow = nullptr;
  ConfigWindowLayer* m_configWindow = nullptr;
  PageViewNode* m_pageView = nullptr;
};
