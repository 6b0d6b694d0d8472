// The one barrier at every COM method and export: an exception that escapes
// the work becomes the failure the interface defines (E_FAIL, FALSE, 0, a
// null pointer), with a trace line naming the entry, and never reaches the
// host.
#pragma once

#include <exception>
#include <new>
#include <type_traits>
#include <utility>

#include "common/trace/trace.h"

template <class Work>
std::invoke_result_t<Work&> Barrier(const char* entry, std::invoke_result_t<Work&> failure, Work&& work) noexcept {
  try {
    return work();
  } catch (const std::bad_alloc&) {
    Trace(L"%hs: out of memory", entry);
  } catch (const std::exception& e) {
    Trace(L"%hs: %hs", entry, e.what());
  } catch (...) {
    Trace(L"%hs: failed", entry);
  }
  return failure;
}

// The same for an entry that answers nothing.
template <class Work>
void Barrier(const char* entry, Work&& work) noexcept {
  try {
    work();
  } catch (const std::bad_alloc&) {
    Trace(L"%hs: out of memory", entry);
  } catch (const std::exception& e) {
    Trace(L"%hs: %hs", entry, e.what());
  } catch (...) {
    Trace(L"%hs: failed", entry);
  }
}
