/*
 * Fills one process-wide table of SNMP function pointers, either from mgmtapi.dll and snmpapi.dll
 * or from the own client, and hands it to the queries. SnmpApi and MIB_IsApiBound both pass
 * through BindOnFirstUse, where a lock lets one thread bind while others wait. The outcome,
 * failure included, then stands until MIB_UnbindSnmpApi resets the state.
 */
#include "ddproc/uni/snmp/snmp_api_table.h"

#include "common/handles/held_handle.h"
#include "common/loader/system_library.h"
#include "ddproc/uni/snmp/oid_text.h"
#include "ddproc/uni/snmp/own_client.h"

namespace {

SnmpApiTable g_api{};
HMODULE g_mgmtapi = nullptr;
HMODULE g_snmpapi = nullptr;
SnmpBinding g_binding = SnmpBinding::kNone;
bool g_bindTried = false;          // a bind was tried since the last unbind
SRWLOCK g_bindLock = SRWLOCK_INIT;  // the first queries of two threads bind once

template <typename T>
bool Lookup(HMODULE module, const char* name, T* slot) {
  *slot = reinterpret_cast<T>(reinterpret_cast<void*>(GetProcAddress(module, name)));
  return *slot != nullptr;
}

void FreeSystemLibraries() {
  ReleaseHeld<ModuleHandle>(g_mgmtapi);
  ReleaseHeld<ModuleHandle>(g_snmpapi);
}

OSVERSIONINFOW SystemVersion() {
  OSVERSIONINFOW version{};
  // GetVersionExW fails unless the size is set. After a failure the platform id is still 0, not
  // VER_PLATFORM_WIN32_NT, so MIB_BindSnmpApi ends up with the own client.
  version.dwOSVersionInfoSize = sizeof version;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  GetVersionExW(&version);
#pragma GCC diagnostic pop
  return version;
}

}  // namespace

void BindOwnSnmpClient() {
  FreeSystemLibraries();
  // The initialiser is positional: its order must match the fields of SnmpApiTable.
  g_api = {OwnSnmpStrToOid,   OwnSnmpRequest, OwnSnmpClose,    OwnSnmpOpen,    OwnSnmpVarBindListFree,
           OwnSnmpVarBindFree, OwnSnmpOidFree, OwnSnmpMemFree, OwnSnmpMemAlloc};
  g_binding = SnmpBinding::kOwnClient;
}

namespace {

// The first query binds the table; a bind that failed is not tried again
// until the table is unbound.
void BindOnFirstUse() {
  AcquireSRWLockExclusive(&g_bindLock);
  if (!g_bindTried && g_binding == SnmpBinding::kNone) MIB_BindSnmpApi();
  g_bindTried = true;
  ReleaseSRWLockExclusive(&g_bindLock);
}

}  // namespace

BOOL MIB_BindSnmpApi() {
  g_bindTried = true;
  if (g_binding != SnmpBinding::kNone) return TRUE;
  OSVERSIONINFOW version = SystemVersion();
  if (version.dwPlatformId == VER_PLATFORM_WIN32_NT) {
    g_mgmtapi = LoadSystemLibrary(L"mgmtapi.dll");
    g_snmpapi = LoadSystemLibrary(L"snmpapi.dll");
  }
  // One library without the other is of no use; BindOwnSnmpClient releases whichever did load.
  if (g_mgmtapi == nullptr || g_snmpapi == nullptr) {
    BindOwnSnmpClient();
    return TRUE;
  }
  // Entries are gathered in a local table, so a missing one cannot leave g_api half filled.
  SnmpApiTable api{};
  bool found = Lookup(g_snmpapi, "SnmpUtilMemAlloc", &api.MemAlloc) &&
               Lookup(g_snmpapi, "SnmpUtilMemFree", &api.MemFree) &&
               Lookup(g_snmpapi, "SnmpUtilOidFree", &api.OidFree) &&
               Lookup(g_snmpapi, "SnmpUtilVarBindFree", &api.VarBindFree) &&
               Lookup(g_snmpapi, "SnmpUtilVarBindListFree", &api.VarBindListFree) &&
               Lookup(g_mgmtapi, "SnmpMgrOpen", &api.Open) && Lookup(g_mgmtapi, "SnmpMgrClose", &api.Close) &&
               Lookup(g_mgmtapi, "SnmpMgrRequest", &api.Request);
  if (found) {
    // Major version 4 takes the own text conversion; from 5 on, SnmpMgrStrToOid must be found in
    // mgmtapi.dll or the whole bind fails.
    if (version.dwMajorVersion < 5) {
      api.StrToOid = OwnSnmpStrToOid;
    } else {
      found = Lookup(g_mgmtapi, "SnmpMgrStrToOid", &api.StrToOid);
    }
  }
  if (!found) {
    FreeSystemLibraries();
    g_api = {};
    return FALSE;
  }
  g_api = api;
  g_binding = SnmpBinding::kSystemManager;
  return TRUE;
}

BOOL MIB_IsApiBound() {
  BindOnFirstUse();
  // After a failed bind the table is all null, so this gives FALSE without another try.
  const SnmpApiTable& a = g_api;
  return a.StrToOid && a.Request && a.Close && a.Open && a.VarBindListFree && a.VarBindFree && a.OidFree &&
         a.MemFree && a.MemAlloc;
}

void MIB_UnbindSnmpApi() {
  FreeSystemLibraries();
  g_api = {};
  g_binding = SnmpBinding::kNone;
  g_bindTried = false;
}

SnmpBinding CurrentSnmpBinding() { return g_binding; }
const SnmpApiTable& SnmpApi() {
  BindOnFirstUse();
  return g_api;
}
