#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "Duel/Card/DuelSkillSets.h"
#include "GameData/Database/ClientDatabaseScope.h"
#include "GameData/DatabaseFixture.h"
#include "GameData/Record/FieldInfo.h"
#include "GameData/SkillSetData.h"

namespace {

using fixtures::DatabaseTest;

FieldInfo withSkills(std::vector<SkillInfo> skills, int level) {
  FieldInfo record;
  record.skill_list = std::move(skills);
  record.skill_level = level;
  return record;
}

// (id, status) of each skill of a set, in its order.
std::vector<std::pair<int, int>> skillsOf(const SkillSetData& set) {
  std::vector<std::pair<int, int>> out;
  for (const SkillData* skill : set.getSkillList()) out.emplace_back(skill->getSkillId(), skill->getStatus());
  return out;
}

// The skills of a duel's field are read once: each card's set is made from that read as the database builds
// it (the listed skills in the list's order with their duel status, at the record's level, an unknown id left
// out), so a skill row gone from the database afterwards still reaches the cards; a skill first listed later
// is read then.
TEST_F(DatabaseTest, TheFieldsSkillsAreReadOnceAndEachCardsSetIsMadeFromThem) {
  const FieldInfo first = withSkills({{12700, 3}, {404, 1}, {12500, 2}}, 2);
  const FieldInfo second = withSkills({{12500, 1}}, 1);
  DuelSkillSets sets;
  sets.read({&first, &second});
  {
    ClientDatabaseScope scope(db());
    ASSERT_TRUE(db()->executeSql("DELETE FROM \"mst_skill\" WHERE \"skill_id\" IN (12500, 12700, 12600);"));
  }

  std::unique_ptr<SkillSetData> a(sets.createSet(first));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(skillsOf(*a), (std::vector<std::pair<int, int>>{{12700, 3}, {12500, 2}}));
  EXPECT_EQ(a->getCurrentSkillLevel(), 2);
  EXPECT_EQ(a->getMaxSkillLevel(), 2);
  EXPECT_EQ(a->getSkill(12500)->getName(), "Column");
  EXPECT_EQ(a->getSkill(12500)->getEffectTextList().size(), 1u);
  std::unique_ptr<SkillSetData> b(sets.createSet(second));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(skillsOf(*b), (std::vector<std::pair<int, int>>{{12500, 1}}));
  EXPECT_EQ(b->getCurrentSkillLevel(), 1);

  // Listed first by a card that comes later (a summon): read then, and gone from the database.
  std::unique_ptr<SkillSetData> later(sets.createSet(withSkills({{12600, 1}, {12500, 1}}, 1)));
  ASSERT_NE(later, nullptr);
  EXPECT_EQ(skillsOf(*later), (std::vector<std::pair<int, int>>{{12500, 1}}));
}

}  // namespace
