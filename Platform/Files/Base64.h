#pragma once

#include <string>
#include <vector>

namespace engine {

// Standard alphabet with "=" padding.
std::string base64Encode(const unsigned char* bytes, size_t length);
std::string base64Encode(const std::string& text);
// Line breaks and spaces are skipped; any other character outside the alphabet, or bad padding,
// makes the decode fail (false, `out` empty).
bool base64Decode(const std::string& encoded, std::vector<unsigned char>& out);
bool base64Decode(const std::string& encoded, std::string& out);

}  // namespace engine
