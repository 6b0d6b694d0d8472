// The one barrier at every COM method and export: an exception that escapes
// the work becomes the failure the interface defines (E_FAIL, FALSE, 0, a
// null pointer), with a trace line naming the entry, and never reaches the
// host.
#pragma once

#include <exception>
#include <new>
#include <type_traits>

#include "common/trace/trace.h"

// Says which entry an exception escaped from, and what it was; called only
// inside a catch block.
inline void TraceEscapedException(const char* entry) noexcept {
  try {
    throw;
  } catch (const std::bad_alloc&) {
    Trace(L"%hs: out of memory", entry);
  } catch (const std::exception& e) {
    Trace(L"%hs: %hs", entry, e.what());
  } catch (...) {
    Trace(L"%hs: failed", entry);
  }
}

template <class Work>
std::invoke_result_t<Work&> Barrier(const char* entry, std::invoke_result_t<Work&> failure, Work&& work) noexcept {
  try {
    return work();
  } catch (...) {
    TraceEscapedException(entry);
  }
  return failure;
}

// The same for an entry that answers nothing.
template <class Work>
void Barrier(const char* entry, Work&& work) noexcept {
  try {
    work();
  } catch (...) {
    TraceEscapedException(entry);
  }
}
