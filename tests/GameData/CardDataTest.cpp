/*
 * Checks what card objects compute from their own fields: card numbers, image names, folded
 * rarity, attack areas, skill state and cloning. The cards come from the fixtures and live in
 * memory, so no database is involved. Expected card numbers rest on the fixture defaults: title
 * "XY", pack 3, card 7.
 */
#include <gtest/gtest.h>

#include "GameData/CardData.h"
#include "GameData/CardFixtures.h"
#include "GameData/CharacterCardData.h"

namespace {

// One row of input for createCardNo with the number it must give.
struct CardNoCase {
  Rarity rarity;
  int seqNo;
  int subspeciesNo;
  const char* expected;
};

TEST(CardDataTest, CardNumberByRarityAndSubspecies) {
  // A subspecies from 1 to 26 adds a letter from A to Z, so 2 gives "XY03-007B", while 0 and -1
  // add nothing. The special rarity ends in SP whatever the subspecies; promotion and digital put
  // P or D before a two-digit number and drop the letter.
  const CardNoCase cases[] = {
      {RARITY_COMMON, 7, 0, "XY03-007"},    {RARITY_RARE, 7, -1, "XY03-007"},     {RARITY_UNCOMMON, 7, 1, "XY03-007A"},
      {RARITY_COMMON, 7, 2, "XY03-007B"},   {RARITY_SPECIAL, 7, 2, "XY03-007SP"}, {RARITY_SPECIAL, 7, 0, "XY03-007SP"},
      {RARITY_PROMOTION, 7, 1, "XY03-P07"}, {RARITY_DIGITAL, 7, 3, "XY03-D07"},   {RARITY_NONE, 999, 26, "XY03-999Z"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CardData::createCardNo("XY", 3, c.rarity, c.seqNo, c.subspeciesNo), c.expected)
        << "rarity " << c.rarity << " sub " << c.subspeciesNo;
    // The second overload takes title and pack number already joined and must agree with the
    // first.
    EXPECT_EQ(CardData::createCardNo("XY03", c.rarity, c.seqNo, c.subspeciesNo), c.expected);
  }
  auto card = fixtures::makeCharacter({});
  EXPECT_EQ(card->getCardNo(), "XY03-007");
}

TEST(CardDataTest, ResourceFileNames) {
  EXPECT_EQ(CardData::createResourceFileName("XY03-007", CardData::RESOURCE_TYPE_CARD), "XY03-007_m_f.png");
  EXPECT_EQ(CardData::createResourceFileName("XY03-007", CardData::RESOURCE_TYPE_CARD_ZOOM), "XY03-007_e_f.png");
  EXPECT_EQ(CardData::createResourceFileName("XY03-007", CardData::RESOURCE_TYPE_CUTIN), "XY03-007_c.png");
  // A type without a file name gives an empty string.
  EXPECT_EQ(CardData::createResourceFileName("XY03-007", static_cast<CardData::ResourceType>(3)), "");
}

TEST(CardDataTest, ConvertedRarityFoldsSpecialCodes) {
  const std::pair<Rarity, Rarity> cases[] = {
      {RARITY_COMMON, RARITY_COMMON},  {RARITY_RARE, RARITY_RARE},          {RARITY_SUPER_RARE, RARITY_SUPER_RARE},
      {RARITY_DIGITAL, RARITY_COMMON}, {RARITY_PROMOTION, RARITY_UNCOMMON}, {RARITY_SPECIAL, RARITY_SUPER_RARE},
      {RARITY_NONE, RARITY_NONE},
  };
  for (const auto& c : cases) {
    fixtures::CardSpec spec;
    spec.rarity = c.first;
    EXPECT_EQ(fixtures::makeCharacter(spec)->getConvertRarity(), c.second) << c.first;
  }
}

TEST(CardDataTest, AttackAreasFollowAreaSkillsInFixedOrder) {
  // Skill 12700 is passed first, yet the column area of 12500 leads the result: the order does not
  // follow the skills.
  EXPECT_EQ(fixtures::makeCharacter({}, {12700, 12500})->getAttackAreaList(),
            (std::vector<AttackArea>{ATTACK_AREA_COLUMN, ATTACK_AREA_CROSS}));
  EXPECT_EQ(fixtures::makeCharacter({}, {12600, 1})->getAttackAreaList(), std::vector<AttackArea>{ATTACK_AREA_ROW});
  EXPECT_TRUE(fixtures::makeCharacter({})->getAttackAreaList().empty());
}

TEST(CardDataTest, RemovingTheOnlySkillDropsTheSet) {
  auto card = fixtures::makeCharacter({});
  EXPECT_FALSE(card->hasSkill());
  EXPECT_EQ(card->getMaxSkillLevel(), -1);
  EXPECT_EQ(card->getSkillText(), "");
  card->addSkill(new SkillData(3, SkillData::SKILL_TYPE_ACTIVE, 2, "X"));
  ASSERT_TRUE(card->hasSkill());
  EXPECT_TRUE(card->hasActiveSkill());
  // A separate object with equal values is passed, so the skill is found by its content and not by
  // its address.
  card->removeSkill(new SkillData(3, SkillData::SKILL_TYPE_ACTIVE, 2, "X"));
  EXPECT_FALSE(card->hasSkill());
  EXPECT_EQ(card->getMaxSkillLevel(), -1);
  card->removeSkill(new SkillData(3, SkillData::SKILL_TYPE_ACTIVE, 2, "X"));  // no set: the object is still freed
}

TEST(CardDataTest, CloneIsDeepAndIndependent) {
  auto card = fixtures::makeCharacter({}, {12500});
  std::unique_ptr<CharacterCardData> copy(card->clone());
  // The original goes first, so a copy that still pointed at its pack, title or skills would read
  // freed memory below.
  card.reset();
  EXPECT_EQ(copy->getCardName(), "Sub Chara");
  EXPECT_EQ(copy->getPackData()->getTitleData()->getIdentifier(), "XY");
  EXPECT_EQ(copy->getAttackAreaList(), std::vector<AttackArea>{ATTACK_AREA_COLUMN});

  auto varke = fixtures::makeVarke(9, 6);
  std::unique_ptr<VarkeCardData> varkeCopy(varke->clone());
  EXPECT_EQ(varkeCopy->getType(), CARD_TYPE_VARKE);
  EXPECT_EQ(varkeCopy->getCardName(), "Varke");
  EXPECT_EQ(VarkeCardData().getType(), CARD_TYPE_VARKE);
}

}  // namespace
