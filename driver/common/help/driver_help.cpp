/*
 * Opens the driver's help at a topic, through WinHelp before Windows Vista and HTML Help from then
 * on. ShowDriverHelp builds the file path from the library's own location, has HelpCallFor
 * translate the request, and binds HTML Help only once a request needs it.
 */
#include "common/help/driver_help.h"

#include <htmlhelp.h>

#include "common/facts/system_facts.h"
#include "common/help/dialog_help.h"
#include "common/loader/system_library.h"

namespace {

// The module this code is linked into: the help file lies beside it.
HMODULE OwnModule() {
  HMODULE module = nullptr;
  // The address of this very function identifies the module, and the unchanged reference count
  // means the handle must not be freed.
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                     reinterpret_cast<LPCWSTR>(&OwnModule), &module);
  return module;
}

using HtmlHelpFn = HWND(WINAPI*)(HWND, LPCWSTR, UINT, DWORD_PTR);

// Bound once per process on the dialog's thread; a failed binding stays
// failed.
HtmlHelpFn BoundHtmlHelp() {
  static bool tried = false;
  static HtmlHelpFn entry = nullptr;
  if (!tried) {
    // Set before the load, so a failure is not tried again.
    tried = true;
    if (HMODULE control = LoadSystemLibrary(L"hhctrl.ocx")) {
      entry = reinterpret_cast<HtmlHelpFn>(reinterpret_cast<void*>(GetProcAddress(control, "HtmlHelpW")));
    }
  }
  return entry;
}

}  // namespace

std::wstring HelpFilePath(HMODULE module, bool htmlHelp) {
  WCHAR path[MAX_PATH] = {};
  DWORD n = GetModuleFileNameW(module, path, MAX_PATH);
  // A return equal to the buffer size means the path was cut.
  if (n == 0 || n >= MAX_PATH) return {};
  std::wstring full(path, n);
  size_t slash = full.find_last_of(L"\\/");
  // Keeps the separator: for "C:\a\b.dll" the last one is at 4, so 5 characters stay.
  full.resize(slash == std::wstring::npos ? 0 : slash + 1);
  full += htmlHelp ? L"ZEPLOR__.CHM" : L"ZEPLOR__.HLP";
  // The file name takes 12 characters, so a folder part of up to 247 fits.
  return full.size() <= MAX_PATH - 1 ? full : std::wstring();
}

HELPCALL HelpCallFor(UINT command, ULONG_PTR data, bool vistaOrLater, int control) {
  if (!vistaOrLater) return {HelpViewer::kWinHelp, command, data};
  if (command == HELP_CONTEXT) return {HelpViewer::kHtmlHelp, HH_HELP_CONTEXT, data};
  // WinHelp reads the table of pairs itself; HTML Help needs a single topic, so the control is
  // looked up here.
  if (command == HELP_WM_HELP && data != 0) {
    const DWORD topic = HelpTopicOf(reinterpret_cast<const DWORD*>(data), control);
    if (topic != 0 && topic != kNoHelp) return {HelpViewer::kHtmlHelp, HH_HELP_CONTEXT, topic};
  }
  return {HelpViewer::kNone, command, data};
}

LRESULT ShowDriverHelp(HWND window, UINT command, ULONG_PTR data) {
  const bool vista = IsNT6OrLater() != FALSE;
  std::wstring path = HelpFilePath(OwnModule(), vista);
  // The control's identifier matters only for F1, where it selects the pair in the table.
  HELPCALL call = HelpCallFor(command, data, vista, window != nullptr ? GetDlgCtrlID(window) : 0);
  if (path.empty() || call.viewer == HelpViewer::kNone) return 0;
  if (call.viewer == HelpViewer::kWinHelp) return WinHelpW(window, path.c_str(), call.command, call.data);
  HtmlHelpFn htmlHelp = BoundHtmlHelp();
  if (htmlHelp == nullptr) return 0;
  return reinterpret_cast<LRESULT>(htmlHelp(window, path.c_str(), call.command, call.data));
}
