// What list screens read: the statements a call runs (traced from the connection the database opens) and
// the values a list cell shows.
#define SQLITE_HAS_CODEC 1
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "GameData/CharacterCardData.h"
#include "GameData/DatabaseFixture.h"
#include "GameData/MessageData.h"
#include "GameData/Record/UserMessageRecord.h"
#include "GameData/VarkeCardData.h"

namespace {

using fixtures::DatabaseTest;
using fixtures::own;

// The SQL of every statement run on connections opened while it lives (the database's own connection is
// closed first, so the next call opens a traced one).
class StatementTrace {
 public:
  StatementTrace() {
    active() = this;
    ClientDatabaseManager::getInstance()->closeConnection();
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(onOpen));
  }
  ~StatementTrace() {
    sqlite3_reset_auto_extension();
    ClientDatabaseManager::getInstance()->closeConnection();
    active() = nullptr;
  }
  std::vector<std::string> take() { return std::move(statements_); }
  static size_t countContaining(const std::vector<std::string>& statements, const std::string& part) {
    size_t n = 0;
    for (const std::string& sql : statements) n += sql.find(part) != std::string::npos ? 1 : 0;
    return n;
  }

 private:
  static StatementTrace*& active() {
    static StatementTrace* trace = nullptr;
    return trace;
  }
  static int onOpen(sqlite3* db, char**, const void*) {
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, onStatement, nullptr);
    return SQLITE_OK;
  }
  static int onStatement(unsigned, void*, void* stmt, void* text) {
    const char* sql = static_cast<const char*>(text);
    // Statements run by triggers come as comments; the statement itself is what counts.
    if (active() && sql && !(sql[0] == '-' && sql[1] == '-')) {
      active()->statements_.push_back(sqlite3_sql(static_cast<sqlite3_stmt*>(stmt)));
    }
    return 0;
  }
  std::vector<std::string> statements_;
};

const char* const SKILL_READ = "\"mst_skill\" s ON";

// A list cell shows the skill level and whether there is a skill: both come with the list's own query, and
// no skill is read until the card's detail asks for it.
TEST_F(DatabaseTest, ListCellValuesComeWithTheListQuery) {
  StatementTrace trace;
  auto held = own(db()->getHoldCharacterCardInPack(13));
  auto all = own(db()->getAllCharacterCardInPack(13));
  auto list = own(db()->getAllCharacterCardInPackForCardList(13));
  auto varke = own(db()->getHoldVarkeCardInPack(13));
  const std::vector<std::string> listing = trace.take();
  EXPECT_EQ(StatementTrace::countContaining(listing, "FROM \"mst_card\" c"), 4u);
  EXPECT_EQ(StatementTrace::countContaining(listing, SKILL_READ), 0u);
  EXPECT_EQ(StatementTrace::countContaining(listing, "FROM \"mst_skillset\" WHERE"), 0u);

  ASSERT_EQ(held.size(), 1u);
  EXPECT_TRUE(held[0]->hasSkill());
  EXPECT_EQ(held[0]->getCurrentSkillLevel(), 2);
  EXPECT_EQ(held[0]->getMaxSkillLevel(), 2);
  EXPECT_TRUE(held[0]->isMaxSkillLevel());
  for (const auto& card : all) {
    // Only card 1 (both subspecies) has a skill set; its growth is at skill level 2.
    EXPECT_EQ(card->hasSkill(), card->getCardId() == 1) << card->getCardId();
    if (card->getCardId() == 1) {
      EXPECT_EQ(card->getCurrentSkillLevel(), 2);
    }
  }
  for (const auto& card : list) {
    if (card->hasSkill()) {
      EXPECT_EQ(card->getCurrentSkillLevel(), 2) << card->getCardId();
    }
  }
  ASSERT_EQ(varke.size(), 1u);
  EXPECT_EQ(varke[0]->getCurrentSkillLevel(), 1);
  EXPECT_EQ(trace.take().size(), 0u);

  // The detail: the skills of that level, read once.
  EXPECT_EQ(held[0]->getAttackAreaList(), (std::vector<AttackArea>{ATTACK_AREA_COLUMN, ATTACK_AREA_CROSS}));
  const std::vector<std::string> detail = trace.take();
  EXPECT_EQ(StatementTrace::countContaining(detail, SKILL_READ), 1u);
  EXPECT_FALSE(held[0]->getSkillText().empty());
  std::unique_ptr<CharacterCardData> copy(held[0]->clone());
  EXPECT_EQ(copy->getSkillText(), held[0]->getSkillText());
  EXPECT_EQ(StatementTrace::countContaining(trace.take(), SKILL_READ), 0u);

  // A copy made before the skills were read reads them for itself.
  std::unique_ptr<CharacterCardData> early(all[0]->clone());
  EXPECT_EQ(early->getSkillSetData() != nullptr, all[0]->hasSkill());
}

// The drawn cards of a gacha and the cards of a reward set: both kinds in one statement.
TEST_F(DatabaseTest, CardsOfBothKindsReadInOneStatement) {
  StatementTrace trace;
  auto held = own(db()->getHoldCardList({{1, 0}, {50, 0}, {2, 0}, {3, 0}, {77, 0}}));
  EXPECT_EQ(StatementTrace::countContaining(trace.take(), "FROM \"mst_card\" c"), 1u);
  ASSERT_EQ(held.size(), 2u);
  for (const auto& card : held) {
    EXPECT_EQ(card->getType(), card->getCardId() == 1 ? CARD_TYPE_CHARACTER : CARD_TYPE_VARKE);
    EXPECT_EQ(card->getHoldCount(), card->getCardId() == 1 ? 2 : 1);
  }
  auto all = own(db()->getCardList({{1, 0}, {3, 0}, {50, 0}, {51, 0}, {77, 0}}));
  EXPECT_EQ(StatementTrace::countContaining(trace.take(), "FROM \"mst_card\" c"), 1u);
  EXPECT_EQ(all.size(), 4u);
  EXPECT_TRUE(db()->getHoldCardList({}).empty());
}

// The pack a list showed: the delete and the insert commit together.
TEST_F(DatabaseTest, ChosenPackIsWrittenInOneTransaction) {
  StatementTrace trace;
  ASSERT_TRUE(db()->setCardListPackId(CARD_LIST_COLLECTION, 13));
  const std::vector<std::string> statements = trace.take();
  ASSERT_GE(statements.size(), 4u);
  EXPECT_EQ(statements[statements.size() - 4], "BEGIN;");
  EXPECT_NE(statements[statements.size() - 3].find("DELETE FROM \"app_card_list_state\""), std::string::npos);
  EXPECT_NE(statements[statements.size() - 2].find("INSERT INTO \"app_card_list_state\""), std::string::npos);
  EXPECT_EQ(statements.back(), "COMMIT;");
  EXPECT_TRUE(db()->setCardListPackId(CARD_LIST_COLLECTION, 14));
  EXPECT_EQ(db()->getCardListPackId(CARD_LIST_COLLECTION), 14);
}

UserMessageRecord message(int seqNo, const std::string& status) {
  const std::string n = std::to_string(seqNo);
  return {n,     "2024-01-" + std::string(seqNo < 10 ? "0" : "") + n + " 00:00:00", "T" + n, "B", "1", "0", "100", "0",
          status};
}

// The present box mirrors the server's list: rows it no longer has go, unchanged rows are not written.
TEST_F(DatabaseTest, MessageTableTakesExactlyTheGivenMessages) {
  std::vector<UserMessageRecord> many;
  for (int i = 1; i <= 20; ++i) many.push_back(message(i, "1"));
  ASSERT_TRUE(db()->replaceUserMessage(many));
  EXPECT_EQ(own(db()->getMessageList(200)).size(), 20u);

  StatementTrace trace;
  ASSERT_TRUE(db()->replaceUserMessage({message(3, "1"), message(7, "0")}));
  const std::vector<std::string> statements = trace.take();
  auto left = own(db()->getMessageList(200));
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0]->getSeqNo(), 7);
  EXPECT_EQ(left[0]->getStatus(), MessageData::STATUS_NEW);
  EXPECT_EQ(left[1]->getSeqNo(), 3);
  // 18 rows deleted and message 7 rewritten (its delete and insert); message 3 is left alone.
  EXPECT_EQ(StatementTrace::countContaining(statements, "DELETE FROM \"user_message\""), 19u);
  EXPECT_EQ(StatementTrace::countContaining(statements, "INSERT"), 1u);
  EXPECT_EQ(StatementTrace::countContaining(statements, "BEGIN;"), 1u);

  ASSERT_TRUE(db()->replaceUserMessage({}));
  EXPECT_TRUE(db()->getMessageList(200).empty());
}

}  // namespace
