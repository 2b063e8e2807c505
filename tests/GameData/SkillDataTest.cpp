#include <gtest/gtest.h>

#include <string>

#include "GameData/SkillData.h"
#include "GameData/SkillSetData.h"

namespace {

TEST(SkillDataTest, EffectTextReplacesNumberedVariables) {
  EXPECT_EQ(SkillData::createEffectText("%1 and %2", "300,7"), "300 and 7");
  EXPECT_EQ(SkillData::createEffectText("%1/%1", "x"), "x/x");
  EXPECT_EQ(SkillData::createEffectText("no vars %1", ""), "no vars %1");
  // "%1" must not eat the start of "%10".
  EXPECT_EQ(SkillData::createEffectText("%1-%10", "a,b,c,d,e,f,g,h,i,j"), "a-j");
  // A variable holding its own reference terminates and is inserted once.
  EXPECT_EQ(SkillData::createEffectText("[%1]", "%1"), "[%1]");
  EXPECT_EQ(SkillData::createEffectText("%1%2", "%2,b"), "%2b");
  EXPECT_EQ(SkillData::createEffectText("%0 %01 %3 %", "a,b"), "%0 %01 %3 %");
}

// Values are never searched again, so references nested in values cannot multiply, and the text is bounded.
TEST(SkillDataTest, EffectTextIsOnePassOverTheTemplateAndBounded) {
  std::string nested;
  for (int i = 2; i <= 12; ++i) nested += "%" + std::to_string(i) + "%" + std::to_string(i) + ",";
  EXPECT_EQ(SkillData::createEffectText("%1", nested + "x"), "%2%2");

  const std::string wide(3000, 'w');
  EXPECT_EQ(SkillData::createEffectText("%1%1", wide).size(), SkillData::MAX_EFFECT_TEXT_BYTES);
  std::string kana;
  for (int i = 0; i < 2000; ++i) kana += "\u3042";
  const std::string cut = SkillData::createEffectText("%1", kana);
  EXPECT_LE(cut.size(), SkillData::MAX_EFFECT_TEXT_BYTES);
  EXPECT_EQ(cut.size() % 3, 0u);  // whole characters only
  EXPECT_EQ(cut, kana.substr(0, cut.size()));
}

TEST(SkillDataTest, SkillTextHeaders) {
  EXPECT_EQ(SkillData::createSkillText(SkillData::SKILL_TYPE_ACTIVE, 2, "X", {"abc"}), "(SKILL: 2)【X】abc");
  EXPECT_EQ(SkillData::createSkillText(SkillData::SKILL_TYPE_AUTO, 0, "", {"a", "b"}), "(自動)ab");
  EXPECT_EQ(SkillData::createSkillText(SkillData::SKILL_TYPE_CONTINUOUS, 0, "N", {}), "(永続)【N】");
  EXPECT_EQ(SkillData::createSkillText(SkillData::SKILL_TYPE_NONE, 5, "", {"abc", "d"}), "abcd");
}

SkillData* skill(int id, const std::string& text) {
  auto* s = new SkillData(id, SkillData::SKILL_TYPE_NONE, 0, "");
  s->addText(text, "");
  return s;
}

TEST(SkillDataTest, StatusTransitionsOfAddAndRemove) {
  SkillSetData set;
  set.appendSkill(skill(1, "one"));

  set.addSkill(skill(1, "dup"));  // already normal: nothing changes, the passed object is freed
  EXPECT_EQ(set.getSkillCount(), 1);
  EXPECT_EQ(set.getSkill(1)->getStatus(), SkillData::SKILL_STATUS_NORMAL);

  set.removeSkill(skill(1, ""));  // normal -> struck out, stays listed
  EXPECT_EQ(set.getSkillCount(), 1);
  EXPECT_EQ(set.getSkill(1)->getStatus(), SkillData::SKILL_STATUS_REMOVED);
  set.removeSkill(skill(1, ""));  // already struck out: nothing
  EXPECT_EQ(set.getSkill(1)->getStatus(), SkillData::SKILL_STATUS_REMOVED);
  set.addSkill(skill(1, ""));  // struck out -> back to normal
  EXPECT_EQ(set.getSkill(1)->getStatus(), SkillData::SKILL_STATUS_NORMAL);

  set.addSkill(skill(2, "two"));  // gained in the duel
  EXPECT_EQ(set.getSkill(2)->getStatus(), SkillData::SKILL_STATUS_ADDED);
  EXPECT_EQ(set.getSkillText(), "one\n\n<color=red>two<color=default>\n");
  set.removeSkill(skill(2, ""));  // gained then lost: gone
  EXPECT_FALSE(set.hasSkill(2));
  set.removeSkill(skill(9, ""));  // unknown id: nothing
  EXPECT_EQ(set.getSkillCount(), 1);

  set.removeSkill(skill(1, ""));
  EXPECT_EQ(set.getSkillText(), "<color=gray>one<color=default>\n");
}

TEST(SkillDataTest, CloneResetsStatusAndKeepsLevels) {
  SkillSetData set;
  set.setSkillLevel(3, 2);
  set.appendSkill(new SkillData(1, SkillData::SKILL_TYPE_ACTIVE, 1, "A"));
  set.addSkill(new SkillData(2, SkillData::SKILL_TYPE_AUTO, 0, "B"));
  std::unique_ptr<SkillSetData> copy(set.clone());
  EXPECT_EQ(copy->getMaxSkillLevel(), 3);
  EXPECT_EQ(copy->getCurrentSkillLevel(), 2);
  EXPECT_FALSE(copy->isMaxSkillLevel());
  EXPECT_TRUE(copy->hasActiveSkill());
  EXPECT_EQ(copy->getSkill(2)->getStatus(), SkillData::SKILL_STATUS_NORMAL);
}

}  // namespace
