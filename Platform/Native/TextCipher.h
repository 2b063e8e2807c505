#pragma once

#include <string>

namespace engine {

// The digest and the password cipher behind the activity's md5/encrypt/decrypt.
class TextCipher {
 public:
  // Lower-case hexadecimal MD5 of the bytes, always 32 digits.
  static std::string md5Hex(const std::string& bytes);

  // Salted PBKDF2-HMAC-SHA256 key, AES-256-GCM; the result is base64 of salt | iv | cipher text | tag,
  // printable so that it survives a property list. "" when the cipher fails.
  static std::string encrypt(const std::string& plain, const std::string& password);

  // The plain text again, or "" for a wrong password, a damaged text or a text that is not ours.
  // ok (when given) tells an empty plain text apart from a failure.
  static std::string decrypt(const std::string& text, const std::string& password, bool* ok = nullptr);

  // Starts deriving, on a thread of its own, the key that the next decrypt of `text` with the password
  // needs, or (text "") the key of a fresh salt that the password's next encrypt then uses: the derivation
  // takes milliseconds that a frame has not got. A decrypt or encrypt that needs the key meanwhile waits
  // for it. Nothing for a text that is not ours.
  static void prepare(const std::string& text, const std::string& password);

  // Standard base64 with padding, no line breaks.
  static std::string base64Encode(const std::string& bytes);
  // false for anything that is not well-formed standard base64.
  static bool base64Decode(const std::string& text, std::string& bytes);
};

}  // namespace engine
