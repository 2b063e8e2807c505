#include <gtest/gtest.h>

#include <cctype>
#include <chrono>

#include "Engine/Director.h"
#include "Engine/Scheduler.h"
#include "Native/TextCipher.h"

namespace {

using engine::TextCipher;

TEST(TextCipherTest, Md5KnownDigests) {
  EXPECT_EQ(TextCipher::md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(TextCipher::md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // UTF-8 bytes, not characters
  EXPECT_EQ(TextCipher::md5Hex("\xe3\x81\x82"), TextCipher::md5Hex(std::string("\xe3\x81\x82", 3)));
}

TEST(TextCipherTest, RoundTripIsSaltedAndPrintable) {
  for (const std::string& plain : {std::string(), std::string("device-0123"), std::string("日本語\n<&>\"'"),
                                   std::string(1000, 'x'), std::string("a\0b", 3)}) {
    const std::string c1 = TextCipher::encrypt(plain, "pw");
    const std::string c2 = TextCipher::encrypt(plain, "pw");
    ASSERT_FALSE(c1.empty());
    EXPECT_NE(c1, c2);  // fresh salt and iv each time
    for (char ch : c1) EXPECT_TRUE(isalnum(static_cast<unsigned char>(ch)) || ch == '+' || ch == '/' || ch == '=');
    bool ok = false;
    EXPECT_EQ(TextCipher::decrypt(c1, "pw", &ok), plain);
    EXPECT_TRUE(ok);
  }
}

TEST(TextCipherTest, WrongPasswordOrDamagedTextFails) {
  const std::string c = TextCipher::encrypt("secret id", "right");
  bool ok = true;
  EXPECT_EQ(TextCipher::decrypt(c, "wrong", &ok), "");
  EXPECT_FALSE(ok);

  std::string damaged = c;
  damaged[damaged.size() / 2] = damaged[damaged.size() / 2] == 'A' ? 'B' : 'A';
  EXPECT_EQ(TextCipher::decrypt(damaged, "right", &ok), "");
  EXPECT_FALSE(ok);

  for (const char* bad : {"", "abc", "not base64!!", "QUJD", "===="}) {
    EXPECT_EQ(TextCipher::decrypt(bad, "right", &ok), "") << bad;
    EXPECT_FALSE(ok) << bad;
  }
}

// The key a stored text needs, or a fresh one for the next encrypt, is derived on a thread of its own that
// the frames wait for like for an answer; the texts then read and write as ever.
TEST(TextCipherTest, KeysPreparedAheadAreDerivedBesideTheFrames) {
  engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
  // "device-4711" under "ahead", salt 00..0f, iv 64..6f: written elsewhere, its key not derived here yet.
  const std::string stored = "AAECAwQFBgcICQoLDA0OD2RlZmdoaWprbG1ubwiVjWiar9cqlObE4dZ1UOvBl9ZynHXim6Stow==";
  ASSERT_FALSE(scheduler->hasBackgroundWork());
  TextCipher::prepare(stored, "ahead");
  EXPECT_TRUE(scheduler->hasBackgroundWork());
  EXPECT_EQ(TextCipher::decrypt(stored, "ahead"), "device-4711");
  ASSERT_TRUE(scheduler->waitForBackgroundWork(std::chrono::milliseconds(10000)));
  EXPECT_FALSE(scheduler->hasBackgroundWork());

  TextCipher::prepare("", "fresh");
  EXPECT_TRUE(scheduler->hasBackgroundWork());
  const std::string first = TextCipher::encrypt("device-4712", "fresh");
  const std::string second = TextCipher::encrypt("device-4712", "fresh");
  std::string a, b;
  ASSERT_TRUE(TextCipher::base64Decode(first, a));
  ASSERT_TRUE(TextCipher::base64Decode(second, b));
  EXPECT_NE(a.substr(0, 16), b.substr(0, 16));  // the salt made ahead serves one text
  EXPECT_EQ(TextCipher::decrypt(first, "fresh"), "device-4712");
  EXPECT_EQ(TextCipher::decrypt(second, "fresh"), "device-4712");
  ASSERT_TRUE(scheduler->waitForBackgroundWork(std::chrono::milliseconds(10000)));

  // Nothing to derive for a text that is not ours, or without a password.
  for (const char* bad : {"not base64!!", "QUJD"}) TextCipher::prepare(bad, "ahead");
  TextCipher::prepare(stored, "");
  EXPECT_FALSE(scheduler->hasBackgroundWork());
}

TEST(TextCipherTest, Base64) {
  struct Case {
    std::string bytes, text;
  };
  for (const Case& c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                        Case{std::string("\xff\x00", 2), "/wA="}}) {
    EXPECT_EQ(TextCipher::base64Encode(c.bytes), c.text);
    std::string back;
    EXPECT_TRUE(TextCipher::base64Decode(c.text, back));
    EXPECT_EQ(back, c.bytes);
  }
  std::string out;
  EXPECT_FALSE(TextCipher::base64Decode("Zg=a", out));
  EXPECT_FALSE(TextCipher::base64Decode("Zg", out));
  EXPECT_FALSE(TextCipher::base64Decode("Z\ng=", out));
}

}  // namespace
