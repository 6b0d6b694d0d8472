// The applications' settings export and import, served by ZEPLOR_U. The
// library is loaded for each escape and freed again: applications send
// these escapes rarely, and the renderer must not keep a sibling loaded
// in the spooler.
#include <cstring>

#include "common/contracts/dproc_funcs.h"
#include "common/handles/handles.h"
#include "cps/umode/attach/module.h"
#include "common/loader/sibling_path.h"
#include "cps/umode/pdev/escapes.h"

namespace {

constexpr ULONG kHalf = 4096;

constexpr const char* kEntryNames[] = {"SPRINST_SettingExport", "SPRINST_SettingImport", "SPRINST_PersonalInfoImport",
                                       "SPRINST_DefaultSetting", "SPRINST_GetErrorMsg"};
static_assert([] {
  for (const char* name : kEntryNames)
    if (!IsDprocEntry(name)) return false;
  return true;
}());

// The library is freed after each escape, and with it what it knows of the
// file it refused: the message of a refused file (where and why included) is
// taken while the library is loaded and answered for its code later.
struct KeptMessage {
  LONG code = -1;
  char text[1024] = {};
};
KeptMessage g_kept;
SRWLOCK g_keptLock = SRWLOCK_INIT;

ULONG Serve(HMODULE library, ULONG escape, bool query, ULONG cjIn, const void* pvIn, ULONG cjOut, void* pvOut) {
  FARPROC entry = GetProcAddress(library, kEntryNames[escape - kSettingEscapeFirst]);
  if (entry == nullptr) return 0;
  if (query) return 1;
  if (escape == kSettingEscapeLast) {
    if (pvIn == nullptr || cjIn < sizeof(LONG) || pvOut == nullptr || cjOut == 0) return 0;
    LONG code = 0;
    memcpy(&code, pvIn, sizeof(code));
    memset(pvOut, 0, cjOut);
    LPCSTR text = reinterpret_cast<PFN_SPRINST_GetErrorMsg>(reinterpret_cast<void*>(entry))(static_cast<DWORD>(code));
    AcquireSRWLockExclusive(&g_keptLock);
    if (code == g_kept.code && g_kept.text[0] != '\0') text = g_kept.text;
    if (text != nullptr) memcpy(pvOut, text, strnlen(text, cjOut - 1));
    ReleaseSRWLockExclusive(&g_keptLock);
    return 1;
  }
  if (pvIn == nullptr || cjIn < 2 * kHalf || pvOut == nullptr || cjOut < sizeof(LONG)) return 0;
  // Each half is the caller's text: cut at its own end so neither reads on
  // into the other half or past the buffer.
  char path[kHalf];
  char printer[kHalf];
  memcpy(path, pvIn, kHalf);
  memcpy(printer, static_cast<const char*>(pvIn) + kHalf, kHalf);
  path[kHalf - 1] = '\0';
  printer[kHalf - 1] = '\0';
  const LONG result = reinterpret_cast<PFN_SPRINST_Setting>(reinterpret_cast<void*>(entry))(printer, path);
  memcpy(pvOut, &result, sizeof(result));
  auto message = reinterpret_cast<PFN_SPRINST_GetErrorMsg>(
      reinterpret_cast<void*>(GetProcAddress(library, kEntryNames[kSettingEscapeLast - kSettingEscapeFirst])));
  LPCSTR text = result != 0 && message != nullptr ? message(static_cast<DWORD>(result)) : nullptr;
  AcquireSRWLockExclusive(&g_keptLock);
  g_kept.code = text != nullptr ? result : -1;
  g_kept.text[0] = '\0';
  if (text != nullptr) strncpy(g_kept.text, text, sizeof g_kept.text - 1);
  ReleaseSRWLockExclusive(&g_keptLock);
  return 1;
}

}  // namespace

ULONG CallSettingEscape(ULONG escape, bool query, ULONG cjIn, const void* pvIn, ULONG cjOut, void* pvOut) {
  if (escape < kSettingEscapeFirst || escape > kSettingEscapeLast) return 0;
  const ModuleHandle library(LoadSiblingLibrary(RenderModule(), L"ZEPLOR_U.DLL"));
  if (!library) return 0;
  return Serve(library.get(), escape, query, cjIn, pvIn, cjOut, pvOut);
}
