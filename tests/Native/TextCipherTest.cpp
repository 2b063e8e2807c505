#include <gtest/gtest.h>

#include <cctype>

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
