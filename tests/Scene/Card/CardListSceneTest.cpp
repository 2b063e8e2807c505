/*
 * Builds a card list scene over small made-up worlds of packs and cards and checks which cells its
 * grid ends up with. TestCardListScene feeds the World it was created with to BaseCardListScene
 * through overridden getters; the fixture puts it on screen, lets the loading settle and reads the
 * grid back as card ids. Cells appear over several frames, so after a change of filter, mode or
 * pack a test waits until isBuilding() is false before it compares the whole list. Some tests also
 * compare the remembered pack in ClientDatabaseManager and the card lists the data server
 * recorded.
 */
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Core/GameCSLoader.h"
#include "Core/SystemText.h"
#include "GameData/CharacterCardData.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/PackData.h"
#include "GameData/VarkeCardData.h"
#include "Scene/Card/BaseCardListScene.h"
#include "Scene/SceneTest.h"
#include "UI/Text.h"
#include "Widget/Kit/BaseSwitchNode.h"
#include "Widget/Window/CardFilterSettingWindowLayer.h"
#include "Widget/Window/CardSetSettingWindowLayer.h"
#include "Widget/List/CharaCardListItemButtonNode.h"
#include "Widget/Layer/FooterLayer.h"
#include "Widget/Layer/HeaderLayer.h"
#include "Widget/Window/MessageWindowLayer.h"
#include "Widget/List/ScrollViewNode.h"
#include "Widget/Kit/SetSettingButtonNode.h"
#include "Widget/List/VarkeCardListItemButtonNode.h"

namespace {

struct Chara {
  int id;
  int cost;
  // Bit mask, so one card can have several colours: 5 is 4 + 1 and answers to both of those colour
  // switches, while 0 is a card without colour.
  unsigned color;
  AttackRange range;
};

struct Varke {
  int id;
  int cost;
};

// Packs by id, in list order, with their cards.
struct World {
  std::vector<int> packs;
  // Read with operator[], here and for varkes, so a pack id without an entry gives an empty card
  // list and not an error.
  std::map<int, std::vector<Chara>> charas;
  std::map<int, std::vector<Varke>> varkes;
};

// Each call allocates a new PackData, so two cards of one pack point to different objects that
// agree in their values. The third argument is the id's last two digits: 101 gives 1 and 102 gives
// 2.
PackData* makePack(int packId) {
  return new PackData(packId, new TitleData(1, "TV", "Title"), packId % 100, "Pack " + std::to_string(packId), true, 1,
                      1, packId, "");
}

// A list of type 2 over a made-up world; the first pack is the initial one, cells are the shipped rows.
class TestCardListScene : public BaseCardListScene {
 public:
  // The scene must pass init() before it is handed to autorelease(). If init() fails it is deleted
  // here and the caller gets nullptr, which is why the tests check the result.
  static TestCardListScene* create(World world) {
    auto* scene = new TestCardListScene(std::move(world));
    if (scene->init()) {
      scene->autorelease();
      return scene;
    }
    delete scene;
    return nullptr;
  }

  // The mode follows the switch on screen, so a test changes the list by tapping that switch and
  // not by setting a mode.
  DisplayMode getMode() override { return getSwitchCardMode(); }
  void buildScreen() override {
    addHeaderLayer(HeaderLayer::CSB_FILE_PATH);
    addFooterLayer(FooterLayer::CSB_FILE_PATH, true);
    addGridLayer();
    addContentsLayer("TestCardListContents.csb");
  }
  std::vector<PackData*> getPackList() override {
    std::vector<PackData*> packs;
    for (int id : m_world.packs) packs.push_back(makePack(id));
    return packs;
  }
  int getInitialPackId(std::vector<PackData*>& packs) override {
    // -1 means that there is no pack to start on; front() may not be called on an empty vector.
    return packs.empty() ? -1 : packs.front()->getPackId();
  }
  std::vector<CharacterCardData*> getCharacterCardList(int packId) override {
    // Counts the fetches of character cards, so a test can tell whether an action made the scene
    // load them again. Varke fetches are not counted.
    ++characterListCalls;
    std::vector<CharacterCardData*> cards;
    for (const Chara& c : m_world.charas[packId]) {
      cards.push_back(new CharacterCardData(c.id, 1, makePack(packId), RARITY_COMMON, c.id, CARD_TYPE_CHARACTER, "Sub",
                                            new CharacterData(c.id, "Chara"), 1, 10, 10, 20, 1, c.cost, c.color, 0,
                                            c.range, 100, 50, nullptr, 10, false, 1, false, true));
    }
    return cards;
  }
  std::vector<VarkeCardData*> getVarkeCardList(int packId) override {
    std::vector<VarkeCardData*> cards;
    for (const Varke& v : m_world.varkes[packId]) {
      cards.push_back(new VarkeCardData(v.id, 1, makePack(packId), RARITY_COMMON, v.id, "Varke", v.cost, nullptr, 5,
                                        false, 1, false, true));
    }
    return cards;
  }
  engine::Node* createCharacterCardNode(CharacterCardData* card) override {
    auto* cell = GameCSLoader::createNode<CharaCardListItemButtonNode*>("node/button/NodeButtonListItemCharaCard.csb");
    // A cell that could not be created is passed on as null, unbound.
    if (cell) cell->bind(card);
    return cell;
  }
  engine::Node* createVarkeCardNode(VarkeCardData* card) override {
    auto* cell = GameCSLoader::createNode<VarkeCardListItemButtonNode*>("node/button/NodeButtonListItemVarkeCard.csb");
    if (cell) cell->bind(card);
    return cell;
  }

  int characterListCalls = 0;

 private:
  // The list type given here is also the key under which the tests read the remembered pack id
  // from ClientDatabaseManager.
  explicit TestCardListScene(World world) : BaseCardListScene(CARD_LIST_HOLDER), m_world(std::move(world)) {}
  World m_world;
};

// A pack of five costs, four colours (one card of two) and three ranges, with Varke cards of costs 3 and 9.
World filterWorld() {
  World world;
  world.packs = {101};
  // Every card has its own cost, placed around the shared top step: 7 lies just below it, 8 on it,
  // 9 and 12 above it.
  world.charas[101] = {{1, 1, 4, ATTACK_RANGE_1}, {2, 7, 1, ATTACK_RANGE_2}, {3, 8, 2, ATTACK_RANGE_3},
                       {4, 9, 0, ATTACK_RANGE_1}, {5, 12, 5, ATTACK_RANGE_2}};
  world.varkes[101] = {{21, 3}, {22, 9}};
  return world;
}

class CardListSceneTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    mountDataServerOnApi();
    makeReturningPlayer();
    markHelpSeen(10000009);
  }

  TestCardListScene* open(World world) {
    // The checks in here are EXPECT because a gtest ASSERT can only be used in a function
    // returning void. The second wait is needed on top of settle(), since the grid may still be
    // gaining cells.
    TestCardListScene* list = TestCardListScene::create(std::move(world));
    EXPECT_NE(list, nullptr);
    engine::Director::getInstance()->replaceScene(list);
    EXPECT_TRUE(settle());
    EXPECT_TRUE(runUntil([list] { return !list->isBuilding(); }));
    return list;
  }

  // The card ids of the grid's cells by row and column.
  static std::vector<int> shownCards(BaseCardListScene* list) {
    // Cells are ordered by their tag, in which a row is worth 100, so the result does not depend
    // on the order in which they were added. With three columns, tags 0, 1, 2 and 100 are the
    // first row and the start of the second. A node of neither cell type is listed as -1, so it
    // fails a comparison and does not go unnoticed.
    std::vector<std::pair<int, int>> cells;
    for (engine::Node* node : list->getGrid()->getContentList()) {
      int id = -1;
      // The card is dereferenced unchecked, so this helper is for lists whose cells are all bound
      // to a card.
      if (auto* chara = dynamic_cast<CharaCardListItemButtonNode*>(node)) id = chara->getCard()->getCardId();
      if (auto* varke = dynamic_cast<VarkeCardListItemButtonNode*>(node)) id = varke->getCard()->getCardId();
      cells.emplace_back(node->getTag(), id);
    }
    std::sort(cells.begin(), cells.end());
    std::vector<int> ids;
    for (const auto& cell : cells) ids.push_back(cell.second);
    return ids;
  }

  static void switchOff(CardFilterSettingWindowLayer* window, const std::string& path) {
    auto* item = dynamic_cast<BaseSwitchNode*>(engine::NodeDriver::findNode(window, "Window/" + path));
    // The ASSERT leaves only this helper: the calling test goes on, with the failure and the path
    // recorded.
    ASSERT_NE(item, nullptr) << path;
    item->off();
  }

  void rebuild(BaseCardListScene* list) {
    // Starts the build over and steps through its frames, so the grid is complete when the caller
    // reads it.
    list->buildCardList();
    ASSERT_TRUE(runUntil([list] { return !list->isBuilding(); }));
  }

  static std::string displayMessage(BaseCardListScene* list) {
    engine::Node* layer = list->getDisplayMessageLayer();
    // A hidden layer and a visible one without its label give different strings, so a test that
    // expects "<hidden>" cannot pass just because the label is gone.
    if (!layer || !layer->isVisible()) return "<hidden>";
    auto* text = dynamic_cast<engine::ui::Text*>(engine::NodeDriver::findNode(layer, "Frame/LabelText"));
    return text ? text->getString() : "<no label>";
  }

  static void showVarke(BaseCardListScene* list) {
    ASSERT_NE(list->getSwitchCard(), nullptr);
    // Only taps. A caller that compares cells has to wait for the build that follows.
    ASSERT_TRUE(engine::NodeDriver::tap(list->getSwitchCard(), "CheckBox"));
  }
};

}  // namespace

TEST_F(CardListSceneTest, FiltersKeepTheRowsTheirSwitchesAllow) {
  struct Case {
    const char* name;
    std::vector<std::string> off;  // switches of the character window turned off
    // Ids in grid order, so a case fails on a changed order as well as on a wrong set.
    std::vector<int> shown;
  };
  const Case cases[] = {
      {"all on", {}, {1, 2, 3, 4, 5}},
      // Costs above 7 count as 8: the cost-9 and cost-12 cards go with the "8" switch.
      {"cost 8 off", {"SwitchSetCost/SwitchCost8"}, {1, 2}},
      {"cost 7 off", {"SwitchSetCost/SwitchCost7"}, {1, 3, 4, 5}},
      {"cost 1 off", {"SwitchSetCost/SwitchCost1"}, {2, 3, 4, 5}},
      // Red is 4, blue 1, green 2, none 0; card 5 (red and blue) stays while either is on.
      {"red off", {"SwitchSetColor/SwitchRed"}, {2, 3, 4, 5}},
      {"red and blue off", {"SwitchSetColor/SwitchRed", "SwitchSetColor/SwitchBlue"}, {3, 4}},
      {"none off", {"SwitchSetColor/SwitchNone"}, {1, 2, 3, 5}},
      {"range 3 off", {"SwitchSetRange/SwitchRange3"}, {1, 2, 4, 5}},
      {"range 1 and 2 off", {"SwitchSetRange/SwitchRange1", "SwitchSetRange/SwitchRange2"}, {3}},
  };
  TestCardListScene* list = open(filterWorld());
  CardFilterSettingWindowLayer* filter = list->getCharacterFilterWindow();
  ASSERT_NE(filter, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // copy() here and reset() at the end of the loop bracket a case: the switches it turns off are
    // on again for the next. Without that the cases would add up, and "cost 7 off" would no longer
    // show cards 3, 4 and 5.
    filter->copy();
    for (const std::string& path : c.off) switchOff(filter, path);
    rebuild(list);
    EXPECT_EQ(shownCards(list), c.shown);
    EXPECT_EQ(displayMessage(list), "<hidden>");
    filter->reset();
  }

  // The Varke list takes its own window's costs only.
  switchOff(filter, "SwitchSetCost/SwitchCost8");
  // The character window has its cost 8 switch off at this point. Varke card 22 costs 9 and must
  // show all the same; it goes only with the switch of the Varke window.
  showVarke(list);
  ASSERT_TRUE(runUntil([list] { return !list->isBuilding(); }));
  EXPECT_EQ(shownCards(list), (std::vector<int>{21, 22}));
  switchOff(list->getVarkeFilterWindow(), "SwitchSetCost/SwitchCost8");
  rebuild(list);
  EXPECT_EQ(shownCards(list), (std::vector<int>{21}));
  // The switch for cost 3 was never turned off in either window, so it is the mode value 2 that
  // gets the card blocked.
  EXPECT_TRUE(list->isBlockCostFilter(static_cast<BaseCardListScene::DisplayMode>(2), 3));
}

TEST_F(CardListSceneTest, GridGrowsThreeCellsAFrameSkippingFilteredCards) {
  World world;
  world.packs = {101};
  // Cards 1 and 2 cost 9 and fall under the cost 8 switch. Cards 3 to 8 cost 1 and pass, which
  // makes six cells, or two frames of three.
  for (int id = 1; id <= 8; ++id) world.charas[101].push_back({id, id <= 2 ? 9 : 1, 4, ATTACK_RANGE_1});
  TestCardListScene* list = open(world);
  switchOff(list->getCharacterFilterWindow(), "SwitchSetCost/SwitchCost8");
  // Called directly and not through rebuild(), which would run all the frames this test wants to
  // look at one by one.
  list->buildCardList();
  // Starting a build empties the grid at once; the first new cells come with the next frame.
  EXPECT_TRUE(list->getGrid()->getContentList().empty());
  step();
  // Two skipped cards do not count against the three.
  EXPECT_EQ(shownCards(list), (std::vector<int>{3, 4, 5}));
  // The index counts the cards gone through, not the cells made: 2 skipped and 3 built give 5.
  EXPECT_EQ(list->getBuildIndex(), 5);
  step();
  EXPECT_EQ(shownCards(list), (std::vector<int>{3, 4, 5, 6, 7, 8}));
  // The build ends in the frame that adds the last cell, without an extra empty one: 5 + 3 reaches
  // all 8 cards.
  EXPECT_FALSE(list->isBuilding());
  // Three to a row: card 6 starts the second row.
  const auto cells = list->getGrid()->getContentList();
  const auto six = std::find_if(cells.begin(), cells.end(), [](engine::Node* n) {
    return static_cast<CharaCardListItemButtonNode*>(n)->getCard()->getCardId() == 6;
  });
  ASSERT_NE(six, cells.end());
  EXPECT_EQ((*six)->getTag(), 100);
}

TEST_F(CardListSceneTest, VarkeModeLaysTwoColumnsOfTheSamePackWithoutANewDownload) {
  World world = filterWorld();
  world.varkes[101] = {{21, 1}, {22, 2}, {23, 3}};
  TestCardListScene* list = open(world);
  EXPECT_EQ(list->getGrid()->getColumnNum(), 3);
  EXPECT_EQ(list->getGrid()->getCellSize().width, 160);
  EXPECT_EQ(list->getGrid()->getCellSize().height, 224);
  EXPECT_EQ(list->getGrid()->getCellLayoutSize().height, 224);
  // Downloads and fetches are noted before the switch to Varke mode, so the comparisons at the end
  // show that the switch caused neither. One list is expected so far, from the open itself.
  const auto downloads = dataServer->cardLists();
  ASSERT_EQ(downloads.size(), 1u);
  const int calls = list->characterListCalls;

  showVarke(list);
  ASSERT_TRUE(runUntil([list] { return !list->isBuilding(); }));
  EXPECT_EQ(shownCards(list), (std::vector<int>{21, 22, 23}));
  EXPECT_EQ(list->getGrid()->getColumnNum(), 2);
  // Width and height trade places against the character cells, from 160 by 224 to 224 by 160,
  // which is why the columns drop from 3 to 2.
  EXPECT_EQ(list->getGrid()->getCellSize().width, 224);
  EXPECT_EQ(list->getGrid()->getCellSize().height, 160);
  EXPECT_EQ(list->getGrid()->getCellLayoutSize().height, 160);
  // Three cards in two columns need a second row, which is only half filled.
  EXPECT_EQ(list->getGrid()->getRowNum(), 2);
  EXPECT_FALSE(ResourceManager::getInstance()->isDownloading());
  EXPECT_EQ(dataServer->cardLists(), downloads);
  EXPECT_EQ(list->characterListCalls, calls);
}

// The chosen pack is written in the frame after the open, not in the open's own frame.
TEST_F(CardListSceneTest, ChosenPackIsWrittenAfterTheOpensFrame) {
  World world = filterWorld();
  world.packs = {101, 102};
  TestCardListScene* list = TestCardListScene::create(std::move(world));
  ASSERT_NE(list, nullptr);
  // The scene is put up by hand because open() would run on past the short time in which the save
  // is still pending.
  engine::Director::getInstance()->replaceScene(list);
  ASSERT_TRUE(runUntil([list] { return list->isPackIdSavePending(); }));
  EXPECT_EQ(list->getSelectedPackId(), 101);
  // The scene already has its pack, yet the database still answers -1, its value while none is
  // remembered for this list.
  EXPECT_EQ(ClientDatabaseManager::getInstance()->getCardListPackId(CARD_LIST_HOLDER), -1);
  step();
  EXPECT_FALSE(list->isPackIdSavePending());
  EXPECT_EQ(ClientDatabaseManager::getInstance()->getCardListPackId(CARD_LIST_HOLDER), 101);
}

TEST_F(CardListSceneTest, PackWindowReloadsOnlyForAnotherPackAndRemembersIt) {
  World world = filterWorld();
  world.packs = {101, 102};
  world.charas[102] = {{31, 1, 4, ATTACK_RANGE_1}};
  world.varkes[102] = {};
  TestCardListScene* list = open(world);
  EXPECT_EQ(ClientDatabaseManager::getInstance()->getCardListPackId(CARD_LIST_HOLDER), 101);
  CardSetSettingWindowLayer* packs = list->getPackWindow();
  ASSERT_NE(packs, nullptr);
  // Taken after the open, so only the pack window's effect is measured: confirming the same pack
  // adds 0 fetches, another pack adds 1.
  const int calls = list->characterListCalls;

  // The same pack again: nothing happens.
  list->openPackSelectWindow();
  ASSERT_TRUE(tapWindowButton(packs, "OkButton"));
  ASSERT_TRUE(settle());
  EXPECT_EQ(list->characterListCalls, calls);
  EXPECT_EQ(dataServer->cardLists().size(), 1u);
  EXPECT_EQ(shownCards(list), (std::vector<int>{1, 2, 3, 4, 5}));

  list->openPackSelectWindow();
  packs->select(102, false);
  ASSERT_TRUE(tapWindowButton(packs, "OkButton"));
  ASSERT_TRUE(settle());
  ASSERT_TRUE(runUntil([list] { return !list->isBuilding(); }));
  EXPECT_EQ(list->characterListCalls, calls + 1);
  EXPECT_EQ(list->getSelectedPackId(), 102);
  EXPECT_EQ(shownCards(list), (std::vector<int>{31}));
  ASSERT_EQ(dataServer->cardLists().size(), 2u);
  // The name comes from the title code TV, the pack number 102 % 100 = 2 and the card id 31, so
  // finding it shows that the second list is for the new pack.
  EXPECT_NE(dataServer->cardLists()[1].find("TV02-031"), std::string::npos) << dataServer->cardLists()[1];
  EXPECT_EQ(ClientDatabaseManager::getInstance()->getCardListPackId(CARD_LIST_HOLDER), 102);
  auto* label = dynamic_cast<engine::ui::Text*>(
      engine::NodeDriver::findNode(list->getPackButton(), "Button/NameText"));
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getString(), "Pack 102");

  // No Varke cards in this pack.
  showVarke(list);
  ASSERT_TRUE(runUntil([list] { return !list->isBuilding(); }));
  EXPECT_TRUE(shownCards(list).empty());
  EXPECT_EQ(displayMessage(list), SystemText::get("ST_MSG_CARD_LIST_NONE_VARKE"));
}

TEST_F(CardListSceneTest, EmptyListsShowTheirMessages) {
  World world = filterWorld();
  // Only the character cards go. The Varke cards stay, so the message has to disappear when the
  // list is switched over.
  world.charas[101].clear();
  TestCardListScene* list = open(world);
  EXPECT_EQ(displayMessage(list), SystemText::get("ST_MSG_CARD_LIST_NONE_CHARA"));
  showVarke(list);
  ASSERT_TRUE(runUntil([list] { return !list->isBuilding(); }));
  EXPECT_EQ(displayMessage(list), "<hidden>");
  switchOff(list->getVarkeFilterWindow(), "SwitchSetCost/SwitchCost3");
  // The Varke cards cost 3 and 9, which fall under the switches 3 and 8, so nothing is left. The
  // pack does have cards, hence a different text from the one for an empty pack.
  switchOff(list->getVarkeFilterWindow(), "SwitchSetCost/SwitchCost8");
  rebuild(list);
  EXPECT_EQ(displayMessage(list), SystemText::get("ST_MSG_CARD_LIST_NONE_FILLTER"));

  // No pack at all: the message leads back to the card menu.
  TestCardListScene* none = open(World{});
  // With an empty World getInitialPackId() gets no packs and answers -1, which stays the selected
  // id.
  EXPECT_EQ(none->getSelectedPackId(), -1);
  ASSERT_EQ(openWindowOf<MessageWindowLayer>(), none->getMessageWindow());
  EXPECT_EQ(windowText(none->getMessageWindow()), SystemText::get("ST_MSG_CARD_LIST_NONE"));
}

// Choosing a pack while the pictures of the last one still come in: the cells end bound to the new
// pack's cards (the sanitizer build catches any cell left on a deleted card) and its pictures follow.
TEST_F(CardListSceneTest, PackChangedDuringTheDownloadFetchesTheNewPackAfterIt) {
  World world = filterWorld();
  world.packs = {101, 102};
  world.charas[102] = {{31, 1, 4, ATTACK_RANGE_1}, {32, 2, 1, ATTACK_RANGE_2}};
  TestCardListScene* list = TestCardListScene::create(world);
  ASSERT_NE(list, nullptr);
  engine::Director::getInstance()->replaceScene(list);
  // Stops in the middle of the first download, a point open() would have waited past.
  ASSERT_TRUE(runUntil([] { return ResourceManager::getInstance()->isDownloading(); }));
  list->selectPack(102);
  // The old cells have to go within selectPack() itself, as they are bound to cards of the pack
  // being left.
  EXPECT_TRUE(list->getGrid()->getContentList().empty());
  ASSERT_TRUE(settle());
  ASSERT_TRUE(runUntil([list] { return !list->isBuilding(); }));
  EXPECT_EQ(shownCards(list), (std::vector<int>{31, 32}));
  const auto lists = dataServer->cardLists();
  // One list for each pack: the download under way is not repeated, and the new pack's list comes
  // second.
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_NE(lists[1].find("TV02-031"), std::string::npos) << lists[1];
}
