/*
 * Checks how a BaseWidgetNode binds timeline files to its nodes, plays and resets animations by
 * name, calls back on frames and changes its order among siblings. Binding goes by node path: a
 * node with extension data whose path matches one in the file takes over the file's action tag,
 * and the timeline then moves the nodes through those tags. Names and extension data therefore
 * have to be in place before addActionTimeLine, and time passes only through step().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Layout/ActionTimeline.h"
#include "Layout/LayoutTest.h"
#include "Layout/ObjectExtensionData.h"
#include "Widget/Kit/BaseWidgetNode.h"

using engine::Node;
using engine::ObjectExtensionData;

namespace {

// Attaches extension data only when a tag or a custom property is given, so a node added by name
// alone has none. A custom property without a tag gets tag 0.
Node* addNode(Node* parent, const std::string& name, int actionTag = -1, const std::string& custom = "") {
  Node* node = Node::create();
  node->setName(name);
  if (actionTag >= 0 || !custom.empty()) {
    ObjectExtensionData* data = ObjectExtensionData::create();
    data->setActionTag(actionTag < 0 ? 0 : actionTag);
    data->setCustomProperty(custom);
    ObjectExtensionData::set(node, data);
  }
  parent->addChild(node);
  return node;
}

}  // namespace

// A widget shaped like WidgetAnim.csb ("Widget" with "Part"), in the running scene.
class BaseWidgetNodeTest : public LayoutTest {
 protected:
  void SetUp() override {
    LayoutTest::SetUp();
    widget = BaseWidgetNode::create();
    widget->setName("Widget");
    // Tag 0 gives the part extension data to write to; binding is expected to replace it with the
    // tag from the file.
    part = addNode(widget, "Part", 0);
    scene->addChild(widget);
  }

  BaseWidgetNode* widget = nullptr;
  Node* part = nullptr;
};

TEST_F(BaseWidgetNodeTest, BoundTimelineDrivesTheNodesWithTheFilesPaths) {
  widget->addActionTimeLine("WidgetAnim.csb", true);
  EXPECT_EQ(ObjectExtensionData::get(part)->getActionTag(), 5);
  widget->playAnimation("loop", false);
  step(4);
  EXPECT_FLOAT_EQ(part->getPositionX(), 4.0f);
  // Unknown names do nothing.
  widget->playAnimation("missing", true);
  widget->resetAnimation("missing", 3);
  step(1);
  // Part moves one point a frame: 4 after four frames, 5 after one more. Had an unknown name
  // stopped or rewound the animation, this would differ.
  EXPECT_FLOAT_EQ(part->getPositionX(), 5.0f);
}

TEST_F(BaseWidgetNodeTest, OnlySamePathsGetTheFilesActionTags) {
  Node* loose = addNode(widget, "Loose");  // no extension data: stays out of the map
  // The root's name is the first piece of each path, so renaming it turns ":Widget:Part" into
  // ":Renamed:Part" and nothing matches. The part keeps tag 0 and the animation does not move it.
  widget->setName("Renamed");
  widget->addActionTimeLine("WidgetAnim.csb", true);
  EXPECT_EQ(ObjectExtensionData::get(part)->getActionTag(), 0);
  EXPECT_EQ(ObjectExtensionData::get(loose), nullptr);
  widget->playAnimation("loop", false);
  step(4);
  EXPECT_FLOAT_EQ(part->getPositionX(), 0.0f);
}

TEST_F(BaseWidgetNodeTest, ResetAnimationStaysInsideTheAnimation) {
  widget->addActionTimeLine("WidgetAnim.csb", true);
  struct Case {
    int offset;
    float x;
  };
  // "range" runs from x 10 to x 40. An offset counts from its start and is held within it: 7 gives
  // 17, 1000 stops at 40 and -5 at 10.
  for (const Case& c : {Case{1000, 40.0f}, Case{-5, 10.0f}, Case{7, 17.0f}}) {
    widget->resetAnimation("range", c.offset);
    EXPECT_FLOAT_EQ(part->getPositionX(), c.x) << c.offset;
  }
  widget->resetAnimationToEndFrame("range");
  EXPECT_FLOAT_EQ(part->getPositionX(), 40.0f);
  widget->resetAnimationToStartFrame("range");
  EXPECT_FLOAT_EQ(part->getPositionX(), 10.0f);
  step(5);  // paused there
  EXPECT_FLOAT_EQ(part->getPositionX(), 10.0f);
}

TEST_F(BaseWidgetNodeTest, TheLastTimelineAddedWinsASharedNameWithAFailedCheck) {
  widget->addActionTimeLine("WidgetAnim.csb", true);
  widget->addActionTimeLine("WidgetAnimOther.csb", false);
  engine::ActionTimeline* other = widget->getActionTimelines()[1];
  // Both files hold "loop". The later one is returned, and the clash is logged rather than treated
  // as fatal.
  EXPECT_EQ(widget->getAnimationActionTimeline("loop"), other);
  EXPECT_TRUE(logged("function:getAnimationActionTimeline"));
  widget->playAnimation("loop", true);
  EXPECT_TRUE(other->isPlaying());
  EXPECT_FALSE(widget->getActionTimelines()[0]->isPlaying());
  // A name only the first holds is still found there.
  EXPECT_EQ(widget->getAnimationActionTimeline("range"), widget->getActionTimelines()[0]);
  // A null path adds no timeline, so the list stays at two.
  widget->addActionTimeLine(nullptr);
  EXPECT_EQ(widget->getActionTimelines().size(), 2u);
}

TEST_F(BaseWidgetNodeTest, LastFrameCallbackMayClearItselfAndUnknownNamesKeepTheOldOne) {
  widget->addActionTimeLine("WidgetAnim.csb", true);
  int first = 0;
  int second = 0;
  widget->setAnimationLastFrameCallback("loop", [&] { ++first; });
  // An unknown name neither registers this callback nor drops the one set just before, so only
  // first goes up.
  widget->setAnimationLastFrameCallback("missing", [&] { ++second; });
  widget->playAnimation("loop", true);
  step(10);
  EXPECT_EQ(first, 1);
  // The looping animation passes its last frame again within these 11 steps, so the callback is
  // kept from round to round.
  step(11);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 0);

  // Replaces the earlier callback, so first stays at 2. This one clears itself while it is being
  // called, which the widget has to survive; the 33 steps cover three rounds of 11, yet second
  // rises only once.
  widget->setAnimationLastFrameCallback("loop", [&] {
    ++second;
    widget->clearAnimationLastFrameCallback();
  });
  step(33);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(first, 2);
}

TEST_F(BaseWidgetNodeTest, FrameEventCallbackGetsTheEventText) {
  widget->addActionTimeLine("WidgetAnim.csb", true);
  std::vector<std::string> events;
  widget->setAnimationFrameEventCallback("loop", [&](const std::string& event) { events.push_back(event); });
  widget->playAnimation("loop", false);
  step(10);
  EXPECT_EQ(events, (std::vector<std::string>{"hit"}));
  // After clearing, the same animation runs over its event again without adding to the list.
  widget->clearAnimationFrameEventCallback();
  widget->playAnimation("loop", false);
  step(10);
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(BaseWidgetNodeTest, SharedWindowAnimationBindsToALayerWithAWindow) {
  BaseWidgetNode* window = BaseWidgetNode::create();
  window->setName("Layer");
  // "Layer" and "Window" form the path that the shared animation file drives, and tag 0 supplies
  // the extension data needed for binding.
  Node* frame = addNode(window, "Window", 0);
  scene->addChild(window);
  // Has to come before addActionTimeLine, which looks the layout up through the search paths.
  engine::FileUtils::getInstance()->addSearchPath("csbs");  // the shipped layouts
  window->addActionTimeLine("layer/window/LayerWindowAnimation.csb", true);
  ASSERT_NE(window->getAnimationActionTimeline("WindowOpen"), nullptr);
  ASSERT_NE(window->getAnimationActionTimeline("WindowClose"), nullptr);
  int opened = 0;
  window->setAnimationLastFrameCallback("WindowOpen", [&] { ++opened; });
  window->playAnimation("WindowOpen", false);
  // No step has run yet: playAnimation applies the first frame at once, so the window does not
  // appear at full size before it opens.
  EXPECT_LT(frame->getScaleX(), 1.0f);
  EXPECT_EQ(frame->getOpacity(), 0);
  step(12);
  EXPECT_EQ(opened, 1);
  EXPECT_FLOAT_EQ(frame->getScaleX(), 1.0f);
  EXPECT_EQ(frame->getOpacity(), 255);
  window->resetAnimationToEndFrame("WindowClose");
  EXPECT_EQ(frame->getOpacity(), 0);
}

TEST_F(BaseWidgetNodeTest, ZOrderMovesToTopAndBackToTheLoadedOne) {
  Node* parent = Node::create();
  scene->addChild(parent);
  for (int i = 0; i < 6; ++i) addNode(parent, "sibling" + std::to_string(i));
  BaseWidgetNode* button = BaseWidgetNode::create();
  parent->addChild(button, 2);
  // Records the current order, 2, as the default that setLocalZOrderToDefault returns to.
  button->onLoaded();
  EXPECT_EQ(button->getDefaultZOrder(), 2);
  button->setLocalZOrderToTop();
  // The top is the parent's child count: six siblings and the button itself make 7.
  EXPECT_EQ(button->getLocalZOrder(), 7);
  button->setLocalZOrderToDefault();
  EXPECT_EQ(button->getLocalZOrder(), 2);
  button->setLocalZOrderToBottom();
  EXPECT_EQ(button->getLocalZOrder(), 0);
  BaseWidgetNode* orphan = BaseWidgetNode::create();
  orphan->setLocalZOrderToTop();
  // Without a parent there are no children to count, and the order stays at 0.
  EXPECT_EQ(orphan->getLocalZOrder(), 0);
}

TEST_F(BaseWidgetNodeTest, NodePathMapAndCustomProperty) {
  Node* child = addNode(part, "Child", 3, "fmt[1-4]");
  addNode(part, "Child", 4);  // same path: the first one wins
  addNode(part, "Bare");
  ObjectExtensionDataMap map;
  // Only nodes with extension data enter the map. The widget has none and gets no key, but its
  // name still begins the paths of its children; "Bare" is left out for the same reason.
  makeObjectExtensionDataMap(map, widget, "");
  std::vector<std::string> keys;
  for (const auto& entry : map) keys.push_back(entry.first);
  EXPECT_EQ(keys, (std::vector<std::string>{":Widget:Part", ":Widget:Part:Child"}));
  EXPECT_EQ(map[":Widget:Part:Child"]->getActionTag(), 3);

  EXPECT_EQ(BaseWidgetNode::getCustomProperty(child), "fmt[1-4]");
  // An empty property, absent extension data and a null node all give an empty string, so callers
  // need no check beforehand.
  EXPECT_EQ(BaseWidgetNode::getCustomProperty(part), "");
  EXPECT_EQ(BaseWidgetNode::getCustomProperty(widget), "");
  EXPECT_EQ(BaseWidgetNode::getCustomProperty(nullptr), "");
}
