// Counts of live plug-in objects and server locks, changed from any thread
// the host calls on, and the identity both plug-ins give in GetInfo.
#include "common/host/plugin_server.h"

#include <cstring>

#include "common/host/oem_records.h"

namespace plugin_server {
namespace {
LONG g_objects = 0;
LONG g_locks = 0;
}  // namespace

void NoteObjectCreated() { InterlockedIncrement(&g_objects); }
void NoteObjectDestroyed() { InterlockedDecrement(&g_objects); }

void LockServer(BOOL lock) {
  if (lock) {
    InterlockedIncrement(&g_locks);
  } else {
    InterlockedDecrement(&g_locks);
  }
}

HRESULT CanUnloadNow() {
  return (InterlockedCompareExchange(&g_objects, 0, 0) == 0 && InterlockedCompareExchange(&g_locks, 0, 0) == 0)
             ? S_OK
             : S_FALSE;
}

HRESULT WriteIdentity(DWORD mode, PVOID buffer, DWORD size, PDWORD needed) {
  *needed = sizeof(DWORD);
  if (buffer == nullptr || size < sizeof(DWORD)) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return E_FAIL;
  }
  DWORD value = mode == OEMGI_GETSIGNATURE ? kSignature : kVersion;
  std::memcpy(buffer, &value, sizeof value);
  return S_OK;
}

}  // namespace plugin_server
