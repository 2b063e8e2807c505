// Database calls as the game makes them, next to the raw library running the very statements the call
// ran inside one read transaction, on a connection keyed with the raw key. The statements are recorded
// from our own connection with SQLite's trace hook and replayed with their bound values (the statements the
// call keeps prepared are kept prepared by the replay; the call's own BEGIN and COMMIT are left out, since
// the replay holds one transaction for all). Each call is
// measured twice: on the kept connection, and after a real open (the app back from the background:
// our connection closed, then the call; the reference closes, opens, keys, checks the key and replays).
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Base/Settings.h"
#include "BenchRatio.h"
#include "BenchStatementReplay.h"
#include "BenchTempDir.h"
#include "GameData/CharacterCardData.h"
#include "GameData/Database/ClientDatabaseKey.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/DeckData.h"
#include "GameData/Record/Master/MstCardRecord.h"
#include "GameData/Record/Master/MstCardStatusRecord.h"
#include "GameData/Record/Master/MstCharacterRecord.h"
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
#include "GameData/SetData.h"
#include "Native/JavaActivity.h"

namespace {

const int SMALL_PACK = 1;   // 120 cards
const int LARGE_PACK = 2;   // 1,200 cards
const int SKILLS = 600;
const int SMALL_SET = 1;    // 60 entries
const int LARGE_SET = 2;    // 600 entries
const int DECKS = 10;
sqlite3* g_reference = nullptr;
using Recorded = bench::RecordedStatement;

std::string filesDir() {
  static const std::string path = [] {
    const std::string dir = bench::makeTempDir("tarvo-database-bench");
    if (dir.empty()) std::abort();
    engine::JavaActivity::getInstance()->setFilesDir(dir);
    return dir;
  }();
  return path;
}

void fill(ClientDatabaseManager* m) {
  const std::string d = "2024-01-01 00:00:00";
  m->openDB();
  m->beginTransaction();
  m->insertMstTitle({"1", "BN", "Bench", d, d});
  m->insertMstCharacter({"1", "Chara", d, d});
  m->insertMstSkillEffect({"1", "1", "%2に%1ダメージを与える。", d, d});
  m->insertMstSkillEffect({"2", "1", "自分の%1のHPを%2回復する。", d, d});
  for (int s = 1; s <= SKILLS; ++s) {
    const std::string id = std::to_string(s);
    m->insertMstSkill({id, std::to_string(s % 3), "2", "Skill" + id, d, d});
    m->insertMstSkillEffectLink({id, "1", "1", std::to_string(100 + s) + ",CHARACTER(1)", d, d});
    m->insertMstSkillEffectLink({id, "2", "2", "TITLE(1),300", d, d});
    m->insertMstSkillset({id, "1", "1", id, d, d});
  }
  int cardId = 0;
  for (int pack : {SMALL_PACK, LARGE_PACK}) {
    const std::string p = std::to_string(pack);
    m->insertMstPack({p, "1", p, "Pack" + p, "g", "1", "1", d, d});
    for (int i = 1; i <= (pack == SMALL_PACK ? 120 : 1200); ++i) {
      const std::string id = std::to_string(++cardId);
      const std::string skillset = std::to_string(1 + cardId % SKILLS);
      m->insertMstCard({id, "0", p, "1", std::to_string(i), "1", "Card" + id, "1", "10", "1", "3", skillset, "10", "0",
                        d, d});
      // A status row at every level up to the growth's current level (3), so that the held and deck queries,
      // which join the status at that level, read every card (and their baselines replay those rows).
      for (const char* level : {"1", "2", "3"}) {
        m->insertMstCardStatus({id, "0", level, "1", "5", "1", "100", "10", d, d});
      }
      m->insertUserCardState({id, "0", "1", "0", d, d}, false);
      m->insertUserCardGrowth({id, "10", "3", "1", d, d}, false);
    }
  }
  for (int i = 1; i <= 600; ++i) {
    const std::string item = std::to_string(i);
    m->insertMstItem({item, "1", "1", "Item" + item, "explain", "icon", d, d});
  }
  for (int set : {SMALL_SET, LARGE_SET}) {
    const int entries = set == SMALL_SET ? 60 : 600;
    for (int i = 1; i <= entries; ++i) {
      const std::string type = std::to_string(1 + i % 3);
      const std::string id = type == "1" ? "1" : type == "2" ? std::to_string(i) : std::to_string(i) + ",0";
      m->insertMstSet({std::to_string(set), std::to_string(i), type, id, "1", d, d});
    }
  }
  for (int deck = 1; deck <= DECKS; ++deck) {
    const std::string id = std::to_string(deck);
    m->insertUserDeck({id, "Deck" + id, d, d});
    for (int slot = 0; slot < 9; ++slot) {
      m->insertUserDeckCard({id, std::to_string(slot), std::to_string(deck * 9 + slot), "0", std::to_string(slot), d, d});
    }
  }
  m->commitTransaction();
  m->closeDB();
}

ClientDatabaseManager* database() {
  static ClientDatabaseManager* db = [] {
    filesDir();
    ClientDatabaseManager* m = ClientDatabaseManager::getInstance();
    fill(m);
    return m;
  }();
  return db;
}

// The file's raw key, as the game derives it once per process.
const std::string& rawKey() {
  static const std::string key = ClientDatabaseKey::rawKey(
      engine::Settings::getInstance()->getString(ClientDatabaseManager::CLIENT_DATABASE_PASSWORD_SETTING),
      database()->getFilePath());
  return key;
}

sqlite3* referenceConnection() {
  if (!g_reference) {
    g_reference = bench::StatementRecorder::openKeyed(database()->getFilePath(), rawKey());
  }
  return g_reference;
}

void closeReference() {
  bench::StatementRecorder::forget(g_reference);
  sqlite3_close(g_reference);
  g_reference = nullptr;
}

void replay(const std::vector<Recorded>& statements) {
  bench::StatementRecorder::replay(referenceConnection(), statements);
}

std::vector<Recorded> record(const std::function<void()>& call) { return bench::StatementRecorder::record(call); }

template <class T>
void deleteAll(std::vector<T*>& list) {
  for (T* p : list) delete p;
}

bench::Ratio compare(const std::function<void()>& call, int rounds, bool reopen) {
  const std::vector<Recorded> statements = record(call);
  // Recording ran the call once already; the reference warms up in its first round.
  replay(statements);
  if (!reopen) return bench::measure(call, [&] { replay(statements); }, rounds, false);
  return bench::measure(
      [&] {
        database()->closeConnection();
        call();
      },
      [&] {
        closeReference();
        replay(statements);
      },
      rounds, false);
}

void goal(const std::string& name, const std::function<void()>& once, const std::function<void()>& tenfold) {
  const bench::Ratio a = compare(once, 11, false);
  bench::printGoal(name, a, 1.5);
  bench::printTenfold(name, a, compare(tenfold, 3, false));
  const bench::Ratio b = compare(once, 11, true);
  bench::printGoal(name + "_after_open", b, 2.5);
  bench::printTenfold(name + "_after_open", b, compare(tenfold, 3, true));
}

std::function<void()> cardList(int pack) {
  return [pack] {
    std::vector<CharacterCardData*> cards = database()->getAllCharacterCardInPack(pack);
    deleteAll(cards);
  };
}

// Each card read as its detail shows it: the card, then its skill text (the skills are read on demand).
std::function<void()> cardsOneByOne(int count) {
  return [count] {
    size_t found = 0;
    for (int id = 1; id <= count; ++id) {
      std::unique_ptr<CharacterCardData> card(database()->getHoldCharacterCard(id, 0));
      if (!card) continue;
      found += card->getSkillText().empty() ? 0 : 1;
    }
    if (found != static_cast<size_t>(count)) std::abort();
  };
}

std::function<void()> skillTexts(int count) {
  return [count] {
    size_t length = 0;
    for (int id = 1; id <= count; ++id) length += database()->getSkillText(id).size();
    if (length == 0) std::abort();
  };
}

std::function<void()> rewardSet(int set) {
  return [set] { delete database()->getSet(set); };
}

std::function<void()> decks(int count) {
  return [count] {
    for (int id = 1; id <= count; ++id) delete database()->getDeck(id);
  };
}

}  // namespace

int main() {
  bench::StatementRecorder::install();
  database();
  goal("db_card_list_120", cardList(SMALL_PACK), cardList(LARGE_PACK));
  goal("db_cards_one_by_one_60", cardsOneByOne(60), cardsOneByOne(600));
  goal("db_skill_texts_60", skillTexts(60), skillTexts(600));
  goal("db_reward_set_60", rewardSet(SMALL_SET), rewardSet(LARGE_SET));
  goal("db_deck", decks(1), decks(DECKS));
  closeReference();
  bench::StatementRecorder::uninstall();
  std::error_code ec;
  std::filesystem::remove_all(filesDir(), ec);
  return 0;
}
