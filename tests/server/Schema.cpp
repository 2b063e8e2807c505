/*
 * Holds the protocol's message shapes as compact text tables and uses them in two directions: to
 * check a received value and to make up a sample that fits. On first use the constructor parses
 * the tables into named records and a list of endpoints, which then stay fixed. check and sample
 * both read a type string and descend through lists and records, while checkFields and
 * sampleFields walk one record's fields in order. A new type letter therefore has to be handled in
 * both check and sample.
 */
#include "server/Schema.h"

#include <sstream>

namespace testserver {

namespace {

// Splits the text at white space and each item at its first colon, so "effect:[EffectInfo]" gives
// effect and [EffectInfo]. An item without a colon, as in the table rows, yields its name in both
// halves, because npos + 1 wraps to 0 and substr(0) takes the whole item. Empty text gives no
// fields.
Schema::Fields parseFields(const std::string& text) {
  Schema::Fields fields;
  std::istringstream in(text);
  std::string item;
  while (in >> item) {
    const auto colon = item.find(':');
    fields.emplace_back(item.substr(0, colon), item.substr(colon + 1));
  }
  return fields;
}

// Each row is a record name and its fields, in the order checkFields demands. The letters are i
// and u for signed and unsigned 32-bit integers, s for text, b for bool, f for float and m for a
// map of text to text. Brackets make a list, and anything else names a record, looked up only when
// a value is checked or sampled, so row order does not matter. A literal continued by another must
// end in a space, or two items would run together.
const char* const kRecords[][2] = {
    {"SkillInfo", "skill_id:i status:i"},
    {"EffectInfo", "type:i variable:s"},
    {"ActionInfo", "type:i variable:s cutin:i effect:[EffectInfo]"},
    {"FieldInfo",
     "side:i index:i card_id:i subspecies_no:i title_id:i title_identifier:s title_name:s pack_id:i pack_seq_no:i "
     "pack_name:s type:i rarity:i card_seq_no:i card_name:s character_id:i character_name:s cost:i max_level:i "
     "current_level:i base_color:u current_color:u base_link:u current_link:u base_range:i current_range:i "
     "status:[i] base_max_hp:i current_max_hp:i current_hp:i base_attack:i current_attack:i skill_level:i "
     "skill_list:[SkillInfo] use_active_skill:i hold_count:i order:i is_open:i"},
    {"CardNoInfo", "card_id:i subspecies_no:i has_cutin:i"},
    {"MatchingUserInfo", "user_id:s name:s rank:i favorite_card_id:i favorite_subspecies_no:i"},
    {"Instruction", "index:i order:i use_skill:i"},
    {"MatchModeInfo",
     "mode_id:i type:i name:s explain:s period_status:i entry_status:i order:i receipt:s start:s finish:s rank:i "
     "score:i division:i division_total:i is_clear:i battle_count:i battle_limit:i user_count:i user_limit:i "
     "use_item_type:i use_item_id:s use_item_value:i allow_different_title:i title_id:i cost_from:i cost_to:i "
     "range_from:i range_to:i rarity_from:i rarity_to:i"},
    {"NoticeMessageData", "seq_no:i body:s"},
    {"NoticeConfirmMessageData", "seq_no:i"},
    {"CardExchangeExpRequestCardData", "card_id:i subspecies_no:i count:i"},
    {"InDeckCard", "seq_no:i card_id:i subspecies_no:i order:i"},
    {"CardExchangeExpResponseCardData", "card_id:i subspecies_no:i count:i"},
    {"PackResponseItemData",
     "offer_id:i pack_id:i name:s explain:s consume_type:i consume_id:i consume_value:i order:i limit:i count:i "
     "start:s finish:s"},
    {"ShopGetListResponseItemData",
     "goods_id:i icon:s name:s explain:s set_id:i price:i order:i start:s finish:s day_of_week:i limit:i count:i"},
    {"FriendResponseBaseFriendData", "user_id:s name:s rank:i favorite_card_id:i favorite_card_subspecies_no:i"},
    {"FriendGetRequestResponseFriendData",
     "friend_request_id:i user_id:s name:s rank:i favorite_card_id:i favorite_card_subspecies_no:i"},
    {"MissionResponseItemData",
     "mission_type:i target_text:s target_point:i current_point:i start_date:s end_date:s attach_type:i "
     "attach_id:s attach_value:i"},
    {"RankingResponseItemData",
     "user_id:s name:s rank:i rank_point:i ranking:i favorite_card_id:i favorite_card_subspecies_no:i"},
    {"TableState", "table:s record:i update:s"},
    {"CheckUpdateResult", "table:s update:b"},
    {"EchodataTestData", "hoge:i fuga:s foo:f var:[i]"},
    {"EchodataTestResData",
     "session_id:s platform:s number_1:i number_2:i number_3:i real_number:f string_map:m "
     "test_data:EchodataTestData test_data_list:[EchodataTestData]"},
};

// Table rows: every value is text.
const char* const kTables[][2] = {
    {"MstCardRecord",
     "card_id subspecies_no pack_id rarity seq_no type name character_id base_max_level exp_id cost skillset_id "
     "decomposition_exp has_cutin regist_date update_date"},
    {"MstPackRecord", "pack_id title_id seq_no name graphics order can_decomposition regist_date update_date"},
    {"MstTitleRecord", "title_id identifier name regist_date update_date"},
    {"MstExpRecord", "exp_id level total_exp regist_date update_date"},
    {"MstCardStatusRecord", "card_id subspecies_no level color link range hp attack regist_date update_date"},
    {"MstCharacterRecord", "character_id name regist_date update_date"},
    {"MstSkillsetRecord", "skillset_id level seq_no skill_id regist_date update_date"},
    {"MstSkillRecord", "skill_id type cost name regist_date update_date"},
    {"MstSkillEffectLinkRecord", "skill_id seq_no skill_effect_id variable regist_date update_date"},
    {"MstSkillEffectRecord", "skill_effect_id type text regist_date update_date"},
    {"MstItemRecord", "item_id type value name explain icon regist_date update_date"},
    {"MstSetRecord", "set_id seq_no type id count regist_date update_date"},
    {"MstNewsRecord", "news_id title body order start finish day_of_week regist_date update_date"},
    {"MstHelpRecord", "help_id type title order regist_date update_date"},
    {"MstHelpContentRecord", "help_id seq_no file_path regist_date update_date"},
    {"UserCardGrowthRecord", "card_id max_level current_level skill_level regist_date update_date"},
    {"UserCardStateRecord", "card_id subspecies_no count is_lock regist_date update_date"},
    {"UserDeckRecord", "deck_id name regist_date update_date"},
    {"UserDeckCardRecord", "deck_id seq_no card_id subspecies_no order regist_date update_date"},
    {"UserItemRecord", "item_id count regist_date update_date"},
    {"UserHelpStateRecord", "help_id regist_date update_date"},
    {"UserMessageRecord", "seq_no receive_date title body attach_type attach_id attach_value is_important status"},
    {"UserPointRecord", "point_id count"},
};

// Macros, because the compiler joins adjacent literals inside a table row but not constants. The
// trailing space keeps the next item apart: without it, GROWTH STATE would become one item whose
// type is everything after the first colon.
#define GROWTH "user_card_growth:[UserCardGrowthRecord] "
#define STATE "user_card_state:[UserCardStateRecord] "
#define ITEM "user_item:[UserItemRecord] "

// Each row holds a path, the endpoint's own request fields and its own reply fields; an empty
// string means there are none. The reply envelope (code, message, session_id) is not listed. The
// reply list of master_data/get_latest_data names many tables together, while a page from
// MasterDataServer carries only the requested one.
const char* const kEndpoints[][3] = {
    {"session/init", "device_id:s", "user_id:s"},
    {"device/register", "", "device_id:s"},
    {"user/get", "",
     "user_id:s name:s rank:i medal:i exp:i gem:i favorite_card_id:i favorite_subspecies_no:i tutorial_step:i "
     "old_user_id:i is_agreement_policy:i"},
    {"user/setnickname", "nickname:s", "nickname:s"},
    {"user/set_favorite_card", "favorite_card_id:i favorite_subspecies_no:i",
     "favorite_card_id:i favorite_subspecies_no:i"},
    {"user/set_push_state", "state:i device_token:s", ""},
    {"user/agreement_policy", "", ""},
    {"url/get", "key:s", "api_url:s resource_url:s enable_fox:i"},
    {"url/receive", "id:s", ""},
    {"notice/status", "", "message_check_count:i friend_check_count:i notices:[NoticeMessageData] tutorial_step:i"},
    {"notice/confirm", "notices:[i]", "message_check_count:i notices:[NoticeConfirmMessageData]"},
    {"succession/get", "renew:i", "succession_id:s validity_period:s"},
    {"succession/execute", "succession_id:s", "device_id:s user_id:s"},
    {"succession/confirm", "device_id:s", ""},
    {"master_data/check_update", "table_state:[TableState]", "result:[CheckUpdateResult]"},
    {"master_data/get_latest_data", "table:s page:i",
     "table:s total_count:i record_per_page:i current_page:i mst_card:[MstCardRecord] mst_pack:[MstPackRecord] "
     "mst_title:[MstTitleRecord] mst_exp:[MstExpRecord] mst_card_status:[MstCardStatusRecord] "
     "mst_character:[MstCharacterRecord] mst_skillset:[MstSkillsetRecord] mst_skill:[MstSkillRecord] "
     "mst_skill_effect_link:[MstSkillEffectLinkRecord] mst_skill_effect:[MstSkillEffectRecord] "
     "mst_item:[MstItemRecord] mst_set:[MstSetRecord] mst_news:[MstNewsRecord] mst_help:[MstHelpRecord] "
     "mst_help_content:[MstHelpContentRecord] " GROWTH STATE
     "user_deck:[UserDeckRecord] user_deck_card:[UserDeckCardRecord] " ITEM "user_help_state:[UserHelpStateRecord]"},
    {"card/lock", "card_id:i subspecies_no:i lock:i", "card_id:i subspecies_no:i lock:i " STATE},
    {"card/exchange_exp", "cards:[CardExchangeExpRequestCardData]",
     "exp:i result:[CardExchangeExpResponseCardData] " STATE ITEM},
    {"card/up_max_level_by_unify", "card_id:i subspecies_no:i",
     "card_id:i subspecies_no:i max_level:i count:i " GROWTH STATE ITEM},
    {"card/up_max_level_by_item", "card_id:i subspecies_no:i",
     "card_id:i subspecies_no:i max_level:i count:i " GROWTH ITEM},
    {"card/level_up", "card_id:i subspecies_no:i", "card_id:i subspecies_no:i level:i exp:i " GROWTH ITEM},
    {"card/up_skill_level_by_item", "card_id:i subspecies_no:i", "card_id:i subspecies_no:i " GROWTH ITEM},
    {"deck/save", "deck_id:i name:s card:[InDeckCard]", "user_deck:UserDeckRecord user_deck_card:[UserDeckCardRecord]"},
    {"pack/getlist", "", "items:[PackResponseItemData]"},
    {"pack/is_available", "offer_id:i", "offer_id:i"},
    {"pack/exchange", "offer_id:i",
     "offer_id:i consume_type:i consume_id:i consume_value:i after_value:i attach_type:i attach_id:s "
     "attach_value:i " GROWTH STATE ITEM},
    {"shop/getlist", "", "items:[ShopGetListResponseItemData]"},
    {"shop/purchase", "goods_id:i", "goods_id:i medal:i limit:i count:i " GROWTH STATE ITEM},
    {"present/getlist", "get_all:i", "check_count:i total_count:i presents:[UserMessageRecord]"},
    {"present/confirm", "seq_no:[i]", "seq_no:[i]"},
    {"present/receive", "seq_no:[i]",
     "check_count:i total_count:i seq_no:[i] " GROWTH STATE ITEM "user_point:[UserPointRecord]"},
    {"present/delete", "seq_no:[i]", "check_count:i total_count:i seq_no:[i]"},
    {"friend/get", "", "friends:[FriendResponseBaseFriendData]"},
    {"friend/search", "search_word:s", "has_next_page:i result:[FriendResponseBaseFriendData]"},
    {"friend/get_request", "direction:i", "result:[FriendGetRequestResponseFriendData]"},
    {"friend/request", "friend_id:s", "friend_id:s"},
    {"friend/accept", "friend_request_id:i", "friend_request_id:i"},
    {"friend/refuse", "friend_request_id:i", "friend_request_id:i"},
    {"friend/remove", "friend_id:s", "friend_id:s"},
    {"mission/getlist", "", "missions:[MissionResponseItemData]"},
    {"ranking/getlist", "", "rank:i rank_point:i ranking:i summary_date:s list:[RankingResponseItemData]"},
    {"help/check", "list:[i]", "user_help_state:[UserHelpStateRecord]"},
    {"matching/getmode", "", "rank_point:i result:[MatchModeInfo]"},
    {"matching/entry", "mode_id:i deck_id:i",
     "use_item_type:i use_item_id:s use_item_value:i use_item_after_value:i " ITEM
     "period_start:[s] period_finish:[s] tournament_id:i"},
    {"matching/start", "mode_id:i deck_id:i variable:s", "battle_id:u opponent:MatchingUserInfo"},
    {"matching/get_use_card", "battle_id:u", "cards:[CardNoInfo]"},
    {"matching/result", "battle_id:u",
     "window_type:i score_id:i score_name:s score:i winner:i is_first_clear:i home_user:MatchingUserInfo "
     "away_user:MatchingUserInfo"},
    {"matching/check_battle", "", "battle_id:u turn:i opponent:MatchingUserInfo"},
    {"battle/instruct", "battle_id:u instruction:[Instruction]", "turn:i"},
    {"battle/log", "battle_id:u turn:i get_type:u", "home_sp:i away_sp:i field:[FieldInfo] link:[s] log:[ActionInfo]"},
    {"battle/surrender", "battle_id:u", ""},
    {"echodata/",
     "number_1:i number_2:i number_3:i real_number:f string_map:m test_data:EchodataTestData "
     "test_data_list:[EchodataTestData]",
     "data:EchodataTestResData"},
};

std::string typeName(const Value& v) {
  switch (v.type()) {
    case Value::Type::Nil:
      return "nil";
    case Value::Type::Bool:
      return "bool";
    case Value::Type::Int:
      return "int";
    case Value::Type::Float:
      return "float";
    case Value::Type::Str:
      return "str";
    case Value::Type::Bin:
      return "bin";
    case Value::Type::Array:
      return "array";
    case Value::Type::Map:
      return "map";
  }
  return "?";
}

// FNV-1a hash of the key, shifted by a multiple of the seed, so a sample is the same on every run.
// Unsigned arithmetic wraps instead of overflowing, and the cast stops bytes above 127 from being
// sign-extended where char is signed.
unsigned spread(const std::string& key, int seed) {
  unsigned h = 2166136261u;
  for (char c : key) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h + static_cast<unsigned>(seed) * 7919u;
}

}  // namespace

// The instance is built at the first call, and C++ runs that initialisation once even when several
// threads arrive together. Nothing changes the containers afterwards, so pointers from record and
// endpoint stay valid.
const Schema& Schema::get() {
  static const Schema schema;
  return schema;
}

Schema::Schema() {
  for (const auto& r : kRecords) records_[r[0]] = parseFields(r[1]);
  for (const auto& t : kTables) {
    Fields fields;
    // Table columns are text even when they hold numbers, so the second half from parseFields is
    // replaced: "exp_id" arrives as the pair exp_id, exp_id and is stored as exp_id, s.
    for (const auto& f : parseFields(t[1])) fields.emplace_back(f.first, "s");
    records_[t[0]] = fields;
  }
  for (const auto& e : kEndpoints) endpoints_.push_back({e[0], parseFields(e[1]), parseFields(e[2])});
}

const Schema::Fields* Schema::record(const std::string& name) const {
  auto it = records_.find(name);
  return it == records_.end() ? nullptr : &it->second;
}

// The path must match exactly, including the trailing slash of "echodata/"; an unknown path gives
// null.
const Schema::Endpoint* Schema::endpoint(const std::string& path) const {
  for (const auto& e : endpoints_)
    if (e.path == path) return &e;
  return nullptr;
}

// Returns an empty string when the value fits, else a message for the first mismatch found. The
// where text grows on the way down: starting from "body", a wrong count in the second card is
// reported at body.cards[1].count. Kinds are not converted, so an integer does not pass as "f".
std::string Schema::check(const Value& v, const std::string& type, const std::string& where) const {
  auto wrong = [&] { return where + ": expected " + type + ", got " + typeName(v) + " " + v.dump(); };
  if (type == "i") {
    // The kind is tested first, so asInt is read only from an integer. 2147483648 is refused here
    // but fits "u"; for -1 it is the other way round.
    if (v.type() != Value::Type::Int || v.asInt() < INT32_MIN || v.asInt() > INT32_MAX) return wrong();
  } else if (type == "u") {
    if (v.type() != Value::Type::Int || v.asInt() < 0 || v.asInt() > UINT32_MAX) return wrong();
  } else if (type == "s") {
    if (v.type() != Value::Type::Str) return wrong();
  } else if (type == "b") {
    if (v.type() != Value::Type::Bool) return wrong();
  } else if (type == "f") {
    if (v.type() != Value::Type::Float) return wrong();
  } else if (type == "m") {
    if (v.type() != Value::Type::Map) return wrong();
    for (const auto& e : v.entries())
      if (e.first.type() != Value::Type::Str || e.second.type() != Value::Type::Str) return wrong();
  } else if (type.front() == '[') {
    if (v.type() != Value::Type::Array) return wrong();
    // Strips the brackets: "[SkillInfo]" has 11 characters, so 9 are taken from index 1. An empty
    // list passes, as there is no element to check.
    const std::string inner = type.substr(1, type.size() - 2);
    for (std::size_t i = 0; i < v.items().size(); ++i) {
      std::string p = check(v.items()[i], inner, where + "[" + std::to_string(i) + "]");
      if (!p.empty()) return p;
    }
  } else {
    const Fields* fields = record(type);
    if (!fields) return where + ": unknown type " + type;
    if (!v.isMap()) return wrong();
    return checkFields(v, *fields, 0, where);
  }
  return "";
}

// Compares entries with fields by position, beginning at entry first. Earlier entries are counted
// but not examined, which leaves them to the caller. With first = 5 and two fields, the map must
// have exactly seven entries.
std::string Schema::checkFields(const Value& map, const Fields& fields, std::size_t first,
                                const std::string& where) const {
  const auto& entries = map.entries();
  // Catches missing and surplus keys, and keeps entries[first + i] within bounds in the loop
  // below.
  if (entries.size() != first + fields.size()) {
    std::string got;
    for (std::size_t i = first; i < entries.size(); ++i) got += " " + entries[i].first.dump();
    return where + ": expected " + std::to_string(fields.size()) + " keys, got" + got;
  }
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const auto& e = entries[first + i];
    if (e.first.type() != Value::Type::Str || e.first.asString() != fields[i].first)
      return where + ": key " + std::to_string(i) + " should be \"" + fields[i].first + "\", got " + e.first.dump();
    std::string p = check(e.second, fields[i].second, where + "." + fields[i].first);
    if (!p.empty()) return p;
  }
  return "";
}

// Builds a value of the shape check expects; the same type and seed give the same value. An
// unknown record gives a default Value. Records are followed to any depth, so none may contain
// itself, directly or through a list, or the recursion would not end.
Value Schema::sample(const std::string& type, int seed) const {
  // The remainder, 0 to 199999, becomes an int before the subtraction, so results run from -100000
  // to 99999. In unsigned arithmetic the subtraction would wrap instead of going negative.
  if (type == "i") return Value(static_cast<int>(spread("i", seed) % 200000) - 100000);
  // Starts at 2^31, one above the largest signed 32-bit integer, so code that reads the field as
  // signed gets a visibly different number.
  if (type == "u") return Value(2147483648u + spread("u", seed) % 1000000u);
  if (type == "s") return Value("テキスト" + std::to_string(seed));
  if (type == "b") return Value(seed % 2 == 1);
  // A fraction of one half is stored exactly in binary, so the value can be compared for equality
  // after a round trip.
  if (type == "f") return Value(0.5 + seed);
  if (type == "m") return Value::map({{"k" + std::to_string(seed), "v" + std::to_string(seed)}});
  if (type.front() == '[') {
    const std::string inner = type.substr(1, type.size() - 2);
    // The elements get different seeds, so a swapped or repeated element can be noticed: seed 5
    // gives 16 and 17, which for a bool list means false and true.
    return Value::array({sample(inner, seed * 3 + 1), sample(inner, seed * 3 + 2)});
  }
  const Fields* fields = record(type);
  return fields ? sampleFields(*fields, seed) : Value();
}

Value Schema::sampleFields(const Fields& fields, int seed) const {
  Value map = Value::map();
  // Each field's seed mixes its name with the parent's seed, so fields of one type usually differ
  // and a mix-up between them shows. The remainder keeps seeds below 100000, so a list's seed * 3
  // + 2 is at most 299999 and stays within int.
  for (std::size_t i = 0; i < fields.size(); ++i)
    map.add(Value(fields[i].first), sample(fields[i].second, static_cast<int>(spread(fields[i].first, seed) % 100000)));
  return map;
}

}  // namespace testserver
