/*
 * Defines the messages of the master-data download and the api class that sends them. A caller
 * first posts its table states to check_update and reads a result list, or asks get_latest_data
 * for one page of one table. The fields of a message stand in a macro list of F(type, name)
 * entries, which a TARVO macro in the class body takes in. The page answer is built in two layers:
 * the base class holds the fields, and the derived class adds the set of keys that arrived.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "GameData/Network/BaseApi.h"
#include "GameData/Record/CheckUpdateResult.h"
#include "GameData/Record/Master/MstCardRecord.h"
#include "GameData/Record/Master/MstCardStatusRecord.h"
#include "GameData/Record/Master/MstCharacterRecord.h"
#include "GameData/Record/Master/MstExpRecord.h"
#include "GameData/Record/Master/MstHelpContentRecord.h"
#include "GameData/Record/Master/MstHelpRecord.h"
#include "GameData/Record/Master/MstItemRecord.h"
#include "GameData/Record/Master/MstNewsRecord.h"
#include "GameData/Record/Master/MstPackRecord.h"
#include "GameData/Record/Master/MstSetRecord.h"
#include "GameData/Record/Master/MstSkillEffectLinkRecord.h"
#include "GameData/Record/Master/MstSkillEffectRecord.h"
#include "GameData/Record/Master/MstSkillRecord.h"
#include "GameData/Record/Master/MstSkillsetRecord.h"
#include "GameData/Record/Master/MstTitleRecord.h"
#include "GameData/Record/TableState.h"
#include "GameData/Record/UserCardGrowthRecord.h"
#include "GameData/Record/UserCardStateRecord.h"
#include "GameData/Record/UserDeckCardRecord.h"
#include "GameData/Record/UserDeckRecord.h"
#include "GameData/Record/UserHelpStateRecord.h"
#include "GameData/Record/UserItemRecord.h"

// The states travel as a list, so a single request can cover several tables.
#define TARVO_MASTER_DATA_CHECK_UPDATE_REQUEST_DATA_FIELDS(F) F(std::vector<TableState>, table_state)

class MasterDataCheckUpdateRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(MasterDataCheckUpdateRequestData, TARVO_MASTER_DATA_CHECK_UPDATE_REQUEST_DATA_FIELDS)
};

#define TARVO_MASTER_DATA_CHECK_UPDATE_RESPONSE_DATA_FIELDS(F) F(std::vector<CheckUpdateResult>, result)

class MasterDataCheckUpdateResponseData : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(MasterDataCheckUpdateResponseData, TARVO_MASTER_DATA_CHECK_UPDATE_RESPONSE_DATA_FIELDS)
};

// One request names one table and one page, so a table of several pages takes several requests.
#define TARVO_MASTER_DATA_GET_LATEST_DATA_REQUEST_DATA_FIELDS(F) \
  F(std::string, table)                                          \
  F(int, page)

class MasterDataGetLatestDataRequestData : public BaseRequestData {
 public:
  TARVO_REQUEST_DATA(MasterDataGetLatestDataRequestData, TARVO_MASTER_DATA_GET_LATEST_DATA_REQUEST_DATA_FIELDS)
};

// One answer type serves all the tables: the paging fields come first, then a row list per table.
// A key missing from this list is unknown to unpack() and hasKey() reports false for it, even if
// the server sent it. A new table therefore needs an entry here and its record header above.
#define TARVO_MASTER_DATA_GET_LATEST_DATA_RESPONSE_DATA_FIELDS(F) \
  F(std::string, table)                                           \
  F(int, total_count)                                             \
  F(int, record_per_page)                                         \
  F(int, current_page)                                            \
  F(std::vector<MstCardRecord>, mst_card)                         \
  F(std::vector<MstPackRecord>, mst_pack)                         \
  F(std::vector<MstTitleRecord>, mst_title)                       \
  F(std::vector<MstExpRecord>, mst_exp)                           \
  F(std::vector<MstCardStatusRecord>, mst_card_status)            \
  F(std::vector<MstCharacterRecord>, mst_character)               \
  F(std::vector<MstSkillsetRecord>, mst_skillset)                 \
  F(std::vector<MstSkillRecord>, mst_skill)                       \
  F(std::vector<MstSkillEffectLinkRecord>, mst_skill_effect_link) \
  F(std::vector<MstSkillEffectRecord>, mst_skill_effect)          \
  F(std::vector<MstItemRecord>, mst_item)                         \
  F(std::vector<MstSetRecord>, mst_set)                           \
  F(std::vector<MstNewsRecord>, mst_news)                         \
  F(std::vector<MstHelpRecord>, mst_help)                         \
  F(std::vector<MstHelpContentRecord>, mst_help_content)          \
  F(std::vector<UserCardGrowthRecord>, user_card_growth)          \
  F(std::vector<UserCardStateRecord>, user_card_state)            \
  F(std::vector<UserDeckRecord>, user_deck)                       \
  F(std::vector<UserDeckCardRecord>, user_deck_card)              \
  F(std::vector<UserItemRecord>, user_item)                       \
  F(std::vector<UserHelpStateRecord>, user_help_state)

// Kept apart from the class below so that the override of unpack() there can call this one for the
// fields and then look at the same map again for its keys.
class MasterDataGetLatestDataResponseFields : public BaseResponseData {
 public:
  TARVO_RESPONSE_DATA(MasterDataGetLatestDataResponseFields, TARVO_MASTER_DATA_GET_LATEST_DATA_RESPONSE_DATA_FIELDS)
};

// A page also tells which of its keys stood in the answer: for the sync a missing total or row list is
// not the same as a zero or an empty one.
class MasterDataGetLatestDataResponseData : public MasterDataGetLatestDataResponseFields {
 public:
  void unpack(const msgpack::object& o) override;
  // Answers for the last object unpacked. If mst_item came as an empty array the result is true,
  // if it was left out the result is false, though the mst_item vector may look alike in both
  // cases.
  bool hasKey(std::string_view key) const;

 private:
  // Known keys in order of arrival, without duplicates. They are copies, so they do not depend on
  // the msgpack object after unpack() returns.
  std::vector<std::string> keys_;
};

// The paged master-data download. Domain "master_data".
class MasterDataApi : public BaseApi {
 public:
  static MasterDataApi* getInstance();

  explicit MasterDataApi(NetworkClient* client) : BaseApi(client, "master_data") {}

  // The request object is not const because NetworkClient::request writes the session, checksum,
  // version and time into it before packing.
  int requestCheckUpdate(MasterDataCheckUpdateRequestData& data,
                         std::function<void(const MasterDataCheckUpdateResponseData&)> callback);
  int requestGetLatestData(MasterDataGetLatestDataRequestData& data,
                           std::function<void(const MasterDataGetLatestDataResponseData&)> callback);

 private:
  static MasterDataApi* s_instance;
};
