/*
 * Plays the ways a card grows in the grow scene: levels bought with exp, the level cap raised by
 * merging or by item, and the skill level raised by item. open() fills storage, applies extra
 * writes, sets the exp and then creates the scene; openWindowOn() brings up the growth window of
 * one card. Tests read that window through button() before and after a growth, and grow() taps
 * through the question to the result. The server handlers keep no state, so an answer has to spell
 * out the rows as they stand after the growth, which the row builders below put together.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/SystemText.h"
#include "GameData/CharacterCardData.h"
#include "GameData/GameDataManager.h"
#include "GameData/Record/Master/MstSkillsetRecord.h"
#include "Scene/CardWorld.h"
#include "Scene/Card/GrowCardScene.h"
#include "Scene/SceneTest.h"
#include "UI/Button.h"
#include "UI/TextBMFont.h"
#include "Widget/Kit/BaseSerialNode.h"
#include "Widget/Card/CardGrowWindowLayer.h"
#include "Widget/List/CharaCardListItemButtonNode.h"
#include "Widget/Window/CheckWindowLayer.h"
#include "Widget/Layer/HeaderLayer.h"
#include "Widget/Kit/ItemIconNode.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/List/ScrollViewNode.h"

using testserver::RecordedRequest;
using testserver::Reply;
using testserver::Value;

namespace {

// The cap comes before the level: growthRow(1, 11, 10) is card 1 at level 10 with cap 11. The
// row's numbers are sent as strings, unlike the plain integers beside it in an answer.
Value growthRow(int cardId, int maxLevel, int level, int skillLevel = 1) {
  return Value::map({{"card_id", std::to_string(cardId)},
                     {"max_level", std::to_string(maxLevel)},
                     {"current_level", std::to_string(level)},
                     {"skill_level", std::to_string(skillLevel)},
                     {"regist_date", cardworld::date()},
                     {"update_date", cardworld::date()}});
}

// `count` is the number of copies held after the growth, not the change.
Value stateRow(int cardId, int subspeciesNo, int count) {
  return Value::map({{"card_id", std::to_string(cardId)}, {"subspecies_no", std::to_string(subspeciesNo)},
                     {"count", std::to_string(count)}, {"is_lock", "0"},
                     {"regist_date", cardworld::date()}, {"update_date", cardworld::date()}});
}

// `count` is what is left of the item: itemRow(8, 1) after one of two was used.
Value itemRow(int itemId, int count) {
  return Value::map({{"item_id", std::to_string(itemId)},
                     {"count", std::to_string(count)},
                     {"regist_date", cardworld::date()},
                     {"update_date", cardworld::date()}});
}

// Skill set 0, which every card of the card world has, reaches skill level `top`; card `cardId` is at
// skill level `level` of it.
void giveSkills(int cardId, int level, int top, int maxLevel = 10, int currentLevel = 1) {
  // ASSERT is possible because the function returns void, but it leaves this helper alone and not
  // the calling test. After the database is open the checks are EXPECT, so closeDB() is reached
  // even when an insert fails.
  ClientDatabaseManager* db = ClientDatabaseManager::getInstance();
  ASSERT_TRUE(db->openDB());
  // One row is written per level, so the highest row marks the top: with top 3 and level 2 there
  // is one step left to buy.
  for (int l = 1; l <= top; ++l) {
    EXPECT_TRUE(db->insertMstSkillset({"0", std::to_string(l), "1", "1", cardworld::date(), cardworld::date()}));
  }
  // The growth row holds the cap and the level along with the skill level. A caller therefore
  // passes the same cap and level as in its world, or the defaults 10 and 1 would stand in the row
  // instead.
  EXPECT_TRUE(db->insertUserCardGrowth({std::to_string(cardId), std::to_string(maxLevel), std::to_string(currentLevel),
                                        std::to_string(level), cardworld::date(), cardworld::date()},
                                       true));
  db->closeDB();
}

class CardGrowthSceneTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    mountDataServerOnApi();
    makeReturningPlayer();
    markHelpSeen(10000010);
  }

  // `more` runs after the world is written and before the scene is created, so its rows add to the
  // world's and are there when the scene loads. An empty function is skipped.
  GrowCardScene* open(const cardworld::World& world, int exp, const std::function<void()>& more = {}) {
    cardworld::fill(world);
    if (more) more();
    GameDataManager::getInstance()->getUserData()->setExp(exp);
    NetworkClient::getInstance()->setSessionId(server->issueSession());
    GrowCardScene* scene = GrowCardScene::create();
    EXPECT_NE(scene, nullptr);
    engine::Director::getInstance()->replaceScene(scene);
    EXPECT_TRUE(settle());
    EXPECT_TRUE(runUntil([scene] { return !scene->isBuilding(); }));
    return scene;
  }

  // Matches the subspecies as well, because two cells can share one card id.
  static CharaCardListItemButtonNode* cellOf(GrowCardScene* scene, int cardId, int subspeciesNo = 0) {
    for (engine::Node* node : scene->getGrid()->getContentList()) {
      auto* cell = dynamic_cast<CharaCardListItemButtonNode*>(node);
      if (cell && cell->getCardId() == cardId && cell->getCardsubspeciesNo() == subspeciesNo) return cell;
    }
    return nullptr;
  }

  // Waits until the window is fully open, since its buttons are read and tapped next. A fatal
  // check here returns from the helper, and the test goes on.
  void openWindowOn(GrowCardScene* scene, int cardId, int subspeciesNo = 0) {
    CharaCardListItemButtonNode* cell = cellOf(scene, cardId, subspeciesNo);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(engine::NodeDriver::tapNode(cell->getChildByName("Button")));
    ASSERT_TRUE(runUntil([scene] { return scene->getGrowWindow()->getState() == BaseWindowNode::STATE_OPENED; }));
  }

  // A button of the growth window: its rest number, the need under it and whether it takes a tap.
  struct Button {
    std::string rest;
    std::string exp;
    bool enabled;
  };
  // Returns a snapshot, so a test has to call it again after a growth to see new numbers.
  static Button button(GrowCardScene* scene, const std::string& name) {
    engine::Node* node = engine::NodeDriver::findNode(scene->getGrowWindow(), "Window/" + name);
    auto* base = dynamic_cast<BaseButtonNode*>(node);
    Button out{"<none>", "<none>", false};
    if (!base) return out;
    if (auto* rest = dynamic_cast<engine::ui::TextBMFont*>(engine::NodeDriver::findNode(node, "Button/RestNumber")))
      out.rest = rest->getString();
    if (auto* exp = dynamic_cast<engine::ui::Text*>(engine::NodeDriver::findNode(node, "Button/ExpNumber")))
      out.exp = exp->getString();
    // Both the touch flag and the bright look have to be on, so a button that looks usable but
    // ignores taps counts as disabled.
    out.enabled = base->getButton()->isTouchEnabled() && base->getButton()->isBright();
    return out;
  }

  // Taps the button, agrees, and waits for the result window.
  void grow(GrowCardScene* scene, const std::string& name) {
    // The growth window must already be open. The result window is left open, so the test can read
    // its text.
    ASSERT_TRUE(tapWindowButton(scene->getGrowWindow(), name));
    ASSERT_TRUE(tapWindowButton(scene->getCheckWindow(), "OkButton"));
    ASSERT_TRUE(settle());
  }

  // A missing cell or level part gives -1, which no expected level equals, so the result of
  // cellOf() can be passed in unchecked.
  static int level(CharaCardListItemButtonNode* cell) {
    auto* serial = cell ? dynamic_cast<BaseSerialNode*>(cell->getButtonPart("SerialLevel")) : nullptr;
    return serial ? serial->getNumber() : -1;
  }
};

}  // namespace

// Level 10 at cap 10: nothing to buy until a merge opens level 11; the merge's rest number is the
// answer's held count, one copy is not enough for another merge.
TEST_F(CardGrowthSceneTest, MergingLiftsTheCapAndOpensTheLevelAgain) {
  cardworld::World world;
  // The last three numbers are rarity 1, level 10 and cap 10. Here the level comes before the cap,
  // the reverse of growthRow().
  world.cards = {{1, 0, 1, 2, false, 1, 10, 10}};
  server->setHandler("card/up_max_level_by_unify", [](const RecordedRequest& req) {
    EXPECT_EQ(req.decoded["card_id"].asInt(), 1);
    EXPECT_EQ(req.decoded["subspecies_no"].asInt(), 0);
    return Reply::ok(Value::map({{"card_id", 1}, {"subspecies_no", 0}, {"max_level", 11}, {"count", 1},
                                 {"user_card_growth", Value::array({growthRow(1, 11, 10)})},
                                 {"user_card_state", Value::array({stateRow(1, 0, 1)})},
                                 {"user_item", Value::array()}}));
  });
  GrowCardScene* scene = open(world, 500);
  openWindowOn(scene, 1);
  // At the cap the need reads "0" and the button is off although 500 exp are held, so the cap and
  // not the exp blocks the level.
  Button lv = button(scene, "LvUpButton");
  EXPECT_EQ(lv.exp, "0");
  EXPECT_EQ(lv.rest, "500");
  EXPECT_FALSE(lv.enabled);
  Button merge = button(scene, "MaxUpButton");
  EXPECT_EQ(merge.rest, "2");
  EXPECT_TRUE(merge.enabled);

  grow(scene, "MaxUpButton");
  ASSERT_EQ(openWindowOf<MessageWindowLayer>(), scene->getMaxLevelUpWindow());
  EXPECT_EQ(windowText(scene->getMaxLevelUpWindow()), "LV上限が1解放され、11になりました！");
  // With cap 11 the next level costs 100, which the 500 exp cover.
  lv = button(scene, "LvUpButton");
  EXPECT_EQ(lv.exp, "100");
  EXPECT_TRUE(lv.enabled);
  merge = button(scene, "MaxUpButton");
  EXPECT_EQ(merge.rest, "1");
  EXPECT_FALSE(merge.enabled);
  // The window stays over the grid for the next growth.
  EXPECT_EQ(scene->getGrowWindow()->getState(), BaseWindowNode::STATE_OPENED);
  EXPECT_EQ(scene->getCharacterCards().front()->getCurrentMaxLevel(), 11);
}

// The cap item has to match the card's rarity. In the first case the card of rarity 3 shows the 2
// items of value "3" and ignores the 5 of value "1"; in the second just value "1" is held, so the
// icon is hidden and the rest is "0". Exp equal to the need is enough: 100 held for a need of 100
// turns the level button on.
TEST_F(CardGrowthSceneTest, LevelItemsGoByTheCardsRarityAndTheTableEndsTheLevels) {
  struct Case {
    const char* name;
    cardworld::Card card;
    std::vector<cardworld::Item> items;
    int exp;
    bool iconShown;
    std::string itemRest;
    std::string need;
    bool level;
  };
  const Case cases[] = {
      {"rarity 3 takes the item of value 3", {1, 0, 1, 1, false, 3}, {{7, 1, "1", 5}, {8, 1, "3", 2}}, 0, true, "2",
       "100", false},
      {"no item for rarity 3", {1, 0, 1, 1, false, 3}, {{7, 1, "1", 5}}, 0, false, "0", "100", false},
      {"enough exp", {1}, {}, 100, false, "0", "100", true},
      // Level 12 below cap 15, but the experience table stops at 12: no next level to buy.
      {"top of the table", {1, 0, 1, 1, false, 1, 12, 15, 15}, {}, 5000, false, "0", "0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case on a database of its own.
    wipeStorage();
    markHelpSeen(10000010);
    cardworld::World world;
    world.cards = {c.card};
    world.items = c.items;
    GrowCardScene* scene = open(world, c.exp);
    openWindowOn(scene, 1);
    // The icon node must exist in both outcomes; what changes is its visibility.
    auto* icon = engine::NodeDriver::findNode(scene->getGrowWindow(), "Window/MaxUpUseItemButton/Button/IconWidget");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->isVisible(), c.iconShown);
    EXPECT_EQ(button(scene, "MaxUpUseItemButton").rest, c.itemRest);
    EXPECT_EQ(button(scene, "LvUpButton").exp, c.need);
    EXPECT_EQ(button(scene, "LvUpButton").enabled, c.level);
    // A card held once cannot be merged; without a skill the skill button is off.
    EXPECT_EQ(button(scene, "MaxUpButton").rest, "1");
    EXPECT_FALSE(button(scene, "MaxUpButton").enabled);
    EXPECT_FALSE(button(scene, "SkillUpUseItemButton").enabled);
    ASSERT_TRUE(settle());
  }
}

// Growth belongs to the card id: after one subspecies levels up, the other's cell shows it too, and
// the header's exp drops by what was spent.
TEST_F(CardGrowthSceneTest, LevelUpReachesTheOtherSubspeciesAndTheHeader) {
  cardworld::World world;
  // One card id in two subspecies, both at level 3 with cap 10, so the grid has two cells for card
  // 5.
  world.cards = {{5, 0, 1, 1, false, 1, 3, 10}, {5, 1, 1, 1, false, 1, 3, 10}};
  server->setHandler("card/level_up", [](const RecordedRequest& req) {
    EXPECT_EQ(req.decoded["card_id"].asInt(), 5);
    EXPECT_EQ(req.decoded["subspecies_no"].asInt(), 0);
    // The growth row has no subspecies, which is why one row has to reach both cells. `exp` is
    // what remains: 500 less the 100 spent.
    return Reply::ok(Value::map({{"card_id", 5}, {"subspecies_no", 0}, {"level", 4}, {"exp", 400},
                                 {"user_card_growth", Value::array({growthRow(5, 10, 4)})},
                                 {"user_item", Value::array()}}));
  });
  GrowCardScene* scene = open(world, 500);
  // Taken before the growth, so the 4 read later from this cell is a real change.
  EXPECT_EQ(level(cellOf(scene, 5, 1)), 3);
  openWindowOn(scene, 5, 0);
  grow(scene, "LvUpButton");
  EXPECT_EQ(windowText(scene->getLevelUpWindow()), "LVが4にアップしました！");
  EXPECT_EQ(level(cellOf(scene, 5, 0)), 4);
  EXPECT_EQ(level(cellOf(scene, 5, 1)), 4);
  // The cards behind the cells must have moved too, not just the numbers drawn on them.
  for (const CharacterCardData* card : scene->getCharacterCards()) EXPECT_EQ(card->getCurrentLevel(), 4);
  // The header and the growth window show the exp in separate labels, so both are checked for 400.
  auto* exp = dynamic_cast<engine::ui::Text*>(engine::NodeDriver::findNode(scene->getHeader(), "HeaderSprite/ExpNumber"));
  ASSERT_NE(exp, nullptr);
  EXPECT_EQ(exp->getString(), "400");
  EXPECT_EQ(button(scene, "LvUpButton").rest, "400");
  // A long tap on the rebound cell shows the fresh card.
  EXPECT_EQ(cellOf(scene, 5, 1)->getCard(), scene->getCharacterCards()[1]);
}

// Three copies allow the merge even with exp 0, so the request does go out and the server refuses
// it. The rest number must stay at 3 and the stored cap at 10.
TEST_F(CardGrowthSceneTest, ARefusedGrowthShowsTheMessageAndChangesNothing) {
  cardworld::World world;
  world.cards = {{1, 0, 1, 3}};
  server->setHandler("card/up_max_level_by_unify", [](const RecordedRequest&) { return Reply::error(-911, "no"); });
  GrowCardScene* scene = open(world, 0);
  openWindowOn(scene, 1);
  grow(scene, "MaxUpButton");
  ASSERT_EQ(openWindowOf<MessageWindowLayer>(), scene->getMessageWindow());
  // The text is looked up by the error number 911; the reply's own "no" is not shown.
  EXPECT_EQ(windowText(scene->getMessageWindow()), SystemText::get("ST_ERROR_NETWORK_911"));
  EXPECT_EQ(button(scene, "MaxUpButton").rest, "3");
  std::unique_ptr<CharacterCardData> stored(ClientDatabaseManager::getInstance()->getHoldCharacterCard(1, 0));
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->getCurrentMaxLevel(), 10);
}

// The two item growths send the card and write the answer: the cap item up to the highest cap, the
// skill item up to the highest skill level, where their buttons stop.
TEST_F(CardGrowthSceneTest, ItemGrowthsSendTheCardAndStopAtTheTop) {
  // `answer` is the whole reply and `restAfter` the rest number it must lead to: item 8 goes from
  // 2 to 1, item 9 from 3 to 2.
  struct Case {
    const char* button;
    const char* path;
    const char* question;
    Value answer;
    const char* result;
    const char* restAfter;
  };
  const Case cases[] = {
      {"MaxUpUseItemButton", "card/up_max_level_by_item", "アイテムを使用してLV上限を解放します。\nよろしいですか？",
       Value::map({{"card_id", 1},
                   {"subspecies_no", 2},
                   {"max_level", 11},
                   {"count", 2},
                   {"user_card_growth", Value::array({growthRow(1, 11, 10)})},
                   {"user_item", Value::array({itemRow(8, 1)})}}),
       "LV上限が1解放され、11になりました！", "1"},
      {"SkillUpUseItemButton", "card/up_skill_level_by_item",
       "同じカードを合成して覚醒LVをアップします。\nよろしいですか？",
       Value::map({{"card_id", 1},
                   {"subspecies_no", 2},
                   {"user_card_growth", Value::array({growthRow(1, 10, 10, 3)})},
                   {"user_item", Value::array({itemRow(9, 2)})}}),
       "覚醒LVが3にアップしました！", "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    wipeStorage();
    markHelpSeen(10000010);
    // Drops the requests of the case before, so the list checked below holds this case alone and
    // its entry 0 is the growth.
    server->clearRequests();
    const Value answer = c.answer;
    server->setHandler(c.path, [answer](const RecordedRequest&) { return Reply::ok(answer); });
    cardworld::World world;
    // Rarity 3, cap 10 of 11 at most, two copies; skill level 2 of 3.
    world.cards = {{1, 2, 1, 2, false, 3, 10, 10, 11}};
    // Item 8 has value "3" to fit the card's rarity and serves the cap; item 9 serves the skill.
    world.items = {{8, 1, "3", 2}, {9, 2, "", 3}};
    // Runs giveSkills() after the world is filled. It repeats cap 10 and level 10 from the card
    // above and sets the skill level to 2 of 3, one step below the top.
    GrowCardScene* scene = open(world, 0, [] { giveSkills(1, 2, 3, 10, 10); });
    openWindowOn(scene, 1, 2);
    // On before the growth and off after it, while items are still left, so the button stops
    // because of the top and not for lack of items.
    EXPECT_TRUE(button(scene, c.button).enabled);
    // The taps are made one by one instead of through grow(), because the question has to be read
    // before it is agreed to.
    ASSERT_TRUE(tapWindowButton(scene->getGrowWindow(), c.button));
    EXPECT_EQ(windowText(scene->getCheckWindow()), c.question);
    ASSERT_TRUE(tapWindowButton(scene->getCheckWindow(), "OkButton"));
    ASSERT_TRUE(settle());
    ASSERT_EQ(requestPaths(), Paths{c.path});
    const Value sent = server->requests()[0].decoded;
    EXPECT_EQ(sent["card_id"].asInt(), 1);
    EXPECT_EQ(sent["subspecies_no"].asInt(), 2);
    EXPECT_EQ(windowText(openWindowOf<MessageWindowLayer>()), c.result);
    EXPECT_EQ(button(scene, c.button).rest, c.restAfter);
    // At the top now: the button takes no more taps (for the cap, the merge neither).
    EXPECT_FALSE(button(scene, c.button).enabled);
    // Merging and the item raise the same cap, so at 11 of 11 the merge is off as well, although
    // the answer leaves two copies.
    if (std::string(c.button) == "MaxUpUseItemButton") {
      EXPECT_FALSE(button(scene, "MaxUpButton").enabled);
    }
  }
}

// A card opened at its highest cap or skill level offers no growth of it, whatever is held.
TEST_F(CardGrowthSceneTest, ACardAtItsTopOffersNoMoreOfIt) {
  // `cap` and `skill` say whether the buttons for each are expected to take a tap.
  struct Case {
    const char* name;
    int maxLevel;
    int skillLevel;
    bool cap;
    bool skill;
  };
  // The highest cap is 12 and the highest skill level 3, so 11 and 2 are one step below. The
  // second and third cases each put one of them at its top and show that the other stays open.
  const Case cases[] = {
      {"below both", 11, 2, true, true},
      {"at the highest cap", 12, 2, false, true},
      {"at the highest skill level", 11, 3, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wipeStorage();
    markHelpSeen(10000010);
    cardworld::World world;
    world.cards = {{1, 0, 1, 3, false, 1, 5, c.maxLevel, 12}};
    world.items = {{8, 1, "1", 2}, {9, 2, "", 2}};
    // `c` can be captured by reference because open() calls the function before it returns.
    GrowCardScene* scene = open(world, 0, [&c] { giveSkills(1, c.skillLevel, 3, c.maxLevel, 5); });
    openWindowOn(scene, 1);
    // One flag covers both the merge and the item, as they share the cap.
    EXPECT_EQ(button(scene, "MaxUpButton").enabled, c.cap);
    EXPECT_EQ(button(scene, "MaxUpUseItemButton").enabled, c.cap);
    EXPECT_EQ(button(scene, "SkillUpUseItemButton").enabled, c.skill);
    // The rest numbers stay the same in each case, so a button that is off cannot be explained by
    // missing copies or items.
    EXPECT_EQ(button(scene, "MaxUpButton").rest, "3");
    EXPECT_EQ(button(scene, "MaxUpUseItemButton").rest, "2");
    EXPECT_EQ(button(scene, "SkillUpUseItemButton").rest, "2");
    ASSERT_TRUE(settle());
  }
}
