#include "Core/HashedString.h"

#include <cstdint>
#include <cstring>

HashedString::HashedString(const char* identString)
    : ident_(hashName(identString)), identStr_(identString ? identString : "") {}

unsigned long HashedString::hashName(const char* identString) {
  if (identString == nullptr) return 0;
  constexpr uint32_t kBase = 65521;
  constexpr size_t kMaxBlock = 5552;

  uint32_t s1 = 0;
  uint32_t s2 = 0;
  const unsigned char* p = reinterpret_cast<const unsigned char*>(identString);
  size_t len = std::strlen(identString);
  while (len > 0) {
    size_t block = len < kMaxBlock ? len : kMaxBlock;
    len -= block;
    for (; block > 0; --block, ++p) {
      uint32_t value;
      if (*p < 0x80) {
        // C-locale lower case, done by hand so the process locale cannot change a hash.
        value = (*p >= 'A' && *p <= 'Z') ? *p + ('a' - 'A') : *p;
      } else {
        // High bytes enter as sign-extended chars, as the shipped hashes were made.
        value = static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(*p)));
      }
      s1 += value;
      s2 += s1;
    }
    s1 %= kBase;
    s2 %= kBase;
  }
  return static_cast<unsigned long>(s1 | (s2 << 16));
}
