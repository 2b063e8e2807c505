/*
 * Runs small decks through DeckSelectScene::getRegulationError() and compares the returned text,
 * where an empty string means the deck is accepted. A table row holds the characters, an optional
 * Varke card, the limits and the expected message; makeDeck() turns the cards into a DeckData and
 * the loop turns the limits into a RegulationData. titleName() is passed in as the title lookup,
 * so the test decides which titles have a name. One message comes back even when several limits
 * are broken, so the rows also fix the order of the rules.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/SystemText.h"
#include "GameData/CardFixtures.h"
#include "GameData/DeckData.h"
#include "GameData/RegulationData.h"
#include "Scene/Duel/DeckSelectScene.h"

namespace {

using fixtures::CardSpec;

// One character card of the deck: title, range, cost, rarity.
struct Chara {
  int titleId;
  AttackRange range;
  int cost;
  Rarity rarity;
};

struct Varke {
  int titleId;
  int cost;
  Rarity rarity;
};

// The fields keep the order of the RegulationData constructor's arguments, and rows fill them by
// position. -1 switches a limit off: {1, -1, 35} allows mixed titles, fixes no title and asks for
// a total cost of at least 35.
struct Limits {
  int allowDifferentTitle = 1;
  int titleId = -1;
  int costFrom = -1;
  int costTo = -1;
  int rangeFrom = -1;
  int rangeTo = -1;
  int rarityFrom = -1;
  int rarityTo = -1;
};

struct Case {
  const char* name;
  std::vector<Chara> characters;
  std::vector<Varke> varke;  // at most one
  Limits limits;
  std::string expected;  // "" passes
};

// Three characters get ids 100 to 102 in slots 0 to 2; the id has to be taken before slot++ moves
// on. Without characters no slot is set, which the empty-deck rows rely on.
std::unique_ptr<DeckData> makeDeck(const Case& c) {
  auto deck = std::make_unique<DeckData>();
  int slot = 0;
  for (const Chara& chara : c.characters) {
    CardSpec spec;
    spec.cardId = 100 + slot;
    spec.titleId = chara.titleId;
    spec.range = chara.range;
    spec.cost = chara.cost;
    spec.rarity = chara.rarity;
    deck->setCharacter(slot++, fixtures::makeCharacter(spec).get());
  }
  for (const Varke& v : c.varke) deck->setVarkeCard(fixtures::makeVarke(900, v.titleId, v.cost, v.rarity).get());
  return deck;
}

// The local title table: only title 5 is known.
bool titleName(int titleId, std::string& name) {
  // The row with title 9 gets false here and passes, although its cost of 10 is under the limit of
  // 100.
  if (titleId != 5) return false;
  name = "ヴァルケの森";
  return true;
}

const std::string kEmpty = "デッキにキャラクターカードがありません。\nキャラクターカードを1枚以上配置してください。";
const std::string kTitleMix = "異なる作品のカードを混ぜてデッキを構築することはできません。";
const std::string kTitleFix = "「ヴァルケの森」のカードのみで構築されたデッキである必要があります。";

TEST(DeckRegulationTest, FirstBrokenRuleGivesTheMessage) {
  const Chara r1{5, ATTACK_RANGE_1, 10, RARITY_COMMON};
  const Chara r2{5, ATTACK_RANGE_2, 10, RARITY_UNCOMMON};
  const Chara r3{5, ATTACK_RANGE_3, 10, RARITY_RARE};
  const Chara other{6, ATTACK_RANGE_2, 10, RARITY_UNCOMMON};
  // Cost rows add up characters and Varke card: 10 + 10 + 10 + 5 = 35 meets a lower limit of 35,
  // misses 40 and exceeds 32, which the characters' 30 alone would not. With cost 10 and range 1
  // against limits of 20 and 2, both rules are broken and the cost message wins.
  const std::vector<Case> cases = {
      {"no limits pass", {r1, r2, r3}, {}, {}, ""},
      {"a Varke card alone is empty", {}, {{5, 5, RARITY_COMMON}}, {}, kEmpty},
      {"empty before every other rule", {}, {}, {0, 5, 40, 1, 2, 2, 3, 3}, kEmpty},
      {"mixed titles refused", {r1, other}, {}, {0}, kTitleMix},
      {"mixed titles allowed", {r1, other}, {}, {1}, ""},
      {"a Varke card of another title mixes", {r1, r2}, {{6, 5, RARITY_COMMON}}, {0}, kTitleMix},
      {"fixed title of another deck title", {{6, ATTACK_RANGE_1, 10, RARITY_COMMON}}, {}, {1, 5}, kTitleFix},
      {"fixed title with a mixed deck", {r1, other}, {}, {1, 5}, kTitleFix},
      {"fixed title kept", {r1, r2}, {}, {1, 5}, ""},
      {"fixed title unknown here passes the whole check", {r1}, {}, {1, 9, 100}, ""},
      {"cost from counts the Varke card", {r1, r2, r3}, {{5, 5, RARITY_COMMON}}, {1, -1, 35}, ""},
      {"cost from", {r1, r2, r3}, {{5, 5, RARITY_COMMON}}, {1, -1, 40},
       "デッキの総コストが40以上である必要があります。"},
      {"cost to counts the Varke card", {r1, r2, r3}, {{5, 5, RARITY_COMMON}}, {1, -1, -1, 32},
       "デッキの総コストが32以下である必要があります。"},
      {"cost before range", {r1}, {}, {1, -1, 20, -1, 2}, "デッキの総コストが20以上である必要があります。"},
      {"range from", {r1, r2}, {}, {1, -1, -1, -1, 2},
       "デッキに入っている全てのカードのレンジが2以上である必要があります。"},
      {"range to", {r2, r3}, {}, {1, -1, -1, -1, -1, 2},
       "デッキに入っている全てのカードのレンジが2以下である必要があります。"},
      {"ranges ignore the Varke card", {r2}, {{5, 1, RARITY_COMMON}}, {1, -1, -1, -1, 2, 2}, ""},
      {"range from above 3 is read as 3", {r2, r3}, {}, {1, -1, -1, -1, 7},
       "デッキに入っている全てのカードのレンジが3以上である必要があります。"},
      {"rarity from 3", {r1, r3}, {}, {1, -1, -1, -1, -1, -1, 3},
       "デッキに入っている全てのカードのレアリティが★3以上である必要があります。"},
      {"rarity to counts the Varke card", {r1, r2}, {{5, 1, RARITY_SUPER_RARE}}, {1, -1, -1, -1, -1, -1, -1, 2},
       "デッキに入っている全てのカードのレアリティが★2以下である必要があります。"},
      {"a promotional card folds to uncommon", {{5, ATTACK_RANGE_1, 1, RARITY_PROMOTION}}, {},
       {1, -1, -1, -1, -1, -1, 3}, "デッキに入っている全てのカードのレアリティが★3以上である必要があります。"},
      {"a special card folds to super rare", {{5, ATTACK_RANGE_1, 1, RARITY_SPECIAL}}, {},
       {1, -1, -1, -1, -1, -1, 4}, ""},
      {"rarity to 1 with a digital card", {{5, ATTACK_RANGE_1, 1, RARITY_DIGITAL}}, {},
       {1, -1, -1, -1, -1, -1, -1, 1}, ""},
  };
  for (const Case& c : cases) {
    // Names the row in a failure, since the rows share one EXPECT_EQ.
    SCOPED_TRACE(c.name);
    const std::unique_ptr<DeckData> deck = makeDeck(c);
    const Limits& l = c.limits;
    const RegulationData regulation(l.allowDifferentTitle, l.titleId, l.costFrom, l.costTo, l.rangeFrom, l.rangeTo,
                                    l.rarityFrom, l.rarityTo);
    EXPECT_EQ(DeckSelectScene::getRegulationError(deck.get(), &regulation, &titleName), c.expected);
  }
}

// A null regulation lets even an empty deck pass, so it takes precedence over the empty-deck rule.
// A null deck under a regulation gives the same message as a deck without characters.
TEST(DeckRegulationTest, NoRegulationPassesAndNoDeckIsEmpty) {
  DeckData empty;
  EXPECT_EQ(DeckSelectScene::getRegulationError(&empty, nullptr, &titleName), "");
  const RegulationData regulation(1);
  EXPECT_EQ(DeckSelectScene::getRegulationError(nullptr, &regulation, &titleName), kEmpty);
}

}  // namespace
