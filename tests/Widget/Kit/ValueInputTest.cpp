/*
 * Checks the widgets that hold a value: text box, number setting, serial picture, slider, progress
 * bar and rarity icon. The tests feed them values in and out of range, by code and by touch, and
 * compare the stored value with what is shown or reported. The picture widgets take their frames
 * from the shared SpriteFrameCache, so a frame has to be added there before the widget is told to
 * show it. Several tables run on one widget in sequence, which makes the order of their rows
 * matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Sprite.h"
#include "Engine/SpriteFrame.h"
#include "Engine/SpriteFrameCache.h"
#include "UI/Button.h"
#include "UI/EditBox.h"
#include "UI/LoadingBar.h"
#include "UI/Slider.h"
#include "UI/TextBMFont.h"
#include "UI/TextField.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Kit/BaseProgressBarNode.h"
#include "Widget/Kit/BaseSerialNode.h"
#include "Widget/Kit/BaseSliderNode.h"
#include "Widget/Card/CardRarityIconNode.h"
#include "Widget/Kit/NumberSettingNode.h"
#include "Widget/Kit/TextBoxNode.h"
#include "Widget/WidgetTest.h"

using engine::NodeDriver;
using engine::SpriteFrameCache;
using engine::Vec2;

namespace {

// Registers an 8 by 8 frame under the given name and returns it, so a test can later compare the
// shown frame by pointer.
engine::SpriteFrame* addFrame(const std::string& name) {
  engine::SpriteFrame* frame = engine::SpriteFrame::create(name, engine::Rect(0, 0, 8, 8));
  SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
  return frame;
}

// Expects a child called Sprite that really is a sprite: neither the lookup nor the static cast is
// checked.
engine::SpriteFrame* shownFrame(engine::Node* widget) {
  return static_cast<engine::Sprite*>(widget->getChildByName("Sprite"))->getSpriteFrame();
}

// Counts pieces, not bytes, which matters below because the repeated kana take several bytes each.
std::string repeat(const std::string& piece, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += piece;
  return out;
}

}  // namespace

using ValueInputTest = WidgetTest;

TEST_F(ValueInputTest, TextBoxLimitsClipsAndDropsLineBreaks) {
  auto* box = load<TextBoxNode>("TestTextBox.csb", Vec2(320, 600));
  engine::ui::EditBox* edit = box->getEditBox();
  ASSERT_NE(edit, nullptr);
  // The layout's own text field serves as a template: it stays hidden while the edit box, placed
  // under the same frame, takes over its size, font and limit.
  auto* field = static_cast<engine::ui::TextField*>(box->getChildByName("Frame")->getChildByName("TextField"));
  EXPECT_FALSE(field->isVisible());
  EXPECT_EQ(edit->getParent(), box->getChildByName("Frame"));
  EXPECT_EQ(edit->getBackgroundFile(), "images/parts/frame/textbox.png");
  EXPECT_FLOAT_EQ(edit->getContentSize().width, 380.0f);
  EXPECT_EQ(edit->getFontSize(), 26);
  EXPECT_EQ(edit->getMaxLength(), 40);  // the template's limit
  EXPECT_EQ(edit->getReturnType(), engine::ui::EditBox::KeyboardReturnType::DONE);

  std::vector<std::string> started, changed, ended;
  box->setInputStartCallback([&](const std::string& t) { started.push_back(t); });
  box->setChangeTextCallback([&](const std::string& t) { changed.push_back(t); });
  box->setInputEndCallback([&](const std::string& t) { ended.push_back(t); });

  // Pasted line breaks are dropped at once.
  box->setText("x");
  // Opening the keyboard fires the start callback with the text present at that moment, "x".
  // Setting that text by code reported no change, so the first entry in changed comes from the
  // typing.
  NodeDriver::tapNode(edit);  // opens the keyboard
  // The three typed lines join the "x" already there and arrive as a single change, "xabcde".
  edit->typeText("ab\ncd\ne");
  EXPECT_EQ(edit->getText(), "xabcde");
  EXPECT_EQ(changed, std::vector<std::string>{"xabcde"});
  edit->pressReturn();
  EXPECT_EQ(started, std::vector<std::string>{"x"});
  EXPECT_EQ(changed.back(), "xabcde");  // the return key reports too
  EXPECT_EQ(ended, std::vector<std::string>{"xabcde"});

  // Typing stops at twice the limit; ending the input cuts to the limit, by character.
  box->setMaxLength(12);
  // A limit of 12 gives the edit box room for 24. Of the 30 characters typed below, 24 stay while
  // the keyboard is open and 12 are left once it closes.
  EXPECT_EQ(edit->getMaxLength(), 24);
  box->setText("");
  edit->openKeyboard();
  edit->typeText(repeat("あ", 30));
  EXPECT_EQ(edit->getText(), repeat("あ", 24));
  // The cut happens before the end callback runs, so the callback already receives the 12
  // characters.
  edit->closeKeyboard();
  EXPECT_EQ(box->getText(), repeat("あ", 12));
  EXPECT_EQ(ended.back(), repeat("あ", 12));

  box->setMaxLength(0);  // no limit
  EXPECT_EQ(box->adjustTextLength(repeat("い", 50)), repeat("い", 50));
  // Leading, doubled and trailing breaks all go, not just those at the ends.
  EXPECT_EQ(TextBoxNode::trimReturnCode("\na\n\nb\n"), "ab");
}

TEST_F(ValueInputTest, NumberSettingKeepsTheRangeAndTheMinimumWins) {
  auto* setting = load<NumberSettingNode>("TestNumberSetting.csb", Vec2(320, 600));
  auto* up = static_cast<BaseButtonNode*>(setting->getChildByName("UpButton"));
  auto* down = static_cast<BaseButtonNode*>(setting->getChildByName("DownButton"));
  auto number = [&] { return static_cast<engine::ui::TextBMFont*>(setting->getChildByName("Number"))->getString(); };
  // Reads the bright state, which is how the widget shows that a button can still change the
  // value.
  auto enabled = [](BaseButtonNode* b) { return b->getButton()->isBright(); };

  setting->setMin(1);
  setting->setMax(5);
  EXPECT_EQ(static_cast<engine::ui::TextBMFont*>(setting->getChildByName("MaxNumber"))->getString(), "/5");
  // One row of the table: the action, then the value and the button states expected after it.
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing; the
    // widget comes in as the argument.
    void (*act)(NumberSettingNode*);
    int value;
    bool up, down;
  };
  // The rows share one widget and start from what the row before left. "One down" gives 4 just
  // because the first row set 5.
  const Case cases[] = {
      {"at the maximum", [](NumberSettingNode* s) { s->setValue(5); }, 5, false, true},
      {"one down", [](NumberSettingNode* s) { s->countDown(); }, 4, true, true},
      {"above the maximum", [](NumberSettingNode* s) { s->setValue(9); }, 5, false, true},
      {"below the minimum", [](NumberSettingNode* s) { s->setValue(-3); }, 1, true, false},
      {"down at the minimum", [](NumberSettingNode* s) { s->countDown(); }, 1, true, false},
      {"minimum above the maximum",
       [](NumberSettingNode* s) {
         // With a minimum of 6 and a maximum of 5, the value 4 is first found to be below 5, so up
         // stays on. It is then lifted to 6, the minimum, so down goes off.
         s->setMin(6);
         s->setValue(4);
       },
       6, true, false},  // checked against the maximum before the minimum lifts it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.act(setting);
    EXPECT_EQ(setting->getValue(), c.value);
    EXPECT_EQ(number(), std::to_string(c.value));
    EXPECT_EQ(enabled(up), c.up);
    EXPECT_EQ(enabled(down), c.down);
  }
  // The buttons count by touch.
  setting->setMin(0);
  // The minimum of 6 left by the last row had to be lowered first, or 2 would be lifted to 6. In
  // the range 0 to 5, one tap up gives 3 and two taps down give 1.
  setting->setValue(2);
  NodeDriver::tapNode(up->getButton());
  EXPECT_EQ(setting->getValue(), 3);
  NodeDriver::tapNode(down->getButton());
  NodeDriver::tapNode(down->getButton());
  EXPECT_EQ(setting->getValue(), 1);
}

TEST_F(ValueInputTest, SerialNumberPicksItsFrameFromTheCustomProperty) {
  // The frames have to be in the cache before setNumber looks them up by name.
  for (int i = 1; i <= 4; ++i) addFrame("images/rank/rank_" + std::to_string(i) + ".png");
  auto* serial = load<BaseSerialNode>("TestSerial.csb");
  EXPECT_EQ(serial->getRangeMin(), 1);
  EXPECT_EQ(serial->getRangeMax(), 4);
  struct Case {
    int set, number;
  };
  // Values outside 1 to 4 are held at the nearer end: 0 and -100 give 1, 7 gives 4, and 3 stays as
  // it is.
  for (const Case& c : {Case{0, 1}, Case{7, 4}, Case{3, 3}, Case{-100, 1}}) {
    SCOPED_TRACE(c.set);
    serial->setNumber(c.set);
    EXPECT_EQ(serial->getNumber(), c.number);
    EXPECT_EQ(shownFrame(serial), SpriteFrameCache::getInstance()->getSpriteFrameByName(
                                      "images/rank/rank_" + std::to_string(c.number) + ".png"));
  }

  // Layout text is never a format: conversions in it stay plain characters of the frame name.
  engine::Node* odd = load<engine::Node>("TestSerialOdd.csb");
  auto* formatted = static_cast<BaseSerialNode*>(odd->getChildByName("Formatted"));
  // The number 2 is put in as text between "%s%n" and "%d", which come through untouched. Used as
  // a format string, they would be read as conversions with no arguments behind them.
  EXPECT_EQ(formatted->getFrameName(2), "%s%n2%d.png");
  engine::SpriteFrame* literal = addFrame("%s%n2%d.png");
  formatted->setNumber(2);
  EXPECT_EQ(shownFrame(formatted), literal);

  auto* empty = static_cast<BaseSerialNode*>(odd->getChildByName("Empty"));
  // With no property text the name is just the number, here 0, and the range ends at 0.
  EXPECT_EQ(empty->getFrameName(empty->getNumber()), "0");
  EXPECT_EQ(empty->getRangeMax(), 0);
  auto* plain = static_cast<BaseSerialNode*>(odd->getChildByName("NoBrackets"));
  EXPECT_EQ(plain->getRangeMax(), 0);
  // A property without a usable range is written to the log with its text, and the range stays at
  // 0.
  EXPECT_TRUE(logged("rank_1-4.png"));
  engine::SpriteFrame* before = shownFrame(plain);
  plain->setNumber(1);  // no such frame: the picture stays
  EXPECT_EQ(shownFrame(plain), before);
}

TEST_F(ValueInputTest, SliderProgressBarAndRarityIcon) {
  engine::Node* values = load<engine::Node>("TestSliderBar.csb");
  auto* slider = static_cast<BaseSliderNode*>(values->getChildByName("Volume"));
  std::vector<int> reported;
  slider->setChangeCallback([&](BaseSliderNode* s, int percent) {
    EXPECT_EQ(s, slider);
    reported.push_back(percent);
  });
  slider->setPercent(30);  // by code: no report
  EXPECT_EQ(slider->getPercent(), 30);
  EXPECT_TRUE(reported.empty());
  // The slider is centred on x 320, so 100 to the right is the extra quarter that turns 50 percent
  // into 75.
  NodeDriver::tapAt(Vec2(320 + 100, 400));  // three quarters along
  // Stops the test here on an empty list, because back() on an empty vector is undefined.
  ASSERT_FALSE(reported.empty());
  EXPECT_EQ(reported.back(), 75);
  EXPECT_EQ(slider->getPercent(), 75);

  auto* progress = static_cast<BaseProgressBarNode*>(values->getChildByName("Progress"));
  progress->setPercent(40);
  EXPECT_EQ(progress->getPercent(), 40);

  struct Case {
    Rarity rarity;
    const char* frame;
  };
  // The file names cannot be derived from the constants: RARITY_SUPER_RARE ends in rrr while
  // RARITY_SPECIAL ends in sr. RARITY_NONE leaves the suffix empty.
  const Case cases[] = {{RARITY_COMMON, "images/parts/icon/icon_rarity_common.png"},
                        {RARITY_SUPER_RARE, "images/parts/icon/icon_rarity_rrr.png"},
                        {RARITY_DIGITAL, "images/parts/icon/icon_rarity_degital.png"},
                        {RARITY_SPECIAL, "images/parts/icon/icon_rarity_sr.png"},
                        {RARITY_NONE, "images/parts/icon/icon_rarity_.png"}};
  for (const Case& c : cases) EXPECT_EQ(CardRarityIconNode::getFrameName(c.rarity), c.frame) << c.rarity;
  auto* rarity = static_cast<CardRarityIconNode*>(values->getChildByName("Rarity"));
  // Just this one frame is added, which lets the later change to RARITY_COMMON show that a missing
  // frame leaves the picture alone.
  engine::SpriteFrame* digital = addFrame("images/parts/icon/icon_rarity_degital.png");
  rarity->setRarity(RARITY_DIGITAL);
  EXPECT_EQ(shownFrame(rarity), digital);
  rarity->setRarity(RARITY_COMMON);  // not in the cache: unchanged
  EXPECT_EQ(shownFrame(rarity), digital);
}
