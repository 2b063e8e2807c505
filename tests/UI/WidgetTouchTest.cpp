#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/EventDispatcher.h"
#include "Engine/EventListenerTouchOneByOne.h"
#include "Engine/GLView.h"
#include "Engine/Scene.h"
#include "Host/NodeDriver.h"
#include "UI/Button.h"
#include "UI/CheckBox.h"
#include "UI/ScrollView.h"
#include "UI/UITest.h"

using engine::NodeDriver;
using engine::Size;
using engine::Vec2;
using engine::ui::Button;
using engine::ui::Widget;

namespace {

const char* name(Widget::TouchEventType type) {
  switch (type) {
    case Widget::TouchEventType::BEGAN:
      return "began";
    case Widget::TouchEventType::MOVED:
      return "moved";
    case Widget::TouchEventType::ENDED:
      return "ended";
    default:
      return "canceled";
  }
}

}  // namespace

class WidgetTouchTest : public UITest {
 protected:
  // A button of 100 x 100 centred at `center`, recording its touch events and clicks.
  Button* addButton(engine::Node* parent, const std::string& tag, const Vec2& center, int z = 0) {
    Button* button = Button::create();
    button->setName(tag);
    button->setContentSize(Size(100, 100));
    button->setPosition(center);
    button->addTouchEventListener(
        [this, tag](engine::Ref*, Widget::TouchEventType type) { events.push_back(tag + ":" + name(type)); });
    button->addClickEventListener([this, tag](engine::Ref*) { events.push_back(tag + ":click"); });
    parent->addChild(button, z);
    return button;
  }

  std::vector<std::string> events;
};

TEST_F(WidgetTouchTest, TopWidgetSwallowsUnlessItLetsTouchesThrough) {
  addButton(scene, "low", Vec2(200, 200), 0);
  Button* top = addButton(scene, "top", Vec2(220, 220), 1);

  NodeDriver::tapAt(Vec2(210, 210));
  EXPECT_EQ(events, (std::vector<std::string>{"top:began", "top:ended", "top:click"}));

  events.clear();
  top->setSwallowTouches(false);
  NodeDriver::tapAt(Vec2(210, 210));
  EXPECT_EQ(events,
            (std::vector<std::string>{"top:began", "low:began", "top:ended", "top:click", "low:ended", "low:click"}));
}

TEST_F(WidgetTouchTest, DisabledHiddenOrUntouchableWidgetsLetTheTouchReachTheWidgetBelow) {
  addButton(scene, "low", Vec2(200, 200), 0);
  Button* top = addButton(scene, "top", Vec2(200, 200), 1);

  top->setEnabled(false);
  NodeDriver::tapAt(Vec2(200, 200));
  top->setEnabled(true);
  top->setTouchEnabled(false);
  NodeDriver::tapAt(Vec2(200, 200));
  top->setTouchEnabled(true);
  top->setVisible(false);
  NodeDriver::tapAt(Vec2(200, 200));
  EXPECT_EQ(events, (std::vector<std::string>{"low:began", "low:ended", "low:click", "low:began", "low:ended",
                                              "low:click", "low:began", "low:ended", "low:click"}));
}

TEST_F(WidgetTouchTest, ReleaseOffTheWidgetCancelsWithoutClick) {
  Button* button = addButton(scene, "b", Vec2(200, 200));
  NodeDriver::touchBegin(Vec2(200, 200));
  EXPECT_TRUE(button->isHighlighted());
  NodeDriver::touchMove(Vec2(400, 400));
  EXPECT_FALSE(button->isHighlighted());
  NodeDriver::touchEnd(Vec2(400, 400));
  EXPECT_EQ(events, (std::vector<std::string>{"b:began", "b:moved", "b:canceled"}));
  EXPECT_EQ(button->getTouchBeganPosition(), Vec2(200, 200));
  EXPECT_EQ(button->getTouchEndPosition(), Vec2(400, 400));
}

TEST_F(WidgetTouchTest, RowThatPassesTouchesLetsTheScrollViewScroll) {
  auto* list = engine::ui::ScrollView::create();
  list->setContentSize(Size(300, 300));
  list->setPosition(Vec2(100, 100));
  list->setInnerContainerSize(Size(300, 900));
  scene->addChild(list);
  ASSERT_FLOAT_EQ(list->getInnerContainerPosition().y, -600.0f);  // top shown
  Button* row = addButton(list, "row", Vec2(150, 850));           // top row, centred at (250, 350) in the world
  std::vector<engine::ui::ScrollView::EventType> scrolled;
  list->addEventListener([&](engine::Ref*, engine::ui::ScrollView::EventType type) { scrolled.push_back(type); });

  // A swallowing row keeps the drag to itself.
  NodeDriver::drag(Vec2(250, 340), Vec2(250, 390));
  EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, -600.0f);
  EXPECT_TRUE(scrolled.empty());

  row->setSwallowTouches(false);
  NodeDriver::drag(Vec2(250, 340), Vec2(250, 390));
  EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, -550.0f);
  EXPECT_FALSE(scrolled.empty());

  // The row now sits partly above the view: a tap on its part outside the clipping area reaches nothing.
  events.clear();
  NodeDriver::tapAt(Vec2(250, 420));
  EXPECT_TRUE(events.empty());
  NodeDriver::tapAt(Vec2(250, 380));
  EXPECT_EQ(events.back(), "row:click");
}

TEST_F(WidgetTouchTest, ModalListenerTakesEveryTouchBelowTheWindowsOwnWidgets) {
  addButton(scene, "scene", Vec2(200, 200), 0);
  auto* window = engine::Node::create();
  window->setContentSize(Size(640, 1136));
  scene->addChild(window, 1200);
  Button* ok = addButton(window, "ok", Vec2(320, 568));
  auto* modal = engine::EventListenerTouchOneByOne::create();
  modal->setSwallowTouches(true);
  int modalTouches = 0;
  modal->onTouchBegan = [&](engine::Touch*, engine::Event*) {
    ++modalTouches;
    return true;
  };
  window->getEventDispatcher()->addEventListenerWithSceneGraphPriority(modal, window);

  NodeDriver::tapAt(Vec2(200, 200));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(modalTouches, 1);

  NodeDriver::tapNode(ok);
  EXPECT_EQ(events, (std::vector<std::string>{"ok:began", "ok:ended", "ok:click"}));
  EXPECT_EQ(modalTouches, 1);

  window->getEventDispatcher()->removeEventListener(modal);
  events.clear();
  NodeDriver::tapAt(Vec2(200, 200));
  EXPECT_EQ(events.back(), "scene:click");
}

TEST_F(WidgetTouchTest, CheckBoxRunsEndedThenClickThenToggles) {
  auto* box = engine::ui::CheckBox::create();
  box->setContentSize(Size(80, 80));
  box->setPosition(Vec2(300, 300));
  scene->addChild(box);
  box->addTouchEventListener([&](engine::Ref*, Widget::TouchEventType type) { events.push_back(name(type)); });
  box->addClickEventListener([&](engine::Ref*) { events.push_back("click:" + std::to_string(box->isSelected())); });
  box->addEventListener([&](engine::Ref*, engine::ui::CheckBox::EventType type) {
    events.push_back(type == engine::ui::CheckBox::EventType::SELECTED ? "selected" : "unselected");
  });

  NodeDriver::tapNode(box);
  EXPECT_EQ(events, (std::vector<std::string>{"began", "ended", "click:0", "selected"}));
  EXPECT_TRUE(box->isSelected());

  // Flipping the selection in the click listener cancels the toggle that follows.
  events.clear();
  box->addClickEventListener([&](engine::Ref*) { box->setSelected(!box->isSelected()); });
  NodeDriver::tapNode(box);
  EXPECT_TRUE(box->isSelected());
  EXPECT_EQ(events.back(), "selected");
}

TEST_F(WidgetTouchTest, DriverFindsNodesByNamePath) {
  auto* window = engine::Node::create();
  window->setName("Window");
  scene->addChild(window);
  Button* ok = addButton(window, "OkButton", Vec2(100, 100));
  EXPECT_EQ(NodeDriver::findNode(scene, "Window/OkButton"), ok);
  EXPECT_EQ(NodeDriver::findNode(scene, ""), scene);
  EXPECT_EQ(NodeDriver::findNode(scene, "Window/Missing"), nullptr);
  EXPECT_FALSE(NodeDriver::tap(scene, "Window/Missing"));
  EXPECT_TRUE(NodeDriver::tap(scene, "Window/OkButton"));
  EXPECT_EQ(events.back(), "OkButton:click");
}

TEST_F(WidgetTouchTest, LiftingTheFingerOffTheWidgetIsNoClick) {
  addButton(scene, "b", Vec2(200, 200));
  // No move in between: the release point alone decides.
  NodeDriver::touchBegin(Vec2(200, 200));
  NodeDriver::touchEnd(Vec2(400, 400));
  EXPECT_EQ(events, (std::vector<std::string>{"b:began", "b:canceled"}));

  events.clear();
  NodeDriver::touchBegin(Vec2(200, 200));
  NodeDriver::touchEnd(Vec2(210, 190));
  EXPECT_EQ(events, (std::vector<std::string>{"b:began", "b:ended", "b:click"}));
}
