/*
 * Builds a screen of sample widgets from one layout and gives each some content or a callback to
 * try. init creates the layout and two windows, bindLayout looks the widgets up by name and fills
 * them, and addPageView adds a separately loaded page view. Only the layout is required: a missing
 * widget, window or page view is skipped, and the button actions check their window before opening
 * it. The two create methods build further windows on request.
 */
#include "Scene/Debug/CsdTestScene.h"

#include <string>

#include "Core/GameCSLoader.h"
#include "Core/SceneRouter.h"
#include "Core/SystemText.h"
#include "UI/Text.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Kit/BaseProgressBarNode.h"
#include "Widget/Kit/BaseSliderNode.h"
#include "Widget/Window/CardSetSettingWindowLayer.h"
#include "Widget/Window/ConfigWindowLayer.h"
#include "Widget/Window/InputTextWindowLayer.h"
#include "Widget/Kit/NumberSettingNode.h"
#include "Widget/Window/PageSettingWindowLayer.h"
#include "Widget/List/PageViewNode.h"
#include "Widget/List/ScrollViewNode.h"
#include "Widget/Kit/TabButtonSetNode.h"
#include "Widget/Kit/TextBoxNode.h"
#include "Widget/Text/TextScrollViewNode.h"

const char* const CsdTestScene::CSB_FILE_PATH = "scene/SceneTest.csb";
const char* const CsdTestScene::PAGE_VIEW_CSB_FILE_PATH = "node/widget/NodeWidgetPageView.csb";
// The pieces join into one string. No tag is closed in it: a setting is changed by the next tag of
// its kind, which is why white is set again after the red words.
const char* const CsdTestScene::SAMPLE_TEXT =
    "<halign=center><size=30><color=yellow>テキストのテスト\n"
    "<halign=left><size=22><color=white>左寄せの文章と<color=red>赤い文字<color=white>。\n"
    "<halign=right>右寄せの文章\n"
    "<halign=center><image=card/image/TV01-001_m_f.png data=data1:data2>\n"
    "<halign=left>画像の下の文章";

namespace {

engine::ui::Text* createRedText(const std::string& text, float size) {
  engine::ui::Text* label = engine::ui::Text::create(text, "", size);
  label->setTextColor(engine::Color4B(255, 0, 0, 255));
  return label;
}

}  // namespace

bool CsdTestScene::init() {
  if (!BaseScene::init()) return false;
  // bindLayout uses this pointer unchecked, so it may run only after the null test below.
  m_layout = GameCSLoader::createNode(CSB_FILE_PATH);
  m_pageSettingWindow = GameCSLoader::createNode<PageSettingWindowLayer*>(PageSettingWindowLayer::CSB_FILE_PATH);
  if (m_pageSettingWindow) {
    if (NumberSettingNode* number = m_pageSettingWindow->getNumberSettingNode()) {
      number->setMax(123);
      number->setMin(0);
      number->setValue(0);
    }
  }
  m_configWindow = GameCSLoader::createNode<ConfigWindowLayer*>(ConfigWindowLayer::CSB_FILE_PATH);
  if (!m_layout) return false;
  bindLayout();
  // The windows are added after the layout and the page view, so they come later in the scene's
  // child order.
  addChild(m_layout);
  addPageView();
  if (m_pageSettingWindow) addChild(m_pageSettingWindow);
  if (m_configWindow) addChild(m_configWindow);
  return true;
}

void CsdTestScene::bindLayout() {
  // The cast gives null both for a missing child and for one of another class, so a changed layout
  // leaves a button without an action instead of failing init. The member pointer is captured by
  // value, since the callback outlives this call.
  const auto bindButton = [this](const char* name, void (CsdTestScene::*action)()) {
    if (auto* button = dynamic_cast<BaseButtonNode*>(m_layout->getChildByName(name))) {
      button->setClickCallback([this, action](BaseButtonNode*) { (this->*action)(); });
    }
  };
  bindButton("BackButton", &CsdTestScene::gotoDebugMenu);
  bindButton("ResetButton", &CsdTestScene::resetScene);
  bindButton("Button1", &CsdTestScene::openPageSettingWindow);
  bindButton("Button2", &CsdTestScene::openConfigWindow);

  if (auto* box = dynamic_cast<TextBoxNode*>(m_layout->getChildByName("TextBoxNode"))) {
    // Empty callbacks are enough here: the box can be typed in, and nothing in the scene depends
    // on the text.
    box->setInputStartCallback([](const std::string&) {});
    box->setInputEndCallback([](const std::string&) {});
    box->setChangeTextCallback([](const std::string&) {});
  }
  if (auto* grid = dynamic_cast<ScrollViewNode*>(m_layout->getChildByName("ScrollViewNode"))) {
    grid->setCellSize(100, 100);
    // Thirty labels named row-column, from 0-0 to 9-2. One is then removed, so removal runs on a
    // filled grid.
    for (int row = 0; row < 10; ++row) {
      for (int column = 0; column < 3; ++column) {
        grid->setContent(row, column, createRedText(std::to_string(row) + "-" + std::to_string(column), 26));
      }
    }
    grid->removeContent(5, 1);
  }
  if (auto* tab = dynamic_cast<TabButtonSetNode*>(m_layout->getChildByName("Tab"))) {
    tab->setClickCallback([](const std::string&) {});
  }
  if (auto* text = dynamic_cast<TextScrollViewNode*>(m_layout->getChildByName("TextScrollView"))) {
    text->activateEngineScrollEvent();
    text->addTextToBack(SAMPLE_TEXT, false);
    text->head();
    text->getImageDataFromPosition(engine::Vec2(200, 100));
  }
  // Looked up before the slider because the slider's callback captures the pointer. The bar may be
  // null, so the callback tests it at each change; the percentage is passed on unchanged.
  auto* bar = dynamic_cast<BaseProgressBarNode*>(m_layout->getChildByName("ProgressBar"));
  if (auto* slider = dynamic_cast<BaseSliderNode*>(m_layout->getChildByName("Slider"))) {
    slider->setChangeCallback([bar](BaseSliderNode*, int percent) {
      if (bar) bar->setPercent(percent);
    });
  }
}

void CsdTestScene::addPageView() {
  m_pageView = GameCSLoader::createNode<PageViewNode*>(PAGE_VIEW_CSB_FILE_PATH);
  if (!m_pageView) return;
  m_pageView->setPosition(engine::Vec2(320, 568));
  // Ten pages labelled 0 to 9, so the label of a page equals its place in the order of adding.
  for (int i = 0; i < 10; ++i) m_pageView->addPage(createRedText(std::to_string(i), 36));
  m_pageView->setTurningCallback([](int) {});
  addChild(m_pageView);
}

void CsdTestScene::gotoDebugMenu() { SceneRouter::open(SceneId::Debug); }

// Starts over by opening the scene's own id through the router instead of setting each widget
// back.
void CsdTestScene::resetScene() { SceneRouter::open(SceneId::CsdTest); }

void CsdTestScene::openPageSettingWindow() {
  if (m_pageSettingWindow) m_pageSettingWindow->open();
}

void CsdTestScene::openConfigWindow() {
  if (m_configWindow) m_configWindow->open();
}

// Each call builds another window and adds it to the scene. No member keeps it, so the returned
// pointer is the caller's way to reach it.
InputTextWindowLayer* CsdTestScene::createInputTextWindow() {
  auto* window = GameCSLoader::createNode<InputTextWindowLayer*>(InputTextWindowLayer::CSB_FILE_PATH);
  if (!window) return nullptr;
  window->setExplain(SystemText::get("ST_UI_TEST"));
  window->setText("");
  addChild(window);
  window->open();
  return window;
}

CardSetSettingWindowLayer* CsdTestScene::createCardSetSettingWindow() {
  auto* window = GameCSLoader::createNode<CardSetSettingWindowLayer*>(CardSetSettingWindowLayer::CSB_FILE_PATH);
  if (!window) return nullptr;
  for (int i = 0; i < 20; ++i) window->addItem(i, "カードセット名：" + std::to_string(i));
  // The items must be added first. Ids run from 0 to 19 in order, so 3 is both the id and the
  // index of the fourth item.
  window->select(3, false);
  addChild(window);
  window->open();
  return window;
}
