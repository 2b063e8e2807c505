/*
 * Wraps a byte vector in which "null" and "empty" are one state, so a failed read and an empty
 * file look alike to the caller.
 */
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// A byte buffer read from or written to a file.
class Data {
 public:
  Data() = default;
  Data(const unsigned char* bytes, size_t size) { copy(bytes, size); }

  const unsigned char* getBytes() const { return bytes_.empty() ? nullptr : bytes_.data(); }
  unsigned char* getBytes() { return bytes_.empty() ? nullptr : bytes_.data(); }
  size_t getSize() const { return bytes_.size(); }
  bool isNull() const { return bytes_.empty(); }
  void copy(const unsigned char* bytes, size_t size) {
    // A null pointer or a zero size empties the buffer. The source must not lie inside this
    // buffer, because assign may overwrite or free it while copying.
    if (bytes && size > 0) {
      bytes_.assign(bytes, bytes + size);
    } else {
      bytes_.clear();
    }
  }
  void clear() { bytes_.clear(); }
  std::vector<unsigned char>& buffer() { return bytes_; }
  const std::vector<unsigned char>& buffer() const { return bytes_; }

  bool operator==(const Data& o) const { return bytes_ == o.bytes_; }

 private:
  std::vector<unsigned char> bytes_;
};

}  // namespace engine
