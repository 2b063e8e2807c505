// Client-side cost of the wire records: packing a request and reading a large master-data page,
// each next to msgpack-cxx doing the same with its own map adaptor.
#include <benchmark/benchmark.h>

#include <msgpack.hpp>
#include <string>
#include <vector>

#include "GameData/Network/BattleApi.h"
#include "GameData/Network/MasterDataApi.h"

namespace {

constexpr int kRows = 1000;

// MSGPACK_DEFINE_MAP writes each member's name as its map key, so renaming a member here changes
// the packed bytes.
struct RawInstruction {
  int index = 0, order = 0, use_skill = 0;
  MSGPACK_DEFINE_MAP(index, order, use_skill);
};

struct RawInstructRequest {
  std::string session_id, platform, checksum, app_version, client_time;
  uint32_t battle_id = 0;
  std::vector<RawInstruction> instruction;
  MSGPACK_DEFINE_MAP(session_id, platform, checksum, app_version, client_time, battle_id, instruction);
};

// Every column is a string, numbers included, so a rarity of 3 travels as the text "3". cardPage()
// packs this struct to make the input of both unpack benchmarks, and the raw one also reads back
// into it.
struct RawCard {
  std::string card_id, subspecies_no, pack_id, rarity, seq_no, type, name, character_id, base_max_level, exp_id, cost,
      skillset_id, decomposition_exp, has_cutin, regist_date, update_date;
  MSGPACK_DEFINE_MAP(card_id, subspecies_no, pack_id, rarity, seq_no, type, name, character_id, base_max_level, exp_id,
                     cost, skillset_id, decomposition_exp, has_cutin, regist_date, update_date);
};

struct RawPage {
  int code = 0;
  std::string message, session_id, table;
  int total_count = 0, record_per_page = 0, current_page = 0;
  std::vector<RawCard> mst_card;
  MSGPACK_DEFINE_MAP(code, message, session_id, table, total_count, record_per_page, current_page, mst_card);
};

// A template because the two request types share these member names but no base class; both
// benchmarks thus pack the same strings.
template <typename T>
void fillCommon(T& r) {
  r.session_id = "session-0123456789abcdef";
  r.platform = "Android";
  r.checksum = "0123456789abcdef0123456789abcdef";
  r.app_version = "1.0.0";
  r.client_time = "2016-03-15 09:07:03.000042";
}

// Builds one page of kRows rows with ids 100000 to 100999. total_count says 5000, but only this
// page's rows are packed; message and current_page keep their defaults, yet their keys are still
// written.
std::string cardPage() {
  RawPage page;
  page.code = 200;
  page.session_id = "session-0123456789abcdef";
  page.table = "mst_card";
  page.total_count = 5000;
  page.record_per_page = kRows;
  for (int i = 0; i < kRows; ++i) {
    RawCard c;
    c.card_id = std::to_string(100000 + i);
    c.subspecies_no = "1";
    c.pack_id = std::to_string(i % 20);
    c.rarity = "3";
    c.seq_no = std::to_string(i);
    c.type = "1";
    c.name = "森の剣士" + std::to_string(i);
    c.character_id = std::to_string(i % 50);
    c.base_max_level = "50";
    c.exp_id = "1";
    c.cost = "3";
    c.skillset_id = std::to_string(i);
    c.decomposition_exp = "10";
    c.has_cutin = "0";
    c.regist_date = "2016-03-05 09:07:03";
    c.update_date = "2016-03-05 09:07:03";
    page.mst_card.push_back(c);
  }
  msgpack::sbuffer buf;
  msgpack::pack(buf, page);
  return std::string(buf.data(), buf.size());
}

void BM_PackInstructRequest(benchmark::State& state) {
  BattleInstructRequestData data;
  fillCommon(data);
  // Above 2147483647, the largest signed 32-bit value, so the id has to stay unsigned all the way
  // into the packer.
  data.battle_id = 3000000000u;
  for (int i = 0; i < 9; ++i) {
    Instruction in;
    in.index = i;
    in.order = i + 1;
    in.use_skill = i % 2;
    data.instruction.push_back(in);
  }
  for (auto _ : state) {
    // A fresh buffer per iteration puts its allocation inside the timing; the raw benchmark starts
    // with the same 8192 bytes, so both pay alike.
    msgpack::sbuffer buf(8192);
    msgpack::packer<msgpack::sbuffer> pk(buf);
    data.pack(pk);
    benchmark::DoNotOptimize(buf.data());
  }
}
BENCHMARK(BM_PackInstructRequest);

void BM_PackInstructRequestRawMsgpack(benchmark::State& state) {
  RawInstructRequest data;
  fillCommon(data);
  data.battle_id = 3000000000u;
  // Filled by position in the order index, order, use_skill: i = 3 gives {3, 4, 1}, the same
  // values as the loop in BM_PackInstructRequest.
  for (int i = 0; i < 9; ++i) data.instruction.push_back({i, i + 1, i % 2});
  for (auto _ : state) {
    msgpack::sbuffer buf(8192);
    msgpack::pack(buf, data);
    benchmark::DoNotOptimize(buf.data());
  }
}
BENCHMARK(BM_PackInstructRequestRawMsgpack);

void BM_UnpackCardPage(benchmark::State& state) {
  const std::string bytes = cardPage();
  for (auto _ : state) {
    // The handle owns the zone holding the object tree, so it must outlive the read below. Parsing
    // is timed in both unpack benchmarks; building the bytes is not.
    msgpack::object_handle oh = msgpack::unpack(bytes.data(), bytes.size());
    MasterDataGetLatestDataResponseData page;
    page.unpack(oh.get());
    benchmark::DoNotOptimize(page.mst_card.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_UnpackCardPage)->Unit(benchmark::kMillisecond);

void BM_UnpackCardPageRawMsgpack(benchmark::State& state) {
  const std::string bytes = cardPage();
  for (auto _ : state) {
    msgpack::object_handle oh = msgpack::unpack(bytes.data(), bytes.size());
    RawPage page;
    // convert() matches map keys to member names; an absent key leaves its member at the default,
    // and a value of the wrong type throws.
    oh.get().convert(page);
    benchmark::DoNotOptimize(page.mst_card.data());
  }
  // Iterations times page size lets the library report bytes per second beside the time.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_UnpackCardPageRawMsgpack)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
