#include "GameData/Database/ClientDatabaseKey.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "Engine/Director.h"
#include "Engine/Scheduler.h"

namespace {

using KeyId = std::pair<std::string, std::string>;  // (pass phrase, salt)

struct KeyCache {
  std::mutex mutex;
  std::condition_variable derived;
  std::map<KeyId, std::string> keys;  // raw keys
  std::set<KeyId> deriving;
  std::map<KeyId, std::vector<std::function<void()>>> waiting;  // run on the main thread when derived
  std::string processSalt;                                      // the salt new files get
  std::vector<std::thread> threads;
  ~KeyCache() {
    for (std::thread& t : threads) {
      if (t.joinable()) t.join();
    }
    for (auto& entry : keys) OPENSSL_cleanse(&entry.second[0], entry.second.size());
  }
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

// The key's id for the file, the process salt made when the file has none; false when no salt can be had.
bool keyId(KeyCache& c, const std::string& passphrase, const std::string& filePath, KeyId& id) {
  std::string salt = fileSalt(filePath);
  if (salt.empty()) {
    if (c.processSalt.empty()) {
      unsigned char fresh[ClientDatabaseKey::SALT_SIZE];
      if (RAND_bytes(fresh, ClientDatabaseKey::SALT_SIZE) != 1) return false;
      c.processSalt.assign(reinterpret_cast<const char*>(fresh), ClientDatabaseKey::SALT_SIZE);
    }
    salt = c.processSalt;
  }
  id = KeyId(passphrase, salt);
  return true;
}

std::string derive(const KeyId& id) {
  unsigned char key[ClientDatabaseKey::KEY_SIZE];
  const auto* saltBytes = reinterpret_cast<const unsigned char*>(id.second.data());
  if (PKCS5_PBKDF2_HMAC(id.first.data(), static_cast<int>(id.first.size()), saltBytes, ClientDatabaseKey::SALT_SIZE,
                        ClientDatabaseKey::KDF_ITERATIONS, EVP_sha1(), ClientDatabaseKey::KEY_SIZE, key) != 1) {
    return "";
  }
  std::string raw = "x'" + hex(key, ClientDatabaseKey::KEY_SIZE) + hex(saltBytes, ClientDatabaseKey::SALT_SIZE) + "'";
  OPENSSL_cleanse(key, sizeof(key));
  return raw;
}

// Called with the lock held, after a derivation of `id` ended (raw "" when it failed: the next use tries again).
void store(KeyCache& c, const KeyId& id, const std::string& raw) {
  c.deriving.erase(id);
  if (!raw.empty()) {
    if (c.processSalt.empty()) c.processSalt = id.second;
    c.keys.emplace(id, raw);
  }
  c.derived.notify_all();
}

// Derivations still running at exit end before the crypto library cleans up after itself, so that it
// frees what it keeps for their threads.
void joinDerivations() {
  KeyCache& c = cache();
  std::vector<std::thread> threads;
  {
    std::lock_guard<std::mutex> lock(c.mutex);
    threads.swap(c.threads);
  }
  for (std::thread& t : threads) t.join();
}

}  // namespace

std::string ClientDatabaseKey::rawKey(const std::string& passphrase, const std::string& filePath) {
  KeyCache& c = cache();
  std::unique_lock<std::mutex> lock(c.mutex);
  KeyId id;
  if (!keyId(c, passphrase, filePath, id)) return "";
  c.derived.wait(lock, [&] { return c.deriving.count(id) == 0; });
  auto found = c.keys.find(id);
  if (found != c.keys.end()) return found->second;
  const std::string raw = derive(id);
  store(c, id, raw);
  return raw;
}

void ClientDatabaseKey::prepare(const std::string& passphrase, const std::string& filePath) {
  KeyCache& c = cache();
  std::lock_guard<std::mutex> lock(c.mutex);
  KeyId id;
  if (passphrase.empty() || !keyId(c, passphrase, filePath, id) || c.keys.count(id) || c.deriving.count(id)) return;
  c.deriving.insert(id);
  // The library's exit handler first, so that ours runs before it.
  OPENSSL_init_crypto(0, nullptr);
  static const bool joinAtExit = std::atexit(joinDerivations) == 0;
  (void)joinAtExit;
  // The host waits for this work like for an answer, instead of running frames past it.
  engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
  scheduler->beginBackgroundWork();
  c.threads.emplace_back([&c, id, scheduler] {
    const std::string raw = derive(id);
    OPENSSL_thread_stop();  // the library's state for this thread goes with it
    std::vector<std::function<void()>> then;
    {
      std::lock_guard<std::mutex> done(c.mutex);
      store(c, id, raw);
      auto waiting = c.waiting.find(id);
      if (waiting != c.waiting.end()) {
        then = std::move(waiting->second);
        c.waiting.erase(waiting);
      }
    }
    for (auto& fn : then) scheduler->performFunctionInMainThread(std::move(fn));
    scheduler->endBackgroundWork();
  });
}

bool ClientDatabaseKey::whenReady(const std::string& passphrase, const std::string& filePath,
                                  std::function<void()> then) {
  KeyCache& c = cache();
  std::lock_guard<std::mutex> lock(c.mutex);
  KeyId id;
  if (!keyId(c, passphrase, filePath, id) || c.deriving.count(id) == 0) return true;
  c.waiting[id].push_back(std::move(then));
  return false;
}
