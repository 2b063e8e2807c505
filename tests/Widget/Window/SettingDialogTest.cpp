/*
 * Drives the settings, input and progress dialogs through their real layouts and reads the outcome
 * from the nodes, the getters or the stored configuration. Most tests load a window, open it, run
 * frames until the opening is over, tap or call a setter, and then compare. Buttons and switches
 * are found by their path inside the layout, so renaming a node there breaks the test that uses
 * it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "GameData/ConfigData.h"
#include "GameData/GameDataManager.h"
#include "UI/CheckBox.h"
#include "UI/EditBox.h"
#include "UI/LoadingBar.h"
#include "UI/ScrollView.h"
#include "UI/Text.h"
#include "UI/TextBMFont.h"
#include "Widget/Kit/BaseSwitchNode.h"
#include "Widget/Window/CardFilterSettingWindowLayer.h"
#include "Widget/Window/CardSetSettingWindowLayer.h"
#include "Widget/Window/ConfigWindowLayer.h"
#include "Widget/Window/ConnectWindowLayer.h"
#include "Widget/Window/DataSuccessionWindowLayer.h"
#include "Widget/Window/LoadingWindowLayer.h"
#include "Widget/List/ScrollViewNode.h"
#include "Widget/Kit/TextBoxNode.h"
#include "Widget/List/TextLabelListItemSwitchNode.h"
#include "Widget/Window/UserSearchSettingWindowLayer.h"
#include "Widget/WidgetTest.h"

namespace {

// The shipped settings, input and progress dialogs in a running scene.
class SettingDialogTest : public WidgetTest {
 protected:
  void SetUp() override {
    WidgetTest::SetUp();
    engine::FileUtils::getInstance()->addSearchPath("csbs");
  }

  // Returns null when the layout does not load, so callers have to assert on the result before
  // using it. The state check is an EXPECT because an ASSERT cannot be used in a function that
  // returns a value.
  template <class T>
  T* openWindow(const std::string& path) {
    T* window = load<T>(path);
    if (!window) return nullptr;
    window->open();
    step(13);
    EXPECT_EQ(window->getState(), BaseWindowNode::STATE_OPENED) << path;
    return window;
  }
};

TEST_F(SettingDialogTest, SettingsCancelPutsTheOpeningStatesBack) {
  ConfigData* config = GameDataManager::getInstance()->getConfigData();
  // The two settings get opposite values before the window opens, so a switch wired to the wrong
  // setting would show up at once.
  config->enablePlayBgm(true);
  config->enablePlaySe(false);
  auto* window = openWindow<ConfigWindowLayer>(ConfigWindowLayer::CSB_FILE_PATH);
  ASSERT_NE(window, nullptr);
  auto* bgm = static_cast<BaseSwitchNode*>(engine::NodeDriver::findNode(window, "Window/SwitchBGM"));
  EXPECT_TRUE(bgm->isOn());
  EXPECT_FALSE(static_cast<BaseSwitchNode*>(engine::NodeDriver::findNode(window, "Window/SwitchSE"))->isOn());

  ASSERT_TRUE(tap(window, "Window/SwitchBGM/CheckBox"));
  EXPECT_FALSE(config->isPlayBgm());  // at once
  // The tap has already written false to the configuration, so reset has to write the opening
  // value back as well as turn the switch: BGM goes true, false, true, while SE stays false
  // throughout.
  window->reset();
  EXPECT_TRUE(config->isPlayBgm());
  EXPECT_TRUE(bgm->isOn());
  EXPECT_FALSE(config->isPlaySe());
}

TEST_F(SettingDialogTest, FilterCodesAndCancel) {
  auto* window = load<CardFilterSettingWindowLayer>(CardFilterSettingWindowLayer::CSB_FILE_PATH_CHARA);
  ASSERT_NE(window, nullptr);
  window->open();
  step(13);
  for (const char* path : {"Window/SwitchSetCost/SwitchCost2/CheckBox", "Window/SwitchSetCost/SwitchCost4/CheckBox",
                           "Window/SwitchSetColor/SwitchNone/CheckBox", "Window/SwitchSetColor/SwitchRed/CheckBox",
                           "Window/SwitchSetRange/SwitchRange3/CheckBox"}) {
    ASSERT_TRUE(tap(window, path)) << path;
  }
  // Every switch starts on, so a list shows all its cards until the player filters: the taps turn off.
  EXPECT_EQ(window->getOnCost(), (std::vector<int>{1, 3, 5, 6, 7, 8}));
  EXPECT_EQ(window->getOnColor(), (std::vector<int>{1, 2}));
  EXPECT_EQ(window->getOnRange(), (std::vector<int>{1, 2}));
  window->reset();
  EXPECT_EQ(window->getOnCost(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  // The vector comparison also fixes the order of the codes, which is not ascending. The two
  // tapped colours are the ones with codes 0 and 4, since 1 and 2 were left above.
  EXPECT_EQ(window->getOnColor(), (std::vector<int>{0, 4, 1, 2}));
  EXPECT_EQ(window->getOnRange(), (std::vector<int>{1, 2, 3}));

  // The other layout has costs only.
  auto* varke = load<CardFilterSettingWindowLayer>(CardFilterSettingWindowLayer::CSB_FILE_PATH_VARKE);
  ASSERT_NE(varke, nullptr);
  EXPECT_TRUE(varke->getOnColor().empty());
  EXPECT_TRUE(varke->getOnRange().empty());
}

TEST_F(SettingDialogTest, CardSetSelectionAndScroll) {
  auto* window = openWindow<CardSetSettingWindowLayer>(CardSetSettingWindowLayer::CSB_FILE_PATH);
  ASSERT_NE(window, nullptr);
  // Ids 10 to 100 land in rows 0 to 9, so the row of a pack is its id divided by ten, less one.
  for (int pack = 1; pack <= 10; ++pack) window->addItem(pack * 10, "pack " + std::to_string(pack));
  // Id 20 is already listed: adding it again replaces the label and adds no row, so the count
  // below stays at 10.
  window->addItem(20, "second");
  EXPECT_EQ(window->getLabel(20), "second");
  EXPECT_EQ(window->getLabel(99), "");
  EXPECT_EQ(window->getListItemData(99), nullptr);
  ASSERT_EQ(window->getScrollView()->getRowNum(), 10);

  engine::ui::ScrollView* area = window->getScrollView()->getScrollArea();
  const float top = area->getInnerContainerPosition().y;
  // Jumping brings a row far down into view.
  window->select(80, true);
  // Pack 80 sits in row 7, counted from zero.
  const engine::Vec2 cell = window->getScrollView()->getCellPosition(7, 0);
  // The cell position is relative to the inner container, so adding the container's offset gives
  // its height within the visible area. The row is in view when that lies between 0 and the area's
  // height.
  const float shown = cell.y + area->getInnerContainerPosition().y;
  EXPECT_GT(area->getInnerContainerPosition().y, top);
  EXPECT_GT(shown, 0);
  EXPECT_LT(shown, area->getContentSize().height);
  window->select(20, true);
  TextLabelListItemSwitchNode* second = window->getListItemData(20)->item;
  EXPECT_TRUE(second->isOn());
  // The selected row's check box takes no touches, so tapping it again cannot switch it off and
  // leave the list without a selection.
  EXPECT_FALSE(second->getCheckBox()->isTouchEnabled());
  EXPECT_EQ(window->getSelectedPackId(), 20);

  TextLabelListItemSwitchNode* third = window->getListItemData(30)->item;
  // A tap moves the selection just as select does: row 30 turns on and locks, row 20 turns off and
  // can be tapped again.
  ASSERT_TRUE(engine::NodeDriver::tapNode(third->getCheckBox()));
  EXPECT_EQ(window->getSelectedPackId(), 30);
  EXPECT_TRUE(third->isOn());
  EXPECT_FALSE(third->getCheckBox()->isTouchEnabled());
  EXPECT_FALSE(second->isOn());
  EXPECT_TRUE(second->getCheckBox()->isTouchEnabled());

  window->select(77, true);  // no such row
  // An id without a row leaves the previous selection in place instead of clearing it.
  EXPECT_EQ(window->getSelectedPackId(), 30);
  window->clear();
  // -1 stands for no selection, which is the state after the rows are gone.
  EXPECT_EQ(window->getSelectedPackId(), -1);
  EXPECT_EQ(window->getListItemData(30), nullptr);
  EXPECT_TRUE(window->getScrollView()->getContentList().empty());
}

TEST_F(SettingDialogTest, LoadingPercentIsClamped) {
  auto* window = load<LoadingWindowLayer>(LoadingWindowLayer::CSB_FILE_PATH);
  ASSERT_NE(window, nullptr);
  auto bar = [window](const char* name) {
    return static_cast<engine::ui::LoadingBar*>(engine::NodeDriver::findNode(window, std::string("Window/") + name))
        ->getPercent();
  };
  struct Case {
    float in;
    float shown;
  };
  // Values are held between 1 and 100: 0.5 rises to 1, 250 drops to 100 and 42.5 passes unchanged.
  // NaN needs its own case because ordered comparisons with it are false, so a plain range test
  // could let it through; it has to end at 1.
  for (const Case& c : {Case{0.5f, 1}, Case{250, 100}, Case{42.5f, 42.5f}, Case{std::nanf(""), 1}}) {
    window->setPercent(c.in);
    EXPECT_EQ(bar("BarLeft"), c.shown) << c.in;
    EXPECT_EQ(bar("BarRight"), c.shown) << c.in;
  }
  window->setMaxNumber(3);
  window->setLoadNumber(2);
  // The maximum carries its own slash in the text, so the two labels read together as 2/3.
  EXPECT_EQ(static_cast<engine::ui::TextBMFont*>(engine::NodeDriver::findNode(window, "Window/MaxNumber"))->getString(),
            "/3");
  EXPECT_EQ(
      static_cast<engine::ui::TextBMFont*>(engine::NodeDriver::findNode(window, "Window/LoadNumber"))->getString(),
      "2");
}

TEST_F(SettingDialogTest, ConnectingOverlayFinishesWhatItStarted) {
  auto* overlay = load<ConnectWindowLayer>(ConnectWindowLayer::CSB_FILE_PATH);
  ASSERT_NE(overlay, nullptr);
  overlay->open();
  // This close comes before a single frame of the opening has run. It must be remembered and
  // carried out later, not dropped, or the overlay would stay on screen.
  overlay->close();
  step(20);
  EXPECT_EQ(overlay->getState(), BaseWindowNode::STATE_CLOSED);
  EXPECT_FALSE(overlay->isVisible());

  overlay->open();
  // Three frames are enough to be inside the opening but not at its end.
  step(3);
  ASSERT_EQ(overlay->getState(), BaseWindowNode::STATE_OPENING);
  overlay->close();
  // The list starts with the state right after close, which is still opening. The loop appends a
  // state only when it differs from the last one, so thirty frames shrink to the order of the
  // transitions; an opened state visible between frames would add a fourth entry.
  std::vector<int> states = {overlay->getState()};
  for (int i = 0; i < 30; ++i) {
    step();
    if (states.back() != overlay->getState()) states.push_back(overlay->getState());
  }
  // Closing starts only from opened.
  EXPECT_EQ(states, (std::vector<int>{BaseWindowNode::STATE_OPENING, BaseWindowNode::STATE_CLOSING,
                                      BaseWindowNode::STATE_CLOSED}));
  // Sounds off.
  EXPECT_TRUE(takeSounds().empty());
}

TEST_F(SettingDialogTest, SearchInputKeepsTwelveCharacters) {
  auto* window = openWindow<UserSearchSettingWindowLayer>(UserSearchSettingWindowLayer::CSB_FILE_PATH);
  ASSERT_NE(window, nullptr);
  auto* box = static_cast<TextBoxNode*>(engine::NodeDriver::findNode(window, "Window/TextBox"));
  // Thirteen characters go in, one over the limit.
  box->getEditBox()->setText("1234567890123");
  // The end of editing is reported by hand, since no real keyboard input takes place here; the
  // window's text is then the first twelve characters, without the final 3.
  box->editBoxEditingDidEnd(box->getEditBox());
  EXPECT_EQ(window->getText(), "123456789012");
}

TEST_F(SettingDialogTest, SuccessionIdAndLimit) {
  auto* window = load<DataSuccessionWindowLayer>(DataSuccessionWindowLayer::CSB_FILE_PATH);
  ASSERT_NE(window, nullptr);
  auto text = [window](const char* name) {
    return static_cast<engine::ui::Text*>(engine::NodeDriver::findNode(window, std::string("Window/InfoFrame/") + name))
        ->getString();
  };
  window->setSuccessionId("AB12CD34");
  EXPECT_EQ(text("IdText"), "AB12CD34");
  window->setLimitDate("");
  EXPECT_EQ(text("LimitText"), "");
  // Text that is not a date still yields the full label, with zero in each field.
  window->setLimitDate("garbage");
  EXPECT_EQ(text("LimitText"), "有効期限：0000年00月00日00時00分");
}

}  // namespace
