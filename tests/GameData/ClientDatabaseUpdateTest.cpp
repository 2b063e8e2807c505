/*
 * Exercises the write side of the client database manager, then reads the data back through its
 * queries to see what was really stored. The fixture's rows are the starting point, so most checks
 * compare a changed value with a known earlier one. Batches and deck updates are also given input
 * that fails part of the way through, to show that nothing of them remains. The news test replaces
 * the clock, which makes its time windows and weekdays independent of the day it runs.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GameData/DatabaseFixture.h"
#include "GameData/DeckData.h"
#include "GameData/ItemData.h"
#include "GameData/MessageData.h"
#include "GameData/NewsData.h"
#include "GameData/Record/Master/MstNewsRecord.h"
#include "GameData/Record/UserCardGrowthRecord.h"
#include "GameData/Record/UserCardStateRecord.h"
#include "GameData/Record/UserDeckCardRecord.h"
#include "GameData/Record/UserDeckRecord.h"
#include "GameData/Record/UserHelpStateRecord.h"
#include "GameData/Record/UserItemRecord.h"
#include "GameData/Record/UserMessageRecord.h"

namespace {

using fixtures::DatabaseTest;
using fixtures::DATE;
using fixtures::own;

// Returns 0 when the item is not held, so a missing row and a stored count of 0 look the same to
// the caller.
int heldCount(ClientDatabaseManager* db, int itemId) {
  std::unique_ptr<ItemData> item(db->getHoldItemById(itemId));
  return item ? item->getCount() : 0;
}

TEST_F(DatabaseTest, BatchedUpdateIsAllOrNothing) {
  EXPECT_TRUE(db()->updateUserItem({}));
  // Counts are replaced, not added: item 7 goes from 3 to 10, not to 13.
  EXPECT_TRUE(db()->updateUserItem({{"7", "10", DATE, DATE}, {"8", "2", DATE, DATE}}));
  EXPECT_EQ(heldCount(db(), 7), 10);
  EXPECT_EQ(heldCount(db(), 8), 2);

  // The second record cannot be stored (its row id is not a number): the first is not kept either.
  EXPECT_FALSE(db()->updateUserItem({{"7", "99", DATE, DATE}, {"bad", "1", DATE, DATE}, {"8", "5", DATE, DATE}}));
  EXPECT_EQ(heldCount(db(), 7), 10);
  EXPECT_EQ(heldCount(db(), 8), 2);

  // Card 3 receives its first state row and becomes held, while card 1 drops from 2 copies to 0
  // and is no longer returned.
  EXPECT_TRUE(db()->updateUserCardState({{"3", "0", "1", "0", DATE, DATE}, {"1", "0", "0", "0", DATE, DATE}}));
  EXPECT_TRUE(db()->updateUserCardGrowth({{"3", "12", "1", "1", DATE, DATE}}));
  std::unique_ptr<CardData> card(db()->getHoldCard(3, 0));
  EXPECT_NE(card, nullptr);
  EXPECT_EQ(db()->getHoldCard(1, 0), nullptr);

  // The same help id twice in one batch must not fail as a duplicate.
  EXPECT_TRUE(db()->updateUserHelpState({{"1", DATE, DATE}, {"1", DATE, DATE}}));
  EXPECT_TRUE(db()->getHelpState(1));
}

TEST_F(DatabaseTest, DeckUpdateReplacesOrRollsBack) {
  const std::vector<UserDeckCardRecord> cards = {{"1", "3", "1", "0", "1", DATE, DATE},
                                                 {"1", "100", "50", "0", "-1", DATE, DATE}};
  // The new card list replaces the old one completely: slots 0, 4 and 8 are gone, and only slot 3
  // counts because the Varke card in slot 100 is not a character.
  ASSERT_TRUE(db()->updateDeck("1", {"1", "Renamed", DATE, DATE}, cards));
  std::unique_ptr<DeckData> deck(db()->getDeck(1));
  EXPECT_EQ(deck->getDeckName(), "Renamed");
  EXPECT_EQ(deck->getCharacterCount(), 1);
  ASSERT_NE(deck->getCharacter(3), nullptr);
  EXPECT_EQ(deck->getOrder(3), 1);

  // Two cards in one slot break the key half-way: the deck stays as it was.
  const std::vector<UserDeckCardRecord> clash = {{"1", "0", "1", "0", "1", DATE, DATE},
                                                 {"1", "0", "2", "0", "2", DATE, DATE}};
  EXPECT_FALSE(db()->updateDeck("1", {"1", "Broken", DATE, DATE}, clash));
  std::unique_ptr<DeckData> kept(db()->getDeck(1));
  // Compares the whole deck with the copy loaded before the failed update, so a leftover name
  // "Broken" would show up as well.
  EXPECT_TRUE(kept->equals(deck.get()));

  // A deck without cards is valid and still appears in the deck list.
  ASSERT_TRUE(db()->updateDeck("2", {"2", "Second", DATE, DATE}, {}));
  EXPECT_EQ(db()->getDeckList().size(), 2u);
}

// Builds a message from the three values the tests vary; the rest is fixed, including the
// attachment id "7" that is checked later.
UserMessageRecord message(const std::string& seqNo, const std::string& date, const std::string& status) {
  return {seqNo, date, "T" + seqNo, "B", "1", "7", "2", "0", status};
}

TEST_F(DatabaseTest, MessagesListNewestFirstAndChangeStatus) {
  ASSERT_TRUE(
      db()->updateUserMessage({message("4", "2024-01-04 00:00:00", "0"), message("9", "2024-01-09 00:00:00", "1"),
                               message("5", "2024-01-05 00:00:00", "3"), message("6", "2024-01-06 00:00:00", "0")}));
  // Message 5 has status 3 and is left out. The others were stored as 4, 9, 6 and must come back
  // by date as 9, 6, 4.
  auto list = own(db()->getMessageList(200));
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]->getSeqNo(), 9);
  EXPECT_EQ(list[0]->getStatus(), MessageData::STATUS_CONFIRMED);
  EXPECT_EQ(list[2]->getSeqNo(), 4);
  EXPECT_EQ(list[2]->getAttachId(), "7");
  EXPECT_EQ(own(db()->getMessageList(2)).size(), 2u);

  // An empty id list must touch no message; treating it as "no filter" would hide all of them.
  EXPECT_TRUE(db()->updateUserMessageStatus({}, 3));
  EXPECT_EQ(own(db()->getMessageList(200)).size(), 3u);
  EXPECT_TRUE(db()->updateUserMessageStatus({4}, 2));
  EXPECT_EQ(own(db()->getMessageList(200)).back()->getStatus(), MessageData::STATUS_RECEIVED);
  EXPECT_TRUE(db()->updateUserMessageStatus({4, 9}, 3));
  auto left = own(db()->getMessageList(200));
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0]->getSeqNo(), 6);
  EXPECT_TRUE(db()->clearUserMessage());
  EXPECT_TRUE(db()->getMessageList(200).empty());
}

TEST_F(DatabaseTest, NewsFollowsTheInjectedClock) {
  // 2024-03-06 12:00:00 UTC, a Wednesday (weekday 3).
  const std::time_t now = 1709726400;
  db()->setClock([now] { return now; });
  ASSERT_TRUE(db()->openDB());
  // Results are collected instead of asserted one by one, so closeDB is reached even when an
  // insert fails.
  bool ok = true;
  ok &=
      db()->insertMstNews({"1", "every day", "b", "1", "2024-03-01 00:00:00", "2024-04-01 00:00:00", "-1", DATE, DATE});
  ok &= db()->insertMstNews({"2", "today", "b", "5", "2024-03-01 00:00:00", "2024-04-01 00:00:00", "3", DATE, DATE});
  ok &=
      db()->insertMstNews({"3", "other day", "b", "9", "2024-03-01 00:00:00", "2024-04-01 00:00:00", "4", DATE, DATE});
  ok &= db()->insertMstNews(
      {"4", "starts now", "b", "2", "2024-03-06 12:00:00", "2024-04-01 00:00:00", "-1", DATE, DATE});
  ok &=
      db()->insertMstNews({"5", "ends now", "b", "8", "2024-03-01 00:00:00", "2024-03-06 12:00:00", "-1", DATE, DATE});
  ok &= db()->insertMstNews({"6", "later", "b", "7", "2024-03-07 00:00:00", "2024-04-01 00:00:00", "-1", DATE, DATE});
  db()->closeDB();
  ASSERT_TRUE(ok);

  // Item 3 is for another weekday, item 5 ends exactly now and item 6 has not begun, so a window
  // includes its start but not its end. The fourth column sorts in descending order: 5, 2, 1 gives
  // ids 2, 4, 1. The excluded items have higher values and would come first if they slipped in.
  auto news = own(db()->getNewsList());
  ASSERT_EQ(news.size(), 3u);
  EXPECT_EQ(news[0]->getNewsId(), 2);
  EXPECT_EQ(news[1]->getNewsId(), 4);
  EXPECT_EQ(news[2]->getNewsId(), 1);
  EXPECT_EQ(db()->getNewsNum(), 3);

  // One day later, items 3 and 6 join 1 and 4, and item 2 drops out because it is for Wednesday
  // only.
  db()->setClock([now] { return now + 86400; });  // Thursday
  EXPECT_EQ(db()->getNewsNum(), 4);
  // Takes the injected clock out again so that it cannot affect anything that runs later.
  db()->setClock(nullptr);
}

}  // namespace
