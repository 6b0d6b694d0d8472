#include "sheet_rules.h"

#include <commctrl.h>
#include <prsht.h>

#include <cstring>

#include "common/oemdev/oemdev_checksum.h"
#include "debug_capture.h"
#include "dialog_answer.h"
#include "host_devmode.h"
#include "host_sheet.h"
#include "page_drive.h"
#include "plugin_host.h"
#include "plugin_module.h"
#include "render_settings.h"

namespace {

// Whether the setting still holds in `dm`: applying it again changes nothing.
bool Holds(const std::wstring& setting, const HostDevMode& dm) {
  HostDevMode again = dm;
  std::wstring error;
  if (!ApplyPrintSetting(setting, again.dm(), again.oem(), &error)) return false;
  return std::memcmp(again.dm(), dm.dm(), dm.size()) == 0;
}

// Why the printing preferences changed a setting: the watermark settings
// ask for a watermark the printer's list may not hold, and the sheet prints
// only one of its list; every other setting meets the model's rules.
std::wstring WhyNotHeld(const std::wstring& setting) {
  if (setting.rfind(L"wm", 0) == 0)
    return L"the watermark asked for is none of this printer's watermark list, and the printing preferences "
           L"print a watermark of the list only (the Edit Watermark dialog adds one)";
  return L"the model's rules do not allow it with this printer's options and the other settings";
}

}  // namespace

bool ResolveSettingsAsTheSheet(UiPluginHost& ui, HANDLE printer, const std::wstring& printerName,
                               const std::vector<std::wstring>& settings,
                               const std::vector<std::wstring>& basicActions, HostDevMode* dm, std::wstring* report) {
  // The person's entries: those asked for, then the choices of the settings
  // that name an entry of the printer's lists.
  std::vector<std::wstring> entries_made = basicActions;
  for (const std::wstring& setting : settings) {
    const std::vector<std::wstring> choices = SheetChoicesOf(setting);
    entries_made.insert(entries_made.end(), choices.begin(), choices.end());
  }
  // The notes the sheet gives its user (a tray of the settings it gave up)
  // are reported with the job's.
  DebugCapture trace;
  HRESULT result = S_OK;
  auto sheet = HostSheet::Open(ui.plugin(), HostSheet::Kind::Document, printer, printerName, dm, 0, &result);
  if (sheet == nullptr) {
    *report += L"the settings cannot be checked: the printing preferences did not open\n";
    return false;
  }
  // Message boxes the passes show are reported and answered as a user
  // unsure of them would (No to a question, else OK); no dialog is awaited.
  DIALOGPLAN none;
  none.marker = 0x7FFF;
  std::wstring said;
  HWND window = nullptr;
  {
    DialogAnswerer user(none, &said);
    window = sheet->CreateModeless(nullptr);
    if (window == nullptr) {
      *report += L"the settings cannot be checked: the printing preferences did not open\n";
      return false;
    }
    const int pages = static_cast<int>(SendMessageW(
        reinterpret_cast<HWND>(SendMessageW(window, PSM_GETTABCONTROL, 0, 0)), TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < pages; ++i) {
      SendMessageW(window, PSM_SETCURSEL, static_cast<WPARAM>(i), 0);
      Pump(50);
    }
    if (entries_made.empty()) {
      SendMessageW(window, PSM_PRESSBUTTON, PSBTN_OK, 0);
      Pump(100);
    }
  }
  bool done = true;
  if (!entries_made.empty()) {
    // The person's entries on the Basic page (and the pages they turn to)
    // and in the dialogs they open, then OK; questions are answered No, as
    // above.
    DRIVEREQUEST entries;
    entries.printer = printerName;
    entries.pageIndex = 0;
    entries.actions = entries_made;
    entries.answerYes = false;
    std::wstring drove;
    done = DriveSheet(window, entries, &drove) == 0;
    if (!done) {
      *report += L"the entries in the printing preferences' dialogs were not taken:\n" + drove;
    } else {
      // The messages shown on the way are reported as the passes' are.
      for (size_t at = drove.find(L"message box"); at != std::wstring::npos; at = drove.find(L"message box", at)) {
        const size_t end = drove.find(L'\n', at);
        said += drove.substr(at, end == std::wstring::npos ? std::wstring::npos : end + 1 - at);
        if (end == std::wstring::npos) break;
        at = end;
      }
    }
  }
  if (IsWindow(window)) DestroyWindow(window);
  *report += said + NotesIn(trace.text());
  if (!done) return false;
  for (const std::wstring& setting : settings) {
    // A setting chosen from the printer's list holds as the list has it.
    if (!SheetChoicesOf(setting).empty() || Holds(setting, *dm)) continue;
    *report += setting + L": " + WhyNotHeld(setting) + L"; the job prints as the printing preferences resolve it\n";
  }
  UpdateOEMDevChecksum(dm->oem());
  return true;
}

bool ResolveThroughPrinterSheet(const std::wstring& folder, const std::wstring& printerName,
                                const std::vector<std::wstring>& settings,
                                const std::vector<std::wstring>& basicActions, HostDevMode* dm, std::wstring* report) {
  std::wstring error;
  auto module = PluginModule::Load(folder, L"ZEPLOR_C.DLL", &error);
  std::unique_ptr<UiPluginHost> ui;
  HANDLE printer = nullptr;
  OpenPrinterW(const_cast<WCHAR*>(printerName.c_str()), &printer, nullptr);
  const bool resolved = module != nullptr && printer != nullptr && SUCCEEDED(UiPluginHost::Open(*module, &ui, &error)) &&
                        ResolveSettingsAsTheSheet(*ui, printer, printerName, settings, basicActions, dm, report);
  ui.reset();
  if (printer != nullptr) ClosePrinter(printer);
  if (!resolved && report->empty()) *report = L"the printer's rules cannot be had " + error;
  return resolved;
}
