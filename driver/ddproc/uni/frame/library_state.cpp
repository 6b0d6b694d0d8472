/*
 * Keeps one process-wide state, filled in stages: attach stores the module, and the first calls
 * for the dialog library or the description load them under one lock. Reading the data file builds
 * the description first, because the defaults and the media-type lists are made from it. Detach
 * gives everything back and clears the tried flags.
 */
#include "ddproc/uni/frame/library_state.h"

#include <initializer_list>

#include "common/devdesc/devdesc.h"
#include "common/devoption/media_type_lists.h"
#include "common/features/colour_lists.h"
#include "common/devoption/library_defaults.h"
#include "common/session/session_accessors.h"
#include "common/handles/held_handle.h"
#include "common/loader/sibling_path.h"
#include "ddproc/uni/mediatype/texts/media_type_texts.h"
#include "ddproc/uni/snmp/snmp_api_table.h"
#include "common/xqf/xqf_reader.h"

namespace {

DeviceLibraryState g_state;
SRWLOCK g_firstUse = SRWLOCK_INIT;  // guards the loads made on first use

}  // namespace

DeviceLibraryState& DeviceLibrary() { return g_state; }

void DDProc_LoadColorTables(HMODULE module) {
  WCHAR path[MAX_PATH];
  if (!BuildSiblingPath(module, L"ZEPLOR_D.XQF", path, MAX_PATH)) return;
  XQFHANDLE* file = XqfOpen(path);
  if (file == nullptr) return;
  g_state.desc = BuildDevDesc(file, DevDescLibrary::Other);
  if (g_state.desc != nullptr) {
    // The factory settings as the user-interface library builds them, which
    // Default buttons copy from when the printer keeps none: the locale's
    // paper, and monochrome on the monochrome driver's printers.
    BuildLibraryDefaultsForLocale(file, g_state.desc, false);
    // It gets the address of the state's pointer, not the description itself.
    ServeSessionDefaults(&g_state.desc);
    RebuildColourLists(file);
    LoadMediaTypeTexts(file);
    g_state.mediaTypes = BuildMediaTypeLists(file, g_state.desc);
    for (int kind : {kDestinationText, kDestinationImage, kDestinationGraphics}) ReadDestinationList(file, kind);
  }
  XqfClose(file);
}

void AttachDeviceLibrary(HMODULE self) { g_state.self = self; }

HMODULE DeviceDialogLibrary() {
  AcquireSRWLockExclusive(&g_firstUse);
  // The flag is set before the load, so a missing library is looked for once and not on each call.
  if (!g_state.dialogsTried && g_state.self != nullptr) {
    g_state.dialogsTried = true;
    g_state.dialogs = LoadSiblingLibrary(g_state.self, L"ZEPLOR_S.DLL");
  }
  HMODULE dialogs = g_state.dialogs;
  ReleaseSRWLockExclusive(&g_firstUse);
  return dialogs;
}

// A slim lock is not recursive: nothing that runs under the load may call this function or
// DeviceDialogLibrary, or the thread would block on itself. The returned reference must not be
// used after detach, which frees the description.
const DEVDESC& DeviceDescription() {
  AcquireSRWLockExclusive(&g_firstUse);
  if (!g_state.dataTried && g_state.desc == nullptr && g_state.self != nullptr) {
    g_state.dataTried = true;
    DDProc_LoadColorTables(g_state.self);
  }
  const DEVDESC* desc = g_state.desc;
  ReleaseSRWLockExclusive(&g_firstUse);
  return DevDescOrEmpty(desc);
}

void DetachDeviceLibrary(bool processEnding) {
  // At process end both unload steps are skipped, yet the lists and the description are still
  // freed.
  if (!processEnding) {
    MIB_UnbindSnmpApi();
    ReleaseHeld<ModuleHandle>(g_state.dialogs);
  }
  g_state.dialogs = nullptr;
  g_state.dialogsTried = false;
  g_state.dataTried = false;
  // The session defaults are cleared before the memory behind them is freed.
  SetSessionDefaults(nullptr);
  FreeLibraryDefaults();
  FreeDevDesc(g_state.desc);
  g_state.desc = nullptr;
  FreeMediaTypeLists(g_state.mediaTypes);
  g_state.mediaTypes = nullptr;
}

bool DeviceLinkProfilesEnabled() { return DeviceDescription().sw(DevSwitch::UseDeviceLinkProfile) != 0; }

void DDProc_GetUiLibPath(WCHAR (&out)[MAX_PATH]) {
  if (!BuildSiblingPath(g_state.self, L"ZEPLOR_U.DLL", out, MAX_PATH)) out[0] = L'\0';
}
