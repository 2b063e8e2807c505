/*
 * Checks engine::base64Encode and base64Decode with fixed pairs, raw bytes, text broken by line
 * ends, and malformed text.
 */
#include <gtest/gtest.h>

#include "Files/Base64.h"

namespace {

TEST(Base64Test, EncodesAndDecodesWithPadding) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
      {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"image:\nabc", "aW1hZ2U6CmFiYw=="},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::base64Encode(c.first), c.second);
    std::string back;
    EXPECT_TRUE(engine::base64Decode(c.second, back));
    EXPECT_EQ(back, c.first);
  }
  // The explicit length 3 keeps the leading zero byte; without it the constructor would stop there
  // and give an empty string.
  std::string bytes("\x00\xff\x10", 3);
  std::string back;
  ASSERT_TRUE(engine::base64Decode(engine::base64Encode(bytes), back));
  EXPECT_EQ(back, bytes);
  EXPECT_TRUE(engine::base64Decode("Zm9v\r\nYg==", back));
  EXPECT_EQ(back, "foob");
}

TEST(Base64Test, RejectsBrokenInput) {
  for (const char* bad : {"Zg=", "Z===", "Zm9v!A==", "Zg==Zg==", "Zm=v"}) {
    // Starting non-empty shows that a failed decode clears the caller's string.
    std::string out = "stale";
    EXPECT_FALSE(engine::base64Decode(bad, out)) << bad;
    EXPECT_TRUE(out.empty());
  }
}

}  // namespace
