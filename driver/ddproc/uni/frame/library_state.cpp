#include "ddproc/uni/frame/library_state.h"

#include <cwchar>

#include "common/devoption/media_type_lists.h"
#include "common/loader/sibling_path.h"
#include "ddproc/uni/snmp/own_client.h"
#include "ddproc/uni/snmp/snmp_api_table.h"
#include "common/xqf/xqf_reader.h"

namespace {

DeviceLibraryState g_state;

// The agent port of the tests, from the process environment: a test runs
// its own agent on a port of its own; the product always uses 161.
void ReadTestAgentPort() {
  wchar_t text[16] = {};
  DWORD n = GetEnvironmentVariableW(L"ZEPLOR_TEST_SNMP_PORT", text, 16);
  if (n == 0 || n >= 16) return;
  long port = wcstol(text, nullptr, 10);
  if (port > 0 && port <= 65535) SetSnmpAgentPort(static_cast<uint16_t>(port));
}

}  // namespace

DeviceLibraryState& DeviceLibrary() { return g_state; }

void DDProc_LoadColorTables(HMODULE module) {
  WCHAR path[MAX_PATH];
  if (!BuildSiblingPath(module, L"ZEPLOR_D.XQF", path, MAX_PATH)) return;
  XQFHANDLE* file = XqfOpen(path);
  if (file == nullptr) return;
  g_state.desc = BuildDevDesc(file, DevDescLibrary::Other);
  if (g_state.desc != nullptr) g_state.mediaTypes = BuildMediaTypeLists(file, g_state.desc);
  XqfClose(file);
}

void AttachDeviceLibrary(HMODULE self) {
  g_state.self = self;
  ReadTestAgentPort();
  MIB_BindSnmpApi();
  g_state.dialogs = LoadSiblingLibrary(self, L"ZEPLOR_S.DLL");
  DDProc_LoadColorTables(self);
}

void DetachDeviceLibrary(bool processEnding) {
  if (!processEnding) {
    MIB_UnbindSnmpApi();
    if (g_state.dialogs != nullptr) FreeLibrary(g_state.dialogs);
  }
  g_state.dialogs = nullptr;
  FreeDevDesc(g_state.desc);
  g_state.desc = nullptr;
  FreeMediaTypeLists(g_state.mediaTypes);
  g_state.mediaTypes = nullptr;
}

bool DeviceLinkProfilesEnabled() {
  return g_state.desc != nullptr && g_state.desc->sw(DevSwitch::UseDeviceLinkProfile) != 0;
}

void DDProc_GetUiLibPath(WCHAR (&out)[MAX_PATH]) {
  if (!BuildSiblingPath(g_state.self, L"ZEPLOR_U.DLL", out, MAX_PATH)) out[0] = L'\0';
}
