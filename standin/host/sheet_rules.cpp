#include "sheet_rules.h"

#include <commctrl.h>
#include <prsht.h>

#include <cstring>

#include "common/oemdev/oemdev_checksum.h"
#include "dialog_answer.h"
#include "host_devmode.h"
#include "host_sheet.h"
#include "page_drive.h"
#include "plugin_host.h"
#include "render_settings.h"

namespace {

// Whether the setting still holds in `dm`: applying it again changes nothing.
bool Holds(const std::wstring& setting, const HostDevMode& dm) {
  HostDevMode again = dm;
  std::wstring error;
  if (!ApplyPrintSetting(setting, again.dm(), again.oem(), &error)) return false;
  return std::memcmp(again.dm(), dm.dm(), dm.size()) == 0;
}

}  // namespace

bool ResolveSettingsAsTheSheet(UiPluginHost& ui, HANDLE printer, const std::wstring& printerName,
                               const std::vector<std::wstring>& settings, HostDevMode* dm, std::wstring* report) {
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
  {
    DialogAnswerer user(none, &said);
    HWND window = sheet->CreateModeless(nullptr);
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
    SendMessageW(window, PSM_PRESSBUTTON, PSBTN_OK, 0);
    Pump(100);
    if (IsWindow(window)) DestroyWindow(window);
  }
  *report += said;
  for (const std::wstring& setting : settings) {
    if (!Holds(setting, *dm))
      *report += setting + L": the model's rules do not allow it with this printer's options and the other "
                           L"settings; the job prints as the printing preferences resolve it\n";
  }
  UpdateOEMDevChecksum(dm->oem());
  return true;
}
