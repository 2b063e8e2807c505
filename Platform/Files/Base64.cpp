/*
 * Encodes bytes to Base64 text in groups of three and decodes them back in groups of four, each
 * group passing through one 24-bit value.
 */
#include "Files/Base64.h"

namespace engine {

namespace {
const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int decodeChar(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}
}  // namespace

std::string base64Encode(const unsigned char* bytes, size_t length) {
  std::string out;
  // Each started group of three bytes takes four characters: 5 bytes give (5 + 2) / 3 * 4 = 8.
  out.reserve((length + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < length; i += 3) {
    unsigned v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  // One or two bytes are left, and the missing ones count as zero bits: the single byte "M" (0x4D)
  // gives the indexes 19 and 16, so "TQ==".
  if (i < length) {
    unsigned v = bytes[i] << 16;
    if (i + 1 < length) v |= bytes[i + 1] << 8;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += (i + 1 < length) ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::string base64Encode(const std::string& text) {
  return base64Encode(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

bool base64Decode(const std::string& encoded, std::vector<unsigned char>& out) {
  out.clear();
  std::string clean;
  clean.reserve(encoded.size());
  for (char c : encoded) {
    if (c != '\n' && c != '\r' && c != ' ' && c != '\t') clean += c;
  }
  if (clean.size() % 4 != 0) return false;
  out.reserve(clean.size() / 4 * 3);
  for (size_t i = 0; i < clean.size(); i += 4) {
    // Padding is accepted only in the last group; elsewhere decodeChar answers -1 for "=" and the
    // decode fails.
    bool lastGroup = i + 4 == clean.size();
    int pad = 0;
    if (lastGroup) {
      if (clean[i + 3] == '=') ++pad;
      if (clean[i + 2] == '=') ++pad;
      if (pad == 1 && clean[i + 2] == '=') pad = -1;  // "x=" followed by a letter
    }
    if (pad < 0) {
      out.clear();
      return false;
    }
    unsigned v = 0;
    for (int k = 0; k < 4; ++k) {
      // Padding places add zero bits to keep the shifts aligned. "TQ==" has pad 2 and v =
      // 0x4D0000, so only the top byte is stored.
      int d = (k >= 4 - pad) ? 0 : decodeChar(clean[i + k]);
      if (d < 0) {
        out.clear();
        return false;
      }
      v = (v << 6) | static_cast<unsigned>(d);
    }
    out.push_back(static_cast<unsigned char>(v >> 16));
    if (pad < 2) out.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
    if (pad < 1) out.push_back(static_cast<unsigned char>(v & 0xFF));
  }
  return true;
}

bool base64Decode(const std::string& encoded, std::string& out) {
  // Decoding into a separate buffer lets `encoded` and `out` be the same string.
  std::vector<unsigned char> bytes;
  bool ok = base64Decode(encoded, bytes);
  out.assign(bytes.begin(), bytes.end());
  return ok;
}

}  // namespace engine
