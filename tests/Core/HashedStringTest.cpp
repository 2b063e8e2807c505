/*
 * Pins the values of a string hash that ignores case, both at run time and in a constant
 * expression.
 */
#include <gtest/gtest.h>

#include "Core/HashedString.h"

TEST(HashedStringTest, KnownHashes) {
  // For "abc" the low half is the byte sum 97 + 98 + 99 = 294 = 0x0126, the high half the sum of
  // the running sums 97 + 195 + 294 = 586 = 0x024A.
  struct Case {
    const char* name;
    unsigned long hash;
  } cases[] = {
      {"abc", 0x024A0126UL},
      {"ABC", 0x024A0126UL},
      {"AddScreenElementEvent", 0x5E5A08B5UL},
      {"addscreenelementevent", 0x5E5A08B5UL},
      {"", 0UL},
      {nullptr, 0UL},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HashedString::hashName(c.name), c.hash) << (c.name ? c.name : "(null)");
  }
}

TEST(HashedStringTest, HighBytesAreSignExtended) {
  // Two bytes 0xFF enter as -1 each: s1 = 0xFFFFFFFE and s2 wraps to 0xFFFFFFFD before reduction.
  const unsigned long s1 = 0xFFFFFFFEUL % 65521UL;
  // The running sums are -1 and -2, together -3, hence 0xFFFFFFFD in 32 bits.
  const unsigned long s2 = 0xFFFFFFFDUL % 65521UL;
  EXPECT_EQ(HashedString::hashName("\xFF\xFF"), s1 | (s2 << 16));

  HashedString named("Foo");
  EXPECT_EQ(named.getStr(), "Foo");
  EXPECT_EQ(named.getHashValue(), HashedString::hashName("foo"));
}

static_assert(HashedString::hashName("AddScreenElementEvent") == 0x5E5A08B5UL, "event types are compile-time");
