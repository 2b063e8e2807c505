#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Host/NodeDriver.h"
#include "UI/EditBox.h"
#include "UI/LoadingBar.h"
#include "UI/Slider.h"
#include "UI/TextField.h"
#include "UI/UITest.h"

using engine::NodeDriver;
using engine::ui::EditBox;

namespace {

class Recorder : public engine::ui::EditBoxDelegate {
 public:
  void editBoxEditingDidBegin(EditBox* box) override { events.push_back("begin:" + box->getText()); }
  void editBoxEditingDidEnd(EditBox* box) override { events.push_back("end:" + box->getText()); }
  void editBoxTextChanged(EditBox*, const std::string& text) override { events.push_back("changed:" + text); }
  void editBoxReturn(EditBox* box) override { events.push_back("return:" + box->getText()); }
  std::vector<std::string> events;
};

}  // namespace

class TextInputTest : public UITest {};

TEST_F(TextInputTest, EditBoxStopsTypingAtItsLimitAndReportsInOrder) {
  EditBox* box = EditBox::create(engine::Size(300, 60), "images/parts/frame/textbox.png", engine::Rect(10, 10, 4, 4));
  ASSERT_NE(box, nullptr);
  box->setPosition(engine::Vec2(320, 500));
  scene->addChild(box);
  Recorder recorder;
  box->setDelegate(&recorder);
  box->setMaxLength(4);

  NodeDriver::tapNode(box);  // a tap opens the keyboard
  EXPECT_TRUE(box->isEditing());
  box->typeText("あい");
  box->typeText("うえお");
  EXPECT_EQ(box->getText(), "あいうえ");
  box->pressReturn();
  EXPECT_FALSE(box->isEditing());
  EXPECT_EQ(recorder.events, (std::vector<std::string>{"begin:", "changed:あい", "changed:あいうえ", "return:あいうえ",
                                                       "end:あいうえ"}));
  EXPECT_EQ(box->getBackgroundCapInsets(), engine::Rect(10, 10, 4, 4));

  // Without a limit, nothing is cut.
  box->setMaxLength(0);
  box->setText("");
  box->typeText("0123456789");
  box->closeKeyboard();
  EXPECT_EQ(box->getText(), "0123456789");
  EXPECT_EQ(recorder.events.back(), "end:0123456789");
}

TEST_F(TextInputTest, TextFieldCutsAtItsEnabledMaximum) {
  auto* field = engine::ui::TextField::create("name", "", 24);
  field->insertText("abcdef");
  EXPECT_EQ(field->getString(), "abcdef");
  field->setMaxLengthEnabled(true);
  field->setMaxLength(3);
  field->setString("カードゲーム");
  EXPECT_EQ(field->getString(), "カード");
  field->deleteBackward();
  EXPECT_EQ(field->getString(), "カー");
  EXPECT_EQ(field->getStringLength(), 2);
}

TEST_F(TextInputTest, SliderFollowsTheFingerAndBarsStayInRange) {
  auto* slider = engine::ui::Slider::create();
  slider->setContentSize(engine::Size(200, 40));
  slider->setPosition(engine::Vec2(300, 300));  // spans x 200..400
  scene->addChild(slider);
  std::vector<int> reported;
  slider->addEventListener([&](engine::Ref*, engine::ui::Slider::EventType type) {
    if (type == engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED) reported.push_back(slider->getPercent());
  });
  NodeDriver::drag(engine::Vec2(250, 300), engine::Vec2(500, 300), 1);
  EXPECT_EQ(reported, (std::vector<int>{25, 100}));
  slider->setPercent(140);
  EXPECT_EQ(slider->getPercent(), 100);
  EXPECT_EQ(reported.size(), 2u);

  auto* bar = engine::ui::LoadingBar::create("bar.png", 150.0f);
  EXPECT_FLOAT_EQ(bar->getPercent(), 100.0f);
  bar->setContentSize(engine::Size(200, 10));
  bar->setPercent(30.0f);
  EXPECT_FLOAT_EQ(bar->getFilledWidth(), 60.0f);
}
