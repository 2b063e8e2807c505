#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "Core/NativeBridge.h"
#include "Native/JavaActivity.h"
#include "Native/TextCipher.h"
#include "TempDir.h"

namespace {

using engine::JavaActivity;
using engine::JavaArgs;
using engine::JavaValue;

// In JNI notation the parentheses hold the argument types and the return type follows: this takes
// nothing and returns a String.
constexpr const char* kStringOfVoid = "()Ljava/lang/String;";
constexpr const char* kStringOfString = "(Ljava/lang/String;)Ljava/lang/String;";

class NativeBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test runs in its own process, several at once: one folder per test.
    dir_ = testenv::makeTempDir("native-bridge");
    JavaActivity::getInstance()->setFilesDir(dir_);
  }
  // Drops replaced answers and restores removed methods, which would otherwise stay in the
  // singleton.
  void TearDown() override { JavaActivity::getInstance()->restoreDefaults(); }

  // Replaces one static method with a fixed answer that ignores its arguments. The lambda captures
  // v by value, because it is called after this helper has returned.
  void answer(const char* name, const char* sig, JavaValue v) {
    JavaActivity::getInstance()->setStaticMethod(name, sig, [v](const JavaArgs&) { return v; });
  }

  std::string dir_;
};

TEST_F(NativeBridgeTest, StoragePathsUnderFilesDir) {
  EXPECT_EQ(NativeBridge::getKeepingStoragePath(), dir_ + "/KeepingData/");
  EXPECT_EQ(NativeBridge::getCacheStoragePath(), dir_ + "/Caches/");
  // Once the paths have been asked for, the folders must exist on disk, not just be named.
  EXPECT_TRUE(std::filesystem::is_directory(dir_ + "/KeepingData"));
  EXPECT_TRUE(std::filesystem::is_directory(dir_ + "/Caches"));
}

TEST_F(NativeBridgeTest, Md5IsPaddedToFullLength) {
  EXPECT_EQ(NativeBridge::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // A digest written without its leading zeros (as a number would be).
  answer("md5", kStringOfString, std::string("1234567890123456789012345678901"));
  // The answer has 31 digits, so one zero is put in front to reach the 32 of an MD5 digest. "abc"
  // below needs 29.
  EXPECT_EQ(NativeBridge::md5("x"), "01234567890123456789012345678901");
  answer("md5", kStringOfString, std::string("abc"));
  EXPECT_EQ(NativeBridge::md5("x"), std::string(29, '0') + "abc");
}

TEST_F(NativeBridgeTest, EncryptDecryptRoundTrip) {
  const std::string c = NativeBridge::encrypt("device-id-42", "pass");
  EXPECT_NE(c, "device-id-42");
  EXPECT_EQ(NativeBridge::decrypt(c, "pass"), "device-id-42");
  // A wrong password gives an empty string, not garbled text.
  EXPECT_EQ(NativeBridge::decrypt(c, "other"), "");
}

TEST_F(NativeBridgeTest, UtcToLocalFields) {
  answer("utcStrToLocalTime", kStringOfString, std::string("20150401213456"));
  // -1 is no valid field value, so a field that was not written would show up in the comparison.
  int f[6] = {-1, -1, -1, -1, -1, -1};
  NativeBridge::utcStrToLocalTime("2015-04-01 12:34:56", f[0], f[1], f[2], f[3], f[4], f[5]);
  // The 14 digits split as 4+2+2+2+2+2. Hour 21 instead of 12 proves that the fields come from the
  // activity's answer and not from the argument.
  EXPECT_EQ(std::vector<int>(f, f + 6), (std::vector<int>{2015, 4, 1, 21, 34, 56}));

  // Short, non-numeric or missing answers give zeros instead of reading past the text.
  for (const JavaValue& bad : {JavaValue(std::string("2015040121")), JavaValue(std::string("2015-04-01 21:34")),
                               JavaValue(std::string()), JavaValue(3)}) {
    // "2015040121" stops after the hour, the dashed text is long enough but not all digits, and
    // JavaValue(3) is not a string at all. One bad answer clears all six fields, including those
    // that could have been read.
    answer("utcStrToLocalTime", kStringOfString, bad);
    // Without this reset, the zeros of the previous round would pass for those of this one.
    for (int& x : f) x = -1;
    NativeBridge::utcStrToLocalTime("2015-04-01 12:34:56", f[0], f[1], f[2], f[3], f[4], f[5]);
    EXPECT_EQ(std::vector<int>(f, f + 6), std::vector<int>(6, 0));
  }
}

TEST_F(NativeBridgeTest, EmptyDateDoesNotCallActivity) {
  int calls = 0;
  JavaActivity::getInstance()->setStaticMethod("utcStrToLocalTime", kStringOfString, [&calls](const JavaArgs&) {
    ++calls;
    return JavaValue(std::string("20150401213456"));
  });
  int f[6] = {-1, -1, -1, -1, -1, -1};
  NativeBridge::utcStrToLocalTime("", f[0], f[1], f[2], f[3], f[4], f[5]);
  // An empty date is answered with zeros before the Java side is reached, even though a valid
  // answer is waiting there.
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(std::vector<int>(f, f + 6), std::vector<int>(6, 0));
}

TEST_F(NativeBridgeTest, DeviceInfoFallbacks) {
  struct Case {
    const char* json;
    const char* model;
    const char* version;
  };
  // The two fields fall back separately: a model given as the number 3 becomes "unknown" while the
  // version "4.4" beside it is kept. An array is valid JSON but holds no fields, so both fall
  // back.
  for (const Case& c :
       {Case{R"({"model":"SO-01","version":"5.0"})", "SO-01", "5.0"}, Case{"not json", "unknown", "unknown"},
        Case{R"(["model"])", "unknown", "unknown"}, Case{R"({"model":"X1"})", "X1", "unknown"},
        Case{R"({"model":3,"version":"4.4"})", "unknown", "4.4"}}) {
    answer("getDeviceInfo", kStringOfVoid, std::string(c.json));
    // The old contents must be overwritten even when nothing usable was answered.
    std::string model = "stale", version = "stale";
    NativeBridge::getDeviceInfo(model, version);
    EXPECT_EQ(model, c.model) << c.json;
    EXPECT_EQ(version, c.version) << c.json;
  }
  std::string model, version;
  // Brings back the activity's own getDeviceInfo in place of the last fixed answer.
  JavaActivity::getInstance()->restoreDefaults();
  NativeBridge::getDeviceInfo(model, version);
  EXPECT_NE(model, "unknown");
}

TEST_F(NativeBridgeTest, MissingMethodsGiveNeutralValues) {
  auto* a = JavaActivity::getInstance();
  // Name and signature must both match the registered method, or the removal would miss it and the
  // checks below would still reach the activity.
  a->removeStaticMethod("getAppFilesDir", kStringOfVoid);
  a->removeStaticMethod("md5", kStringOfString);
  a->removeStaticMethod("encrypt", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
  a->removeStaticMethod("decrypt", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;");
  a->removeStaticMethod("utcStrToLocalTime", kStringOfString);
  a->removeStaticMethod("getAppVersion", kStringOfVoid);
  a->removeStaticMethod("openAppStore", "()V");
  a->removeStaticMethod("getFreeStorageSize", "()D");
  a->removeStaticMethod("clipStringWithLength", "(Ljava/lang/String;I)Ljava/lang/String;");
  a->removeStaticMethod("getDeviceInfo", kStringOfVoid);
  a->removeStaticMethod("callGetStoredRegistrationId", kStringOfVoid);
  a->removeStaticMethod("Native_LocalNotificationSet", "(Ljava/lang/String;II)V");

  EXPECT_EQ(NativeBridge::getKeepingStoragePath(), "");
  EXPECT_EQ(NativeBridge::getCacheStoragePath(), "");
  // Without an answer the digest stays empty; padding it would give 32 zeros, which looks like a
  // real digest.
  EXPECT_EQ(NativeBridge::md5("abc"), "");
  EXPECT_EQ(NativeBridge::encrypt("a", "b"), "");
  EXPECT_EQ(NativeBridge::decrypt("a", "b"), "");
  int f[6] = {-1, -1, -1, -1, -1, -1};
  NativeBridge::utcStrToLocalTime("2015-04-01 12:34:56", f[0], f[1], f[2], f[3], f[4], f[5]);
  EXPECT_EQ(std::vector<int>(f, f + 6), std::vector<int>(6, 0));
  EXPECT_EQ(NativeBridge::getAppVersion(), "");
  NativeBridge::openAppStore();
  EXPECT_EQ(a->appStoreOpenCount(), 0);
  EXPECT_EQ(NativeBridge::getFreeStorageSize(), 0.0);
  // With no method to clip it, the text comes back whole rather than empty.
  EXPECT_EQ(NativeBridge::clipStringWithLength("あいうえお", 2), "あいうえお");
  std::string model, version;
  NativeBridge::getDeviceInfo(model, version);
  EXPECT_EQ(model, "unknown");
  EXPECT_EQ(version, "unknown");
  EXPECT_EQ(NativeBridge::getStoredRegistrationId(), "");
  NativeBridge::setLocalNotification("t", 1, 1);
  EXPECT_TRUE(a->localNotifications().empty());
}

TEST_F(NativeBridgeTest, PresentMethodsReachTheActivity) {
  auto* a = JavaActivity::getInstance();
  EXPECT_EQ(NativeBridge::getAppVersion(), JavaActivity::kDefaultAppVersion);
  // The length counts characters, not bytes: these two take six bytes in UTF-8.
  EXPECT_EQ(NativeBridge::clipStringWithLength("あいうえお", 2), "あい");
  EXPECT_GT(NativeBridge::getFreeStorageSize(), 0.0);
  a->setStoredRegistrationId("reg-1");
  EXPECT_EQ(NativeBridge::getStoredRegistrationId(), "reg-1");
  NativeBridge::openAppStore();
  EXPECT_EQ(a->appStoreOpenCount(), 1);
  NativeBridge::setLocalNotification("t", 5, 2);
  // Stops the test here if nothing was recorded, since the next line reads element 0.
  ASSERT_EQ(a->localNotifications().size(), 1u);
  EXPECT_EQ(a->localNotifications()[0].seconds, 5);
}

}  // namespace
