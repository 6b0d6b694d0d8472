// A growing file image: appended blocks get 4-byte aligned offsets, and
// offset 0 is never handed out (the file header lies there).
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace xqfc {

class Image {
 public:
  uint32_t Reserve(size_t n) {
    while (bytes_.size() % 4) bytes_.push_back(0);
    uint32_t at = static_cast<uint32_t>(bytes_.size());
    bytes_.resize(bytes_.size() + n, 0);
    return at;
  }
  uint32_t Append(const void* data, size_t n) {
    uint32_t at = Reserve(n);
    if (n) std::memcpy(bytes_.data() + at, data, n);
    return at;
  }
  uint32_t Append(const std::vector<uint8_t>& data) { return Append(data.data(), data.size()); }
  template <typename T>
  void Write(uint32_t at, const T& value) {
    std::memcpy(bytes_.data() + at, &value, sizeof(T));
  }
  uint32_t Size() const { return static_cast<uint32_t>(bytes_.size()); }
  std::vector<uint8_t>& Bytes() { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

}  // namespace xqfc
