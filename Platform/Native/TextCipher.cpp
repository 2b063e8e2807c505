#include "Native/TextCipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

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

// Keys already derived in this process, by pass phrase and salt: a text read again (the device id at
// every launch step) costs no second derivation. A few dozen at most, then the oldest go.
struct KeyCache {
  using Key = std::array<unsigned char, kKeySize>;
  static constexpr size_t MAX_KEYS = 32;
  std::mutex mutex;
  std::map<std::pair<std::string, std::string>, Key> keys;
  std::vector<std::pair<std::string, std::string>> order;
  ~KeyCache() {
    for (auto& entry : keys) OPENSSL_cleanse(entry.second.data(), entry.second.size());
  }
};

KeyCache& keyCache() {
  static KeyCache cache;
  return cache;
}

bool deriveKey(const std::string& password, const unsigned char* salt, unsigned char* key) {
  KeyCache& cache = keyCache();
  std::pair<std::string, std::string> id(password, std::string(reinterpret_cast<const char*>(salt), kSaltSize));
  std::lock_guard<std::mutex> lock(cache.mutex);
  auto found = cache.keys.find(id);
  if (found != cache.keys.end()) {
    std::copy(found->second.begin(), found->second.end(), key);
    return true;
  }
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt, kSaltSize, kIterations, EVP_sha256(),
                        kKeySize, key) != 1) {
    return false;
  }
  if (cache.order.size() >= KeyCache::MAX_KEYS) {
    auto oldest = cache.keys.find(cache.order.front());
    OPENSSL_cleanse(oldest->second.data(), oldest->second.size());
    cache.keys.erase(oldest);
    cache.order.erase(cache.order.begin());
  }
  KeyCache::Key& kept = cache.keys[id];
  std::copy(key, key + kKeySize, kept.begin());
  cache.order.push_back(std::move(id));
  return true;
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
  if (RAND_bytes(salt, kSaltSize) != 1 || RAND_bytes(iv, kIvSize) != 1) return "";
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
