#pragma once

#include <string>

// The SQLCipher key of the local database in its raw form ("x'<key><salt>'"), derived from the pass phrase
// and the file's salt with the library's own key derivation, so the file stays readable with the pass phrase
// alone. A derivation costs tens of milliseconds; each pass phrase and salt is derived once per process.
class ClientDatabaseKey {
 public:
  // The raw key for the file: its own salt when it has one, else the salt of this process (a new file).
  // "" when no salt can be had.
  static std::string rawKey(const std::string& passphrase, const std::string& filePath);

  // SQLCipher 3's defaults, which every file of ours was written with.
  static constexpr int SALT_SIZE = 16;
  static constexpr int KEY_SIZE = 32;
  static constexpr int KDF_ITERATIONS = 64000;
};
