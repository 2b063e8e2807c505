/*
 * Checks how records are read from and written to msgpack, without client or server. Reading tests
 * pack a map by hand through build(), convert the resulting object into a record, and look at the
 * fields or expect a type_error. The table of bad inputs pairs a writer from one() with a reader
 * from as(), so a case needs just a key, a value and a record type. The last test goes the other
 * way and compares the bytes of a packed record.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GameData/Record/CheckUpdateResult.h"
#include "GameData/Record/FieldInfo.h"
#include "GameData/Record/Instruction.h"
#include "GameData/Record/Master/MstCardRecord.h"
#include "GameData/Record/SkillInfo.h"

namespace {

using Packer = msgpack::packer<msgpack::sbuffer>;

// The returned handle owns the memory behind the object, so keep it alive for as long as the
// object from get() is used. unpack copies texts into it by default, which lets buf go out of
// scope.
msgpack::object_handle build(const std::function<void(Packer&)>& write) {
  msgpack::sbuffer buf;
  Packer pk(buf);
  write(pk);
  return msgpack::unpack(buf.data(), buf.size());
}

void key(Packer& pk, const std::string& k) { pk.pack(k); }

TEST(RecordCodecTest, ReadsByNameKeepsDefaultsIgnoresUnknownFirstDuplicateWins) {
  auto oh = build([](Packer& pk) {
    // The count covers all pairs, the repeated "status" included.
    pk.pack_map(4);
    key(pk, "status");
    pk.pack(3);
    key(pk, "unknown");
    pk.pack("x");
    key(pk, "status");
    pk.pack(9);
    key(pk, "extra");
    pk.pack_nil();
  });
  SkillInfo s;
  oh.get().convert(s);
  EXPECT_EQ(s.skill_id, 0);
  // The first status, 3, stays although 9 follows.
  EXPECT_EQ(s.status, 3);
}

TEST(RecordCodecTest, NestedListsAndUnsignedAboveSignedRange) {
  auto oh = build([](Packer& pk) {
    pk.pack_map(3);
    key(pk, "base_color");
    pk.pack(uint32_t{3000000000u});
    key(pk, "status");
    pk.pack(std::vector<int>{1, -2});
    key(pk, "skill_list");
    pk.pack_array(1);
    pk.pack_map(2);
    // The inner keys come in another order than they are checked, and "status" is a number here
    // but a list one level up; each record looks up its own keys.
    key(pk, "status");
    pk.pack(2);
    key(pk, "skill_id");
    pk.pack(77);
  });
  FieldInfo f;
  oh.get().convert(f);
  EXPECT_EQ(f.base_color, 3000000000u);
  EXPECT_EQ(f.status, (std::vector<int>{1, -2}));
  ASSERT_EQ(f.skill_list.size(), 1u);
  EXPECT_EQ(f.skill_list[0].skill_id, 77);
  EXPECT_EQ(f.skill_list[0].status, 2);
  EXPECT_TRUE(f.title_name.empty());
}

struct BadCase {
  const char* name;
  std::function<void(Packer&)> write;
  std::function<void(const msgpack::object&)> read;
};

// R appears in no parameter, so the caller has to name it, as in as<SkillInfo>().
template <typename R>
std::function<void(const msgpack::object&)> as() {
  return [](const msgpack::object& o) {
    R r;
    o.convert(r);
  };
}

template <typename V>
std::function<void(Packer&)> one(const char* k, V v) {
  return [k, v](Packer& pk) {
    pk.pack_map(1);
    pk.pack(std::string(k));
    pk.pack(v);
  };
}

TEST(RecordCodecTest, WrongTypesMakeTheRecordUnreadable) {
  // The range cases sit one past the limit: 2147483648 for int, 4294967296 for unsigned.
  const BadCase cases[] = {
      {"int from string", one("skill_id", "1"), as<SkillInfo>()},
      {"int above 32 bits", one("skill_id", int64_t{2147483648LL}), as<SkillInfo>()},
      {"int from bool", one("skill_id", true), as<SkillInfo>()},
      {"int from nil", one("skill_id", msgpack::type::nil_t()), as<SkillInfo>()},
      {"unsigned from negative", one("current_link", -1), as<FieldInfo>()},
      {"unsigned above 32 bits", one("base_link", uint64_t{1} << 32), as<FieldInfo>()},
      {"text column from integer", one("has_cutin", 1), as<MstCardRecord>()},
      {"bool from string", one("update", "true"), as<CheckUpdateResult>()},
      {"list from map", one("status", std::map<std::string, int>{{"a", 1}}), as<FieldInfo>()},
      {"record from array",
       [](Packer& pk) {
         pk.pack(std::vector<int>{1, 2});
       },
       as<SkillInfo>()},
      {"record from nil", [](Packer& pk) { pk.pack_nil(); }, as<SkillInfo>()},
      {"non-string key",
       [](Packer& pk) {
         pk.pack_map(1);
         pk.pack(1);
         pk.pack(1);
       },
       as<SkillInfo>()},
  };
  for (const auto& c : cases) {
    // Built outside EXPECT_THROW, so only the conversion can satisfy the expectation.
    auto oh = build(c.write);
    EXPECT_THROW(c.read(oh.get()), msgpack::type_error) << c.name;
  }
}

TEST(RecordCodecTest, WritesKeysInListOrderWithShortestIntegers) {
  Instruction in;
  in.index = 1;
  in.order = -1;
  in.use_skill = 200;
  msgpack::sbuffer buf;
  Packer pk(buf);
  pk.pack(in);
  // 200 is above 127 and needs the uint8 form cc c8. A \x escape swallows every hex digit after
  // it, so a key starting with a to f would need its literal split after the length byte.
  const std::string expected =
      "\x83"
      "\xa5index\x01"
      "\xa5order\xff"
      "\xa9use_skill\xcc\xc8";
  EXPECT_EQ(std::string(buf.data(), buf.size()), expected);
}

}  // namespace
