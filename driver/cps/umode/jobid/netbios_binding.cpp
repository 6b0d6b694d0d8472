/*
 * Supplies the two parts of a job identifier, the network adapter address and the UTC time, as
 * fixed-width hexadecimal text. The address is queried through NetBIOS entry points bound for the
 * length of one query, and its outcome is kept in a process-wide record filled under a one-time
 * lock. The time stamp is read afresh on each call and does not use that binding.
 */
#include "cps/umode/jobid/netbios_binding.h"

#include <nb30.h>
#ifndef PSAPI_VERSION
#define PSAPI_VERSION 2  // the module list from kernel32 itself
#endif
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <vector>

#include "common/handles/held_handle.h"
#include "common/loader/system_library.h"
#include "common/trace/barrier.h"

namespace {

using NetbiosFn = UCHAR(WINAPI*)(PNCB);
using TimeFn = void(WINAPI*)(LPSYSTEMTIME);

// The step through void* avoids compiler warnings about casting between unrelated function types.
template <class F>
F As(FARPROC p) {
  return reinterpret_cast<F>(reinterpret_cast<void*>(p));
}

// Binding for one call; unbound when it goes.
class ScopedBinding {
 public:
  // The bind reports success even with entry points missing, so usable() must be asked before any
  // call through the binding.
  ScopedBinding() { BindNetbiosAndTime(&b_); }
  ~ScopedBinding() { UnbindNetbios(&b_); }
  ScopedBinding(const ScopedBinding&) = delete;
  ScopedBinding& operator=(const ScopedBinding&) = delete;
  const NETBIOSBINDING& get() const { return b_; }
  bool usable() const { return b_.Netbios != nullptr && b_.GetLocalTime != nullptr; }

 private:
  NETBIOSBINDING b_{};
};

UCHAR RunNcb(const NETBIOSBINDING& b, NCB* ncb) { return As<NetbiosFn>(b.Netbios)(ncb); }

}  // namespace

// The structure is overwritten without being released, so a binding that still holds libraries
// must go through UnbindNetbios first.
BOOL BindNetbiosAndTime(NETBIOSBINDING* b) {
  if (b == nullptr) return TRUE;
  *b = {};
  b->netapi = LoadSystemLibrary(L"netapi32.dll");
  if (b->netapi != nullptr) b->Netbios = GetProcAddress(b->netapi, "Netbios");
  b->kernel = LoadSystemLibrary(L"Kernel32.dll");
  if (b->kernel != nullptr) {
    b->GetLocalTime = GetProcAddress(b->kernel, "GetLocalTime");
    b->GetSystemTime = GetProcAddress(b->kernel, "GetSystemTime");
  }
  return TRUE;
}

// The entry points are cleared together with the handles, because they point into the libraries
// being let go.
void UnbindNetbios(NETBIOSBINDING* b) {
  if (b == nullptr) return;
  ReleaseHeld<ModuleHandle>(b->netapi);
  ReleaseHeld<ModuleHandle>(b->kernel);
  *b = {};
}

// Bytes 00 1A 2B 3C 4D 5E give "001A2B3C4D5E": 12 digits, with the 13th element for the zero.
void FormatMacHex(const BYTE a[6], WCHAR out[13]) {
  swprintf(out, 13, L"%02X%02X%02X%02X%02X%02X", a[0], a[1], a[2], a[3], a[4], a[5]);
}

// 5 March, 14:30:15.250 gives 03 05 0E 1E 0F 00FA, so "03050E1E0F00FA". Milliseconds reach 999
// (03E7) and need the four digits.
void FormatTimeHex(const SYSTEMTIME& t, WCHAR out[15]) {
  swprintf(out, 15, L"%02X%02X%02X%02X%02X%04X", t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds);
}

BOOL GetAdapterMacAddress(WCHAR* out) {
  if (out == nullptr) return FALSE;
  ScopedBinding binding;
  if (!binding.usable()) return FALSE;
  const NETBIOSBINDING& b = binding.get();

  LANA_ENUM lanas{};
  NCB ncb{};
  ncb.ncb_command = NCBENUM;
  ncb.ncb_buffer = reinterpret_cast<PUCHAR>(&lanas);
  ncb.ncb_length = sizeof lanas;
  if (RunNcb(b, &ncb) != NRC_GOODRET) return FALSE;
  // The reported count is held to the size of the `lana` array, so the sort and the loop stay
  // inside it.
  const int count = std::min<int>(lanas.length, MAX_LANA + 1);
  // Ascending order makes the choice of adapter independent of the order in which they were
  // listed.
  std::sort(lanas.lana, lanas.lana + count);

  for (int i = 0; i < count; ++i) {
    ncb = {};
    // Win32 NetBIOS wants an adapter reset before other commands are sent to it. A failed reset
    // ends the search, while a failed status query moves on to the next adapter.
    ncb.ncb_command = NCBRESET;
    ncb.ncb_lana_num = lanas.lana[i];
    if (RunNcb(b, &ncb) != NRC_GOODRET) return FALSE;

    // Room for the status (60 bytes) and 30 names of 18 bytes each: 600 in all, as asserted below.
    struct {
      ADAPTER_STATUS status;
      NAME_BUFFER names[30];
    } answer{};
    static_assert(sizeof answer == 600);
    ncb = {};
    ncb.ncb_command = NCBASTAT;
    ncb.ncb_lana_num = lanas.lana[i];
    // "*" and 14 blanks with a terminating zero: ask the adapter itself.
    memcpy(ncb.ncb_callname, "*              ", NCBNAMSZ);
    ncb.ncb_buffer = reinterpret_cast<PUCHAR>(&answer);
    ncb.ncb_length = sizeof answer;
    if (RunNcb(b, &ncb) == NRC_GOODRET) {
      FormatMacHex(answer.status.adapter_address, out);
      return TRUE;
    }
  }
  return FALSE;
}

// The clock needs no library of its own: the time is read directly, so a
// process without NetBIOS still stamps its jobs.
bool ProcessHoldsNetbios() {
  std::vector<HMODULE> modules(128);
  DWORD needed = 0;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const DWORD bytes = static_cast<DWORD>(modules.size() * sizeof(HMODULE));
    if (!EnumProcessModules(GetCurrentProcess(), modules.data(), bytes, &needed)) return false;
    if (needed <= bytes) break;
    modules.resize(needed / sizeof(HMODULE) + 16);  // a library loaded meanwhile
  }
  // Trims the list to the handles reported. Leftover slots would be null, which GetModuleFileNameW
  // takes as the program itself.
  modules.resize(std::min<size_t>(modules.size(), needed / sizeof(HMODULE)));
  WCHAR path[MAX_PATH];
  for (HMODULE module : modules) {
    const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) continue;
    const WCHAR* slash = std::wcsrchr(path, L'\\');
    if (_wcsicmp(slash != nullptr ? slash + 1 : path, L"netapi32.dll") == 0) return true;
  }
  return false;
}

BOOL FormatTimeStampHex(WCHAR* out) {
  if (out == nullptr) return FALSE;
  SYSTEMTIME now{};
  GetSystemTime(&now);
  FormatTimeHex(now, out);
  return TRUE;
}

namespace {

// The adapter address is a fact of the machine: asked once per process.
struct ADAPTERFACT {
  INIT_ONCE once = INIT_ONCE_STATIC_INIT;
  BOOL found = FALSE;
  WCHAR address[13] = {};
};
ADAPTERFACT g_adapter;

BOOL CALLBACK AskAdapterOnce(PINIT_ONCE, PVOID, PVOID*) {
  return Barrier("AskAdapterOnce", FALSE, [&]() -> BOOL {
    // The callback succeeds even when no address was found, so that outcome is remembered too and
    // the adapters are not asked again.
    g_adapter.found = GetAdapterMacAddress(g_adapter.address);
    return TRUE;
  });
}

}  // namespace

BOOL ProcessAdapterAddress(WCHAR* out) {
  if (out == nullptr) return FALSE;
  InitOnceExecuteOnce(&g_adapter.once, &AskAdapterOnce, nullptr, nullptr);
  if (!g_adapter.found) return FALSE;
  std::wmemcpy(out, g_adapter.address, 13);
  return TRUE;
}
