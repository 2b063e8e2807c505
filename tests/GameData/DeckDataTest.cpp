/*
 * Exercises DeckData, a deck of nine character slots plus one Varke card, and the clamping in
 * RegulationData. Cards enter through fill(), which calls setCharacter, and each placement also
 * gives its slot a play order. The helpers setOrders() and orders() write and read the nine orders
 * as one list, so that a test can compare the whole deck at once. An order of -1 means the slot
 * has none.
 */
#include <gtest/gtest.h>

#include "GameData/CardFixtures.h"
#include "GameData/DeckData.h"
#include "GameData/RegulationData.h"

namespace {

using fixtures::CardSpec;
using fixtures::makeCharacter;

// Places a card with id 100 + slot in each listed slot, so an id tells where the card was put. The
// sequence of the list matters: {7, 2} gives slot 7 order 1 and slot 2 order 2.
void fill(DeckData& deck, std::initializer_list<int> slots, int titleId = 5) {
  for (int slot : slots) {
    CardSpec spec;
    spec.cardId = 100 + slot;
    spec.titleId = titleId;
    deck.setCharacter(slot, makeCharacter(spec).get());
  }
}

// The list must hold at least nine entries, as each slot reads its own without a bounds check.
void setOrders(DeckData& deck, const std::vector<int>& orders) {
  for (int slot = 0; slot < 9; ++slot) deck.setOrder(slot, orders[slot]);
}

std::vector<int> orders(const DeckData& deck) {
  std::vector<int> list;
  for (int slot = 0; slot < 9; ++slot) list.push_back(deck.getOrder(slot));
  return list;
}

// Sorted, the orders 1, 3, 5, 7 become 1, 2, 3, 4, so slot 0 goes from 3 to 2 and slot 8 from 7 to
// 4. Slots at -1 are not counted.
TEST(DeckDataTest, AdjustOrderClosesGapsKeepingRelativeOrder) {
  DeckData deck;
  setOrders(deck, {3, -1, 5, 1, -1, -1, -1, -1, 7});
  deck.adjustOrder();
  EXPECT_EQ(orders(deck), (std::vector<int>{2, -1, 3, 1, -1, -1, -1, -1, 4}));
  setOrders(deck, {4, 4, 2, -1, -1, -1, -1, -1, -1});  // each copy of a duplicate gets its own number
  deck.adjustOrder();
  EXPECT_EQ(orders(deck), (std::vector<int>{2, 3, 1, -1, -1, -1, -1, -1, -1}));
}

TEST(DeckDataTest, NextOrderIsSmallestFreeNumber) {
  DeckData deck;
  EXPECT_EQ(deck.getNextOrder(), 1);
  // Orders 1, 2 and 4 are taken, so the gap at 3 is used rather than 5.
  setOrders(deck, {1, 2, -1, 4, -1, -1, -1, -1, -1});
  EXPECT_EQ(deck.getNextOrder(), 3);
}

TEST(DeckDataTest, EmptyIndexPrefersTheRangeRow) {
  DeckData deck;
  fill(deck, {0, 3, 4, 5});
  // The row of range 2 is slots 3 to 5, which are full, so the search falls back to the lowest
  // free slot, 1. Range 3 has slots 6 to 8, and 6 is free.
  EXPECT_EQ(deck.getEmptyIndex(ATTACK_RANGE_2), 1);
  EXPECT_EQ(deck.getEmptyIndex(ATTACK_RANGE_3), 6);
  // An unset or foreign range stays inside the nine slots.
  EXPECT_EQ(deck.getEmptyIndex(ATTACK_RANGE_NONE), 1);
  EXPECT_EQ(deck.getEmptyIndex(static_cast<AttackRange>(-7)), 1);
  // Together with the first call this fills all nine slots, which leaves -1 as the only answer.
  fill(deck, {1, 2, 6, 7, 8});
  EXPECT_EQ(deck.getEmptyIndex(ATTACK_RANGE_1), -1);
  EXPECT_EQ(deck.getEmptyIndex(ATTACK_RANGE_NONE), -1);
}

TEST(DeckDataTest, SetCharacterReplacesWithFreshOrderAndOutOfRangeSlotsAreIgnored) {
  DeckData deck;
  fill(deck, {0, 1});
  EXPECT_EQ(orders(deck)[0], 1);
  EXPECT_EQ(orders(deck)[1], 2);
  CardSpec spec;
  spec.cardId = 77;
  deck.setCharacter(0, makeCharacter(spec).get());
  EXPECT_EQ(deck.getCharacter(0)->getCardId(), 77);
  EXPECT_EQ(deck.getOrder(0), 1);  // the slot's old order was cleared first, so 1 is free again
  // The order 5 set by hand does not survive the replacement: slot 0 holds 1, so the new card
  // takes 2.
  deck.setOrder(1, 5);
  deck.setCharacter(1, makeCharacter(spec).get());
  EXPECT_EQ(deck.getOrder(1), 2);

  // Writes outside slots 0 to 8 must change nothing, swaps with one bad end included; the count of
  // 2 at the end confirms it. The two-argument getter takes grid coordinates, each from 0 to 2.
  deck.setCharacter(9, makeCharacter(spec).get());
  deck.setOrder(-1, 3);
  deck.swapCharacter(0, 12);
  EXPECT_EQ(deck.getCharacter(9), nullptr);
  EXPECT_EQ(deck.getCharacter(3, 0), nullptr);
  EXPECT_EQ(deck.getCharacter(0, 3), nullptr);
  EXPECT_EQ(deck.getOrder(100), -1);
  EXPECT_EQ(deck.getCharacterCount(), 2);
}

// A deck without cards, or with the Varke card alone, counts as having one title. Characters of
// title 5 beside a Varke card of title 6 break the rule until that card is replaced by one of
// title 5.
TEST(DeckDataTest, UniqueTitleIncludesTheVarkeCard) {
  DeckData deck;
  EXPECT_TRUE(deck.isUniqueTitle());
  deck.setVarkeCard(fixtures::makeVarke(50, 6).get());
  EXPECT_TRUE(deck.isUniqueTitle());
  fill(deck, {0, 4}, 5);
  EXPECT_FALSE(deck.isUniqueTitle());
  deck.setVarkeCard(fixtures::makeVarke(50, 5).get());
  EXPECT_TRUE(deck.isUniqueTitle());
}

TEST(DeckDataTest, EqualsCloneAndIndexes) {
  DeckData deck;
  fill(deck, {2, 7});
  deck.setVarkeCard(fixtures::makeVarke(50, 5, 3).get());
  std::unique_ptr<DeckData> copy(deck.clone());
  EXPECT_TRUE(deck.equals(copy.get()));
  EXPECT_FALSE(deck.equals(nullptr));
  EXPECT_EQ(copy->getTotalCost(), 1 + 1 + 3);
  // A character is found by card id and variant together, so 107 with variant 1 is missing. The
  // Varke card reports index 100, outside the character slots.
  EXPECT_EQ(copy->getDeckIndex(107, 0), 7);
  EXPECT_EQ(copy->getDeckIndex(107, 1), -1);
  EXPECT_EQ(copy->getDeckIndex(50), 100);
  EXPECT_EQ(copy->getCardNoList().size(), 3u);

  // Each difference is made alone, first the positions, then one order, then the Varke card, so
  // equals() has to notice each by itself.
  copy->swapCharacter(2, 7);
  EXPECT_FALSE(deck.equals(copy.get()));
  copy->swapCharacter(2, 7);
  copy->setOrder(2, 9);
  EXPECT_FALSE(deck.equals(copy.get()));
  copy->copy(&deck);
  EXPECT_TRUE(deck.equals(copy.get()));
  copy->clearVarkeCard();
  EXPECT_FALSE(deck.equals(copy.get()));
  copy->setDeckName("other");
  copy->copy(&deck);
  EXPECT_TRUE(deck.equals(copy.get()));

  EXPECT_TRUE(deck.isFillOrder());
  // Slot 7 still holds its card, and a card without an order is what makes the check fail.
  deck.clearOrder(7);
  EXPECT_FALSE(deck.isFillOrder());
  deck.clearCardList();
  EXPECT_EQ(deck.getCharacterCount(), 0);
  EXPECT_EQ(deck.getVarkeCardCount(), 0);
  EXPECT_EQ(deck.getOrder(2), -1);
}

TEST(DeckDataTest, SaveRequestListsFilledSlotsThenTheVarkeCard) {
  DeckData deck;
  deck.setDeckName("Mine");
  // Filled out of sequence on purpose: the request lists slots 2 and 7 by position, while their
  // orders stay 2 and 1 as given on placement.
  fill(deck, {7, 2});
  deck.setVarkeCard(fixtures::makeVarke(50, 5).get());
  const DeckSaveRequestData request = deck.serializeForSaveDeck();
  EXPECT_EQ(request.deck_id, -1);
  EXPECT_EQ(request.name, "Mine");
  EXPECT_EQ(request.session_id, "");
  ASSERT_EQ(request.card.size(), 3u);
  EXPECT_EQ(request.card[0].seq_no, 2);
  EXPECT_EQ(request.card[0].card_id, 102);
  EXPECT_EQ(request.card[0].order, 2);
  EXPECT_EQ(request.card[1].seq_no, 7);
  EXPECT_EQ(request.card[1].order, 1);
  EXPECT_EQ(request.card[2].seq_no, 100);
  EXPECT_EQ(request.card[2].card_id, 50);
  EXPECT_EQ(request.card[2].order, -1);
}

// Only -1 means unset and is kept; other values are pulled into 1 to 3 for range and 1 to 4 for
// rarity. So 5 becomes 3 and 9 becomes 4, while -2 becomes 1.
TEST(RegulationDataTest, LimitsAreClampedUnlessUnset) {
  RegulationData r(0, 3, 10, 40, 5, 0, -1, 9);
  EXPECT_EQ(r.getRangeFrom(), 3);
  EXPECT_EQ(r.getRangeTo(), 1);
  EXPECT_EQ(r.getRarityFrom(), -1);
  EXPECT_EQ(r.getRarityTo(), 4);
  EXPECT_EQ(RegulationData(0, 3, 10, 40, -2, 2, 0, 3).getRangeFrom(), 1);
  EXPECT_EQ(RegulationData(0, 3, 10, 40, -2, 2, 0, 3).getRarityFrom(), 1);

  RegulationData mixed(1);
  EXPECT_EQ(mixed.getAllowDifferentTitle(), 1);
  EXPECT_EQ(mixed.getTitleId(), -1);
  EXPECT_EQ(mixed.getCostFrom(), -1);
  EXPECT_EQ(mixed.getCostTo(), 50);
  EXPECT_EQ(mixed.getRangeFrom(), -1);
  EXPECT_EQ(mixed.getRarityTo(), -1);
}

}  // namespace
