#pragma once

#include <functional>
#include <string>

// The SQLCipher key of the local database in its raw form ("x'<key><salt>'"), derived from the pass phrase
// and the file's salt with the library's own key derivation, so the file stays readable with the pass phrase
// alone. A derivation costs tens of milliseconds; each pass phrase and salt is derived once per process,
// and the launch derives it on a thread of its own.
class ClientDatabaseKey {
 public:
  // The raw key for the file: its own salt when it has one, else the salt of this process (a new file).
  // "" when no salt can be had. Waits for a derivation of the same key already under way.
  static std::string rawKey(const std::string& passphrase, const std::string& filePath);

  // Starts deriving the file's key on another thread (nothing when it is known or under way).
  static void prepare(const std::string& passphrase, const std::string& filePath);
  // True when no derivation of the file's key is under way; else false, and `then` runs on the main
  // thread (from the scheduler) once it has ended.
  static bool whenReady(const std::string& passphrase, const std::string& filePath, std::function<void()> then);

  // SQLCipher 3's defaults, which every file of ours was written with.
  static constexpr int SALT_SIZE = 16;
  static constexpr int KEY_SIZE = 32;
  static constexpr int KDF_ITERATIONS = 64000;
};
