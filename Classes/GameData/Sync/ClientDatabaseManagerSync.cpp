// The master-data sync of ClientDatabaseManager: check which tables are stale, then replace one table
// page by page inside one transaction.
#include <climits>

#include "Base/Log.h"
#include "Base/Settings.h"
#include "GameData/Database/ClientDatabaseKey.h"
#include "GameData/Database/ClientDatabaseManager.h"
#include "GameData/Database/ClientDatabaseSchema.h"
#include "GameData/Network/MasterDataApi.h"

namespace {

std::function<void()>& returnToTitleHandler() {
  static std::function<void()> handler;
  return handler;
}

void returnToTitle() {
  auto& handler = returnToTitleHandler();
  if (handler) {
    handler();
  } else {
    engine::log("ClientDatabase: no title scene to return to");
  }
}

}  // namespace

const std::vector<std::string>& ClientDatabaseManager::getSyncTableNames() {
  static const std::vector<std::string> names = {
      "mst_card",         "mst_pack",        "mst_title",
      "mst_exp",          "mst_card_status", "mst_character",
      "mst_skillset",     "mst_skill",       "mst_skill_effect_link",
      "mst_skill_effect", "mst_item",        "mst_set",
      "mst_news",         "mst_help",        "mst_help_content",
      "user_card_growth", "user_card_state", "user_deck",
      "user_deck_card",   "user_item",       "user_help_state",
  };
  return names;
}

bool ClientDatabaseManager::isSyncTable(const std::string& table) {
  for (const auto& name : getSyncTableNames()) {
    if (name == table) return true;
  }
  return false;
}

void ClientDatabaseManager::setReturnToTitleHandler(std::function<void()> handler) {
  returnToTitleHandler() = std::move(handler);
}

void ClientDatabaseManager::startFirstCheckUpdate(CheckUpdateDelegate delegate) {
  startCheckUpdate(getSyncTableNames(), delegate);
}

void ClientDatabaseManager::startCheckUpdate(const std::vector<std::string>& tables, CheckUpdateDelegate delegate) {
  // The key still being derived at launch: the check starts once it is, and frames go on meanwhile.
  const std::string passphrase = engine::Settings::getInstance()->getString(CLIENT_DATABASE_PASSWORD_SETTING);
  if (!connection_ && !filePath_.empty() && !passphrase.empty() &&
      !ClientDatabaseKey::whenReady(passphrase, filePath_, [this, tables, delegate] { startCheckUpdate(tables, delegate); })) {
    return;
  }
  checkUpdateDelegate_ = delegate;
  MasterDataCheckUpdateRequestData request;
  {
    // A table that cannot be read is still sent, with record -1 and update "".
    const bool open = openDB();
    for (const auto& table : tables) {
      TableState state;
      if (open) {
        state = getTableState(table);
      } else {
        state.table = table;
        state.record = -1;
      }
      request.table_state.push_back(state);
    }
    if (open) closeDB();
  }
  MasterDataApi::getInstance()->requestCheckUpdate(request, [this](const MasterDataCheckUpdateResponseData& response) {
    if (response.code != NetworkClient::CODE_SUCCESS) {
      returnToTitle();
      return;
    }
    std::vector<std::string> stale;
    for (const auto& result : response.result) {
      if (result.update) stale.push_back(result.table);
    }
    CheckUpdateDelegate delegate = checkUpdateDelegate_;
    if (delegate) delegate(stale);
  });
}

void ClientDatabaseManager::startSync(const std::string& table, SyncFinishedDelegate delegate) {
  if (syncOpen_) closeAbandonedSync();  // only one sync runs at a time
  syncFinishedDelegate_ = delegate;
  ++syncGeneration_;
  if (!openDB()) {
    SyncFinishedDelegate finished = syncFinishedDelegate_;
    if (finished) finished(false);
    return;
  }
  syncOpen_ = true;
  // The name comes from the server: only a synced table of our own schema reaches the statement.
  const ClientDatabaseTable* def = isSyncTable(table) ? ClientDatabaseSchema::findTable(table) : nullptr;
  if (!def) engine::log("ClientDatabase: refused to sync table \"%s\"", table.c_str());
  if (!def || !beginTransaction() || !executeSql("DELETE FROM " + ClientDatabaseSchema::quote(def->name) + ";")) {
    finishSync(false);
    return;
  }
  syncTable_ = def->name;
  syncRows_ = 0;
  syncTotal_ = -1;
  sync(table, 0);
}

void ClientDatabaseManager::sync(const std::string& table, int page) {
  MasterDataGetLatestDataRequestData request;
  request.table = table;
  request.page = page;
  syncPage_ = page;
  auto token = std::make_shared<int>(0);
  syncAnswerToken_ = token;
  const unsigned int generation = syncGeneration_;
  MasterDataApi::getInstance()->requestGetLatestData(
      request, [this, token, generation](const MasterDataGetLatestDataResponseData& response) {
        if (generation != syncGeneration_ || !syncOpen_) return;  // that sync was already ended
        if (response.code != NetworkClient::CODE_SUCCESS) {
          rollbackTransaction();
          syncOpen_ = false;
          ++syncGeneration_;
          closeDB();
          returnToTitle();
          return;
        }
        // Only the page asked for, of the table being replaced, may go in; anything else keeps the old rows.
        const std::string& t = response.table;
        if (t != syncTable_ || response.current_page != syncPage_) {
          engine::log("ClientDatabase: page %d of \"%s\" answered as page %d of \"%s\"; sync stopped", syncPage_,
                      syncTable_.c_str(), response.current_page, t.c_str());
          finishSync(false);
          return;
        }
        // A page that does not say which page it is, how many rows the table has or what rows this page
        // holds is not an empty page: its defaults would empty the table.
        for (const char* key : {"current_page", "total_count", t.c_str()}) {
          if (!response.hasKey(key)) {
            engine::log("ClientDatabase: page %d of \"%s\" lacks \"%s\"; sync stopped", syncPage_, syncTable_.c_str(),
                        key);
            finishSync(false);
            return;
          }
        }
        // Every page states the same total; a negative or changing one cannot be held the rows against.
        if (response.total_count < 0 || (syncTotal_ >= 0 && response.total_count != syncTotal_)) {
          engine::log("ClientDatabase: page %d of \"%s\" gives a total of %d rows after %d; sync stopped", syncPage_,
                      syncTable_.c_str(), response.total_count, syncTotal_);
          finishSync(false);
          return;
        }
        syncTotal_ = response.total_count;
        bool ok = false;
        if (t == "mst_card")
          ok = insertSyncRecords(response.mst_card, &ClientDatabaseManager::insertMstCard);
        else if (t == "mst_pack")
          ok = insertSyncRecords(response.mst_pack, &ClientDatabaseManager::insertMstPack);
        else if (t == "mst_title")
          ok = insertSyncRecords(response.mst_title, &ClientDatabaseManager::insertMstTitle);
        else if (t == "mst_exp")
          ok = insertSyncRecords(response.mst_exp, &ClientDatabaseManager::insertMstExp);
        else if (t == "mst_card_status")
          ok = insertSyncRecords(response.mst_card_status, &ClientDatabaseManager::insertMstCardStatus);
        else if (t == "mst_character")
          ok = insertSyncRecords(response.mst_character, &ClientDatabaseManager::insertMstCharacter);
        else if (t == "mst_skillset")
          ok = insertSyncRecords(response.mst_skillset, &ClientDatabaseManager::insertMstSkillset);
        else if (t == "mst_skill")
          ok = insertSyncRecords(response.mst_skill, &ClientDatabaseManager::insertMstSkill);
        else if (t == "mst_skill_effect_link")
          ok = insertSyncRecords(response.mst_skill_effect_link, &ClientDatabaseManager::insertMstSkillEffectLink);
        else if (t == "mst_skill_effect")
          ok = insertSyncRecords(response.mst_skill_effect, &ClientDatabaseManager::insertMstSkillEffect);
        else if (t == "mst_item")
          ok = insertSyncRecords(response.mst_item, &ClientDatabaseManager::insertMstItem);
        else if (t == "mst_set")
          ok = insertSyncRecords(response.mst_set, &ClientDatabaseManager::insertMstSet);
        else if (t == "mst_news")
          ok = insertSyncRecords(response.mst_news, &ClientDatabaseManager::insertMstNews);
        else if (t == "mst_help")
          ok = insertSyncRecords(response.mst_help, &ClientDatabaseManager::insertMstHelp);
        else if (t == "mst_help_content")
          ok = insertSyncRecords(response.mst_help_content, &ClientDatabaseManager::insertMstHelpContent);
        else if (t == "user_card_growth")
          ok = insertSyncRecords(response.user_card_growth, &ClientDatabaseManager::insertUserCardGrowth);
        else if (t == "user_card_state")
          ok = insertSyncRecords(response.user_card_state, &ClientDatabaseManager::insertUserCardState);
        else if (t == "user_deck")
          ok = insertSyncRecords(response.user_deck, &ClientDatabaseManager::insertUserDeck);
        else if (t == "user_deck_card")
          ok = insertSyncRecords(response.user_deck_card, &ClientDatabaseManager::insertUserDeckCard);
        else if (t == "user_item")
          ok = insertSyncRecords(response.user_item, &ClientDatabaseManager::insertUserItem);
        else if (t == "user_help_state")
          ok = insertSyncRecords(response.user_help_state, &ClientDatabaseManager::insertUserHelpState);
        if (!ok) {
          finishSync(false);
          return;
        }
        if (response.record_per_page > 0 && response.current_page < INT_MAX &&
            response.current_page < response.total_count / response.record_per_page) {
          sync(t, response.current_page + 1);
        } else if (syncRows_ != syncTotal_) {
          // Rows missing from the answers (no list, an empty one, or one under another key) keep the old rows.
          engine::log("ClientDatabase: \"%s\" sent %lld of its %d rows; sync stopped", syncTable_.c_str(), syncRows_,
                      syncTotal_);
          finishSync(false);
        } else {
          finishSync(true);
        }
      });
}

void ClientDatabaseManager::finishSync(bool success) {
  // A COMMIT that fails (a busy or full disk) leaves the transaction open: it is rolled back and reported.
  if (success && !commitTransaction()) {
    engine::log("ClientDatabase: the sync's commit failed; old rows kept");
    success = false;
  }
  if (!success) rollbackTransaction();
  syncOpen_ = false;
  ++syncGeneration_;
  closeDB();
  SyncFinishedDelegate delegate = syncFinishedDelegate_;
  if (delegate) delegate(success);
}

void ClientDatabaseManager::closeAbandonedSync() {
  engine::log("ClientDatabase: a sync was left open; rolled back");
  syncOpen_ = false;
  ++syncGeneration_;
  rollbackTransaction();
  // Close the sync's connection whatever depth it reached.
  while (connection_ && closeDB()) {
  }
}

template <typename Record>
bool ClientDatabaseManager::insertSyncRecords(const std::vector<Record>& records,
                                              bool (ClientDatabaseManager::*insert)(const Record&)) {
  for (const auto& record : records) {
    if (!(this->*insert)(record)) return false;
    ++syncRows_;
  }
  return true;
}

template <typename Record>
bool ClientDatabaseManager::insertSyncRecords(const std::vector<Record>& records,
                                              bool (ClientDatabaseManager::*insert)(const Record&, bool)) {
  // The table was emptied at the start, so nothing needs deleting first.
  for (const auto& record : records) {
    if (!(this->*insert)(record, false)) return false;
    ++syncRows_;
  }
  return true;
}
