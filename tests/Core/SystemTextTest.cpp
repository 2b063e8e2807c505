/*
 * Checks the table of system texts: lookup by exact key, the visible message for unknown keys,
 * printf-style filling of fields, and the form of the entries themselves. The last test walks the
 * whole map, so an added text must meet its rules and the expected count has to change with it.
 */
#include <gtest/gtest.h>

#include <string>

#include "Core/SystemText.h"

namespace {

// The first byte of a character gives its length n, and n - 1 bytes of the form 10xxxxxx must
// follow. For E3 80 80, E3 >> 4 is E, so n is 3 and both 80s pass the mask. An empty string is
// valid.
bool validUtf8(const std::string& s) {
  size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // Tested before the inner loop, so that s[i + k] stays within the string when a character is
    // cut off at the end.
    if (n == 0 || i + n > s.size()) return false;
    for (size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += n;
  }
  return true;
}

TEST(SystemTextTest, KnownKeysAndExactMatch) {
  EXPECT_TRUE(SystemText::exist("ST_MSG_CUTIN_TEXT"));
  EXPECT_EQ(SystemText::get("ST_MSG_CUTIN_TEXT"), "スキル発動！");
  EXPECT_EQ(SystemText::get("ST_UI_TITLE_START"), "\xE3\x80\x80");  // one full-width space
  EXPECT_EQ(SystemText::get("ST_ERROR_NETWORK_FATAL"), "エラーコード:%code%\n%message%\n%return_to_title%");
  // Typos of the keys are the keys.
  EXPECT_TRUE(SystemText::exist("ST_UI_INFO_FREND_SEARCH"));
  EXPECT_TRUE(SystemText::exist("ST_MSG_CHECK_FRIEND_FREE_BATTLE_STANDERD"));
  EXPECT_TRUE(SystemText::exist("ST_MSG_CARD_LIST_NONE_FILLTER"));
  EXPECT_TRUE(SystemText::exist("ST_MSG_MISSION_LIST_NONE_DAIRY"));

  // Wrong case, one letter short, a trailing space and nothing at all: keys are neither trimmed
  // nor case-folded.
  for (const char* key : {"st_msg_cutin_text", "ST_MSG_CUTIN_TEX", "ST_MSG_CUTIN_TEXT ", ""}) {
    EXPECT_FALSE(SystemText::exist(key)) << key;
  }
}

TEST(SystemTextTest, MissingKeyGivesUndefinedText) {
  EXPECT_EQ(SystemText::get("ST_NO_SUCH_KEY"), "!!! Undefined system text : ST_NO_SUCH_KEY");
  // Arguments are ignored, and a "%s" in the key is not a format.
  EXPECT_EQ(SystemText::getWithFormat("ST_%s_KEY", 3), "!!! Undefined system text : ST_%s_KEY");
  EXPECT_FALSE(SystemText::exist(nullptr));
  // A null key counts as a missing one, with nothing after the colon.
  EXPECT_EQ(SystemText::get(nullptr), "!!! Undefined system text : ");
}

TEST(SystemTextTest, FormattedTexts) {
  EXPECT_EQ(SystemText::getWithFormat("ST_MSG_INFO_ARTICLE_REST", 3), "残り：3");
  EXPECT_EQ(SystemText::getWithFormat("ST_MSG_REWARD_FORMAT", "EXP", 500), "EXP × 500");
  // Month, day, hour and minute are padded to two digits, so 4 becomes 04.
  EXPECT_EQ(SystemText::getWithFormat("ST_MSG_RANKING_UPDATE_TIME", 2015, 4, 1, 9, 5), "2015年04月01日\n09時05分");
  EXPECT_EQ(SystemText::getWithFormat("ST_MSG_RESULT_EXP_EXCHANGE", 120, 2),
            "カード1枚とEXPを交換しました。\nEXP　120 を取得しました！（残りカード　2 枚）");
  // A text without fields comes back as it is.
  EXPECT_EQ(SystemText::getWithFormat("ST_MSG_CUTIN_TEXT"), SystemText::get("ST_MSG_CUTIN_TEXT"));
}

TEST(SystemTextTest, FormattedTextIsCutAtBufferSize) {
  const std::string big(200000, 'x');
  const std::string out = SystemText::getWithFormat("ST_MSG_INFO_USER_ID", big.c_str());
  // 102399 bytes and the terminating zero fill a buffer of 102400. The cut takes the end of the
  // text; the prefix stays.
  EXPECT_EQ(out.size(), 102399u);
  const std::string prefix = "ユーザーID：";
  EXPECT_EQ(out.compare(0, prefix.size(), prefix), 0);
}

TEST(SystemTextTest, TableIsWholeAndWellFormed) {
  // 287 keys were written; a repeated key would leave fewer in the map.
  EXPECT_EQ(SystemText::s_TextMap.size(), 287u);
  for (const auto& kv : SystemText::s_TextMap) {
    const std::string& k = kv.first;
    // With position 0, rfind can match only at the start, which makes this a starts-with test.
    EXPECT_TRUE(k.rfind("ST_UI_", 0) == 0 || k.rfind("ST_MSG_", 0) == 0 || k.rfind("ST_ERROR_", 0) == 0) << k;
    EXPECT_FALSE(kv.second.empty()) << k;
    EXPECT_TRUE(validUtf8(kv.second)) << k;
  }
  // The numbered keys must run without gaps, LINK from 0 to 15 and COLOR from 0 to 7.
  for (int i = 0; i < 16; ++i) {
    EXPECT_TRUE(SystemText::exist(("ST_MSG_LINK_" + std::to_string(i)).c_str())) << i;
  }
  for (int i = 0; i < 8; ++i) {
    EXPECT_TRUE(SystemText::exist(("ST_MSG_COLOR_" + std::to_string(i)).c_str())) << i;
  }
}

}  // namespace
