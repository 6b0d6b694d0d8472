#include "dproc/uni/dll/runtime_tls.h"

#include <windows.h>

namespace {

// The runtime takes one index; a few spare rows cover a later runtime that
// takes more. An index beyond the rows is not given back (as before).
constexpr LONG kRows = 8;
DWORD g_held[kRows];
LONG g_rows = 0;

}  // namespace

// The link (-Wl,--wrap=__imp_TlsAlloc,--wrap=__imp_TlsFree) points every
// call of this library to TlsAlloc and TlsFree here; the real functions are
// the import slots.
extern "C" {
extern DWORD(WINAPI* __real___imp_TlsAlloc)();
extern BOOL(WINAPI* __real___imp_TlsFree)(DWORD);
DWORD WINAPI HeldTlsAlloc();
BOOL WINAPI HeldTlsFree(DWORD index);
DWORD(WINAPI* __wrap___imp_TlsAlloc)() = &HeldTlsAlloc;
BOOL(WINAPI* __wrap___imp_TlsFree)(DWORD) = &HeldTlsFree;
}

DWORD WINAPI HeldTlsAlloc() {
  const DWORD index = __real___imp_TlsAlloc();
  if (index == TLS_OUT_OF_INDEXES) return index;
  for (LONG row = 0; row < kRows; ++row) {
    if (InterlockedCompareExchange(reinterpret_cast<volatile LONG*>(&g_held[row]), static_cast<LONG>(index + 1), 0) ==
        0) {
      InterlockedIncrement(&g_rows);
      break;
    }
  }
  return index;
}

BOOL WINAPI HeldTlsFree(DWORD index) {
  for (LONG row = 0; row < kRows; ++row) {
    if (InterlockedCompareExchange(reinterpret_cast<volatile LONG*>(&g_held[row]), 0, static_cast<LONG>(index + 1)) ==
        static_cast<LONG>(index + 1)) {
      InterlockedDecrement(&g_rows);
      break;
    }
  }
  return __real___imp_TlsFree(index);
}

void ReleaseHeldTlsIndexes(bool processTerminating) {
  if (processTerminating) return;
  for (LONG row = 0; row < kRows; ++row) {
    const LONG held = InterlockedExchange(reinterpret_cast<volatile LONG*>(&g_held[row]), 0);
    if (held != 0) __real___imp_TlsFree(static_cast<DWORD>(held - 1));
  }
  g_rows = 0;
}
