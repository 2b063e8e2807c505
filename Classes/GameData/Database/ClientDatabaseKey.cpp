#include "GameData/Database/ClientDatabaseKey.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <fstream>
#include <map>
#include <mutex>
#include <utility>

namespace {

struct KeyCache {
  std::mutex mutex;
  std::map<std::pair<std::string, std::string>, std::string> keys;  // (pass phrase, salt) -> raw key
  std::string processSalt;                                          // the salt new files get
};

KeyCache& cache() {
  static KeyCache instance;
  return instance;
}

std::string hex(const unsigned char* bytes, size_t size) {
  static const char* kHex = "0123456789abcdef";
  std::string out;
  out.reserve(size * 2);
  for (size_t i = 0; i < size; ++i) {
    out.push_back(kHex[bytes[i] >> 4]);
    out.push_back(kHex[bytes[i] & 0x0F]);
  }
  return out;
}

// An encrypted file starts with its salt; a missing or empty file has none yet.
std::string fileSalt(const std::string& filePath) {
  std::ifstream in(filePath, std::ios::binary);
  std::string salt(ClientDatabaseKey::SALT_SIZE, '\0');
  if (!in.read(&salt[0], static_cast<std::streamsize>(salt.size()))) return "";
  return salt;
}

}  // namespace

std::string ClientDatabaseKey::rawKey(const std::string& passphrase, const std::string& filePath) {
  KeyCache& c = cache();
  std::lock_guard<std::mutex> lock(c.mutex);
  std::string salt = fileSalt(filePath);
  if (salt.empty()) {
    if (c.processSalt.empty()) {
      unsigned char fresh[SALT_SIZE];
      if (RAND_bytes(fresh, SALT_SIZE) != 1) return "";
      c.processSalt.assign(reinterpret_cast<const char*>(fresh), SALT_SIZE);
    }
    salt = c.processSalt;
  }
  auto found = c.keys.find({passphrase, salt});
  if (found != c.keys.end()) return found->second;

  unsigned char key[KEY_SIZE];
  const auto* saltBytes = reinterpret_cast<const unsigned char*>(salt.data());
  if (PKCS5_PBKDF2_HMAC(passphrase.data(), static_cast<int>(passphrase.size()), saltBytes, SALT_SIZE, KDF_ITERATIONS,
                        EVP_sha1(), KEY_SIZE, key) != 1) {
    return "";
  }
  std::string raw = "x'" + hex(key, KEY_SIZE) + hex(saltBytes, SALT_SIZE) + "'";
  OPENSSL_cleanse(key, sizeof(key));
  if (c.processSalt.empty()) c.processSalt = salt;
  c.keys.emplace(std::make_pair(passphrase, salt), raw);
  return raw;
}
