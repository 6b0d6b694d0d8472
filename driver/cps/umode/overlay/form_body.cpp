#include "cps/umode/overlay/form_body.h"

#include <algorithm>
#include <new>

namespace {

constexpr DWORD kFormBodyReadBytes = 1 << 20;

}  // namespace

bool ReadFormBody(HANDLE file, uint64_t size, std::string* body) {
  body->clear();
  if (size > body->max_size()) return false;
  try {
    body->resize(static_cast<size_t>(size));
  } catch (const std::bad_alloc&) {
    return false;
  }
  size_t done = 0;
  while (done < body->size()) {
    const DWORD ask = static_cast<DWORD>(std::min<size_t>(kFormBodyReadBytes, body->size() - done));
    DWORD read = 0;
    if (!ReadFile(file, body->data() + done, ask, &read, nullptr) || read == 0) {
      body->clear();
      body->shrink_to_fit();
      return false;
    }
    done += read;
  }
  return true;
}
