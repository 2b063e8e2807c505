/*
 * Fills the client database with a small set of master and user rows that the database tests
 * share. Before each test, the old content is cleared and the rows are written again in one
 * transaction, so changes made by one test do not reach the next. Many rows exist for a single
 * edge case, such as a card never owned, a malformed id or a help entry without pages. Expected
 * values in the tests depend on these numbers.
 */
#include "GameData/DatabaseFixture.h"

#include "GameData/Record/Master/MstCardRecord.h"
#include "GameData/Record/Master/MstCardStatusRecord.h"
#include "GameData/Record/Master/MstCharacterRecord.h"
#include "GameData/Record/Master/MstExpRecord.h"
#include "GameData/Record/Master/MstHelpContentRecord.h"
#include "GameData/Record/Master/MstHelpRecord.h"
#include "GameData/Record/Master/MstItemRecord.h"
#include "GameData/Record/Master/MstPackRecord.h"
#include "GameData/Record/Master/MstSetRecord.h"
#include "GameData/Record/Master/MstSkillEffectLinkRecord.h"
#include "GameData/Record/Master/MstSkillEffectRecord.h"
#include "GameData/Record/Master/MstSkillRecord.h"
#include "GameData/Record/Master/MstSkillsetRecord.h"
#include "GameData/Record/Master/MstTitleRecord.h"
#include "GameData/Record/UserCardGrowthRecord.h"
#include "GameData/Record/UserCardStateRecord.h"
#include "GameData/Record/UserDeckCardRecord.h"
#include "GameData/Record/UserDeckRecord.h"
#include "GameData/Record/UserItemRecord.h"

namespace fixtures {

const char* const DATE = "2024-01-01 00:00:00";

// Opens and closes the database itself and expects it to be empty. Tests may also call it after
// clear() to restore the standard rows. A failing ASSERT leaves only this function, so the caller
// carries on unless it checks for the failure.
void fillWorld(ClientDatabaseManager* db) {
  const std::string D = DATE;
  ASSERT_TRUE(db->openDB());
  // The &= operator does not short-circuit, so later inserts still run after a failure and one
  // check at the end covers them all.
  bool ok = db->beginTransaction();
  ok &= db->insertMstTitle({"5", "XY", "Title X", D, D});
  ok &= db->insertMstTitle({"6", "ZZ", "Title Z", D, D});
  // Title 5 has the identifier XY and the third column is 3, which together give the pack
  // identifier XY03.
  ok &= db->insertMstPack({"13", "5", "3", "Pack A", "g13", "2", "1", D, D});
  ok &= db->insertMstPack({"14", "6", "1", "Pack B", "g14", "1", "0", D, D});
  ok &= db->insertMstCharacter({"1", "Chara", D, D});
  ok &= db->insertMstExp({"1", "2", "150", D, D});
  //                       id   sub  pack  rar  seq  type name    chara maxlv exp cost set    dexp cut
  ok &= db->insertMstCard({"1", "0", "13", "1", "7", "1", "Sub", "1", "10", "1", "3", "100", "10", "1", D, D});
  // Same as 1-0 except for the subspecies; it has no status or state row of its own.
  ok &= db->insertMstCard({"1", "1", "13", "1", "7", "1", "Sub", "1", "10", "1", "3", "100", "10", "1", D, D});
  // A set of -1 means that the card has no skills; cards 3 and 51 use it as well.
  ok &= db->insertMstCard({"2", "0", "13", "102", "8", "1", "Two", "1", "10", "1", "4", "-1", "10", "0", D, D});
  ok &= db->insertMstCard({"3", "0", "13", "3", "9", "1", "Three", "1", "12", "1", "5", "-1", "10", "0", D, D});
  // Varke cards have type 2 and carry -1 for character, maximum level and experience.
  ok &= db->insertMstCard({"50", "0", "13", "2", "1", "2", "Varke", "-1", "-1", "-1", "2", "200", "5", "0", D, D});
  ok &= db->insertMstCard({"51", "0", "14", "2", "2", "2", "Other", "-1", "-1", "-1", "1", "-1", "5", "0", D, D});
  //                             id   sub  lv   col  link rng  hp     atk
  ok &= db->insertMstCardStatus({"1", "0", "1", "1", "2", "1", "100", "10", D, D});
  // Status rows exist only for selected levels. Card 1 is at level 5 in the growth row and
  // therefore uses this one, while the level 30 row sets its highest possible level.
  ok &= db->insertMstCardStatus({"1", "0", "5", "2", "3", "2", "150", "15", D, D});
  ok &= db->insertMstCardStatus({"1", "0", "30", "4", "15", "3", "300", "30", D, D});
  ok &= db->insertMstCardStatus({"2", "0", "1", "1", "1", "1", "90", "9", D, D});
  // These values differ from the ones shown for a card never owned, so a test can tell whether
  // they leak through.
  ok &= db->insertMstCardStatus({"3", "0", "1", "2", "4", "2", "80", "8", D, D});
  ok &= db->insertMstCardStatus({"3", "0", "12", "2", "4", "3", "120", "12", D, D});
  // Columns are set, skill level, position and skill. Set 100 has one skill at level 1 and two at
  // level 2.
  ok &= db->insertMstSkillset({"100", "1", "1", "12500", D, D});
  ok &= db->insertMstSkillset({"100", "2", "1", "12500", D, D});
  ok &= db->insertMstSkillset({"100", "2", "2", "12700", D, D});
  ok &= db->insertMstSkillset({"200", "1", "1", "12600", D, D});
  ok &= db->insertMstSkill({"12500", "1", "0", "Column", D, D});
  ok &= db->insertMstSkill({"12600", "2", "0", "Row", D, D});
  ok &= db->insertMstSkill({"12700", "0", "2", "Cross", D, D});
  ok &= db->insertMstSkill({"900", "1", "0", "Loop", D, D});
  ok &= db->insertMstSkill({"901", "1", "0", "Keyword", D, D});
  // The last text column holds comma-separated arguments for the effect's %1, %2 and so on. Effect
  // 1 serves both 12500 and 12700 with different arguments.
  ok &= db->insertMstSkillEffectLink({"12500", "1", "1", "300,LINK(5)", D, D});
  ok &= db->insertMstSkillEffectLink({"12700", "1", "2", "CARD(1-0)", D, D});
  ok &= db->insertMstSkillEffectLink({"12700", "2", "1", "7,COLOR(4)", D, D});
  ok &= db->insertMstSkillEffectLink({"12600", "1", "3", "KEYWORD(901),TITLE(5),CHARACTER(1)", D, D});
  // Refers to its own skill, so building the text has to stop by itself.
  ok &= db->insertMstSkillEffectLink({"900", "1", "4", "SKILLTEXT(900)", D, D});
  ok &= db->insertMstSkillEffect({"1", "1", "hit %1 link %2.", D, D});
  ok &= db->insertMstSkillEffect({"2", "1", "call %1.", D, D});
  ok &= db->insertMstSkillEffect({"3", "1", "%1 %2 %3", D, D});
  ok &= db->insertMstSkillEffect({"4", "1", "see %1", D, D});
  ok &= db->insertMstItem({"7", "1", "v7", "Potion", "Heals", "icon7.png", D, D});
  // Has a user row with count 0 below, so it exists and is known but is not held.
  ok &= db->insertMstItem({"8", "1", "", "Elixir", "More", "icon8.png", D, D});
  ok &= db->insertMstItem({"9", "2", "", "Ticket", "Draw", "icon9.png", D, D});
  // The third column selects the kind of entry: 1 for points, 2 for items, 3 for cards. A card is
  // written as "id,subspecies", and the last value before the dates is the count.
  ok &= db->insertMstSet({"1", "1", "1", "2", "30", D, D});
  ok &= db->insertMstSet({"1", "2", "2", "7", "4", D, D});
  ok &= db->insertMstSet({"1", "3", "3", "1,0", "2", D, D});
  ok &= db->insertMstSet({"1", "4", "3", "50,0", "1", D, D});
  // From here on the entries of set 1 cannot be resolved: an unknown card, an id without a
  // subspecies, an id that is not numeric, an unknown item and a point type given as a word.
  ok &= db->insertMstSet({"1", "5", "3", "99,0", "1", D, D});
  ok &= db->insertMstSet({"1", "6", "3", "12", "1", D, D});
  ok &= db->insertMstSet({"1", "7", "3", "x,y", "1", D, D});
  ok &= db->insertMstSet({"1", "8", "2", "555", "1", D, D});
  ok &= db->insertMstSet({"1", "9", "1", "two", "1", D, D});
  ok &= db->insertMstHelp({"1", "0", "Help one", "2", D, D});
  ok &= db->insertMstHelp({"2", "0", "Help two", "1", D, D});
  // Has no content rows, so queries must treat it as absent.
  ok &= db->insertMstHelp({"3", "0", "No pages", "0", D, D});
  ok &= db->insertMstHelp({"4", "1", "Rule", "1", D, D});
  // Page 2 is inserted before page 1, so reading the pages in insertion order would give the wrong
  // result.
  ok &= db->insertMstHelpContent({"1", "2", "h1b.png", D, D});
  ok &= db->insertMstHelpContent({"1", "1", "h1a.png", D, D});
  ok &= db->insertMstHelpContent({"2", "1", "h2.png", D, D});
  ok &= db->insertMstHelpContent({"4", "1", "r.png", D, D});
  // Three ownership cases: count 2 and locked, count 0 but once owned, and no row at all for card
  // 3.
  ok &= db->insertUserCardState({"1", "0", "2", "1", D, D}, false);
  ok &= db->insertUserCardState({"2", "0", "0", "0", D, D}, false);
  ok &= db->insertUserCardState({"50", "0", "1", "0", D, D}, false);
  // Columns after the card id are the current maximum level, the level and the skill level. Rows
  // are keyed by card id alone, without a subspecies.
  ok &= db->insertUserCardGrowth({"1", "20", "5", "2", D, D}, false);
  ok &= db->insertUserCardGrowth({"2", "10", "1", "1", D, D}, false);
  ok &= db->insertUserItem({"7", "3", D, D}, false);
  ok &= db->insertUserItem({"8", "0", D, D}, false);
  ok &= db->insertUserDeck({"1", "Main", D, D});
  // Columns are deck, slot, card, subspecies and order. Slot 100 holds the Varke card with order
  // -1.
  ok &= db->insertUserDeckCard({"1", "0", "1", "0", "2", D, D});
  ok &= db->insertUserDeckCard({"1", "4", "2", "0", "1", D, D});
  // Puts the never-owned card 3 into the deck, so the slot must be read back as empty.
  ok &= db->insertUserDeckCard({"1", "8", "3", "0", "3", D, D});
  ok &= db->insertUserDeckCard({"1", "100", "50", "0", "-1", D, D});
  ok &= db->commitTransaction();
  // Closed before the result is checked, so a failed insert does not leave the database open.
  db->closeDB();
  ASSERT_TRUE(ok);
}

void DatabaseTest::SetUp() {
  // Clearing comes first because rows left by an earlier test would mix with the new ones; if it
  // fails, nothing is inserted.
  ASSERT_TRUE(db()->clear());
  fillWorld(db());
}

}  // namespace fixtures
