#include "user_preferences.h"

#include <winspool.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "common/oemdev/oemdev_locate.h"
#include "host_devmode.h"
#include "plugin_host.h"
#include "system_error.h"

namespace {

// The user's stored DEVMODE when it has the shape this host builds.
bool StoredUserDevMode(HANDLE printer, HostDevMode* dm) {
  const std::vector<BYTE> stored = StoredDevMode(printer, 9);
  if (stored.empty()) return false;
  *dm = HostDevMode::FromBytes(stored.data(), stored.size());
  return dm->ShapeProblem() == nullptr;
}

}  // namespace

std::vector<BYTE> StoredDevMode(HANDLE printer, DWORD level) {
  DWORD needed = 0;
  GetPrinterW(printer, level, nullptr, 0, &needed);
  std::vector<BYTE> info(needed);
  if (needed == 0 || !GetPrinterW(printer, level, info.data(), needed, &needed)) return {};
  DEVMODEW* dm = level == 9 ? reinterpret_cast<PRINTER_INFO_9W*>(info.data())->pDevMode
                            : reinterpret_cast<PRINTER_INFO_2W*>(info.data())->pDevMode;
  if (dm == nullptr) return {};
  std::vector<BYTE> copy(reinterpret_cast<BYTE*>(dm), reinterpret_cast<BYTE*>(dm) + dm->dmSize + dm->dmDriverExtra);
  return FindOEMDevPtr(reinterpret_cast<DEVMODEW*>(copy.data())) != nullptr ? copy : std::vector<BYTE>{};
}

bool KeepUserPreferences(HANDLE printer, HostDevMode* dm, std::wstring* error) {
  PRINTER_INFO_9W user{dm->dm()};
  if (SetPrinterW(printer, 9, reinterpret_cast<BYTE*>(&user), 0)) return true;
  *error = L"the printing preferences cannot be kept: " + SystemErrorText(GetLastError());
  return false;
}

HRESULT UserDevMode(UiPluginHost& ui, HANDLE printer, const std::wstring& printerName, HostDevMode* dm) {
  const HRESULT defaults = ui.DefaultDevMode(printer, printerName, dm);
  if (FAILED(defaults)) return defaults;
  HostDevMode kept;
  if (!StoredUserDevMode(printer, &kept)) return defaults;
  // The host's public fields as the user left them (the sizes and the
  // device name stay the printer's), the plug-in's part merged by the plug-in.
  DEVMODEW* current = dm->dm();
  const DEVMODEW* user = kept.dm();
  const size_t from = offsetof(DEVMODEW, dmFields);
  std::memcpy(reinterpret_cast<BYTE*>(current) + from, reinterpret_cast<const BYTE*>(user) + from,
              sizeof(DEVMODEW) - from);
  const HRESULT merged = ui.CarryDevMode(OEMDM_MERGE, printer, kept, dm);
  return SUCCEEDED(merged) ? merged : defaults;
}

bool DisplayAvailable(std::wstring* why) {
  WCHAR driver[64] = {};
  DWORD size = sizeof driver;
  if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\Wine\\Drivers", L"Graphics", RRF_RT_REG_SZ, nullptr, driver,
                   &size) == ERROR_SUCCESS &&
      _wcsicmp(driver, L"null") == 0) {
    *why = L"no display: this Wine prefix draws on none (the null graphics driver); run with a display set "
           L"(DISPLAY) and ZEPLOR_WINE_DISPLAY=1";
    return false;
  }
  WCHAR display[256] = {};
  if (GetEnvironmentVariableW(L"DISPLAY", display, ARRAYSIZE(display)) == 0) {
    *why = L"no display: DISPLAY names no X display to show the sheet on";
    return false;
  }
  return true;
}
