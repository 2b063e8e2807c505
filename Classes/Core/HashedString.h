#pragma once

#include <cstdint>
#include <string>

// A name with its case-folded 32-bit hash; event types are the hashes of their class names.
class HashedString {
 public:
  explicit HashedString(const char* identString)
      : ident_(hashName(identString)), identStr_(identString ? identString : "") {}

  const std::string& getStr() const { return identStr_; }
  unsigned long getHashValue() const { return ident_; }

  bool operator<(const HashedString& other) const { return ident_ < other.ident_; }
  bool operator==(const HashedString& other) const { return ident_ == other.ident_; }

  // Adler-32 over lower-cased bytes, both sums starting at 0; null and "" hash to 0.
  // constexpr so that event types are fixed at compile time, before any static initialiser asks.
  static constexpr unsigned long hashName(const char* identString);

 private:
  unsigned long ident_;
  std::string identStr_;
};

constexpr unsigned long HashedString::hashName(const char* identString) {
  if (identString == nullptr) return 0;
  constexpr uint32_t kBase = 65521;
  constexpr int kMaxBlock = 5552;

  uint32_t s1 = 0;
  uint32_t s2 = 0;
  const char* p = identString;
  while (*p != '\0') {
    for (int n = 0; n < kMaxBlock && *p != '\0'; ++n, ++p) {
      const unsigned char byte = static_cast<unsigned char>(*p);
      uint32_t value = byte;
      if (byte < 0x80) {
        // C-locale lower case, by hand so the process locale cannot change a hash.
        if (byte >= 'A' && byte <= 'Z') value = byte + ('a' - 'A');
      } else {
        // High bytes enter as sign-extended chars, as the shipped hashes were made.
        value = static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(byte)));
      }
      s1 += value;
      s2 += s1;
    }
    s1 %= kBase;
    s2 %= kBase;
  }
  return static_cast<unsigned long>(s1 | (s2 << 16));
}
