// Bytes that end where an unreadable page begins: a read or write one byte
// past them ends the program at once, so a reader that goes beyond the
// record it was given cannot pass unseen.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstring>

class Fenced {
 public:
  explicit Fenced(size_t size) : size_(size) {
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    page_ = info.dwPageSize;
    span_ = (size + page_ - 1) / page_ * page_;
    if (span_ == 0) span_ = page_;
    base_ = static_cast<BYTE*>(VirtualAlloc(nullptr, span_ + page_, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    DWORD old = 0;
    VirtualProtect(base_ + span_, page_, PAGE_NOACCESS, &old);
    data_ = base_ + span_ - size;
  }
  // A fenced copy of `size` bytes.
  Fenced(const void* bytes, size_t size) : Fenced(size) { std::memcpy(data_, bytes, size); }
  ~Fenced() { VirtualFree(base_, 0, MEM_RELEASE); }
  Fenced(const Fenced&) = delete;
  Fenced& operator=(const Fenced&) = delete;

  BYTE* data() const { return data_; }
  size_t size() const { return size_; }

 private:
  size_t size_ = 0, page_ = 0, span_ = 0;
  BYTE* base_ = nullptr;
  BYTE* data_ = nullptr;
};
