// Data files for the reader's tests, compiled from source text and written to
// a temporary file, and an open handle on them.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "model.h"
#include "common/xqf/xqf_walk.h"

namespace xqftest {

// Compiles one source text; the compiler's listing goes to `listing`.
std::vector<uint8_t> CompileSource(const std::string& source, xqfc::FileForm form = xqfc::FileForm::Xqf,
                                   std::string* listing = nullptr);

// The message of the first fault in `source` ("" when it compiles).
std::string CompileError(const std::string& source, xqfc::FileForm form = xqfc::FileForm::Xqf);

template <typename T>
void Poke(std::vector<uint8_t>& bytes, size_t at, T value) {
  if (bytes.size() < at + sizeof value) bytes.resize(at + sizeof value, 0);
  std::memcpy(bytes.data() + at, &value, sizeof value);
}

template <typename T>
T Peek(const std::vector<uint8_t>& bytes, size_t at) {
  T value{};
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

// A temporary file holding `bytes`, opened with the reader; removed at the end.
class TempXqf {
 public:
  explicit TempXqf(const std::vector<uint8_t>& bytes, bool readThrough = false);
  ~TempXqf();
  TempXqf(const TempXqf&) = delete;
  TempXqf& operator=(const TempXqf&) = delete;
  XQFHANDLE* get() const { return handle_; }
  operator XQFHANDLE*() const { return handle_; }

 private:
  std::wstring path_;
  XQFHANDLE* handle_ = nullptr;
};

// Offset of a section header found by the walk, by name (0 when absent).
DWORD SectionAt(XQFHANDLE* h, const char* name);

}  // namespace xqftest
