/*
 * Reads the rows that the fixture writes before each test and checks what the client database
 * manager's query methods make of them. Raw pointers returned by db() go into unique_ptr, and
 * returned lists go through own(), so results are released when a test ends. Expected values are
 * worked out from the fixture's master and user rows, so an edit to a row there usually means an
 * edit here. Tests that need extra rows open the database, insert, and close it again before they
 * query. Two small helpers pick a card out of a list and build the localized parts of skill texts.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "Core/SystemText.h"
#include "GameData/CharacterCardData.h"
#include "GameData/DatabaseFixture.h"
#include "GameData/DeckData.h"
#include "GameData/ExpData.h"
#include "GameData/HelpData.h"
#include "GameData/ItemData.h"
#include "GameData/Record/FieldInfo.h"
#include "GameData/Record/Master/MstSkillEffectLinkRecord.h"
#include "GameData/Record/Master/MstSkillEffectRecord.h"
#include "GameData/Record/Master/MstSkillRecord.h"
#include "GameData/Record/Master/MstSetRecord.h"
#include "GameData/SetData.h"
#include "GameData/UserDataLite.h"
#include "GameData/VarkeCardData.h"

namespace {

using fixtures::DatabaseTest;
using fixtures::own;

// Linear search on card id plus subspecies. The default of 0 matters because the fixture holds
// both 1-0 and 1-1. The result is borrowed from the vector, so it is valid only while that vector
// lives. A miss gives null, and several callers dereference the result directly, relying on the
// fixture to contain the card.
template <typename T>
const T* find(const std::vector<std::unique_ptr<T>>& cards, int cardId, int subspeciesNo = 0) {
  for (const auto& c : cards) {
    if (c->getCardId() == cardId && c->getSubspeciesNo() == subspeciesNo) return c.get();
  }
  return nullptr;
}

// Looks the word up by a built key, such as ST_MSG_LINK_5 for 5, so that expected skill texts
// follow the text table instead of repeating its wording.
std::string linkText(int n) { return SystemText::get(("ST_MSG_LINK_" + std::to_string(n)).c_str()); }
std::string colorText(int n) { return SystemText::get(("ST_MSG_COLOR_" + std::to_string(n)).c_str()); }

// Card 1-0 combines three sources: its master row, the user's state row (count 2, lock 1) and the
// growth row (maximum level 20, level 5, skill level 2).
TEST_F(DatabaseTest, HeldCardTakesGrowthStatusAndSkills) {
  std::unique_ptr<CharacterCardData> card(db()->getHoldCharacterCard(1, 0));
  ASSERT_NE(card, nullptr);
  // Title identifier XY, pack number 3 padded to two digits, then card sequence 7 padded to three.
  EXPECT_EQ(card->getCardNo(), "XY03-007");
  EXPECT_EQ(card->getCardName(), "Sub Chara");
  // Three different maxima: 20 comes from the growth row, 30 is the level of the card's highest
  // status row, and 10 is the limit in the master card row.
  EXPECT_EQ(card->getCurrentMaxLevel(), 20);
  EXPECT_EQ(card->getMaxMaxLevel(), 30);
  EXPECT_EQ(card->getCurrentLevel(), 5);
  EXPECT_EQ(card->getBaseMaxLevel(), 10);
  // Color, link, range, HP and attack come from the status row for level 5, the card's current
  // level, not from the rows for level 1 or 30.
  EXPECT_EQ(card->getColor(), 2u);
  EXPECT_EQ(card->getLink(), 3u);
  EXPECT_EQ(card->getRange(), ATTACK_RANGE_2);
  EXPECT_EQ(card->getHp(), 150);
  EXPECT_EQ(card->getAttack(), 15);
  EXPECT_EQ(card->getHoldCount(), 2);
  EXPECT_TRUE(card->isLock());
  EXPECT_TRUE(card->isView());
  EXPECT_TRUE(card->hasCutin());
  EXPECT_EQ(card->getCurrentSkillLevel(), 2);
  EXPECT_EQ(card->getMaxSkillLevel(), 2);
  // Skill level 2 of skillset 100 lists skills 12500 and 12700, and each contributes one area in
  // that order.
  EXPECT_EQ(card->getAttackAreaList(), (std::vector<AttackArea>{ATTACK_AREA_COLUMN, ATTACK_AREA_CROSS}));
  // Effect 1 is "hit %1 link %2." and skill 12500 passes "300,LINK(5)", giving "hit 300 link" and
  // the link word. Skill 12700 joins two effects: CARD(1-0) becomes the bracketed full name, then
  // "7,COLOR(4)" fills the same effect 1 again, with the color word in parentheses. A blank line
  // separates the skills.
  EXPECT_EQ(card->getSkillText(), "(自動)【Column】hit 300 link " + linkText(5) +
                                      ".\n\n(SKILL: 2)【Cross】call 「SubChara」.hit 7 link (" + colorText(4) + ").\n");

  // Owned once (count 0) is not held, yet still a deck card.
  EXPECT_EQ(db()->getHoldCharacterCard(2, 0), nullptr);
  // Card 50 is held, but it is a Varke card, so the character query must not return it, while
  // getHoldCard finds either type.
  EXPECT_EQ(db()->getHoldCharacterCard(50, 0), nullptr);
  std::unique_ptr<CardData> varke(db()->getHoldCard(50, 0));
  ASSERT_NE(varke, nullptr);
  EXPECT_EQ(varke->getType(), CARD_TYPE_VARKE);
  // There is no growth row for card 50, so the skill level falls back to 1.
  EXPECT_EQ(varke->getCurrentSkillLevel(), 1);
  // Effect 3 is "%1 %2 %3". KEYWORD(901) becomes the plain name of skill 901, while the title and
  // the character each get their own brackets.
  EXPECT_EQ(varke->getSkillText(), "(永続)【Row】Keyword 《Title X》 「Chara」\n");
  // Of pack 13, only 1-0 and 50-0 have a count above zero, which leaves one held card of each
  // type.
  EXPECT_EQ(own(db()->getHoldCharacterCardInPack(13)).size(), 1u);
  EXPECT_EQ(own(db()->getHoldVarkeCardInPack(13)).size(), 1u);
  EXPECT_EQ(db()->getHoldCharacterCardTypeCount(), 1);
  EXPECT_EQ(db()->getHoldVarkeCardTypeCount(), 1);
}

// Pack 13 has four character cards: 1-0, 1-1, 2-0 and 3-0. Card 3 has no user state row at all,
// whereas card 2 has one with count 0, and the two are treated differently.
TEST_F(DatabaseTest, AllAndListVariantsCoverCardsNeverOwned) {
  auto all = own(db()->getAllCharacterCardInPack(13));
  EXPECT_EQ(all.size(), 4u);
  const CharacterCardData* never = find(all, 3);
  ASSERT_NE(never, nullptr);
  EXPECT_EQ(never->getHoldCount(), 0);
  EXPECT_FALSE(never->isView());
  EXPECT_FALSE(never->isLock());
  EXPECT_EQ(never->getCurrentLevel(), 1);
  // Both maxima are 12 here, because the master row's limit and the highest status row of card 3
  // agree.
  EXPECT_EQ(never->getCurrentMaxLevel(), 12);
  EXPECT_EQ(never->getMaxMaxLevel(), 12);
  // These ones are placeholders for a card never owned. The level 1 status row of card 3 holds
  // color 2, link 4, range 2, HP 80 and attack 8, and none of that may show through.
  EXPECT_EQ(never->getColor(), 1u);
  EXPECT_EQ(never->getLink(), 1u);
  EXPECT_EQ(never->getRange(), ATTACK_RANGE_1);
  EXPECT_EQ(never->getHp(), 1);
  EXPECT_EQ(never->getAttack(), 1);
  EXPECT_FALSE(never->hasSkill());
  // A state row is enough for a card to count as seen, even with a count of 0.
  EXPECT_TRUE(find(all, 2)->isView());
  EXPECT_EQ(find(all, 1)->getCurrentLevel(), 5);

  // The card list variant shows cards at their peak: card 1 takes the level 30 status row, with HP
  // 300 and link 15, although the user's copy is at level 5. The hold count still reports the real
  // 2, and card 3 becomes viewable while its count stays 0.
  auto list = own(db()->getAllCharacterCardInPackForCardList(13));
  EXPECT_EQ(list.size(), 4u);
  const CharacterCardData* top = find(list, 1);
  EXPECT_EQ(top->getCurrentLevel(), 30);
  EXPECT_EQ(top->getCurrentMaxLevel(), 30);
  EXPECT_EQ(top->getHp(), 300);
  EXPECT_EQ(top->getLink(), 15u);
  EXPECT_EQ(top->getCurrentSkillLevel(), 2);
  EXPECT_EQ(top->getHoldCount(), 2);
  EXPECT_TRUE(find(list, 3)->isView());
  EXPECT_EQ(find(list, 3)->getHoldCount(), 0);

  // Pack 14 contains only card 51, which has no state row, so the two variants differ in the view
  // flag alone.
  auto varke = own(db()->getAllVarkeCardInPack(14));
  ASSERT_EQ(varke.size(), 1u);
  EXPECT_FALSE(varke[0]->isView());
  EXPECT_EQ(varke[0]->getHoldCount(), 0);
  EXPECT_EQ(own(db()->getAllVarkeCardInPackForCardList(14))[0]->isView(), true);

  // Ids of the wrong type or without a master row drop out silently: 50 is a Varke card and 77
  // does not exist, which leaves 1 and 3.
  EXPECT_EQ(own(db()->getCharacterCardList({{1, 0}, {3, 0}, {50, 0}, {77, 0}})).size(), 2u);
  EXPECT_EQ(own(db()->getVarkeCardList({{1, 0}, {50, 0}})).size(), 1u);
  EXPECT_TRUE(db()->getCharacterCardList({}).empty());
}

TEST_F(DatabaseTest, CardNumbersNamesAndSmallLookups) {
  // The suffix depends on the card: 2-0 ends in SP, and subspecies 1 of card 1 ends in A. An
  // unknown card gives an empty string, not a partly built number.
  EXPECT_EQ(db()->getCardNo(2, 0), "XY03-008SP");
  EXPECT_EQ(db()->getCardNo(1, 1), "XY03-007A");
  EXPECT_EQ(db()->getCardNo(99, 0), "");
  // The full name joins card and character name without a space, unlike getCardName, which gives
  // "Sub Chara". Card 50 has character -1, so its own name stands alone.
  EXPECT_EQ(db()->getCardFullName(1, 0), "SubChara");
  EXPECT_EQ(db()->getCardFullName(50, 0), "Varke");
  EXPECT_EQ(db()->getCharacterName(1), "Chara");
  EXPECT_EQ(db()->getTitleName(6), "Title Z");
  EXPECT_EQ(db()->getTitleName(99), "");
  std::unique_ptr<TitleData> title(db()->getTitle(5));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->getIdentifier(), "XY");
  EXPECT_EQ(db()->getTitle(99), nullptr);
  std::unique_ptr<ExpData> exp(db()->getExp(1, 2));
  ASSERT_NE(exp, nullptr);
  EXPECT_EQ(exp->getTotalExp(), 150);
  EXPECT_EQ(db()->getExp(1, 3), nullptr);
  EXPECT_EQ(db()->getKeywordSkillName(901), "Keyword");

  // The three ones lead to card 1-1, whose number ends in A. A default-constructed user names no
  // card and gets an empty string.
  UserDataLite user("u", "n", 1, 1, 1);
  EXPECT_EQ(user.getFavoriteCardNo(), "XY03-007A");
  EXPECT_EQ(UserDataLite().getFavoriteCardNo(), "");
}

// The only effect of skill 900 is "see %1" with SKILLTEXT(900), so expanding its text asks for the
// same text again.
TEST_F(DatabaseTest, SelfReferencingSkillTextTerminates) {
  const std::string text = db()->getSkillText(900);
  // rfind with position 0 can match only at the start, so a result of 0 means the text begins with
  // this prefix.
  EXPECT_EQ(text.rfind("(自動)【Loop】see 『", 0), 0u);
  // An empty pair of brackets shows where the expansion stopped: the innermost reference was
  // replaced by nothing.
  EXPECT_NE(text.find("『』"), std::string::npos);
  EXPECT_EQ(db()->getSkillText(12345), "");
  std::unique_ptr<SkillData> skill(db()->getSkillWithOpenDB(12500));
  ASSERT_NE(skill, nullptr);
  EXPECT_EQ(skill->getEffectTextList().size(), 1u);
  EXPECT_EQ(db()->getSkillWithOpenDB(12345), nullptr);
}

// Skill 910's effect rows each name its own text nine times: the work and the joined text stay bounded.
TEST_F(DatabaseTest, SkillTextThatNamesItselfManyTimesIsBounded) {
  const std::string D = fixtures::DATE;
  // With 16 rows of nine references, one expansion of the text asks for 144 more, and with 64 rows
  // for 576, so a limit on depth alone would still let the work explode.
  for (int rows : {16, 64}) {
    SCOPED_TRACE(rows);
    ASSERT_TRUE(db()->openDB());
    ASSERT_TRUE(db()->beginTransaction());
    ASSERT_TRUE(db()->insertMstSkill({"910", "1", "0", "Echo", D, D}));
    ASSERT_TRUE(db()->insertMstSkillEffect({"910", "1", "%1%2%3%4%5%6%7%8%9", D, D}));
    std::string nine;
    // Builds the nine parameters with commas between them and none in front, one for each
    // placeholder %1 to %9.
    for (int i = 0; i < 9; ++i) nine += std::string(i ? "," : "") + "SKILLTEXT(910)";
    for (int seq = 1; seq <= rows; ++seq) {
      ASSERT_TRUE(db()->insertMstSkillEffectLink({"910", std::to_string(seq), "910", nine, D, D}));
    }
    ASSERT_TRUE(db()->commitTransaction());
    db()->closeDB();

    const auto start = std::chrono::steady_clock::now();
    const std::string text = db()->getSkillText(910);
    // A generous limit: it is meant to catch runaway expansion, not to measure speed.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    // The reference must still be expanded at least once inside itself, so cutting the text off at
    // the first self-reference would fail here.
    EXPECT_EQ(text.rfind("(自動)【Echo】『(自動)【Echo】『", 0), 0u);
    EXPECT_LE(text.size(), 8192u);
    // The next round inserts skill 910 again, so the database is emptied and the standard rows are
    // put back first.
    ASSERT_TRUE(db()->clear());
    fixtures::fillWorld(db());
  }
}

TEST_F(DatabaseTest, FieldRecordsBecomeCards) {
  FieldInfo field;
  field.card_id = 1;
  field.subspecies_no = 0;
  field.title_identifier = "XY";
  field.pack_seq_no = 3;
  field.type = 1;
  field.rarity = 1;
  field.card_seq_no = 7;
  field.card_name = "Sub";
  field.character_name = "Chara";
  field.base_range = 3;
  field.base_max_hp = 100;
  field.current_max_hp = 999;
  field.hold_count = 4;
  // Pairs of skill id and status. The ids are not in ascending order, so a result sorted by id
  // would fail the checks below.
  field.skill_list = {{12700, 3}, {404, 1}, {12500, 2}};
  // Level 0 hides the skills of a character card, but a Varke card built from the same field still
  // has them.
  field.skill_level = 0;
  std::unique_ptr<CharacterCardData> noSkills(CharacterCardData::deserialize(field));
  EXPECT_FALSE(noSkills->hasSkill());
  EXPECT_EQ(noSkills->getCardNo(), "XY03-007");
  // HP is taken from base_max_hp, and the 999 in current_max_hp is there to expose a mix-up.
  EXPECT_EQ(noSkills->getHp(), 100);
  EXPECT_EQ(noSkills->getRange(), ATTACK_RANGE_3);
  EXPECT_EQ(noSkills->getHoldCount(), 4);
  std::unique_ptr<VarkeCardData> varke(VarkeCardData::deserialize(field));
  EXPECT_TRUE(varke->hasSkill());

  field.skill_level = 2;
  std::unique_ptr<CharacterCardData> card(CharacterCardData::deserialize(field));
  ASSERT_TRUE(card->hasSkill());
  const auto skills = card->getSkillSetData()->getSkillList();
  ASSERT_EQ(skills.size(), 2u);  // the unknown id 404 is left out, the list order kept
  EXPECT_EQ(skills[0]->getSkillId(), 12700);
  EXPECT_EQ(skills[0]->getStatus(), SkillData::SKILL_STATUS_REMOVED);
  EXPECT_EQ(skills[1]->getStatus(), SkillData::SKILL_STATUS_ADDED);
  EXPECT_EQ(card->getMaxSkillLevel(), 2);
}

// Deck 1 has rows for slots 0, 4 and 8 and for slot 100, which carries the Varke card. Cards 1 and
// 2 have a state row and are placed; card 3 has none, so the character count is 2 instead of 3.
TEST_F(DatabaseTest, DeckPlacesDeckCardsEvenWhenNoLongerHeld) {
  std::unique_ptr<DeckData> deck(db()->getDeck(1));
  EXPECT_EQ(deck->getDeckId(), 1);
  EXPECT_EQ(deck->getDeckName(), "Main");
  ASSERT_NE(deck->getCharacter(0), nullptr);
  EXPECT_EQ(deck->getCharacter(0)->getCardId(), 1);
  EXPECT_EQ(deck->getOrder(0), 2);
  ASSERT_NE(deck->getCharacter(4), nullptr);  // count 0: not held, still placed
  EXPECT_EQ(deck->getCharacter(4)->getCardId(), 2);
  EXPECT_EQ(deck->getOrder(4), 1);
  EXPECT_EQ(deck->getCharacter(8), nullptr);  // never owned: the slot stays empty
  ASSERT_NE(deck->getVarkeCard(), nullptr);
  EXPECT_EQ(deck->getVarkeCard()->getCardId(), 50);
  EXPECT_EQ(deck->getCharacterCount(), 2);

  // An unknown deck gives an empty object with id -1, not null, so callers have to look at the id.
  std::unique_ptr<DeckData> none(db()->getDeck(42));
  EXPECT_EQ(none->getDeckId(), -1);
  EXPECT_EQ(none->getCharacterCount(), 0);
  EXPECT_EQ(db()->getDeckList(), (std::vector<std::pair<int, std::string>>{{1, "Main"}}));
}

TEST_F(DatabaseTest, PacksItemsSetsAndHelp) {
  auto packs = own(db()->getPackList());
  ASSERT_EQ(packs.size(), 2u);
  EXPECT_EQ(packs[0]->getPackId(), 14);
  EXPECT_EQ(packs[0]->getHoldCardCount(), 0);
  EXPECT_FALSE(packs[0]->canDecomposition());
  EXPECT_EQ(packs[1]->getPackIdentifier(), "XY03");
  // The hold count adds up copies, 2 + 0 + 1, while the registered types count state rows, so card
  // 2 with its count of 0 is included there.
  EXPECT_EQ(packs[1]->getHoldCardCount(), 3);
  EXPECT_EQ(packs[1]->getRegistCardTypeCount(), 3);
  EXPECT_EQ(packs[1]->getGraphics(), "g13");

  // getItem reads master data only and reports 0 even though the user holds 3; getHoldItemById
  // brings in the user's count. Item 8 has a user row with count 0 and is therefore not held.
  std::unique_ptr<ItemData> item(db()->getItem(7));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->getName(), "Potion");
  EXPECT_EQ(item->getValue(), "v7");
  EXPECT_EQ(item->getCount(), 0);
  std::unique_ptr<ItemData> held(db()->getHoldItemById(7));
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->getCount(), 3);
  EXPECT_EQ(db()->getHoldItemById(8), nullptr);
  EXPECT_EQ(db()->getItem(99), nullptr);
  EXPECT_EQ(own(db()->getItemByType(ITEM_TYPE_1)).size(), 2u);
  EXPECT_EQ(own(db()->getHoldItemByType(ITEM_TYPE_1)).size(), 1u);

  // Malformed ids ("12", "x,y", "two") and unknown entries are skipped without throwing.
  std::unique_ptr<SetData> set(db()->getSet(1));
  // Set 1 has nine rows. The point id "two", item 555 and cards "99,0", "12" and "x,y" drop out,
  // which leaves one point, one item and two cards.
  ASSERT_NE(set, nullptr);
  ASSERT_EQ(set->getPointList().size(), 1u);
  EXPECT_EQ(set->getPointList()[0]->getType(), POINT_TYPE_GEM);
  EXPECT_EQ(set->getPointList()[0]->getCount(), 30);
  ASSERT_EQ(set->getItemList().size(), 1u);
  EXPECT_EQ(set->getItemList()[0]->getCount(), 4);
  ASSERT_EQ(set->getCardList().size(), 2u);
  EXPECT_EQ(set->getCardList()[0]->getType(), CARD_TYPE_CHARACTER);
  EXPECT_EQ(set->getCardList()[0]->getHoldCount(), 2);
  EXPECT_EQ(set->getCardList()[1]->getType(), CARD_TYPE_VARKE);
  EXPECT_EQ(db()->getSet(2), nullptr);

  std::unique_ptr<HelpData> help(db()->getHelp(1));
  ASSERT_NE(help, nullptr);
  // The fixture inserts page 2 before page 1, so this order proves that pages are sorted by
  // number.
  EXPECT_EQ(help->getImagePathList(), (std::vector<std::string>{"h1a.png", "h1b.png"}));
  // Help 3 has a master row but no pages, so it counts as missing here and in the list below.
  EXPECT_EQ(db()->getHelp(3), nullptr);
  auto helps = own(db()->getHelpList(HELP_TYPE_HELP));
  ASSERT_EQ(helps.size(), 2u);
  EXPECT_EQ(helps[0]->getId(), 2);
  EXPECT_EQ(helps[1]->getId(), 1);
  EXPECT_EQ(own(db()->getHelpList(HELP_TYPE_RULE)).size(), 1u);
  EXPECT_FALSE(db()->getHelpState(1));

  // The value is -1 until set, a second call replaces the first, and each list type keeps its own
  // value.
  EXPECT_EQ(db()->getCardListPackId(CARD_LIST_HOLDER), -1);
  EXPECT_TRUE(db()->setCardListPackId(CARD_LIST_HOLDER, 13));
  EXPECT_TRUE(db()->setCardListPackId(CARD_LIST_HOLDER, 14));
  EXPECT_EQ(db()->getCardListPackId(CARD_LIST_HOLDER), 14);
  EXPECT_EQ(db()->getCardListPackId(CARD_LIST_ALL), -1);
}

// A set naming one item or card several times gives each entry its own copy and count, in row order.
TEST_F(DatabaseTest, RewardSetRepeatsKeepTheirOwnCountsAndOrder) {
  const char* d = fixtures::DATE;
  ASSERT_TRUE(db()->openDB());
  // Items and cards are interleaved on purpose. The items should come out as 8 (5), 7 (1), 8 (9)
  // and the cards as 50 (6), 2 (3), 50 (7), 1-1 (4), each list in row order.
  EXPECT_TRUE(db()->insertMstSet({"3", "1", "2", "8", "5", d, d}));
  EXPECT_TRUE(db()->insertMstSet({"3", "2", "3", "50,0", "6", d, d}));
  EXPECT_TRUE(db()->insertMstSet({"3", "3", "2", "7", "1", d, d}));
  EXPECT_TRUE(db()->insertMstSet({"3", "4", "2", "8", "9", d, d}));
  EXPECT_TRUE(db()->insertMstSet({"3", "5", "3", "2,0", "3", d, d}));
  EXPECT_TRUE(db()->insertMstSet({"3", "6", "3", "50,0", "7", d, d}));
  EXPECT_TRUE(db()->insertMstSet({"3", "7", "3", "1,1", "4", d, d}));
  db()->closeDB();
  std::unique_ptr<SetData> set(db()->getSet(3));
  ASSERT_NE(set, nullptr);
  const auto items = set->getItemList();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0]->getId(), 8);
  EXPECT_EQ(items[0]->getCount(), 5);
  EXPECT_EQ(items[1]->getId(), 7);
  EXPECT_EQ(items[1]->getName(), "Potion");
  EXPECT_EQ(items[2]->getCount(), 9);
  // The two entries for item 8 must be separate objects; a shared one could not carry both 5 and
  // 9.
  EXPECT_NE(items[0], items[2]);
  const auto cards = set->getCardList();
  ASSERT_EQ(cards.size(), 4u);
  EXPECT_EQ(cards[0]->getCardId(), 50);
  EXPECT_EQ(cards[0]->getType(), CARD_TYPE_VARKE);
  // In a set, the hold count is the amount the set gives: 6 here, although the user holds one copy
  // of card 50.
  EXPECT_EQ(cards[0]->getHoldCount(), 6);
  EXPECT_EQ(cards[1]->getCardId(), 2);
  EXPECT_EQ(cards[1]->getType(), CARD_TYPE_CHARACTER);
  EXPECT_EQ(cards[2]->getHoldCount(), 7);
  EXPECT_EQ(cards[3]->getSubspeciesNo(), 1);
  EXPECT_EQ(cards[3]->getHoldCount(), 4);
}

}  // namespace
