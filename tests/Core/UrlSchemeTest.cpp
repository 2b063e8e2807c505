/*
 * Sends URLs through the native callback and checks that the singleton keeps the latest one and
 * recognises the app's scheme at its start. The singleton is not reset between tests, so each test
 * sets a URL before reading.
 */
#include <gtest/gtest.h>

#include "App/NativeEntryPoints.h"
#include "Core/UrlScheme.h"

namespace {

TEST(UrlSchemeTest, RecognisesOnlyOurSchemeAtTheStart) {
  UrlScheme* scheme = UrlScheme::getInstance();
  ASSERT_NE(scheme, nullptr);
  struct Case {
    const char* url;
    bool ours;
  };
  // The prefix must match completely and in lower case; nothing needs to follow it, but a missing
  // slash is a mismatch.
  for (const Case& c :
       {Case{"", false}, Case{"com.halbering.tarvo://", true}, Case{"com.halbering.tarvo://campaign/7", true},
        Case{"https://evil.example/?r=com.halbering.tarvo://x", false}, Case{"com.halbering.tarvo:/", false},
        Case{"COM.HALBERING.TARVO://x", false}}) {
    onUrlSchemeCallback(c.url);
    EXPECT_EQ(scheme->GetURL(), c.url);
    EXPECT_EQ(scheme->IsUrlSchemeStart(), c.ours) << c.url;
  }
}

TEST(UrlSchemeTest, SecondUrlReplacesFirstUntilCleared) {
  UrlScheme* scheme = UrlScheme::getInstance();
  onUrlSchemeCallback("com.halbering.tarvo://a");
  onUrlSchemeCallback("com.halbering.tarvo://b");
  EXPECT_EQ(scheme->GetURL(), "com.halbering.tarvo://b");
  scheme->URLClear();
  EXPECT_EQ(scheme->GetURL(), "");
  EXPECT_FALSE(scheme->IsUrlSchemeStart());
}

}  // namespace
