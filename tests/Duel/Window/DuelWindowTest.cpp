/*
 * Drives the duel's windows through their node trees: the tests build a window, put it in the
 * fixture's scene where touches are needed, tap parts by path and advance frames with step().
 * Results are read back from labels, serials and switches, or from the strings that delegates
 * leave in a Calls log. Touches and animations need show() or an addChild first, while tests that
 * only read the tree skip it. The duel controller and the scene router are shared between tests,
 * so whatever a test changes there is undone afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/SceneRouter.h"
#include "Duel/BattleLogDecoder.h"
#include "Duel/DuelController.h"
#include "Duel/DuelScreenFixture.h"
#include "Duel/Window/CardDetailWindow.h"
#include "Duel/Window/DuelResultWindow.h"
#include "Duel/Window/ErrorMessageWindow.h"
#include "Duel/Window/InDuelLogWindow.h"
#include "Duel/Window/InDuelMenuWindow.h"
#include "GameData/CharacterCardData.h"
#include "GameData/ConfigData.h"
#include "GameData/Record/ActionInfo.h"
#include "GameData/UserDataLite.h"
#include "Engine/Label.h"
#include "Layout/ActionTimeline.h"
#include "Layout/ObjectExtensionData.h"
#include "UI/Button.h"
#include "UI/CheckBox.h"
#include "Widget/Kit/BaseButtonNode.h"
#include "Widget/Kit/BaseSerialNode.h"
#include "Widget/Kit/BaseSwitchNode.h"
#include "Widget/Card/CardBaseInfoCharaNode.h"
#include "Widget/Card/CardWindowLayer.h"
#include "Widget/Text/LabelUtil.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/Text/TextScrollViewNode.h"

namespace {

const DuelSide HOME = DUEL_SIDE_HOME;

// Follows child names downwards from root. Once a name is missing the result stays null through
// the rest of the path, so callers can pass any path and test only the end; a null root gives null
// as well.
engine::Node* part(engine::Node* root, std::initializer_list<const char*> path) {
  engine::Node* node = root;
  for (const char* name : path) node = node ? node->getChildByName(name) : nullptr;
  return node;
}

// Every label text under a node, in tree order.
std::string allText(const engine::Node* node) {
  // A node that is no label adds nothing itself, but its children are still visited. The node must
  // not be null, since its children are read without a check.
  auto* label = dynamic_cast<const engine::Label*>(node);
  std::string text = label ? label->getString() : "";
  for (const engine::Node* child : node->getChildren()) text += allText(child);
  return text;
}

struct Calls {
  std::vector<std::string> log;
  void giveUp() { log.push_back("give up"); }
  void view() { log.push_back("view"); }
  void close() { log.push_back("close"); }
  void done() { log.push_back("done"); }
  void save(float speed, bool cutin) {
    // The speed is cut to a whole number for the log: 1.0 with cut-ins off becomes "save 1 off".
    log.push_back("save " + std::to_string(static_cast<int>(speed)) + (cutin ? " on" : " off"));
  }
};

class DuelWindowTest : public DuelScreenTest {
 protected:
  // Clears the shared duel controller before the base fixture goes down. Otherwise the finished
  // duel that one test sets up would still be in force in the next and keep its give-up button
  // off.
  void TearDown() override {
    DuelController::getInstance()->clear();
    DuelScreenTest::TearDown();
  }
  // Puts the window's node in the scene, shown, so its parts take touches.
  void show(IScreenElement& window) {
    scene->addChild(window.getDisplayObject(), window.getZOrder());
    step();
  }
  // Steps one frame after the tap so that its effects are in place when the caller checks them.
  // The result says whether the tap itself succeeded.
  bool tapPart(IScreenElement& window, const std::string& path) {
    const bool tapped = tap(window.getDisplayObject(), path);
    step();
    return tapped;
  }
  // False means either that the switch is off or that no switch is found at the path, so the tests
  // also expect true for the same paths in other states.
  static bool on(engine::Node* root, std::initializer_list<const char*> path) {
    auto* item = dynamic_cast<BaseSwitchNode*>(part(root, path));
    return item && item->isOn();
  }
  // Asks the check box inside the switch, as that is the part that takes the touch.
  static bool touchable(engine::Node* root, std::initializer_list<const char*> path) {
    auto* item = dynamic_cast<BaseSwitchNode*>(part(root, path));
    return item && item->getCheckBox()->isTouchEnabled();
  }
  // A button counts as enabled only when it both takes touches and is drawn bright; a missing one
  // counts as disabled. The name is looked up directly under "Window".
  static bool enabled(engine::Node* root, const char* name) {
    auto* button = dynamic_cast<BaseButtonNode*>(part(root, {"Window", name}));
    return button && button->getButton()->isTouchEnabled() && button->getButton()->isBright();
  }
  EventLog events;
};

TEST_F(DuelWindowTest, SharedAnimationsReachTheWindowThroughItsNodePaths) {
  InDuelLogWindow window;
  EXPECT_EQ(window.getZOrder(), 10000);
  engine::ActionTimeline* timeline = window.getTimeline();
  ASSERT_NE(timeline, nullptr);
  for (const char* name : {"WindowSlideIn", "WindowSlideOut", "WindowHide", "WindowUnhide"}) {
    EXPECT_TRUE(timeline->IsAnimationInfoExists(name)) << name;
  }
  engine::Node* frame = part(window.getDisplayObject(), {"Window"});
  EXPECT_EQ(engine::ObjectExtensionData::get(frame)->getActionTag(), 2);

  // createMap keys every node by its path from the root, with the names joined by colons, so the
  // frame inside the root is found as "Layer:Window".
  InDuelWindowBase::ExtensionMap map;
  InDuelWindowBase::createMap(map, window.getDisplayObject(), "");
  EXPECT_EQ(map.count("Layer"), 1u);
  EXPECT_EQ(map.count("Layer:Window"), 1u);

  show(window);
  Calls calls;
  // Fourteen frames are enough for the animation to finish. It must leave the frame at its end
  // position, y -600, and run the delegate once.
  window.playAnimation(InDuelWindowBase::ANIMATION_NAME_HIDE, MakeDelegate(&calls, &Calls::done));
  step(14);
  EXPECT_EQ(calls.log, std::vector<std::string>{"done"});
  EXPECT_FLOAT_EQ(frame->getPositionY(), -600);
  // Played without a delegate: the count staying at 1 shows that the one given for the hide
  // animation is not kept and run again.
  window.playAnimation(InDuelWindowBase::ANIMATION_NAME_UNHIDE);
  step(14);
  EXPECT_EQ(calls.log.size(), 1u);
  EXPECT_EQ(frame->getPosition(), engine::Vec2(320, 568));
  // An unknown animation name is ignored, and its delegate is not run either.
  window.playAnimation("NoSuchAnimation", MakeDelegate(&calls, &Calls::done));
  step(14);
  EXPECT_EQ(calls.log.size(), 1u);

  // A shown window takes every touch; a hidden one none.
  TouchFeed feed;
  // The touch is at a corner, far from the frame's position at (320, 568), so the window has to
  // take it without any of its parts being hit.
  InputInfo in = feed.next(true, engine::Vec2(1, 1));
  EXPECT_TRUE(window.processInput(&in));
  window.setVisible(false);
  EXPECT_FALSE(window.processInput(&in));
  window.setZOrder(42);
  EXPECT_EQ(window.getZOrder(), 42);
}

TEST_F(DuelWindowTest, MenuCloseRestoresTheStoredSettings) {
  InDuelMenuWindow menu;
  engine::Node* root = menu.getDisplayObject();
  show(menu);
  EXPECT_FLOAT_EQ(menu.getSpeed(), 1.0f);
  EXPECT_TRUE(menu.isCutinOn());
  EXPECT_TRUE(on(root, {"Window", "SwichSetSpeed", "SwitchNomal"}));
  EXPECT_FALSE(on(root, {"Window", "SwichSetSpeed", "SwitchFast"}));
  EXPECT_TRUE(on(root, {"Window", "SwitchView"}));
  // The speed switches work as a pair: the one that is on takes no touch, so a tap cannot turn it
  // off and leave no speed chosen. Only the other can be tapped.
  EXPECT_FALSE(touchable(root, {"Window", "SwichSetSpeed", "SwitchNomal"}));
  EXPECT_TRUE(touchable(root, {"Window", "SwichSetSpeed", "SwitchFast"}));

  ConfigData config;
  config.setDuelSpeed(2.0f);
  config.enablePlayCutin(false);
  // applyConfig sets the switches and also the values that closing goes back to, here speed 2 and
  // cut-ins off.
  menu.applyConfig(config);
  EXPECT_FALSE(on(root, {"Window", "SwichSetSpeed", "SwitchNomal"}));
  EXPECT_TRUE(on(root, {"Window", "SwichSetSpeed", "SwitchFast"}));
  EXPECT_FALSE(on(root, {"Window", "SwitchView"}));
  EXPECT_FLOAT_EQ(menu.getCurrentSpeed(), 2.0f);

  Calls calls;
  menu.setGiveUpButtonCallback(MakeDelegate(&calls, &Calls::giveUp));
  menu.setViewCardButtonCallback(MakeDelegate(&calls, &Calls::view));
  menu.setSaveSettingButtonCallback(MakeDelegate(&calls, &Calls::save));
  menu.setCloseButtonCallback(MakeDelegate(&calls, &Calls::close));

  // The player switches to normal and cut-ins on, then closes: the stored setting comes back.
  ASSERT_TRUE(tapPart(menu, "Window/SwichSetSpeed/SwitchNomal/CheckBox"));
  ASSERT_TRUE(tapPart(menu, "Window/SwitchView/CheckBox"));
  // getCurrentSpeed follows the switches at once, before anything is saved: 2 after applyConfig, 1
  // after this tap.
  EXPECT_FLOAT_EQ(menu.getCurrentSpeed(), 1.0f);
  EXPECT_TRUE(on(root, {"Window", "SwitchView"}));
  ASSERT_TRUE(tapPart(menu, "Window/CloseButton/Button"));
  EXPECT_EQ(takeSounds().back(), "se_002");
  EXPECT_TRUE(on(root, {"Window", "SwichSetSpeed", "SwitchFast"}));
  EXPECT_FALSE(on(root, {"Window", "SwichSetSpeed", "SwitchNomal"}));
  EXPECT_FALSE(on(root, {"Window", "SwitchView"}));

  // Saving hands over what the switches show.
  ASSERT_TRUE(tapPart(menu, "Window/SwichSetSpeed/SwitchNomal/CheckBox"));
  ASSERT_TRUE(tapPart(menu, "Window/SetCompleteButton/Button"));
  ASSERT_TRUE(tapPart(menu, "Window/ViewFieldButton/Button"));
  ASSERT_TRUE(tapPart(menu, "Window/GiveUpButton/Button"));
  // "close" comes first because the log already held it from the earlier tap. The save adds one
  // entry and restores nothing by itself.
  EXPECT_EQ(calls.log, (std::vector<std::string>{"close", "save 1 off", "view", "give up"}));
}

TEST_F(DuelWindowTest, MenuGiveUpStaysOffOnceTheDuelHasFinished) {
  InDuelMenuWindow menu;
  engine::Node* root = menu.getDisplayObject();
  menu.setEnable(false);
  for (const char* name : {"CloseButton", "ViewFieldButton", "SetCompleteButton", "GiveUpButton"}) {
    EXPECT_FALSE(enabled(root, name)) << name;
  }
  menu.setEnable(true);
  for (const char* name : {"CloseButton", "ViewFieldButton", "SetCompleteButton", "GiveUpButton"}) {
    EXPECT_TRUE(enabled(root, name)) << name;
  }
  ActionInfo finish;
  finish.type = BattleLogDecoder::ACTION_FINISH_DUEL;
  finish.variable = "1";
  // Creating the event is what marks the duel as finished in the controller. The returned event
  // belongs to the caller and is not needed, so it is deleted at once.
  delete DuelController::getInstance()->createEvent(finish);
  ASSERT_TRUE(DuelController::getInstance()->isFinishDuel());
  // Enabling the menu again turns the other buttons on, but the give-up button also depends on the
  // duel still running.
  menu.setEnable(true);
  EXPECT_FALSE(enabled(root, "GiveUpButton"));
  EXPECT_TRUE(enabled(root, "CloseButton"));
}

TEST_F(DuelWindowTest, LogWindowAppendsMarkUpLinesAndCloses) {
  InDuelLogWindow log;
  show(log);
  ASSERT_NE(log.getTextScrollView(), nullptr);
  log.addLog("<color=red>ターン1<color=default>");
  log.addLog("二行目");
  step();
  std::string text;
  // Joins the label texts of each row and ends the row with a line break, so a line split over
  // several labels can still be searched as one string.
  for (engine::Node* row : log.getTextScrollView()->getRows()) text += allText(row) + "\n";
  EXPECT_NE(text.find("ターン1"), std::string::npos);
  // The colour tags have to be consumed as mark-up and must not show up as text.
  EXPECT_EQ(text.find("<color"), std::string::npos);
  EXPECT_LT(text.find("ターン1"), text.find("二行目"));
  Calls calls;
  log.setCloseButtonCallback(MakeDelegate(&calls, &Calls::close));
  log.setEnable(false);
  EXPECT_FALSE(enabled(log.getDisplayObject(), "CloseButton"));
  log.setEnable(true);
  ASSERT_TRUE(tapPart(log, "Window/CloseButton/Button"));
  EXPECT_EQ(calls.log, std::vector<std::string>{"close"});
  EXPECT_EQ(takeSounds().back(), "se_002");
}

TEST_F(DuelWindowTest, ResultWindowByTypeWithTheScoreAndTheWinner) {
  UserDataLite home("u1", "ホーム", 12, -1, -1);
  UserDataLite away("u2", "アウェイ", 4, -1, -1);
  const struct {
    int type;
    int winner;
    int score;
    bool rank;
    const char* shown;
    // The expected serial numbers: 1 for the winner's panel and 2 for the loser's. With winner 0
    // neither side has won and both panels show 2.
    int homeMark, awayMark;
  } cases[] = {
      {2, 1, 0, true, "+0", 1, 2},     {2, 2, -15, true, "-15", 2, 1}, {2, 1, 30, true, "+30", 1, 2},
      {1, 2, 30, false, "", 2, 1},     {6, 0, 5, false, "", 2, 2},
  };
  for (const auto& c : cases) {
    DuelResultWindow window(static_cast<DuelResultWindow::WindowType>(c.type),
                            static_cast<DuelResultWindow::Winner>(c.winner), &home, &away, 3, "ランクポイント", c.score);
    engine::Node* root = window.getDisplayObject();
    // The rank frame exists only for type 2; types 1 and 6 have no such node at all. Its score
    // carries a sign: 30 reads "+30", -15 reads "-15" and zero reads "+0".
    EXPECT_EQ(part(root, {"Window", "RankFrame"}) != nullptr, c.rank) << c.type;
    if (c.rank) {
      EXPECT_EQ(getLabelString(part(root, {"Window", "RankFrame", "RankPointText"})), c.shown) << c.score;
      EXPECT_EQ(getLabelString(part(root, {"Window", "RankFrame", "LabelText"})), "ランクポイント");
    }
    auto mark = [root](const char* panel) {
      auto* serial = dynamic_cast<BaseSerialNode*>(part(root, {"Window", panel, "ResultSerial"}));
      // A missing serial gives -1, which equals none of the expected marks.
      return serial ? serial->getNumber() : -1;
    };
    EXPECT_EQ(mark("HomeUser"), c.homeMark) << c.type << " " << c.winner;
    EXPECT_EQ(mark("AwayUser"), c.awayMark) << c.type << " " << c.winner;
    EXPECT_EQ(getLabelString(part(root, {"Window", "HomeUser", "NameText"})), "ホーム");
    EXPECT_EQ(dynamic_cast<BaseSerialNode*>(part(root, {"Window", "AwayUser", "SerialPlayerRank"}))->getNumber(), 4);
  }
}

TEST_F(DuelWindowTest, ResultOkGoesHomeOnce) {
  int opened = 0;
  SceneRouter::registerScene(SceneId::Main, [&opened](const SceneArgs&) { ++opened; });
  UserDataLite home("u1", "ホーム", 12, -1, -1);
  UserDataLite away("u2", "アウェイ", 4, -1, -1);
  DuelResultWindow window(DuelResultWindow::WINDOW_TYPE_FREE, DuelResultWindow::WINNER_HOME, &home, &away, 0, "", 0);
  show(window);
  window.setEnable(false);
  EXPECT_FALSE(enabled(window.getDisplayObject(), "OkButton"));
  window.setEnable(true);
  ASSERT_TRUE(tapPart(window, "Window/OkButton/Button"));
  // The second tap still lands on the button, yet the scene must not be opened again.
  ASSERT_TRUE(tapPart(window, "Window/OkButton/Button"));
  EXPECT_EQ(opened, 1);
  // The registered function refers to the local counter, so it is replaced before the counter goes
  // out of scope.
  SceneRouter::registerScene(SceneId::Main, nullptr);
}

TEST_F(DuelWindowTest, ErrorTextFillsItsPlaceholders) {
  struct Calls closedCalls;
  const struct {
    std::unique_ptr<ErrorMessageWindow> window;
    std::string text;
  } cases[] = {
      {std::make_unique<ErrorMessageWindow>("ST_ERROR_NETWORK_FATAL", -503, "名前が長すぎます"),
       "エラーコード:-503\n名前が長すぎます\n"},
      {std::make_unique<ErrorMessageWindow>("ST_ERROR_NETWORK_FATAL", 90000000, "",
                                            MakeDelegate(&closedCalls, &Calls::close)),
       "エラーコード:90000000\n%message%\nタイトル画面に戻ります。"},
      // A key text without "%code%": only the other placeholders change.
      {std::make_unique<ErrorMessageWindow>("ST_ERROR_NETWORK_SESSION", -1, "x"),
       "しばらく操作がおこなわれなかったため、ゲームから切断されました。\n"},
      // The server's message is put in last: a placeholder inside it stays as it is.
      {std::make_unique<ErrorMessageWindow>("ST_ERROR_NETWORK_FATAL", 1, "%return_to_title%"),
       "エラーコード:1\n%return_to_title%\n"},
      {std::make_unique<ErrorMessageWindow>("%code% は そのまま"), "%code% は そのまま"},
  };
  // The text can be built without opening the window. In the first case "%code%" becomes -503 and
  // the message follows on its own line. The case built with a delegate ends in the line about
  // returning to the title, and a text that is no known key, given alone, comes back unchanged.
  for (const auto& c : cases) EXPECT_EQ(c.window->makeText(), c.text);
}

TEST_F(DuelWindowTest, ErrorWindowOpensAndAsksToGoWhenClosed) {
  Calls calls;
  ErrorMessageWindow window("ST_ERROR_FAILED_TO_SAVE_DECK", -1, "保存できません", MakeDelegate(&calls, &Calls::close));
  EXPECT_EQ(window.getZOrder(), 1000);
  engine::Node* node = window.getDisplayObject();
  ASSERT_NE(node, nullptr);
  scene->addChild(node, window.getZOrder());
  // Thirteen frames take the window through its opening, and the tap on OK comes only once the
  // state is opened.
  step(13);
  EXPECT_EQ(window.getWindow()->getState(), BaseWindowNode::STATE_OPENED);
  ASSERT_TRUE(tap(node, "Window/OkButton/Button"));
  step(30);
  EXPECT_EQ(calls.log, std::vector<std::string>{"close"});
  // The window does not delete itself: after closing it runs the delegate and sends one event
  // naming itself as the element to delete. That suits this test, where it lives on the stack.
  EXPECT_EQ(events.take(), (std::vector<std::string>{"DeleteScreenElementEvent"}));
  EXPECT_EQ(events.deleted, (std::vector<IScreenElement*>{&window}));
}

TEST_F(DuelWindowTest, CardDetailByKindAndSource) {
  FieldInfo chara = record(HOME, 0);
  // The deserialized data belongs to the test. Being declared before the window, it is also
  // destroyed after it.
  std::unique_ptr<CharacterCardData> data(CharacterCardData::deserialize(chara));
  CardDetailWindow fromData(data.get());
  EXPECT_EQ(fromData.getZOrder(), 1000);
  ASSERT_NE(fromData.getDisplayObject(), nullptr);
  EXPECT_EQ(fromData.getDisplayObject(), fromData.getWindow());
  EXPECT_NE(fromData.getWindow()->getCharaCardInfoNode(), nullptr);

  // The board's values, not the card's: hp 37 of 100, range 3 for 1.
  InDuelCharacterCard board(chara);
  board.setCurrentHp(37);
  board.setCurrentRange(static_cast<AttackRange>(3));
  board.addStatusIcon(static_cast<StatusIconType>(10));
  CardDetailWindow fromBoard(&board);
  ASSERT_NE(fromBoard.getDisplayObject(), nullptr);
  CardBaseInfoCharaNode* info = fromBoard.getWindow()->getCharaCardInfoNode();
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(getLabelString(info->getChildByName("CurrentHp")), "37");
  EXPECT_EQ(getLabelString(info->getChildByName("Hp")), "100");
  auto* range = dynamic_cast<BaseSerialNode*>(info->getChildByName("RangeSerial"));
  ASSERT_NE(range, nullptr);
  EXPECT_EQ(range->getNumber(), 3);
  // The status icon was added to the board card only, so finding it here shows that the window
  // reads more than numbers from the board.
  EXPECT_NE(info->getStatusIcon(static_cast<StatusIconType>(10)), nullptr);

  FieldInfo varke = record(HOME, 100);
  InDuelVarkeCard varkeBoard(varke);
  CardDetailWindow varkeWindow(&varkeBoard);
  ASSERT_NE(varkeWindow.getDisplayObject(), nullptr);
  EXPECT_NE(varkeWindow.getWindow()->getVarkeCardInfoNode(), nullptr);

  // A kind the windows do not know: no node.
  FieldInfo odd = record(HOME, 1);
  odd.type = 4;
  std::unique_ptr<CharacterCardData> oddData(CharacterCardData::deserialize(odd));
  CardDetailWindow none(oddData.get());
  EXPECT_EQ(none.getDisplayObject(), nullptr);
  // The cast picks the constructor that takes card data, since a bare nullptr would fit more than
  // one pointer type. Null data gives a window without a node, like the unknown kind above.
  CardDetailWindow empty(static_cast<CardData*>(nullptr));
  EXPECT_EQ(empty.getDisplayObject(), nullptr);
}

}  // namespace
