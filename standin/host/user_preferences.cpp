/*
 * Builds a job's starting DEVMODE in layers: the plug-in's defaults, then the user's stored
 * DEVMODE, then the one an application brings. For each layer after the first, the public fields
 * are copied over the result so far and the plug-in then merges the rest. KeepUserPreferences
 * stores at level 9 what UserDevMode later reads back through StoredDevMode.
 * ApplicationDevModeNotes compares the application's request with the finished result, so it
 * belongs after ApplicationDevMode. DisplayAvailable stands apart and looks only at the registry
 * and the environment.
 */
#include "user_preferences.h"

#include <winspool.h>

#include <cstddef>
#include <cstring>
#include <vector>

#include "common/oemdev/oemdev_locate.h"
#include "common/oemdev/oemdev_validate.h"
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
  // This first call has no buffer and serves to learn the size; `needed` still 0 means there is
  // nothing to fetch.
  GetPrinterW(printer, level, nullptr, 0, &needed);
  std::vector<BYTE> info(needed);
  if (needed == 0 || !GetPrinterW(printer, level, info.data(), needed, &needed)) return {};
  // Any level but 9 is read as PRINTER_INFO_2W, so callers may pass only 9 or 2.
  DEVMODEW* dm = level == 9 ? reinterpret_cast<PRINTER_INFO_9W*>(info.data())->pDevMode
                            : reinterpret_cast<PRINTER_INFO_2W*>(info.data())->pDevMode;
  if (dm == nullptr) return {};
  // pDevMode points into `info`, which is freed on return, hence the copy. Its length is the
  // public part plus the driver's part: a dmSize of 220 and a dmDriverExtra of 1000 give 1220
  // bytes.
  std::vector<BYTE> copy(reinterpret_cast<BYTE*>(dm), reinterpret_cast<BYTE*>(dm) + dm->dmSize + dm->dmDriverExtra);
  return FindOEMDevPtr(reinterpret_cast<DEVMODEW*>(copy.data())) != nullptr ? copy : std::vector<BYTE>{};
}

bool KeepUserPreferences(HANDLE printer, HostDevMode* dm, std::wstring* error) {
  // Level 9 carries only a pointer and no length, so dmSize and dmDriverExtra in `dm` must
  // describe its buffer correctly.
  PRINTER_INFO_9W user{dm->dm()};
  if (SetPrinterW(printer, 9, reinterpret_cast<BYTE*>(&user), 0)) return true;
  *error = L"the printing preferences cannot be kept: " + SystemErrorText(GetLastError());
  return false;
}

namespace {

// `in` merged over `dm`: the host's public fields as `in` has them (the
// sizes and the device name stay the printer's), the plug-in's part merged
// by the plug-in.
HRESULT MergeOver(UiPluginHost& ui, HANDLE printer, HostDevMode& in, HostDevMode* dm) {
  DEVMODEW* current = dm->dm();
  const DEVMODEW* given = in.dm();
  // Before dmFields lie the device name, the versions, dmSize and dmDriverExtra, which describe
  // `dm`'s own buffer and must not be overwritten. That is 72 bytes, so 148 of the 220 are copied,
  // and `in` must hold a full DEVMODEW. The copy comes before the plug-in's merge, so the merge
  // has the last word.
  const size_t from = offsetof(DEVMODEW, dmFields);
  std::memcpy(reinterpret_cast<BYTE*>(current) + from, reinterpret_cast<const BYTE*>(given) + from,
              sizeof(DEVMODEW) - from);
  return ui.CarryDevMode(OEMDM_MERGE, printer, in, dm);
}

void NoteChange(const wchar_t* field, long asked, long printed, const wchar_t* why, std::wstring* notes) {
  if (asked == printed) return;
  *notes += std::wstring(L"the application's ") + field + L" " + std::to_wstring(asked) + L" is printed as " +
            std::to_wstring(printed) + L": " + why + L"\n";
}

}  // namespace

HRESULT UserDevMode(UiPluginHost& ui, HANDLE printer, const std::wstring& printerName, HostDevMode* dm) {
  const HRESULT defaults = ui.DefaultDevMode(printer, printerName, dm);
  if (FAILED(defaults)) return defaults;
  HostDevMode kept;
  // Having no usable stored preferences is no error: the plug-in's defaults stand.
  if (!StoredUserDevMode(printer, &kept)) return defaults;
  const HRESULT merged = MergeOver(ui, printer, kept, dm);
  return SUCCEEDED(merged) ? merged : defaults;
}

HRESULT ApplicationDevMode(UiPluginHost& ui, HANDLE printer, const std::wstring& printerName, HostDevMode& app,
                           HostDevMode* dm) {
  const HRESULT user = UserDevMode(ui, printer, printerName, dm);
  if (FAILED(user)) return user;
  // A failure to merge the application's DEVMODE is returned to the caller.
  return MergeOver(ui, printer, app, dm);
}

std::wstring ApplicationDevModeNotes(HostDevMode& app, HostDevMode& job) {
  const DEVMODEW& asked = *app.dm();
  const DEVMODEW& printed = *job.dm();
  std::wstring notes;
  if (!IsValidOEMDev(nullptr, app.dm(), app.oem())) {
    notes += L"the application's private settings are not this model's (another driver's, or changed outside): "
             L"the model's defaults are printed, with the application's public fields";
    std::wstring taken;
    // Lists a field only when the application marked it in dmFields, but with the value printed.
    // Orientation 1 and copies 3 marked give " dmOrientation 1, dmCopies 3".
    auto add = [&](DWORD bit, const wchar_t* field, long value) {
      if ((asked.dmFields & bit) != 0) taken += (taken.empty() ? L" " : L", ") + std::wstring(field) + L" " + std::to_wstring(value);
    };
    add(DM_PAPERSIZE, L"dmPaperSize", printed.dmPaperSize);
    add(DM_ORIENTATION, L"dmOrientation", printed.dmOrientation);
    add(DM_COPIES, L"dmCopies", printed.dmCopies);
    add(DM_DUPLEX, L"dmDuplex", printed.dmDuplex);
    add(DM_DEFAULTSOURCE, L"dmDefaultSource", printed.dmDefaultSource);
    notes += (taken.empty() ? L" (none marked in dmFields)" : taken) + L"\n";
  }
  // Here and below, a field without its dmFields bit is skipped, since its value is not a request.
  if ((asked.dmFields & DM_ORIENTATION) != 0)
    NoteChange(L"dmOrientation", asked.dmOrientation, printed.dmOrientation,
               L"an orientation is 1 (portrait) or 2 (landscape)", &notes);
  if ((asked.dmFields & DM_PAPERSIZE) != 0) {
    // Paper 0 is chosen by the size the application gives; the public field
    // keeps the 0, the private part says the paper printed.
    const long paper = asked.dmPaperSize == 0 && job.oem() != nullptr ? job.oem()->nPaperSize : printed.dmPaperSize;
    // If 0 was asked and the private part says 9, the note reads "dmPaperSize 0 is printed as 9".
    NoteChange(L"dmPaperSize", asked.dmPaperSize, paper,
               asked.dmPaperSize == 0 ? L"the printer offers no such paper; the paper of the size given "
                                        L"(dmPaperWidth and dmPaperLength) is printed"
                                      : L"the printer offers no such paper",
               &notes);
    constexpr DWORD kSize = DM_PAPERWIDTH | DM_PAPERLENGTH;
    // Width and length are compared only when both sides have the user size; a change to another
    // paper is already told by the note above.
    if (asked.dmPaperSize == DMPAPER_USER && printed.dmPaperSize == DMPAPER_USER) {
      // Both bits are required: a width marked without a length counts as no size given.
      if ((asked.dmFields & kSize) != kSize) {
        notes += L"the application's user size (dmPaperSize 256) comes without DM_PAPERWIDTH and DM_PAPERLENGTH: "
                 L"the user size of the settings, " +
                 std::to_wstring(printed.dmPaperWidth) + L" x " + std::to_wstring(printed.dmPaperLength) +
                 L" (0.1 mm), is printed\n";
      } else {
        const wchar_t* why = L"the model's user size lies within its limits (0.1 mm)";
        NoteChange(L"dmPaperWidth", asked.dmPaperWidth, printed.dmPaperWidth, why, &notes);
        NoteChange(L"dmPaperLength", asked.dmPaperLength, printed.dmPaperLength, why, &notes);
      }
    }
  }
  if ((asked.dmFields & DM_COPIES) != 0)
    NoteChange(L"dmCopies", asked.dmCopies, printed.dmCopies, L"the model's copies lie within its range", &notes);
  if ((asked.dmFields & DM_DEFAULTSOURCE) != 0)
    NoteChange(L"dmDefaultSource", asked.dmDefaultSource, printed.dmDefaultSource, L"the printer has no such tray",
               &notes);
  return notes;
}

bool DisplayAvailable(std::wstring* why) {
  WCHAR driver[64] = {};
  DWORD size = sizeof driver;
  // Only the value "null", in any letter case, refuses here. A missing or unreadable value falls
  // through to the DISPLAY check.
  if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\Wine\\Drivers", L"Graphics", RRF_RT_REG_SZ, nullptr, driver,
                   &size) == ERROR_SUCCESS &&
      _wcsicmp(driver, L"null") == 0) {
    *why = L"no display: this Wine prefix draws on none (the null graphics driver); run with a display set "
           L"(DISPLAY) and ZEPLOR_WINE_DISPLAY=1";
    return false;
  }
  WCHAR display[256] = {};
  // The result is 0 for an unset and for an empty variable alike. A value too long for the buffer
  // returns the size needed, so it still counts as set; the text itself is not used.
  if (GetEnvironmentVariableW(L"DISPLAY", display, ARRAYSIZE(display)) == 0) {
    *why = L"no display: DISPLAY names no X display to show the sheet on";
    return false;
  }
  return true;
}
