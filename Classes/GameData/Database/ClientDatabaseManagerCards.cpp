// Card, pack and skill queries of the local database.
#include <map>
#include <memory>

#include "GameData/CardData.h"
#include "GameData/CharacterCardData.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/Database/ClientDatabaseScope.h"
#include "GameData/Database/SqliteStatement.h"
#include "GameData/Record/SkillInfo.h"
#include "GameData/VarkeCardData.h"

namespace {

// Column layout shared by every card query; the player columns differ per variant.
enum CardColumn {
  // The enumerators count up from 0 and serve as result column indexes, so their order must match
  // the SELECT list that cardSql builds: CARD_COLUMNS fills 0 to 20, the player columns 21 to 32,
  // and MAX_SKILL_LEVEL comes last at 33. A column added in one place but not the other shifts
  // those after it.
  COL_CARD_ID,
  COL_SUBSPECIES_NO,
  COL_PACK_ID,
  COL_RARITY,
  COL_SEQ_NO,
  COL_TYPE,
  COL_NAME,
  COL_CHARACTER_ID,
  COL_BASE_MAX_LEVEL,
  COL_EXP_ID,
  COL_COST,
  COL_SKILLSET_ID,
  COL_DECOMPOSITION_EXP,
  COL_HAS_CUTIN,
  COL_TITLE_ID,
  COL_PACK_SEQ_NO,
  COL_PACK_NAME,
  COL_CAN_DECOMPOSITION,
  COL_TITLE_IDENTIFIER,
  COL_TITLE_NAME,
  COL_CHARACTER_NAME,
  // From here to COL_SKILL_LEVEL the nine values come from the character branches of cardSql, or
  // from the fixed list it uses for Varke cards.
  COL_CURRENT_MAX_LEVEL,
  COL_MAX_MAX_LEVEL,
  COL_CURRENT_LEVEL,
  COL_COLOR,
  COL_LINK,
  COL_RANGE,
  COL_HP,
  COL_ATTACK,
  COL_SKILL_LEVEL,
  // The hold count, lock and view flag come from the tail that each variant appends to player, for
  // both card types.
  COL_HOLD_COUNT,
  COL_IS_LOCK,
  COL_IS_VIEW,
  COL_MAX_SKILL_LEVEL,
};

const char* const CARD_COLUMNS =
    "c.\"card_id\", c.\"subspecies_no\", c.\"pack_id\", c.\"rarity\", c.\"seq_no\", c.\"type\", c.\"name\", "
    "c.\"character_id\", c.\"base_max_level\", c.\"exp_id\", c.\"cost\", c.\"skillset_id\", "
    "c.\"decomposition_exp\", c.\"has_cutin\", p.\"title_id\", p.\"seq_no\", p.\"name\", p.\"can_decomposition\", "
    "t.\"identifier\", t.\"name\", IFNULL(ch.\"name\", '')";

// The inner joins drop a card whose pack or title row is missing, while the left join keeps a card
// with no matching character.
const char* const CARD_FROM =
    " FROM \"mst_card\" c"
    " JOIN \"mst_pack\" p ON p.\"pack_id\" = c.\"pack_id\""
    " JOIN \"mst_title\" t ON t.\"title_id\" = p.\"title_id\""
    " LEFT JOIN \"mst_character\" ch ON ch.\"character_id\" = c.\"character_id\"";

// This subquery refers to the outer alias c, so it can stand in the SELECT list as well as in a
// join condition. It is NULL when the card has no status rows.
const char* const MAX_STATUS_LEVEL =
    "(SELECT MAX(ms.\"level\") FROM \"mst_card_status\" ms"
    " WHERE ms.\"card_id\" = c.\"card_id\" AND ms.\"subspecies_no\" = c.\"subspecies_no\")";

// The highest level of the card's skill set, 0 when the set has no rows.
const char* const MAX_SKILL_LEVEL =
    ", (SELECT IFNULL(MAX(ms.\"level\"), 0) FROM \"mst_skillset\" ms WHERE ms.\"skillset_id\" = c.\"skillset_id\")";

// The text starts after the JOIN keyword so that cardSql can put JOIN or LEFT JOIN in front and
// add further conditions with AND.
const char* const STATE_ON =
    " \"user_card_state\" us ON us.\"card_id\" = c.\"card_id\" AND us.\"subspecies_no\" = c.\"subspecies_no\"";

// This matches the status rows of every level, so each use has to add a condition on st.level.
// Without one, a card would come back once per level.
const char* const STATUS_ON =
    " \"mst_card_status\" st ON st.\"card_id\" = c.\"card_id\" AND st.\"subspecies_no\" = c.\"subspecies_no\"";

// Builds the five stat columns in the order COL_COLOR to COL_ATTACK, each with a leading comma so
// the text can follow another column directly. With the fallback "1", hp becomes IFNULL(st."hp",
// 1); with an empty one it is plain st."hp". The fallback goes into the SQL unchanged, so it must
// be a valid SQL expression.
std::string statColumns(const std::string& fallback) {
  std::string cols;
  for (const char* name : {"color", "link", "range", "hp", "attack"}) {
    cols += ", ";
    if (fallback.empty()) {
      cols += std::string("st.\"") + name + "\"";
    } else {
      cols += std::string("IFNULL(st.\"") + name + "\", " + fallback + ")";
    }
  }
  return cols;
}

// Upper bound of pairs per statement, well inside SQLite's parameter limit.
const size_t MAX_PAIRS_PER_QUERY = 2000;

}  // namespace

// Builds one SELECT without a closing semicolon, so that queryCardList can join two of them with
// UNION ALL. Its parameters are the card type first, then those of the filter, and binding must
// keep that order. The variants differ in how they join the player's rows, yet yield the same 34
// columns for either type.
std::string ClientDatabaseManager::cardSql(CardType type, CardVariant variant, const std::string& filter) {
  const bool character = type == CARD_TYPE_CHARACTER;
  std::string player;
  std::string joins;
  switch (variant) {
    case CardVariant::HELD:
    case CardVariant::DECK: {
      // The player must have a state row for this card and subspecies. HELD also asks for at least
      // one copy, while DECK accepts a card whose count is 0.
      joins = std::string(" JOIN") + STATE_ON + (variant == CardVariant::HELD ? " AND us.\"count\" > 0" : "");
      if (character) {
        // Growth is matched by card id alone, so the subspecies of one card share their level and
        // skill level. These joins are inner: a card without a growth row, or without a status row
        // for its current level, is left out.
        joins += " JOIN \"user_card_growth\" ug ON ug.\"card_id\" = c.\"card_id\"";
        joins += std::string(" JOIN") + STATUS_ON + " AND st.\"level\" = ug.\"current_level\"";
        player = std::string(", ug.\"max_level\", ") + MAX_STATUS_LEVEL + ", ug.\"current_level\"" + statColumns("") +
                 ", ug.\"skill_level\"";
      }
      // The view flag is fixed at 1 here, since the inner join has already required a state row.
      player += ", us.\"count\", us.\"is_lock\", 1";
      break;
    }
    case CardVariant::ALL: {
      joins = std::string(" LEFT JOIN") + STATE_ON;
      if (character) {
        joins += " LEFT JOIN \"user_card_growth\" ug ON ug.\"card_id\" = c.\"card_id\"";
        // Without a growth row the level to match is NULL, which equals nothing in SQL, so no
        // status row joins and the five stats fall back to 1.
        joins += std::string(" LEFT JOIN") + STATUS_ON + " AND st.\"level\" = ug.\"current_level\"";
        // A card without growth reads as level 1 and skill level 1, with its base maximum level as
        // the current maximum.
        player = std::string(", IFNULL(ug.\"max_level\", c.\"base_max_level\"), ") + MAX_STATUS_LEVEL +
                 ", IFNULL(ug.\"current_level\", 1)" + statColumns("1") + ", IFNULL(ug.\"skill_level\", 1)";
      }
      // The view flag tells whether a state row exists, whatever its count: a row with count 0
      // gives 0 copies and a flag of 1, while no row gives 0 for both.
      player += ", IFNULL(us.\"count\", 0), IFNULL(us.\"is_lock\", 0), us.\"card_id\" IS NOT NULL";
      break;
    }
    case CardVariant::LIST: {
      joins = std::string(" LEFT JOIN") + STATE_ON;
      if (character) {
        // Joins the status row of the highest level, so the stats are those at the top level
        // whatever level the player has reached. The growth table is not read in this variant.
        joins += std::string(" LEFT JOIN") + STATUS_ON + " AND st.\"level\" = " + MAX_STATUS_LEVEL;
        // The top status level fills the current maximum, the overall maximum and the current
        // level alike: a card with status rows 1 to 50 reads as 50, 50 and 50. The skill level is
        // the top one of the skill set, or 1 for a set with no rows.
        player = std::string(", ") + MAX_STATUS_LEVEL + ", " + MAX_STATUS_LEVEL + ", " + MAX_STATUS_LEVEL +
                 statColumns("") +
                 ", IFNULL((SELECT MAX(ss.\"level\") FROM \"mst_skillset\" ss"
                 " WHERE ss.\"skillset_id\" = c.\"skillset_id\"), 1)";
      }
      // Count and lock are still the player's own, but the view flag is 1 whether or not the card
      // is held.
      player += ", IFNULL(us.\"count\", 0), IFNULL(us.\"is_lock\", 0), 1";
      break;
    }
  }
  // The eight NULLs take indexes 21 to 28 and the 1 takes COL_SKILL_LEVEL at 29. UNION ALL also
  // needs the same number of columns from both types.
  if (!character) {
    // Varke cards have no levels or stats; keep the column layout and a skill level of 1.
    player = ", NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1" + player;
  }
  // The parentheses keep an OR inside the filter from bypassing the type condition.
  return std::string("SELECT ") + CARD_COLUMNS + player + MAX_SKILL_LEVEL + CARD_FROM + joins +
         " WHERE c.\"type\" = ? AND (" + filter + ")";
}

// Runs one card query and turns its rows into cards that the caller then owns. Card has to agree
// with type, since the template argument picks the reader and type picks the SQL. bindFilter must
// bind one value per parameter of the filter. An empty vector can mean no match, a database that
// did not open or a query that failed part way.
template <typename Card>
std::vector<Card*> ClientDatabaseManager::queryCards(CardType type, CardVariant variant, const std::string& filter,
                                                     const std::function<void(SqliteStatement&)>& bindFilter,
                                                     bool keep) {
  const std::string sql = cardSql(type, variant, filter) + ";";
  // A deck goes into a duel with its skills; every other card reads its skills when they are asked for.
  const bool readSkillsNow = variant == CardVariant::DECK || !isInstance();

  std::vector<Card*> result;
  // Declared before the statement and therefore destroyed after it, so the statement does not
  // outlive the scope it was prepared in.
  ClientDatabaseScope scope(this);
  if (!scope.isOpen()) return result;
  // The fixed filters run again and again (a list per pack, one card at a time): keep them prepared.
  auto stmt = keep ? std::make_unique<SqliteStatement>(connection_, keptStatement(sql))
                   : std::make_unique<SqliteStatement>(connection_, sql);
  // The type is the first parameter in cardSql's text, so it is bound before the filter's values.
  stmt->bind(static_cast<int>(type));
  bindFilter(*stmt);
  // The cards stay owned here until the whole result is read, so an early return frees those
  // already built.
  std::vector<std::unique_ptr<Card>> cards;
  while (stmt->step()) {
    // The branch not taken is discarded at compile time. With a plain if, the other reader's
    // pointer would not fit the vector and the template would not compile.
    if constexpr (std::is_same_v<Card, CharacterCardData>) {
      cards.emplace_back(readCharacterCard(*stmt, readSkillsNow));
    } else {
      cards.emplace_back(readVarkeCard(*stmt, readSkillsNow));
    }
  }
  // The loop ends on the last row and on an error alike; isDone tells the two apart, so a partly
  // read list is not handed out.
  if (!stmt->isDone()) return result;
  for (auto& card : cards) result.push_back(card.release());
  return result;
}

namespace {

// Builds a new pack and title for each card row. The card query does not select the pack's card
// totals or its order, so these are set to 0, 0 and -1; getPackList reads the stored values.
PackData* readPack(SqliteStatement& row) {
  return new PackData(
      row.columnInt(COL_PACK_ID),
      new TitleData(row.columnInt(COL_TITLE_ID), row.columnText(COL_TITLE_IDENTIFIER), row.columnText(COL_TITLE_NAME)),
      row.columnInt(COL_PACK_SEQ_NO), row.columnText(COL_PACK_NAME), row.columnBool(COL_CAN_DECOMPOSITION), 0, 0, -1,
      "");
}

}  // namespace

// A negative skill set id gives null. With readSkillsNow the full set is loaded by getSkillSet,
// which runs further statements on the connection while the caller's card statement is between two
// rows. Otherwise the set carries just its levels, and readSkills can add the skills later for the
// current level stored here.
SkillSetData* ClientDatabaseManager::readCardSkillSet(SqliteStatement& row, int level, bool readSkillsNow) {
  const int skillsetId = row.columnInt(COL_SKILLSET_ID);
  if (skillsetId < 0) return nullptr;
  if (readSkillsNow) return getSkillSet(skillsetId, level);
  auto* set = new SkillSetData();
  // The maximum goes first and the current level second, as in getSkillSet. The maximum is already
  // in this row, so no extra query is needed.
  set->setSkillLevel(row.columnInt(COL_MAX_SKILL_LEVEL), level);
  return set;
}

namespace {

// Gives the card the id of its skill set when the skills were not read with the row, so that they
// can be looked up later. Returns the same pointer, which lets the readers wrap it around a new
// expression.
template <typename Card>
Card* withSkillsToRead(Card* card, SqliteStatement& row, bool readSkillsNow) {
  if (!readSkillsNow && card->hasSkill()) card->setSkillsToRead(row.columnInt(COL_SKILLSET_ID));
  return card;
}

}  // namespace

// Columns are read by index, so the order in which the constructor arguments are evaluated makes
// no difference. The type is passed as a constant because the callers have already settled it:
// queryCards through its SQL, queryCardList through COL_TYPE.
CharacterCardData* ClientDatabaseManager::readCharacterCard(SqliteStatement& row, bool readSkillsNow) {
  SkillSetData* skills = readCardSkillSet(row, row.columnInt(COL_SKILL_LEVEL), readSkillsNow);
  return withSkillsToRead(
      new CharacterCardData(
          row.columnInt(COL_CARD_ID), row.columnInt(COL_SUBSPECIES_NO), readPack(row),
          static_cast<Rarity>(row.columnInt(COL_RARITY)), row.columnInt(COL_SEQ_NO), CARD_TYPE_CHARACTER,
          row.columnText(COL_NAME),
          new CharacterData(row.columnInt(COL_CHARACTER_ID), row.columnText(COL_CHARACTER_NAME)),
          row.columnInt(COL_EXP_ID), row.columnInt(COL_BASE_MAX_LEVEL), row.columnInt(COL_CURRENT_MAX_LEVEL),
          row.columnInt(COL_MAX_MAX_LEVEL), row.columnInt(COL_CURRENT_LEVEL), row.columnInt(COL_COST),
          static_cast<unsigned>(row.columnInt(COL_COLOR)), static_cast<unsigned>(row.columnInt(COL_LINK)),
          static_cast<AttackRange>(row.columnInt(COL_RANGE)), row.columnInt(COL_HP), row.columnInt(COL_ATTACK), skills,
          row.columnInt(COL_DECOMPOSITION_EXP), row.columnBool(COL_HAS_CUTIN), row.columnInt(COL_HOLD_COUNT),
          row.columnBool(COL_IS_LOCK), row.columnBool(COL_IS_VIEW)),
      row, readSkillsNow);
}

// Level 1 is the value cardSql also puts in COL_SKILL_LEVEL for this type. The columns that are
// NULL for Varke cards, such as COL_HP, are not read.
VarkeCardData* ClientDatabaseManager::readVarkeCard(SqliteStatement& row, bool readSkillsNow) {
  SkillSetData* skills = readCardSkillSet(row, 1, readSkillsNow);
  return withSkillsToRead(
      new VarkeCardData(row.columnInt(COL_CARD_ID), row.columnInt(COL_SUBSPECIES_NO), readPack(row),
                        static_cast<Rarity>(row.columnInt(COL_RARITY)), row.columnInt(COL_SEQ_NO),
                        row.columnText(COL_NAME), row.columnInt(COL_COST), skills, row.columnInt(COL_DECOMPOSITION_EXP),
                        row.columnBool(COL_HAS_CUTIN), row.columnInt(COL_HOLD_COUNT), row.columnBool(COL_IS_LOCK),
                        row.columnBool(COL_IS_VIEW)),
      row, readSkillsNow);
}

namespace {

// Id and subspecies number together identify a card, and they must be bound in this order after
// the type.
const char* const ONE_CARD = "c.\"card_id\" = ? AND c.\"subspecies_no\" = ?";
const char* const IN_PACK = "c.\"pack_id\" = ?";

// Hands the first card to the caller, deletes the others and gives null for an empty list. The
// pointers are raw, so the caller must not use the vector it passed in afterwards.
template <typename Card>
Card* takeFirst(std::vector<Card*> cards) {
  if (cards.empty()) return nullptr;
  for (size_t i = 1; i < cards.size(); ++i) delete cards[i];
  return cards.front();
}

}  // namespace

// Null unless the player holds at least one copy of this subspecies and it is a character card.
// The ids are bound and not written into the SQL, so the text stays the same between calls and the
// kept statement can be reused.
CharacterCardData* ClientDatabaseManager::getHoldCharacterCard(int cardId, int subspeciesNo) {
  return takeFirst(queryCards<CharacterCardData>(
      CARD_TYPE_CHARACTER, CardVariant::HELD, ONE_CARD, [&](SqliteStatement& s) { s.bind(cardId).bind(subspeciesNo); },
      true));
}

VarkeCardData* ClientDatabaseManager::getHoldVarkeCard(int cardId, int subspeciesNo) {
  return takeFirst(queryCards<VarkeCardData>(
      CARD_TYPE_VARKE, CardVariant::HELD, ONE_CARD, [&](SqliteStatement& s) { s.bind(cardId).bind(subspeciesNo); },
      true));
}

// Character cards are tried first. The SQL also tests the card type, so the id of a Varke card
// finds nothing there and falls through to the second query. The result is null when neither query
// finds a held card.
CardData* ClientDatabaseManager::getHoldCard(int cardId, int subspeciesNo) {
  if (CardData* card = getHoldCharacterCard(cardId, subspeciesNo)) return card;
  return getHoldVarkeCard(cardId, subspeciesNo);
}

// The query has no ORDER BY, so callers cannot rely on the order of the cards.
std::vector<CharacterCardData*> ClientDatabaseManager::getHoldCharacterCardInPack(int packId) {
  return queryCards<CharacterCardData>(
      CARD_TYPE_CHARACTER, CardVariant::HELD, IN_PACK, [&](SqliteStatement& s) { s.bind(packId); }, true);
}

std::vector<VarkeCardData*> ClientDatabaseManager::getHoldVarkeCardInPack(int packId) {
  return queryCards<VarkeCardData>(
      CARD_TYPE_VARKE, CardVariant::HELD, IN_PACK, [&](SqliteStatement& s) { s.bind(packId); }, true);
}

// Cards the player does not own are included, with a count of 0 and the fallback level and stats
// of the ALL variant.
std::vector<CharacterCardData*> ClientDatabaseManager::getAllCharacterCardInPack(int packId) {
  return queryCards<CharacterCardData>(
      CARD_TYPE_CHARACTER, CardVariant::ALL, IN_PACK, [&](SqliteStatement& s) { s.bind(packId); }, true);
}

std::vector<VarkeCardData*> ClientDatabaseManager::getAllVarkeCardInPack(int packId) {
  return queryCards<VarkeCardData>(
      CARD_TYPE_VARKE, CardVariant::ALL, IN_PACK, [&](SqliteStatement& s) { s.bind(packId); }, true);
}

// Keeps cards that are not held, like getAllCharacterCardInPack, but gives levels and stats at the
// top status level and sets the view flag for each card.
std::vector<CharacterCardData*> ClientDatabaseManager::getAllCharacterCardInPackForCardList(int packId) {
  return queryCards<CharacterCardData>(
      CARD_TYPE_CHARACTER, CardVariant::LIST, IN_PACK, [&](SqliteStatement& s) { s.bind(packId); }, true);
}

// For Varke cards the LIST variant differs from ALL just in the view flag, which is 1 even without
// a state row.
std::vector<VarkeCardData*> ClientDatabaseManager::getAllVarkeCardInPackForCardList(int packId) {
  return queryCards<VarkeCardData>(
      CARD_TYPE_VARKE, CardVariant::LIST, IN_PACK, [&](SqliteStatement& s) { s.bind(packId); }, true);
}

namespace {

// "(card id, subspecies number) IN (VALUES (?, ?), ...)" with one parameter per id: a row-value list the
// card table's key can be searched with, where a chain of ORs is read row by row.
std::string pairFilter(size_t count) {
  // For a count of 2 this gives (c."card_id", c."subspecies_no") IN (VALUES (?, ?), (?, ?)). The
  // count must be at least 1, because VALUES with nothing after it is not valid SQL; the callers'
  // loops do not run for an empty list.
  std::string filter = "(c.\"card_id\", c.\"subspecies_no\") IN (VALUES ";
  for (size_t i = 0; i < count; ++i) filter += i > 0 ? ", (?, ?)" : "(?, ?)";
  return filter + ")";
}

// Splits the list into parts of at most MAX_PAIRS_PER_QUERY and joins the results: 4500 pairs
// become parts of 2000, 2000 and 500. A pair repeated within one part yields its card once, as IN
// tests membership. The result follows the order of the parts, not that of the pairs.
template <typename Card, typename Query>
std::vector<Card*> queryPairs(const std::vector<std::pair<int, int>>& cards, Query query) {
  std::vector<Card*> result;
  for (size_t start = 0; start < cards.size(); start += MAX_PAIRS_PER_QUERY) {
    const size_t end = std::min(cards.size(), start + MAX_PAIRS_PER_QUERY);
    // Binds the pairs of this part in the order pairFilter wrote their parameters, the id before
    // the subspecies number.
    std::vector<Card*> part = query(pairFilter(end - start), [&cards, start, end](SqliteStatement& s) {
      for (size_t i = start; i < end; ++i) s.bind(cards[i].first).bind(cards[i].second);
    });
    result.insert(result.end(), part.begin(), part.end());
  }
  return result;
}

}  // namespace

std::vector<CharacterCardData*> ClientDatabaseManager::queryCharacterCardList(
    CardVariant variant, const std::vector<std::pair<int, int>>& cards) {
  return queryPairs<CharacterCardData>(cards, [&](const std::string& filter, auto bind) {
    return queryCards<CharacterCardData>(CARD_TYPE_CHARACTER, variant, filter, bind);
  });
}

std::vector<VarkeCardData*> ClientDatabaseManager::queryVarkeCardList(CardVariant variant,
                                                                      const std::vector<std::pair<int, int>>& cards) {
  return queryPairs<VarkeCardData>(cards, [&](const std::string& filter, auto bind) {
    return queryCards<VarkeCardData>(CARD_TYPE_VARKE, variant, filter, bind);
  });
}

// Reads character and Varke cards for a mixed list of pairs. The caller owns the cards, and pairs
// that match nothing are absent, so results must be matched by id and not by position.
std::vector<CardData*> ClientDatabaseManager::queryCardList(CardVariant variant,
                                                            const std::vector<std::pair<int, int>>& cards) {
  std::vector<CardData*> result;
  // One scope spans the loop, so the parts and any skill sets read with them use the same read
  // transaction.
  ClientDatabaseScope scope(this, ClientDatabaseScope::Use::READ_ONLY);
  if (!scope.isOpen()) return result;
  const bool readSkillsNow = variant == CardVariant::DECK || !isInstance();
  std::vector<std::unique_ptr<CardData>> found;
  // Both kinds in one statement per part of the list.
  for (size_t start = 0; start < cards.size(); start += MAX_PAIRS_PER_QUERY) {
    const size_t end = std::min(cards.size(), start + MAX_PAIRS_PER_QUERY);
    const std::string filter = pairFilter(end - start);
    SqliteStatement stmt(connection_, cardSql(CARD_TYPE_CHARACTER, variant, filter) + " UNION ALL " +
                                          cardSql(CARD_TYPE_VARKE, variant, filter) + ";");
    // Both halves of the UNION ALL have their own parameters, so the type and the pairs are bound
    // twice. A full part of 2000 pairs makes 2 * (1 + 4000) = 8002 values.
    for (CardType type : {CARD_TYPE_CHARACTER, CARD_TYPE_VARKE}) {
      stmt.bind(static_cast<int>(type));
      for (size_t i = start; i < end; ++i) stmt.bind(cards[i].first).bind(cards[i].second);
    }
    while (stmt.step()) {
      // Both halves arrive in one result, so the type column of the row decides which reader fits.
      if (stmt.columnInt(COL_TYPE) == CARD_TYPE_CHARACTER) {
        found.emplace_back(readCharacterCard(stmt, readSkillsNow));
      } else {
        found.emplace_back(readVarkeCard(stmt, readSkillsNow));
      }
    }
    // A failure in one part gives up the whole list, and found frees the cards of the earlier
    // parts.
    if (!stmt.isDone()) return result;
  }
  for (auto& card : found) result.push_back(card.release());
  return result;
}

std::vector<CardData*> ClientDatabaseManager::getCardList(const std::vector<std::pair<int, int>>& cards) {
  return queryCardList(CardVariant::ALL, cards);
}

std::vector<CardData*> ClientDatabaseManager::getHoldCardList(const std::vector<std::pair<int, int>>& cards) {
  return queryCardList(CardVariant::HELD, cards);
}

std::vector<CharacterCardData*> ClientDatabaseManager::getCharacterCardList(
    const std::vector<std::pair<int, int>>& cards) {
  return queryCharacterCardList(CardVariant::ALL, cards);
}

std::vector<VarkeCardData*> ClientDatabaseManager::getVarkeCardList(const std::vector<std::pair<int, int>>& cards) {
  return queryVarkeCardList(CardVariant::ALL, cards);
}

// Counts card ids, not copies or subspecies: holding two subspecies of one card adds 1. The result
// is also 0 when the database cannot be read.
int ClientDatabaseManager::getHoldCardTypeCount(CardType type) {
  ClientDatabaseScope scope(this);
  if (!scope.isOpen()) return 0;
  SqliteStatement stmt(connection_,
                       "SELECT COUNT(DISTINCT c.\"card_id\") FROM \"mst_card\" c JOIN \"user_card_state\" us"
                       " ON us.\"card_id\" = c.\"card_id\" AND us.\"subspecies_no\" = c.\"subspecies_no\""
                       " WHERE c.\"type\" = ? AND us.\"count\" > 0;");
  stmt.bind(static_cast<int>(type));
  return stmt.step() ? stmt.columnInt(0) : 0;
}

int ClientDatabaseManager::getHoldCharacterCardTypeCount() { return getHoldCardTypeCount(CARD_TYPE_CHARACTER); }

int ClientDatabaseManager::getHoldVarkeCardTypeCount() { return getHoldCardTypeCount(CARD_TYPE_VARKE); }

// Empty when the card, its pack or its title has no row, since the joins are inner. The subspecies
// number comes from the argument, which the WHERE clause has already matched.
std::string ClientDatabaseManager::getCardNo(int cardId, int subspeciesNo) {
  ClientDatabaseScope scope(this);
  if (!scope.isOpen()) return "";
  SqliteStatement stmt(connection_,
                       "SELECT t.\"identifier\", p.\"seq_no\", c.\"rarity\", c.\"seq_no\" FROM \"mst_card\" c"
                       " JOIN \"mst_pack\" p ON p.\"pack_id\" = c.\"pack_id\""
                       " JOIN \"mst_title\" t ON t.\"title_id\" = p.\"title_id\""
                       " WHERE c.\"card_id\" = ? AND c.\"subspecies_no\" = ?;");
  stmt.bind(cardId).bind(subspeciesNo);
  if (!stmt.step()) return "";
  return CardData::createCardNo(stmt.columnText(0), stmt.columnInt(1), static_cast<Rarity>(stmt.columnInt(2)),
                                stmt.columnInt(3), subspeciesNo);
}

// Joins the card name and the character name. Appending NULL with || makes the whole text NULL in
// SQL, so without IFNULL a card with no character would lose its own name too.
std::string ClientDatabaseManager::getCardFullName(int cardId, int subspeciesNo) {
  ClientDatabaseScope scope(this);
  if (!scope.isOpen()) return "";
  SqliteStatement stmt(connection_,
                       "SELECT c.\"name\" || IFNULL(ch.\"name\", '') FROM \"mst_card\" c"
                       " LEFT JOIN \"mst_character\" ch ON ch.\"character_id\" = c.\"character_id\""
                       " WHERE c.\"card_id\" = ? AND c.\"subspecies_no\" = ?;");
  stmt.bind(cardId).bind(subspeciesNo);
  return stmt.step() ? stmt.columnText(0) : "";
}

// Lists the packs by their order column, keeping a pack whose title row is missing. The two totals
// differ: the first adds up the copies, the second counts state rows. Rows with counts 3, 0 and 2
// give 5 and 3. SUM over no rows is NULL, hence the IFNULL, while COUNT gives 0 by itself.
std::vector<PackData*> ClientDatabaseManager::getPackList() {
  std::vector<PackData*> result;
  ClientDatabaseScope scope(this);
  if (!scope.isOpen()) return result;
  SqliteStatement stmt(connection_,
                       "SELECT p.\"pack_id\", p.\"title_id\", t.\"identifier\", t.\"name\", p.\"seq_no\", p.\"name\","
                       " p.\"can_decomposition\","
                       " IFNULL((SELECT SUM(us.\"count\") FROM \"user_card_state\" us JOIN \"mst_card\" c"
                       "   ON c.\"card_id\" = us.\"card_id\" AND c.\"subspecies_no\" = us.\"subspecies_no\""
                       "   WHERE c.\"pack_id\" = p.\"pack_id\"), 0),"
                       " (SELECT COUNT(*) FROM \"user_card_state\" us JOIN \"mst_card\" c"
                       "   ON c.\"card_id\" = us.\"card_id\" AND c.\"subspecies_no\" = us.\"subspecies_no\""
                       "   WHERE c.\"pack_id\" = p.\"pack_id\"),"
                       " p.\"order\", p.\"graphics\""
                       " FROM \"mst_pack\" p LEFT JOIN \"mst_title\" t ON t.\"title_id\" = p.\"title_id\""
                       " ORDER BY p.\"order\" ASC;");
  std::vector<std::unique_ptr<PackData>> packs;
  while (stmt.step()) {
    packs.emplace_back(new PackData(stmt.columnInt(0),
                                    new TitleData(stmt.columnInt(1), stmt.columnText(2), stmt.columnText(3)),
                                    stmt.columnInt(4), stmt.columnText(5), stmt.columnBool(6), stmt.columnInt(7),
                                    stmt.columnInt(8), stmt.columnInt(9), stmt.columnText(10)));
  }
  if (!stmt.isDone()) return result;
  for (auto& pack : packs) result.push_back(pack.release());
  return result;
}

// Opens no scope of its own, so the caller must already have the connection open, as queryCards
// and queryCardList do. An id without rows gives an empty set with a maximum of 0, and null means
// that a query failed.
SkillSetData* ClientDatabaseManager::getSkillSet(int skillsetId, int level) {
  auto set = std::make_unique<SkillSetData>();
  {
    SqliteStatement maxLevel(
        connection_,
        keptStatement("SELECT IFNULL(MAX(\"level\"), 0) FROM \"mst_skillset\" WHERE \"skillset_id\" = ?;"));
    maxLevel.bind(skillsetId);
    // An aggregate without GROUP BY returns one row even when nothing matches, so a missing row
    // here means an error.
    if (!maxLevel.step()) return nullptr;
    set->setSkillLevel(maxLevel.columnInt(0), level);
  }
  return appendSkills(*set, skillsetId, level) ? set.release() : nullptr;
}

// The set's skills at that level with their effect texts, in one statement (rows taken first, as above).
bool ClientDatabaseManager::appendSkills(SkillSetData& set, int skillsetId, int level) {
  // Holds one skill and effect pair, so a skill with several effects takes several rows.
  struct Row {
    int seqNo, skillId, type, cost;
    std::string name;
    bool hasText;
    std::string text, variable;
  };
  std::vector<Row> rows;
  {
    SqliteStatement stmt(
        connection_,
        keptStatement("SELECT ss.\"seq_no\", s.\"skill_id\", s.\"type\", s.\"cost\", s.\"name\","
                      " e.\"skill_effect_id\" IS NOT NULL, e.\"text\", l.\"variable\""
                      " FROM \"mst_skillset\" ss JOIN \"mst_skill\" s ON s.\"skill_id\" = ss.\"skill_id\""
                      " LEFT JOIN \"mst_skill_effect_link\" l ON l.\"skill_id\" = s.\"skill_id\""
                      " LEFT JOIN \"mst_skill_effect\" e ON e.\"skill_effect_id\" = l.\"skill_effect_id\""
                      " WHERE ss.\"skillset_id\" = ? AND ss.\"level\" = ? ORDER BY ss.\"seq_no\", l.\"seq_no\";"));
    stmt.bind(skillsetId).bind(level);
    while (stmt.step()) {
      rows.push_back({stmt.columnInt(0), stmt.columnInt(1), stmt.columnInt(2), stmt.columnInt(3), stmt.columnText(4),
                      stmt.columnBool(5), stmt.columnText(6), stmt.columnText(7)});
    }
    // Nothing has been added yet at this point, so a failed read leaves the set as it was.
    if (!stmt.isDone()) return false;
  }
  std::vector<std::unique_ptr<SkillData>> skills;
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    // Rows are sorted by the position in the set, so a new position starts a new skill. Positions
    // 1, 1, 2 give two skills, the first with two texts. Comparing positions and not skill ids
    // keeps a skill listed at two positions as two entries.
    if (i == 0 || row.seqNo != rows[i - 1].seqNo) {
      skills.emplace_back(
          std::make_unique<SkillData>(row.skillId, static_cast<SkillData::SkillType>(row.type), row.cost, row.name));
    }
    // A skill without effects still has one row from the left joins, with no text to add.
    if (row.hasText) skills.back()->addText(row.text, row.variable);
  }
  for (auto& skill : skills) set.appendSkill(skill.release());
  return true;
}

// Fills a set that so far has its levels alone, as readCardSkillSet leaves it. The current level
// must be set beforehand, because it selects the rows; the maximum is left unchanged.
bool ClientDatabaseManager::readSkills(SkillSetData& set, int skillsetId) {
  // The names the effect texts refer to are read in the same read transaction.
  ClientDatabaseScope scope(this, ClientDatabaseScope::Use::READ_ONLY);
  return scope.isOpen() && appendSkills(set, skillsetId, set.getCurrentSkillLevel());
}

// Effect texts may name other skills, read while the texts are added: every row is taken off the kept
// statements before a text is added.
SkillData* ClientDatabaseManager::readSkill(int skillId) {
  std::unique_ptr<SkillData> skill;
  std::vector<std::pair<std::string, std::string>> texts;
  {
    SqliteStatement head(
        connection_, keptStatement("SELECT \"type\", \"cost\", \"name\" FROM \"mst_skill\" WHERE \"skill_id\" = ?;"));
    head.bind(skillId);
    // Null covers an unknown id as well as a failed read. The caller must already hold an open
    // scope.
    if (!head.step()) return nullptr;
    skill = std::make_unique<SkillData>(skillId, static_cast<SkillData::SkillType>(head.columnInt(0)),
                                        head.columnInt(1), head.columnText(2));
  }
  {
    SqliteStatement effects(
        connection_, keptStatement("SELECT e.\"text\", l.\"variable\" FROM \"mst_skill_effect_link\" l"
                                   " JOIN \"mst_skill_effect\" e ON e.\"skill_effect_id\" = l.\"skill_effect_id\""
                                   " WHERE l.\"skill_id\" = ? ORDER BY l.\"seq_no\";"));
    effects.bind(skillId);
    while (effects.step()) texts.emplace_back(effects.columnText(0), effects.columnText(1));
    if (!effects.isDone()) return nullptr;
  }
  for (const auto& [text, variable] : texts) skill->addText(text, variable);
  return skill.release();
}

// Builds a set from the listed skills in the list's order, with the status given for each. Ids
// without a skill row are skipped, and an empty list gives an empty set, not null.
SkillSetData* ClientDatabaseManager::getSkillSetFromSkillInfoList(const std::vector<SkillInfo>& skillInfoList,
                                                                  int level) {
  ClientDatabaseScope scope(this);
  if (!scope.isOpen()) return nullptr;
  std::map<int, std::unique_ptr<SkillData>> skills;
  if (!skillInfoList.empty()) {
    std::string in;
    for (size_t i = 0; i < skillInfoList.size(); ++i) in += i == 0 ? "?" : ", ?";
    SqliteStatement stmt(connection_,
                         "SELECT s.\"skill_id\", s.\"type\", s.\"cost\", s.\"name\", e.\"text\", l.\"variable\","
                         " e.\"skill_effect_id\" IS NOT NULL FROM \"mst_skill\" s"
                         " LEFT JOIN \"mst_skill_effect_link\" l ON l.\"skill_id\" = s.\"skill_id\""
                         " LEFT JOIN \"mst_skill_effect\" e ON e.\"skill_effect_id\" = l.\"skill_effect_id\""
                         " WHERE s.\"skill_id\" IN (" +
                             in + ") ORDER BY s.\"skill_id\", l.\"seq_no\";");
    for (const auto& info : skillInfoList) stmt.bind(info.skill_id);
    while (stmt.step()) {
      const int id = stmt.columnInt(0);
      // The first row of a skill creates an empty map entry that is filled below; its later rows
      // just add texts, in the order of the links.
      auto& skill = skills[id];
      if (!skill) {
        skill = std::make_unique<SkillData>(id, static_cast<SkillData::SkillType>(stmt.columnInt(1)), stmt.columnInt(2),
                                            stmt.columnText(3));
      }
      if (stmt.columnBool(6)) skill->addText(stmt.columnText(4), stmt.columnText(5));
    }
    if (!stmt.isDone()) return nullptr;
  }
  auto set = std::make_unique<SkillSetData>();
  // The level is given as both maximum and current level, as the list carries no maximum of its
  // own.
  set->setSkillLevel(level, level);
  for (const auto& info : skillInfoList) {
    auto it = skills.find(info.skill_id);
    if (it == skills.end()) continue;
    // The query returns a skill once however often the list names it, so each entry gets its own
    // copy. For ids 7, 3, 7 the map holds two skills and the set gets three, each with its own
    // status.
    SkillData* skill = it->second->clone();
    skill->setStatus(static_cast<SkillData::SkillStatus>(info.status));
    set->appendSkill(skill);
  }
  return set.release();
}

SkillData* ClientDatabaseManager::getSkillWithOpenDB(int skillId) {
  ClientDatabaseScope scope(this);
  return scope.isOpen() ? readSkill(skillId) : nullptr;
}

std::string ClientDatabaseManager::getSkillText(int skillId) {
  // The names the text refers to are read on the same connection and transaction.
  ClientDatabaseScope scope(this, ClientDatabaseScope::Use::READ_ONLY);
  // The inner call opens its own scope and returns null if that fails, so the outer scope needs no
  // check here.
  std::unique_ptr<SkillData> skill(getSkillWithOpenDB(skillId));
  // A skill without effect rows gives no text at all, header included.
  if (!skill || skill->getEffectTextList().empty()) return "";
  return skill->getSkillText();
}

std::string ClientDatabaseManager::getKeywordSkillName(int skillId) {
  ClientDatabaseScope scope(this);
  if (!scope.isOpen()) return "";
  SqliteStatement stmt(connection_, "SELECT \"name\" FROM \"mst_skill\" WHERE \"skill_id\" = ?;");
  stmt.bind(skillId);
  return stmt.step() ? stmt.columnText(0) : "";
}
