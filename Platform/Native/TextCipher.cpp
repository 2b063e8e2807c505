#include "Native/TextCipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "Engine/Director.h"
#include "Engine/Scheduler.h"
#include "Files/Base64.h"

namespace engine {

namespace {

constexpr int kSaltSize = 16;
constexpr int kIvSize = 12;
constexpr int kTagSize = 16;
constexpr int kKeySize = 32;
// Enough to make guessing slow without delaying start-up (the device-id file is read once).
constexpr int kIterations = 10000;

struct CipherCtxDeleter {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter>;

using KeyId = std::pair<std::string, std::string>;  // (pass phrase, salt)

// Keys already derived in this process, by pass phrase and salt: a text read again (the device id at
// every launch step) costs no second derivation. A few dozen at most, then the oldest go. Derivations
// started ahead (prepare()) run on threads of their own; a use of the same key waits for them.
struct KeyCache {
  using Key = std::array<unsigned char, kKeySize>;
  static constexpr size_t MAX_KEYS = 32;
  std::mutex mutex;
  std::condition_variable derived;
  std::map<KeyId, Key> keys;
  std::vector<KeyId> order;
  std::set<KeyId> deriving;
  std::map<std::string, std::string> freshSalts;  // pass phrase -> a salt derived ahead for its next encrypt
  std::vector<std::thread> threads;
  ~KeyCache() {
    for (std::thread& t : threads) {
      if (t.joinable()) t.join();
    }
    for (auto& entry : keys) OPENSSL_cleanse(entry.second.data(), entry.second.size());
  }
};

KeyCache& keyCache() {
  static KeyCache cache;
  return cache;
}

bool pbkdf2(const KeyId& id, unsigned char* key) {
  return PKCS5_PBKDF2_HMAC(id.first.data(), static_cast<int>(id.first.size()),
                           reinterpret_cast<const unsigned char*>(id.second.data()), kSaltSize, kIterations,
                           EVP_sha256(), kKeySize, key) == 1;
}

// Called with the lock held.
void keep(KeyCache& cache, const KeyId& id, const unsigned char* key) {
  if (cache.keys.count(id)) return;
  if (cache.order.size() >= KeyCache::MAX_KEYS) {
    auto oldest = cache.keys.find(cache.order.front());
    OPENSSL_cleanse(oldest->second.data(), oldest->second.size());
    cache.keys.erase(oldest);
    cache.order.erase(cache.order.begin());
  }
  KeyCache::Key& kept = cache.keys[id];
  std::copy(key, key + kKeySize, kept.begin());
  cache.order.push_back(id);
}

bool deriveKey(const std::string& password, const unsigned char* salt, unsigned char* key) {
  KeyCache& cache = keyCache();
  const KeyId id(password, std::string(reinterpret_cast<const char*>(salt), kSaltSize));
  std::unique_lock<std::mutex> lock(cache.mutex);
  cache.derived.wait(lock, [&] { return cache.deriving.count(id) == 0; });
  auto found = cache.keys.find(id);
  if (found != cache.keys.end()) {
    std::copy(found->second.begin(), found->second.end(), key);
    return true;
  }
  if (!pbkdf2(id, key)) return false;
  keep(cache, id, key);
  return true;
}

// The salt derived ahead for the pass phrase's next encrypt, taken (each is used once); false when none.
bool takeFreshSalt(const std::string& password, unsigned char* salt) {
  KeyCache& cache = keyCache();
  std::lock_guard<std::mutex> lock(cache.mutex);
  auto fresh = cache.freshSalts.find(password);
  if (fresh == cache.freshSalts.end()) return false;
  std::copy(fresh->second.begin(), fresh->second.end(), salt);
  cache.freshSalts.erase(fresh);
  return true;
}

// Derivations still running at exit end before the crypto library cleans up after itself, so that it
// frees what it keeps for their threads.
void joinDerivations() {
  KeyCache& cache = keyCache();
  std::vector<std::thread> threads;
  {
    std::lock_guard<std::mutex> lock(cache.mutex);
    threads.swap(cache.threads);
  }
  for (std::thread& t : threads) t.join();
}

// Starts deriving a key on a thread of its own; called with the lock held.
void deriveAhead(KeyCache& cache, const KeyId& id) {
  if (cache.keys.count(id) || cache.deriving.count(id)) return;
  cache.deriving.insert(id);
  // The library's exit handler first, so that ours runs before it.
  OPENSSL_init_crypto(0, nullptr);
  static const bool joinAtExit = std::atexit(joinDerivations) == 0;
  (void)joinAtExit;
  // The host waits for this work like for an answer, instead of running frames past it.
  Scheduler* scheduler = Director::getInstance()->getScheduler();
  scheduler->beginBackgroundWork();
  cache.threads.emplace_back([&cache, id, scheduler] {
    unsigned char key[kKeySize];
    const bool ok = pbkdf2(id, key);
    OPENSSL_thread_stop();  // the library's state for this thread goes with it
    {
      std::lock_guard<std::mutex> done(cache.mutex);
      cache.deriving.erase(id);
      // A failed derivation leaves nothing: the use derives again.
      if (ok) keep(cache, id, key);
      cache.derived.notify_all();
    }
    OPENSSL_cleanse(key, sizeof key);
    scheduler->endBackgroundWork();
  });
}

const unsigned char* bytesOf(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }

}  // namespace

std::string TextCipher::md5Hex(const std::string& bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &len, EVP_md5(), nullptr) != 1) return "";
  static const char* kHex = "0123456789abcdef";
  std::string out;
  out.reserve(len * 2);
  for (unsigned int i = 0; i < len; ++i) {
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 0x0f];
  }
  return out;
}

std::string TextCipher::encrypt(const std::string& plain, const std::string& password) {
  unsigned char salt[kSaltSize];
  unsigned char iv[kIvSize];
  unsigned char key[kKeySize];
  if ((!takeFreshSalt(password, salt) && RAND_bytes(salt, kSaltSize) != 1) || RAND_bytes(iv, kIvSize) != 1) return "";
  if (!deriveKey(password, salt, key)) return "";

  CipherCtx ctx(EVP_CIPHER_CTX_new());
  if (!ctx) return "";
  std::vector<unsigned char> out(kSaltSize + kIvSize + plain.size() + kTagSize);
  std::copy(salt, salt + kSaltSize, out.begin());
  std::copy(iv, iv + kIvSize, out.begin() + kSaltSize);
  unsigned char* body = out.data() + kSaltSize + kIvSize;
  int len = 0;
  int total = 0;
  bool ok = EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kIvSize, nullptr) == 1 &&
            EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, key, iv) == 1;
  if (ok && !plain.empty()) {
    ok = EVP_EncryptUpdate(ctx.get(), body, &len, bytesOf(plain), static_cast<int>(plain.size())) == 1;
    total = len;
  }
  ok = ok && EVP_EncryptFinal_ex(ctx.get(), body + total, &len) == 1;
  total += len;
  ok = ok && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, body + total) == 1;
  OPENSSL_cleanse(key, sizeof key);
  if (!ok) return "";
  return base64Encode(std::string(reinterpret_cast<const char*>(out.data()), out.size()));
}

std::string TextCipher::decrypt(const std::string& text, const std::string& password, bool* okOut) {
  if (okOut) *okOut = false;
  std::string raw;
  if (!base64Decode(text, raw) || raw.size() < static_cast<size_t>(kSaltSize + kIvSize + kTagSize)) return "";
  const unsigned char* salt = bytesOf(raw);
  const unsigned char* iv = salt + kSaltSize;
  const unsigned char* body = iv + kIvSize;
  const int bodyLen = static_cast<int>(raw.size()) - kSaltSize - kIvSize - kTagSize;
  unsigned char tag[kTagSize];
  std::copy(body + bodyLen, body + bodyLen + kTagSize, tag);

  unsigned char key[kKeySize];
  if (!deriveKey(password, salt, key)) return "";
  CipherCtx ctx(EVP_CIPHER_CTX_new());
  if (!ctx) return "";
  std::vector<unsigned char> plain(static_cast<size_t>(bodyLen) + 1);
  int len = 0;
  int total = 0;
  bool ok = EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
            EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kIvSize, nullptr) == 1 &&
            EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, key, iv) == 1;
  if (ok && bodyLen > 0) {
    ok = EVP_DecryptUpdate(ctx.get(), plain.data(), &len, body, bodyLen) == 1;
    total = len;
  }
  ok = ok && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag) == 1;
  // The tag check happens here: a wrong password or a changed byte fails.
  ok = ok && EVP_DecryptFinal_ex(ctx.get(), plain.data() + total, &len) == 1;
  OPENSSL_cleanse(key, sizeof key);
  if (!ok) {
    OPENSSL_cleanse(plain.data(), plain.size());
    return "";
  }
  total += len;
  if (okOut) *okOut = true;
  return std::string(reinterpret_cast<const char*>(plain.data()), static_cast<size_t>(total));
}

void TextCipher::prepare(const std::string& text, const std::string& password) {
  if (password.empty()) return;
  std::string salt;
  if (text.empty()) {
    unsigned char fresh[kSaltSize];
    if (RAND_bytes(fresh, kSaltSize) != 1) return;
    salt.assign(reinterpret_cast<const char*>(fresh), kSaltSize);
  } else {
    std::string raw;
    // Not one of ours: its decrypt fails whatever key it meets.
    if (!base64Decode(text, raw) || raw.size() < static_cast<size_t>(kSaltSize + kIvSize + kTagSize)) return;
    salt = raw.substr(0, kSaltSize);
  }
  KeyCache& cache = keyCache();
  std::lock_guard<std::mutex> lock(cache.mutex);
  if (text.empty()) {
    // One salt ahead per pass phrase is enough: a text is written once in a while.
    if (cache.freshSalts.count(password)) return;
    cache.freshSalts[password] = salt;
  }
  deriveAhead(cache, KeyId(password, salt));
}

std::string TextCipher::base64Encode(const std::string& bytes) { return engine::base64Encode(bytes); }

bool TextCipher::base64Decode(const std::string& text, std::string& bytes) {
  // The shared decoder skips line breaks and spaces; a cipher text never has any, so they mark it as damaged.
  if (text.find_first_of("\n\r\t ") != std::string::npos) {
    bytes.clear();
    return false;
  }
  return engine::base64Decode(text, bytes);
}

}  // namespace engine
