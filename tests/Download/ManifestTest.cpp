/*
 * Exercises engine::Manifest on literal JSON: a parse and write round trip, the digest diff,
 * refusal of unusable text and version ordering.
 */
#include <gtest/gtest.h>

#include "Net/Manifest.h"

namespace {

TEST(ManifestTest, ReadsWritesAndDiffsByDigest) {
  engine::Manifest local;
  ASSERT_TRUE(local.parse(R"({"packageUrl":"http://h/Resources/s/","version":"1.0",
      "assets":{"a.mp3":{"md5":"1"},"b.zip":{"md5":"2","compressed":true},"odd":5}})"));
  // "odd" holds a number instead of an object, so three members yield two assets.
  EXPECT_EQ(local.getAssets().size(), 2u);
  EXPECT_TRUE(local.getAssets().at("b.zip").compressed);

  engine::Manifest again;
  ASSERT_TRUE(again.parse(local.toJson()));
  EXPECT_EQ(again.toJson(), local.toJson());

  engine::Manifest remote;
  ASSERT_TRUE(remote.parse(R"({"assets":{"a.mp3":{"md5":"1"},"b.zip":{"md5":"3"},"c.png":{"md5":"4"}}})"));
  // a.mp3 has digest 1 on both sides and drops out; b.zip changed from 2 to 3, and c.png is new.
  EXPECT_EQ(local.diff(remote), (std::vector<std::string>{"b.zip", "c.png"}));
}

TEST(ManifestTest, RefusesWhatIsNotAManifest) {
  engine::Manifest m;
  std::string error;
  for (const char* text : {"", "{", "[]", "\"x\"", R"({"assets":[]})"}) {
    EXPECT_FALSE(m.parse(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
    EXPECT_FALSE(m.isLoaded());
  }
  EXPECT_FALSE(m.parseFile("/nonexistent/project.manifest"));
}

TEST(ManifestTest, ComparesVersionsByNumber) {
  struct Case {
    const char* a;
    const char* b;
    int expected;
  } cases[] = {{"1.0.0", "1.0.0", 0},
               {"1.10", "1.9", 1},
               {"0.0.0", "1.0", -1},
               {"1.0", "1.0.0", 0},
               {"2", "10", -1},
               {"1.0.a", "1.0.b", -1},
               {"99999999999999999999", "9", 1}};
  // Parts compare as numbers, so 1.10 beats 1.9; a missing part counts as zero, and twenty digits
  // must not overflow.
  for (const auto& c : cases) EXPECT_EQ(engine::Manifest::compareVersions(c.a, c.b), c.expected) << c.a << " " << c.b;
}

}  // namespace
