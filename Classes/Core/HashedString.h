#pragma once

#include <string>

// A name with its case-folded 32-bit hash; event types are the hashes of their class names.
class HashedString {
 public:
  explicit HashedString(const char* identString);

  const std::string& getStr() const { return identStr_; }
  unsigned long getHashValue() const { return ident_; }

  bool operator<(const HashedString& other) const { return ident_ < other.ident_; }
  bool operator==(const HashedString& other) const { return ident_ == other.ident_; }

  // Adler-32 over lower-cased bytes, both sums starting at 0; null and "" hash to 0.
  static unsigned long hashName(const char* identString);

 private:
  unsigned long ident_;
  std::string identStr_;
};
