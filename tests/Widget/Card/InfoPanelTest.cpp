/*
 * Checks what card panels, player panels and list rows show for given data: label texts, serial
 * numbers, icon positions, colours and visibility. Panels and rows are loaded from their real
 * layouts, filled through build, bind or single setters, and read back by node path. Several
 * setters depend on what was set before, such as the number already shown or the current icon
 * type, so the order of calls within a test is part of what it checks. Time-left texts are
 * measured from the current clock, with offsets chosen so that a slow run doesn't change them.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "Widget/CardViewFixture.h"
#include "Core/MoneyString.h"
#include "Core/SystemText.h"
#include "Engine/Sprite.h"
#include "GameData/ItemData.h"
#include "UI/Button.h"
#include "Widget/List/ArticleListItemButtonNode.h"
#include "Widget/Kit/BaseSerialNode.h"
#include "Widget/List/BattleRankListItemButtonNode.h"
#include "Widget/Card/CardBaseInfoCharaNode.h"
#include "Widget/Card/CardBaseInfoVarkeNode.h"
#include "Widget/Card/CardWindowLayer.h"
#include "Widget/List/CharaCardListItemButtonNode.h"
#include "Widget/List/EventListItemButtonNode.h"
#include "Widget/List/GachaTicketListItemButtonNode.h"
#include "Widget/Text/LabelUtil.h"
#include "Widget/List/MissionListItemButtonNode.h"
#include "Widget/List/PresentListItemButtonNode.h"
#include "Widget/List/RankerListItemButtonNode.h"
#include "Widget/Card/UserBaseInfoNode.h"
#include "Widget/List/VarkeCardListItemButtonNode.h"

using engine::Color3B;
using engine::NodeDriver;
using engine::Vec2;

namespace {

// The server's UTC text for now plus the given seconds.
std::string serverDate(long offsetSeconds) {
  // Works in UTC throughout, so the machine's time zone doesn't shift the result. The text has 19
  // characters, such as "2000-01-31 08:05:00", and fits the buffer with its end mark.
  std::time_t t = std::time(nullptr) + offsetSeconds;
  std::tm utc{};
  gmtime_r(&t, &utc);
  char text[32];
  std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &utc);
  return text;
}

// A missing node gives "<missing>", so a wrong path fails as a text mismatch.
std::string label(engine::Node* root, const std::string& path) {
  engine::Node* node = NodeDriver::findNode(root, path);
  return node ? getLabelString(node) : "<missing>";
}

// Reads the node's own flag and doesn't consider hidden parents. A path that isn't found counts as
// not visible.
bool visible(engine::Node* root, const std::string& path) {
  engine::Node* node = NodeDriver::findNode(root, path);
  return node && node->isVisible();
}

// A margin of minutes on each offset keeps a second ticking over from changing the result.
const long IN_400_DAYS = 400L * 86400;
// 259800 seconds, of which 259200 are the three full days. The text is made from whole days, so
// losing a few of the spare 600 seconds still gives 3.
const long IN_3_DAYS = 3L * 86400 + 600;
const long IN_5_HOURS = 5L * 3600 + 600;
// Less than an hour, which gets the "soon" texts instead of a number.
const long IN_20_MINUTES = 20L * 60;

}  // namespace

class InfoPanelTest : public CardViewTest {
 protected:
  // The panel is part of the card window's layout, so the whole window is loaded to reach it. Null
  // means that the window or its panel is missing, and the tests assert on it first.
  CardBaseInfoCharaNode* charaPanel() {
    auto* window = load<CardWindowLayer>(CardWindowLayer::CHARA_CSB_FILE_PATH);
    return window ? window->getCharaCardInfoNode() : nullptr;
  }
};

TEST_F(InfoPanelTest, CharaPanelShowsTheCard) {
  CardBaseInfoCharaNode* panel = charaPanel();
  ASSERT_NE(panel, nullptr);
  // The numbers and names expected below belong to the fixture's default chara card, so the two
  // have to change together.
  auto card = makeChara();
  EXPECT_TRUE(panel->build(card.get()));
  EXPECT_EQ(label(panel, "SubTitle"), "Sub");
  EXPECT_EQ(label(panel, "CharaName"), "Name");
  EXPECT_EQ(label(panel, "Hp"), "900");
  EXPECT_EQ(label(panel, "Attack"), "1000");
  EXPECT_EQ(label(panel, "Level"), "8");
  EXPECT_EQ(label(panel, "MaxLevel"), "20");
  EXPECT_EQ(label(panel, "SkillLevel"), "--");  // no skill
  EXPECT_EQ(label(panel, "Id"), "ID:" + card->getCardNo());
  EXPECT_EQ(label(panel, "Cost"), "3");
  EXPECT_EQ(label(panel, "Count"), "2");
  EXPECT_EQ(dynamic_cast<BaseSerialNode*>(panel->getChildByName("RangeSerial"))->getNumber(), ATTACK_RANGE_2);
  // Building from null reports success and leaves the panel as it was: the name of the previous
  // card is still there.
  EXPECT_TRUE(panel->build(nullptr));
  EXPECT_EQ(label(panel, "CharaName"), "Name");
  // The setter works without a card and replaces the "--" that build wrote for a card without a
  // skill.
  panel->setSkillLevel(2);
  EXPECT_EQ(label(panel, "SkillLevel"), "2");
}

TEST_F(InfoPanelTest, CurrentAttackColouredAgainstTheShownNumber) {
  CardBaseInfoCharaNode* panel = charaPanel();
  ASSERT_NE(panel, nullptr);
  engine::Node* attack = panel->getChildByName("Attack");
  panel->setAttack(1000);
  // Each value is compared with the number on display, not with the base of 1000. Going from 1000
  // to 1200 is higher and turns red, 1200 to 800 is lower and turns cyan, and 800 to 800 is equal
  // and turns white. Measured against the base, the last step would still be cyan.
  struct Step {
    int value;
    Color3B colour;
  } steps[] = {{1200, Color3B(255, 0, 0)}, {800, Color3B(0, 255, 255)}, {800, Color3B(255, 255, 255)}};
  for (const Step& s : steps) {
    panel->setCurrentAttack(s.value);
    EXPECT_EQ(getLabelString(attack), std::to_string(s.value));
    EXPECT_EQ(attack->getColor(), s.colour) << s.value;
  }
}

TEST_F(InfoPanelTest, DetailIconsOncePerKindLinedUpLeftwards) {
  CardBaseInfoCharaNode* panel = charaPanel();
  ASSERT_NE(panel, nullptr);
  // The layout already has children of its own, so the icons are counted as a difference from this
  // number.
  const size_t children = panel->getChildrenCount();
  // A frame missing from the cache adds nothing, not even an empty child.
  panel->addStatusIcon(STATUS_ICON_COMEBACK);
  EXPECT_EQ(panel->getStatusIcon(STATUS_ICON_COMEBACK), nullptr);
  EXPECT_EQ(panel->getChildrenCount(), children);

  addFrame("images/parts/icon/icon_status_initiative.png");
  addFrame("images/parts/icon/icon_status_comeback.png");
  addFrame("images/parts/icon/icon_range_row.png");
  panel->addStatusIcon(STATUS_ICON_INITIATIVE);
  // Added a second time on purpose. A kind that is already there is ignored, so the four calls add
  // three children.
  panel->addStatusIcon(STATUS_ICON_INITIATIVE);
  panel->addStatusIcon(STATUS_ICON_COMEBACK);
  panel->addAttackAreaIcon(ATTACK_AREA_ROW);
  EXPECT_EQ(panel->getChildrenCount(), children + 3);
  ASSERT_NE(panel->getStatusIcon(STATUS_ICON_COMEBACK), nullptr);
  // The failed attempt at the top used up no place, so the first icon sits at 260 and the second
  // 48 further left, at 212. Attack area icons are counted separately and start at 212 in their
  // own row.
  EXPECT_EQ(panel->getStatusIcon(STATUS_ICON_INITIATIVE)->getPosition(), Vec2(260, -292));
  EXPECT_EQ(panel->getStatusIcon(STATUS_ICON_COMEBACK)->getPosition(), Vec2(212, -292));
  EXPECT_EQ(panel->getAttackAreaIcon(ATTACK_AREA_ROW)->getPosition(), Vec2(212, -242));
}

TEST_F(InfoPanelTest, SkillIconReplacedByStatus) {
  CardBaseInfoCharaNode* panel = charaPanel();
  ASSERT_NE(panel, nullptr);
  addFrame(CardBaseInfoNode::SKILL_ICON_OFF_FRAME);
  addFrame(CardBaseInfoNode::SKILL_ICON_USED_FRAME);
  const size_t children = panel->getChildrenCount();
  // Status 1 selects the off frame, 3 the used frame, and 0 takes the icon away.
  panel->setSkillIcon(1);
  ASSERT_NE(panel->getSkillIcon(), nullptr);
  EXPECT_EQ(panel->getSkillIcon()->getResourceName(), CardBaseInfoNode::SKILL_ICON_OFF_FRAME);
  EXPECT_EQ(panel->getSkillIcon()->getPosition(), Vec2(-224, -786));
  panel->setSkillIcon(3);
  EXPECT_EQ(panel->getSkillIcon()->getResourceName(), CardBaseInfoNode::SKILL_ICON_USED_FRAME);
  // Still one more child than at the start, so the new status replaced the old icon and wasn't
  // stacked on top of it.
  EXPECT_EQ(panel->getChildrenCount(), children + 1);
  panel->setSkillIcon(0);
  EXPECT_EQ(panel->getSkillIcon(), nullptr);
  EXPECT_EQ(panel->getChildrenCount(), children);
}

TEST_F(InfoPanelTest, VarkePanelAndPlayerPanel) {
  auto* window = load<CardWindowLayer>(CardWindowLayer::VARKE_CSB_FILE_PATH);
  ASSERT_NE(window, nullptr);
  // The window has a getter for both panel kinds, and the one that doesn't match the loaded layout
  // returns null.
  EXPECT_EQ(window->getCharaCardInfoNode(), nullptr);
  CardBaseInfoVarkeNode* panel = window->getVarkeCardInfoNode();
  ASSERT_NE(panel, nullptr);
  auto card = makeVarke();
  panel->build(card.get());
  EXPECT_EQ(label(panel, "CardName"), "Varke");
  EXPECT_EQ(label(panel, "Cost"), "4");

  auto* ranker = load<RankerListItemButtonNode>("node/button/NodeButtonListItemRanker.csb");
  ASSERT_NE(ranker, nullptr);
  UserBaseInfoNode* user = ranker->getUserInfo();
  ASSERT_NE(user, nullptr);
  // The row hands the name and rank on to its nested player panel, which is why they are read back
  // from user.
  ranker->setPlayerName("Alice");
  ranker->setPlayerRank(4);
  EXPECT_EQ(label(user, "NameText"), "Alice");
  EXPECT_EQ(dynamic_cast<BaseSerialNode*>(user->getChildByName("SerialPlayerRank"))->getNumber(), 4);
  // A negative result hides the serial, and a result of 2 shows it again with that number.
  user->setWinLose(-1);
  EXPECT_FALSE(user->getChildByName("ResultSerial")->isVisible());
  user->setWinLose(2);
  EXPECT_TRUE(user->getChildByName("ResultSerial")->isVisible());
  EXPECT_EQ(dynamic_cast<BaseSerialNode*>(user->getChildByName("ResultSerial"))->getNumber(), 2);
  // The points are grouped in thousands and get a unit: 1234567 becomes "1,234,567pts.".
  ranker->setPoint(1234567);
  EXPECT_EQ(label(ranker, "Button/Point"), "1,234,567pts.");
  ranker->setRank(3);
  EXPECT_EQ(label(ranker, "Button/Rank"), "3");
}

TEST_F(InfoPanelTest, RestTimeTextsPerRowFamily) {
  auto* rank = load<BattleRankListItemButtonNode>("node/button/NodeButtonListItemBattleRank.csb");
  auto* event = load<EventListItemButtonNode>("node/button/NodeButtonListItemBattleEvent.csb");
  auto* article = load<ArticleListItemButtonNode>("node/button/NodeButtonListItemArticle.csb");
  auto* ticket = load<GachaTicketListItemButtonNode>("node/button/NodeButtonListItemGachaTicket.csb");
  ASSERT_TRUE(rank && event && article && ticket);
  // Event rows show a time left only for certain icon types, so the type is set before the dates
  // are tried.
  event->setIconType(EventListItemButtonNode::ICON_TYPE_BATTLE);
  // The same offset is worded per row family: battle rank and event rows put their own phrase in
  // front, while the two shop rows show the bare time. An end 400 days away counts as too far off
  // and is hidden.
  struct Case {
    long offset;
    bool shown;
    std::string rankText, eventText, shopText;
  } cases[] = {
      {IN_400_DAYS, false, "", "", ""},
      {IN_3_DAYS, true, "今期終了まであと3日", "開催終了まであと3日", "あと3日"},
      {IN_5_HOURS, true, "今期終了まであと5時間", "開催終了まであと5時間", "あと5時間"},
      {IN_20_MINUTES, true, SystemText::get("ST_MSG_INFO_RANK_BATTLE_SOON"),
       SystemText::get("ST_MSG_INFO_EVENT_BATTLE_SOON"), SystemText::get("ST_MSG_INFO_SOON")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    const std::string date = serverDate(c.offset);
    rank->setRestDate(date);
    event->setRestDate(date);
    article->setRestDate(date);
    ticket->setRestDate(date);
    // The element type is spelled out because the four row pointers have different types, from
    // which no common list type can be deduced.
    for (ListItemButtonNode* row : std::initializer_list<ListItemButtonNode*>{rank, event, article, ticket}) {
      EXPECT_EQ(visible(row, "Button/RestDateText"), c.shown);
      EXPECT_EQ(visible(row, "Button/RestDateFrame"), c.shown);
    }
    if (c.shown) {
      EXPECT_EQ(label(rank, "Button/RestDateText"), c.rankText);
      EXPECT_EQ(label(event, "Button/RestDateText"), c.eventText);
    }
    // Checked even when hidden, because the shop rows also empty their text. For the rank and
    // event rows the text matters only while it is shown.
    EXPECT_EQ(label(article, "Button/RestDateText"), c.shopText);
    EXPECT_EQ(label(ticket, "Button/RestDateText"), c.shopText);
    // The shop rows never show a hidden text again by themselves; the layout shows it at first.
    if (!c.shown) {
      for (ListItemButtonNode* row : std::initializer_list<ListItemButtonNode*>{article, ticket}) {
        // Undoes the hiding by hand after the 400-day case, so that the following cases find the
        // text visible.
        row->getButtonPart("RestDateText")->setVisible(true);
        row->getButtonPart("RestDateFrame")->setVisible(true);
      }
    }
  }

  // An empty date hides the text and frame that the 20-minute case had left visible.
  rank->setRestDate("");
  EXPECT_FALSE(visible(rank, "Button/RestDateText"));
  EXPECT_FALSE(visible(rank, "Button/RestDateFrame"));

  // Only the entry and battle periods have a time left.
  event->setIconType(2);
  // The date is kept although type 2 hides it. Switching to the entry type below brings up "3日"
  // without the date being set again.
  event->setRestDate(serverDate(IN_3_DAYS));
  EXPECT_FALSE(visible(event, "Button/RestDateText"));
  EXPECT_FALSE(visible(event, "Button/RestDateFrame"));
  EXPECT_EQ(dynamic_cast<BaseSerialNode*>(event->getButtonPart("IconSerial"))->getNumber(), 2);
  event->setIconType(EventListItemButtonNode::ICON_TYPE_ENTRY);
  EXPECT_TRUE(visible(event, "Button/RestDateText"));
  EXPECT_EQ(label(event, "Button/RestDateText"), "受付終了まであと3日");
  // The type alone isn't enough: with an empty date even an entry row has nothing to show.
  event->setRestDate("");
  EXPECT_FALSE(visible(event, "Button/RestDateText"));
}

TEST_F(InfoPanelTest, ShopRowsWithoutRestTextDoNothing) {
  auto* article = load<ArticleListItemButtonNode>("node/button/NodeButtonListItemArticle.csb");
  ASSERT_NE(article, nullptr);
  // With the text gone, a date 400 days away must leave the frame alone too, although the same
  // date hides both in a complete row.
  article->getButtonPart("RestDateText")->removeFromParent();
  article->setRestDate(serverDate(IN_400_DAYS));
  EXPECT_TRUE(visible(article, "Button/RestDateFrame"));
  article->setPoint(1500);
  // Shop prices are grouped in thousands and end in a dash: 1500 becomes "1,500-".
  EXPECT_EQ(label(article, "Button/PointValueText"), "1,500-");
  ItemData item;
  article->setItem(item);  // an empty item is harmless
}

TEST_F(InfoPanelTest, DataRowsNeverClick) {
  // The three rows are placed at different heights, so that a tap on one doesn't fall on another.
  auto* mission = load<MissionListItemButtonNode>("node/button/NodeButtonListItemMission.csb", Vec2(20, 400));
  auto* ranker = load<RankerListItemButtonNode>("node/button/NodeButtonListItemRanker.csb", Vec2(20, 700));
  auto* present = load<PresentListItemButtonNode>("node/button/NodeButtonListItemPresent.csb", Vec2(20, 100));
  ASSERT_TRUE(mission && ranker && present);
  int clicks = 0;
  for (BaseButtonNode* row : std::initializer_list<BaseButtonNode*>{mission, ranker, present}) {
    row->setClickCallback([&clicks](BaseButtonNode*) { ++clicks; });
  }
  // Whether these two taps report success doesn't matter, only that no click is counted. A click
  // that arrived late would still be noticed, because the count after the step below must be
  // exactly 1.
  tap(mission, "Button");
  tap(ranker, "Button");
  EXPECT_EQ(clicks, 0);
  ASSERT_TRUE(tap(present, "Button"));
  step();
  EXPECT_EQ(clicks, 1);

  mission->setRate(3, 10);
  EXPECT_EQ(label(mission, "Button/RateText"), "3/10");
  // A row without a present state hides the serial, while a received present shows it.
  present->setPresentState(PRESENT_STATE_NONE);
  EXPECT_FALSE(visible(present, "Button/PresentSerial"));
  present->setPresentState(PRESENT_STATE_RECEIVED);
  EXPECT_TRUE(visible(present, "Button/PresentSerial"));
}

TEST_F(InfoPanelTest, CardRowMarks) {
  auto* row = load<CharaCardListItemButtonNode>("node/button/NodeButtonListItemCharaCard.csb");
  ASSERT_NE(row, nullptr);
  // The marks start hidden, before a card is bound, so a row shows none that its card hasn't
  // earned.
  for (const char* part : {"SerialRange", "LinkIconWidget", "SerialRarity", "LockIcon", "CountFrame", "DeckInIcon"}) {
    EXPECT_FALSE(visible(row, std::string("Button/") + part)) << part;
  }
  auto card = makeChara(5, RARITY_SPECIAL);
  row->bind(card.get());
  EXPECT_TRUE(visible(row, "Button/SerialRange"));
  EXPECT_TRUE(visible(row, "Button/LinkIconWidget"));
  EXPECT_EQ(dynamic_cast<BaseSerialNode*>(row->getButtonPart("SerialRarity"))->getNumber(), 4);
  // Binding alone doesn't show the lock; showLockIcon has to be called for it.
  EXPECT_FALSE(visible(row, "Button/LockIcon"));
  row->showLockIcon();
  EXPECT_TRUE(visible(row, "Button/LockIcon"));

  // Index 9 has no deck to show and leaves the icon hidden. Indices count from zero but the number
  // on display from one, so 0 shows as 1.
  row->showInDeckIcon(9);
  EXPECT_FALSE(visible(row, "Button/DeckInIcon"));
  row->showInDeckIcon(0);
  EXPECT_TRUE(visible(row, "Button/DeckInIcon"));
  EXPECT_EQ(
      dynamic_cast<BaseSerialNode*>(NodeDriver::findNode(row, "Button/DeckInIcon/DeckInNumberSerial"))->getNumber(), 1);
  // The 2 comes from the bound card, so this works only after bind.
  row->showCardCount();
  EXPECT_EQ(label(row, "Button/CountFrame/CountNumber"), "2");
  EXPECT_TRUE(visible(row, "Button/CountFrame"));
  row->showSkillLevel();  // no skill: stays hidden
  EXPECT_FALSE(visible(row, "Button/SkillLevelFrame"));

  // The second value decides: 1 leaves the favourite icon hidden after showFavoriteIcon, and 0
  // lets it appear.
  row->setFavoriteCardInfo(11, 1);
  row->showFavoriteIcon();
  EXPECT_FALSE(visible(row, "Button/FavoriteIcon"));
  row->setFavoriteCardInfo(11, 0);
  row->showFavoriteIcon();
  EXPECT_TRUE(visible(row, "Button/FavoriteIcon"));

  // Darkening tints the lock icon but leaves the deck icon in full colour, and switching it off
  // restores white.
  row->setDark(true);
  EXPECT_EQ(row->getButtonPart("LockIcon")->getColor(), Color3B(50, 50, 50));
  EXPECT_EQ(row->getButtonPart("DeckInIcon")->getColor(), Color3B(255, 255, 255));
  row->setDark(false);
  EXPECT_EQ(row->getButtonPart("LockIcon")->getColor(), Color3B(255, 255, 255));

  auto* varkeRow = load<VarkeCardListItemButtonNode>("node/button/NodeButtonListItemVarkeCard.csb");
  ASSERT_NE(varkeRow, nullptr);
  // The varke row has its own class and layout but must turn the same rarity into the same serial
  // number, 4.
  auto varke = makeVarke(6, RARITY_SPECIAL);
  varkeRow->bind(varke.get());
  EXPECT_EQ(dynamic_cast<BaseSerialNode*>(varkeRow->getButtonPart("SerialRarity"))->getNumber(), 4);
  EXPECT_TRUE(visible(varkeRow, "Button/SerialRarity"));
}
