/*
 * Calls static methods of JavaActivity by Java name and JNI signature and checks their results and
 * the state they leave. callString() does the lookup, the call and the unpacking for methods that
 * return text. The activity is one shared instance, so the fixture restores its defaults after
 * each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

#include "Native/JavaActivity.h"
#include "TempDir.h"

namespace {

using engine::JavaActivity;
using engine::JavaArgs;
using engine::JavaValue;

// A missing method fails the test and yields an empty string instead of a call through null. A
// result of another type comes back as a marker text, so the comparison shows it.
std::string callString(const char* name, const char* sig, const JavaArgs& args) {
  const auto* m = JavaActivity::getInstance()->findStaticMethod(name, sig);
  EXPECT_NE(m, nullptr) << name;
  if (!m) return "";
  JavaValue v = (*m)(args);
  const std::string* s = std::get_if<std::string>(&v);
  return s ? *s : "<not a string>";
}

class JavaActivityTest : public ::testing::Test {
 protected:
  void TearDown() override { JavaActivity::getInstance()->restoreDefaults(); }
};

TEST_F(JavaActivityTest, LookupNeedsNameAndSignature) {
  auto* a = JavaActivity::getInstance();
  EXPECT_NE(a->findStaticMethod("md5", "(Ljava/lang/String;)Ljava/lang/String;"), nullptr);
  // Same name, other signature: no match.
  EXPECT_EQ(a->findStaticMethod("md5", "()Ljava/lang/String;"), nullptr);
  EXPECT_EQ(a->findStaticMethod("MD5", "(Ljava/lang/String;)Ljava/lang/String;"), nullptr);
  a->removeStaticMethod("md5", "(Ljava/lang/String;)Ljava/lang/String;");
  EXPECT_EQ(a->findStaticMethod("md5", "(Ljava/lang/String;)Ljava/lang/String;"), nullptr);
  a->restoreDefaults();
  EXPECT_NE(a->findStaticMethod("md5", "(Ljava/lang/String;)Ljava/lang/String;"), nullptr);
}

TEST_F(JavaActivityTest, UtcToLocalInFixedZone) {
  const char* old = std::getenv("TZ");
  const std::string saved = old ? old : "";
  // POSIX zone strings count hours west of Greenwich, so JST-9 is nine hours ahead of UTC:
  // 12:34:56 becomes 21:34:56, and 15:00 on 31 December becomes midnight of 1 January 2016.
  setenv("TZ", "JST-9", 1);
  // The C library reads TZ again here. The variable belongs to the whole process, so it is put
  // back the same way at the end.
  tzset();
  struct Case {
    const char* utc;
    const char* local;
  };
  for (const Case& c :
       {Case{"2015-04-01 12:34:56", "20150401213456"}, Case{"2015-12-31 15:00:00", "20160101000000"},
        Case{"2016/02/28T20:00:01", "20160229050001"}, Case{"2015-04-01", "20150401090000"}, Case{"", ""},
        Case{"garbage", ""}, Case{"2015-13-01 00:00:00", ""}, Case{"201504011234567", ""}}) {
    EXPECT_EQ(callString("utcStrToLocalTime", "(Ljava/lang/String;)Ljava/lang/String;", {std::string(c.utc)}), c.local)
        << c.utc;
  }
  if (old) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

TEST_F(JavaActivityTest, ClipCountsJavaCharacters) {
  struct Case {
    const char* text;
    // Limit in UTF-16 units. For a, emoji, z a limit of 2 leaves only the a, because the pair
    // takes units 2 and 3; with 3 the whole emoji fits.
    int max;
    const char* clipped;
  };
  // "あいう" is 3 units; the emoji U+1F600 is a surrogate pair (2 units) and never cut in half.
  for (const Case& c :
       {Case{"abcdef", 3, "abc"}, Case{"あいう", 2, "あい"}, Case{"ab", 5, "ab"}, Case{"a\xF0\x9F\x98\x80z", 2, "a"},
        Case{"a\xF0\x9F\x98\x80z", 3, "a\xF0\x9F\x98\x80"}, Case{"abc", 0, ""}, Case{"\xE3\x81", 1, "\xE3"}}) {
    EXPECT_EQ(
        callString("clipStringWithLength", "(Ljava/lang/String;I)Ljava/lang/String;", {std::string(c.text), c.max}),
        c.clipped)
        << c.text << " " << c.max;
  }
}

TEST_F(JavaActivityTest, FilesDirIsNeverRootOrEmpty) {
  auto* a = JavaActivity::getInstance();
  const std::string before = a->getFilesDir();
  EXPECT_FALSE(before.empty());
  EXPECT_NE(before, "/");
  // Refused paths, among them one of slashes only, must leave the former directory in place.
  EXPECT_FALSE(a->setFilesDir(""));
  EXPECT_FALSE(a->setFilesDir("/"));
  EXPECT_FALSE(a->setFilesDir("///"));
  EXPECT_EQ(a->getFilesDir(), before);

  const std::string dir = testenv::processTempDir() + "/tarvo-files-test/";
  ASSERT_TRUE(a->setFilesDir(dir));
  // Kept without the trailing slash, and the Java method reports the same path.
  EXPECT_EQ(a->getFilesDir(), dir.substr(0, dir.size() - 1));
  EXPECT_EQ(callString("getAppFilesDir", "()Ljava/lang/String;", {}), a->getFilesDir());
  EXPECT_TRUE(std::filesystem::is_directory(a->getFilesDir()));
}

TEST_F(JavaActivityTest, RecordsNotificationsAndOpenings) {
  auto* a = JavaActivity::getInstance();
  (*a->findStaticMethod("Native_LocalNotificationSet", "(Ljava/lang/String;II)V"))({std::string("start"), 600, 7});
  (*a->findStaticMethod("openAppStore", "()V"))({});
  (*a->findStaticMethod("openURL", "(Ljava/lang/String;)Z"))({std::string("https://example.com/")});
  (*a->findStaticMethod("sendConversion", "(Ljava/lang/String;)V"))({std::string("com.halbering.tarvo://")});
  ASSERT_EQ(a->localNotifications().size(), 1u);
  EXPECT_EQ(a->localNotifications()[0].text, "start");
  EXPECT_EQ(a->localNotifications()[0].seconds, 600);
  EXPECT_EQ(a->localNotifications()[0].id, 7);
  EXPECT_EQ(a->appStoreOpenCount(), 1);
  ASSERT_EQ(a->openedUrls().size(), 1u);
  EXPECT_EQ(a->openedUrls()[0], "https://example.com/");
  EXPECT_EQ(a->conversionReports(), std::vector<std::string>{"com.halbering.tarvo://"});
  // Also empties the records, so they do not reach the next test.
  a->restoreDefaults();
  EXPECT_TRUE(a->localNotifications().empty());
  EXPECT_TRUE(a->conversionReports().empty());
}

}  // namespace
