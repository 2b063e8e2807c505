#pragma once

#include <sys/types.h>

#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/FastDelegate.h"
#include "GameData/GameDataType.h"
#include "GameData/Record/TableState.h"

struct sqlite3;
struct sqlite3_stmt;
class CardData;
class CharacterCardData;
class VarkeCardData;
class PackData;
class TitleData;
class ExpData;
class SkillData;
class SkillSetData;
class DeckData;
class ItemData;
class SetData;
class MessageData;
class NewsData;
class HelpData;
class SqliteStatement;
struct ClientDatabaseTable;
struct SkillInfo;
struct MstCardRecord;
struct MstPackRecord;
struct MstTitleRecord;
struct MstExpRecord;
struct MstCardStatusRecord;
struct MstCharacterRecord;
struct MstSkillsetRecord;
struct MstSkillRecord;
struct MstSkillEffectLinkRecord;
struct MstSkillEffectRecord;
struct MstItemRecord;
struct MstSetRecord;
struct MstNewsRecord;
struct MstHelpRecord;
struct MstHelpContentRecord;
struct UserCardGrowthRecord;
struct UserCardStateRecord;
struct UserDeckRecord;
struct UserDeckCardRecord;
struct UserItemRecord;
struct UserHelpStateRecord;
struct UserMessageRecord;

// The encrypted local database of master data and the player's own rows. Every public operation
// opens and closes its own use of the connection; an operation called while a connection is open (the
// sync, or a lookup made while a result is being built) runs on that connection. Between operations the
// keyed connection is kept, until closeConnection() (the app going to the background) or destruction.
// Objects returned by pointer, alone or in lists, are new and the caller deletes them.
// Reads never report errors: they return null, an empty list, "", 0, -1 or false.
class ClientDatabaseManager {
 public:
  static ClientDatabaseManager* getInstance();
  // True for the process's own database (the one cards read their skills from later).
  bool isInstance() const;
  // Starts deriving the key of the device's database on another thread (at launch), so that the first
  // open on the main thread finds it ready; the master-data check waits for it without holding a frame.
  static void prepareKey();

  // The database under a keeping-storage path (ending with "/"); getInstance() uses the device's.
  // Names inside skill texts are always looked up through getInstance().
  // First use creates the file with all tables, removing files of older schema versions.
  explicit ClientDatabaseManager(const std::string& keepingStoragePath);
  ~ClientDatabaseManager();
  ClientDatabaseManager(const ClientDatabaseManager&) = delete;
  ClientDatabaseManager& operator=(const ClientDatabaseManager&) = delete;

  static const char* const CLIENT_DATABASE_DIR_NAME;
  static const char* const CLIENT_DATABASE_FILE_NAME;
  static const int CLIENT_DATABASE_VERSION = 5;
  // The project setting that holds the pass phrase (never logged).
  static const char* const CLIENT_DATABASE_PASSWORD_SETTING;

  const std::string& getDirectoryPath() const { return directoryPath_; }
  const std::string& getFilePath() const { return filePath_; }

  // Opens and keys the file, then proves the key with a read. False (and nothing open) for a
  // missing pass phrase, a wrong key or a file that is not a database; the file is left as it is.
  bool openDB();
  // Ends one openDB(); the last one rolls back a transaction left open and keeps the connection for the next call.
  bool closeDB();
  // Closes the kept connection, unless an operation or a sync is using it.
  void closeConnection();
  bool hasKeptConnection() const { return keptConnection_ != nullptr; }
  bool executeSql(const std::string& sql);
  bool beginTransaction();
  bool commitTransaction();
  bool rollbackTransaction();
  // For an operation that only reads: a read transaction when the connection was just opened and holds
  // none (false otherwise, and nothing begun); endReadTransaction() ends it.
  bool beginReadTransaction();
  void endReadTransaction();
  void createTable();
  void initialize();
  // Deletes and recreates the database directory and an empty database.
  bool clear();

  // Table state for the master-data check, on the open connection. Unknown table names are refused.
  int getRecordCount(const std::string& table);
  std::string getLastUpdate(const std::string& table);
  TableState getTableState(const std::string& table);

  // Current time for the news period; tests set a fixed clock.
  using Clock = std::function<std::time_t()>;
  void setClock(Clock clock);

  // Cards.
  CharacterCardData* getHoldCharacterCard(int cardId, int subspeciesNo);
  VarkeCardData* getHoldVarkeCard(int cardId, int subspeciesNo);
  CardData* getHoldCard(int cardId, int subspeciesNo);
  std::vector<CharacterCardData*> getHoldCharacterCardInPack(int packId);
  std::vector<VarkeCardData*> getHoldVarkeCardInPack(int packId);
  std::vector<CharacterCardData*> getAllCharacterCardInPack(int packId);
  std::vector<VarkeCardData*> getAllVarkeCardInPack(int packId);
  std::vector<CharacterCardData*> getAllCharacterCardInPackForCardList(int packId);
  std::vector<VarkeCardData*> getAllVarkeCardInPackForCardList(int packId);
  std::vector<CharacterCardData*> getCharacterCardList(const std::vector<std::pair<int, int>>& cards);
  std::vector<VarkeCardData*> getVarkeCardList(const std::vector<std::pair<int, int>>& cards);
  // The listed cards of both kinds, read together: all variant, and held variant (as getHoldCard).
  std::vector<CardData*> getCardList(const std::vector<std::pair<int, int>>& cards);
  std::vector<CardData*> getHoldCardList(const std::vector<std::pair<int, int>>& cards);
  int getHoldCharacterCardTypeCount();
  int getHoldVarkeCardTypeCount();
  std::string getCardNo(int cardId, int subspeciesNo);
  std::string getCardFullName(int cardId, int subspeciesNo);

  // Packs, ordered for display, with the player's counts.
  std::vector<PackData*> getPackList();

  // Skills.
  SkillSetData* getSkillSet(int skillsetId, int level);  // on the open connection
  // Appends the skills of that skill set at the set's current level (a card read for a list); false when
  // the read fails.
  bool readSkills(SkillSetData& set, int skillsetId);
  SkillSetData* getSkillSetFromSkillInfoList(const std::vector<SkillInfo>& skillInfoList, int level);
  SkillData* getSkillWithOpenDB(int skillId);
  std::string getSkillText(int skillId);
  std::string getKeywordSkillName(int skillId);

  // Names and small lookups.
  std::string getCharacterName(int characterId);
  std::string getTitleName(int titleId);
  TitleData* getTitle(int titleId);
  ExpData* getExp(int expId, int level);

  // Decks.
  std::vector<std::pair<int, std::string>> getDeckList();
  DeckData* getDeck(int deckId);
  // Replaces the deck and its cards in one transaction; false leaves the database as it was.
  bool updateDeck(const std::string& deckId, const UserDeckRecord& deck, const std::vector<UserDeckCardRecord>& cards);
  bool insertUserDeck(const UserDeckRecord& record);
  bool insertUserDeckCard(const UserDeckCardRecord& record);

  // Items.
  ItemData* getItem(int itemId);
  // The master rows of these items (each once, in no set order).
  std::vector<ItemData*> getItemList(const std::vector<int>& itemIds);
  ItemData* getHoldItemById(int itemId);
  std::vector<ItemData*> getItemByType(ItemType type);
  std::vector<ItemData*> getHoldItemByType(ItemType type);

  // Reward sets.
  SetData* getSet(int setId);

  // Present-box messages.
  std::vector<MessageData*> getMessageList(int limit);
  bool updateUserMessageStatus(const std::vector<int>& seqNos, int status);
  bool clearUserMessage();

  // News shown now.
  std::vector<NewsData*> getNewsList();
  int getNewsNum();

  // Help pages.
  HelpData* getHelp(int helpId);
  std::vector<HelpData*> getHelpList(const HelpType& type);
  bool getHelpState(int helpId);

  // The pack each card list showed last.
  int getCardListPackId(const CardListType& type);
  bool setCardListPackId(const CardListType& type, int packId);

  // Inserts of server records, on the open connection.
  bool insertMstCard(const MstCardRecord& record);
  bool insertMstPack(const MstPackRecord& record);
  bool insertMstTitle(const MstTitleRecord& record);
  bool insertMstExp(const MstExpRecord& record);
  bool insertMstCardStatus(const MstCardStatusRecord& record);
  bool insertMstCharacter(const MstCharacterRecord& record);
  bool insertMstSkillset(const MstSkillsetRecord& record);
  bool insertMstSkill(const MstSkillRecord& record);
  bool insertMstSkillEffectLink(const MstSkillEffectLinkRecord& record);
  bool insertMstSkillEffect(const MstSkillEffectRecord& record);
  bool insertMstItem(const MstItemRecord& record);
  bool insertMstSet(const MstSetRecord& record);
  bool insertMstNews(const MstNewsRecord& record);
  bool insertMstHelp(const MstHelpRecord& record);
  bool insertMstHelpContent(const MstHelpContentRecord& record);
  bool insertUserCardGrowth(const UserCardGrowthRecord& record, bool deleteFirst);
  bool insertUserCardState(const UserCardStateRecord& record, bool deleteFirst);
  bool insertUserItem(const UserItemRecord& record, bool deleteFirst);
  bool insertUserHelpState(const UserHelpStateRecord& record, bool deleteFirst);
  bool insertUserMessage(const UserMessageRecord& record, bool deleteFirst);

  // Master-data sync (GameData/Sync): stale tables are found and replaced page by page, each table in one
  // transaction on the connection that stays open from startSync to finishSync.
  using CheckUpdateDelegate = FastDelegate1<std::vector<std::string>>;
  // Called with true once the table's rows are committed, false when the old rows were kept.
  using SyncFinishedDelegate = FastDelegate1<bool>;
  // The 21 tables the first check sends, in order; the only names the sync puts into SQL.
  static const std::vector<std::string>& getSyncTableNames();
  static bool isSyncTable(const std::string& table);
  void startFirstCheckUpdate(CheckUpdateDelegate delegate);
  void startCheckUpdate(const std::vector<std::string>& tables, CheckUpdateDelegate delegate);
  void startSync(const std::string& table, SyncFinishedDelegate delegate);
  void sync(const std::string& table, int page);
  void finishSync(bool success);
  // Where a refused check or page answer goes (the title scene); tests install their own.
  static void setReturnToTitleHandler(std::function<void()> handler);

  // Batched updates: all records or none.
  bool updateUserCardGrowth(const std::vector<UserCardGrowthRecord>& records);
  bool updateUserCardState(const std::vector<UserCardStateRecord>& records);
  bool updateUserItem(const std::vector<UserItemRecord>& records);
  bool updateUserHelpState(const std::vector<UserHelpStateRecord>& records);
  bool updateUserMessage(const std::vector<UserMessageRecord>& records);
  // Makes the table hold exactly these messages in one transaction, writing only the rows that differ
  // (the present box mirrors the server's list); false leaves it as it was.
  bool replaceUserMessage(const std::vector<UserMessageRecord>& records);

 private:
  enum class CardVariant { HELD, DECK, ALL, LIST };

  template <typename Card>
  std::vector<Card*> queryCards(CardType type, CardVariant variant, const std::string& filter,
                                const std::function<void(SqliteStatement&)>& bindFilter, bool keep = false);
  static std::string cardSql(CardType type, CardVariant variant, const std::string& filter);
  std::vector<CardData*> queryCardList(CardVariant variant, const std::vector<std::pair<int, int>>& cards);
  SkillSetData* readCardSkillSet(SqliteStatement& row, int level, bool readSkillsNow);
  CharacterCardData* readCharacterCard(SqliteStatement& row, bool readSkillsNow);
  VarkeCardData* readVarkeCard(SqliteStatement& row, bool readSkillsNow);
  std::vector<CharacterCardData*> queryCharacterCardList(CardVariant variant,
                                                         const std::vector<std::pair<int, int>>& cards);
  std::vector<VarkeCardData*> queryVarkeCardList(CardVariant variant, const std::vector<std::pair<int, int>>& cards);
  int getHoldCardTypeCount(CardType type);
  SkillData* readSkill(int skillId);
  bool appendSkills(SkillSetData& set, int skillsetId, int level);
  std::vector<HelpData*> queryHelp(const std::string& where, int value);
  std::vector<ItemData*> queryItems(const std::string& where, int value, bool held);

  template <typename Record>
  bool insertRecord(const char* tableName, const Record& record);
  bool deleteByKey(const char* tableName, const std::vector<std::pair<const char*, std::string>>& key);
  template <typename Record>
  bool updateBatch(const std::vector<Record>& records, bool (ClientDatabaseManager::*insert)(const Record&, bool));

  template <typename Record>
  bool insertSyncRecords(const std::vector<Record>& records, bool (ClientDatabaseManager::*insert)(const Record&));
  template <typename Record>
  bool insertSyncRecords(const std::vector<Record>& records,
                         bool (ClientDatabaseManager::*insert)(const Record&, bool));
  // A sync whose answer never came (a fatal answer drops its callback) is rolled back and closed here.
  void closeAbandonedSync();

  // The prepared insert of a table on the open connection, reused until the connection closes.
  sqlite3_stmt* insertStatement(const ClientDatabaseTable& table);
  // A statement made from our own SQL text (never from outside input), prepared once per connection.
  sqlite3_stmt* keptStatement(const std::string& sql);
  bool executeKept(const char* sql);
  bool connect(const std::string& passphrase);
  void disconnect(sqlite3* db);
  bool keptConnectionIsCurrent(const std::string& passphrase) const;

  std::string nowText() const;
  int nowWeekday() const;

  sqlite3* connection_ = nullptr;  // open for an operation
  int openDepth_ = 0;
  sqlite3* keptConnection_ = nullptr;  // keyed and idle between operations
  std::string connectionPassphrase_;
  dev_t connectionDevice_ = 0;
  ino_t connectionInode_ = 0;
  std::map<const ClientDatabaseTable*, sqlite3_stmt*> insertStatements_;
  std::map<std::string, sqlite3_stmt*> keptStatements_;
  std::string directoryPath_;
  std::string filePath_;
  Clock clock_;
  CheckUpdateDelegate checkUpdateDelegate_;
  SyncFinishedDelegate syncFinishedDelegate_;
  bool syncOpen_ = false;            // a sync's transaction is open on connection_
  unsigned int syncGeneration_ = 0;  // answers of an ended sync are ignored
  int syncPage_ = 0;                 // the page last asked for
  std::string syncTable_;            // the table being replaced
  long long syncRows_ = 0;           // rows received so far, held against the answers' total_count
  int syncTotal_ = -1;               // the total_count of the first page
  // Lives in the pending page callback: expired while the sync is open means the answer was dropped.
  std::weak_ptr<int> syncAnswerToken_;
};
