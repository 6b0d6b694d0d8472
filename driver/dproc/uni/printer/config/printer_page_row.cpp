// The built-in stop icons of the printer pages (Configure, Settings), and the
// built-in hints of the printer pages and dialogs.
#include "dproc/uni/printer/config/printer_page_row.h"

#include <iterator>

#include "common/resid/dialog_ids.h"
#include "common/devoption/devoption.h"
#include "common/devoption/devoption_list.h"
#include "common/session/device_read.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/printer/config/configure_page.h"
#include "dproc/uni/sheet/controls/list_selections.h"

namespace {

constexpr int kConsumablesNoAddressHint = 60;
constexpr int kTrayMediaFromDeviceHint = 61;
constexpr int kDeviceSilentHint = 446;
constexpr int kDeviceOtherModelHint = 447;
constexpr int kUntakenAnswersHint = 448;
constexpr int kReadNotStoredHint = 449;

void Orbisline(const PRINTERSTOPFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.orbisline == 0 && f.deviceHostEmpty) r.Add(282);
}

void Row303(const PRINTERSTOPFACTS&, STOPICONROW& r, STOPICONEFFECTS&) { r.Add(303); }

void Row302(const PRINTERSTOPFACTS&, STOPICONROW& r, STOPICONEFFECTS&) { r.Add(302); }

void AuthenticationOption(const PRINTERSTOPFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.standAlone && f.emfSpoolFeature &&
      !(f.factsCollected && (f.nt6OrLater || !f.printerConnection || f.devEmfSpool == 0)) && f.authDevOptionSelected) {
    r.Add(304, true);
  }
}

void Attestation(const PRINTERSTOPFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (EmfSpoolOnOldConnection(f)) r.Add(304, true);
}

constexpr STOPICONRULEOF<PRINTERSTOPFACTS> kRules[] = {
    {2222, &Orbisline},   {2262, &Row303},      {2264, &Row302}, {2502, &AuthenticationOption},
    {2534, &Attestation}, {2535, &Attestation},
};

void StopIconsOnPage(HWND page, PAGECONTEXT* context, const STOPICONFACTS& shared, const STOPICONPAGE& icons,
                     STOPICONEFFECTS& effects) {
  PRINTERSTOPFACTS f{shared};
  if (const SESSIONWORK* work = GetSessionWork(context)) f.deviceHostEmpty = work->deviceHost[0] == '\0';
  if (const DEVOPTION* option = GetCurDevOption(context)) f.orbisline = option->Orbisline;
  f.authDevOptionSelected =
      !IsEmptyDevDesc(UiDevDesc()) && IsAuthDevOptionSel(page, GetLibraryDevOptionList()) != FALSE;
  ApplyPrinterStopIcons(f, icons, effects);
}

int HintOnPage(int pageId, HWND page, PAGECONTEXT* context, const HINTFACTS& shared, HINTLINES& lines) {
  PRINTERHINTFACTS f{shared};
  if (const SESSIONWORK* work = GetSessionWork(context)) {
    f.userSettingOpen = (work->flags & kWorkUserSettingOpen) != 0;
    f.deviceHostEmpty = work->deviceHost[0] == '\0';
    f.deviceRead = work->deviceRead;
  }
  f.trayMediaFromDevice = TrayMediaFromDevice(page, GetCurDevOption(context));
  f.untaken = UntakenAnswers(page);
  f.readNotStored = ReadNotStored(page);
  return PrinterHintText(pageId, f, lines);
}

}  // namespace

const PAGEROW kPrinterPageRow = {
    .area = "printer/config",
    .pages = {{IDD_PAGE_INITIALIZE, IDD_PAGE_INITIALIZE, "Prc_DocInitializeProc", 6, 13000, PreviewKind::Paper,
               PrologueShape::DocInitialize},
              {IDD_PAGE_CONFIGURE, IDD_PAGE_CONFIGURE, "Prc_PrnDeviceOptionProc", 0, 7000, PreviewKind::Printer,
               PrologueShape::PrinterConfigure},
              {IDD_PAGE_SETTINGS, IDD_PAGE_SETTINGS, "Prc_PrnSettingsProc", 0, 8000, PreviewKind::Printer,
               PrologueShape::PrinterSettings}},
    .stopIcons = &StopIconsOnPage,
    .hintPages = {IDD_PAGE_CONFIGURE, IDD_PAGE_CONFIGURE_TRAYS, IDD_PAGE_CONFIGURE_ENCRYPTION, IDD_USER_SETTING,
                  IDD_USER_DEFINED_PAPER, IDD_CONSUMABLES},
    .hintText = &HintOnPage,
    .hintAreaPages = {IDD_PAGE_INITIALIZE, IDD_PAGE_CONFIGURE, IDD_PAGE_SETTINGS, IDD_USER_SETTING,
                      IDD_USER_AUTHENTICATION, IDD_ATTESTATION_SETTING, IDD_DEPARTMENT_SETTING, IDD_EMAIL_SETTING},
};

void ApplyPrinterStopIcons(const PRINTERSTOPFACTS& facts, const STOPICONPAGE& icons, STOPICONEFFECTS& effects) {
  ApplyStopIconRules(kRules, facts, icons, effects);
}

namespace {

// What the session's last read of the device found, when the page's options
// are not the device's for it: nobody answered, another model did, or the
// device reported what no choice offers; and that a read changed the
// options shown, which only OK or Apply stores.
int DeviceReadHint(const PRINTERHINTFACTS& f, HINTLINES& lines) {
  // Why the sheet offers Apply though the person changed nothing.
  const int unstored = f.readNotStored ? lines.Add(kReadNotStoredHint) : 0;
  if (f.deviceRead == kDeviceReadSilent) return lines.Add(kDeviceSilentHint);
  if (f.deviceRead == kDeviceReadOtherModel) return lines.Add(kDeviceOtherModelHint);
  if (f.deviceRead == kDeviceReadAnswered && !f.untaken.empty()) return lines.AddWith(kUntakenAnswersHint, f.untaken);
  return unstored;
}

}  // namespace

int PrinterHintText(int pageId, const PRINTERHINTFACTS& f, HINTLINES& lines) {
  switch (pageId) {
    case IDD_PAGE_CONFIGURE: {
      int shown = HINTLINES::RowHasText(304) ? lines.Add(304) : 0;
      return DeviceReadHint(f, lines) | shown;
    }
    case IDD_PAGE_CONFIGURE_TRAYS:
    case IDD_PAGE_CONFIGURE_ENCRYPTION: {
      // These templates carry Media Type Setting..., greyed while the
      // device tells the trays' paper: the line says why.
      int shown = HINTLINES::RowHasText(304) ? lines.Add(304) : 0;
      if (f.trayMediaFromDevice) shown = lines.Add(kTrayMediaFromDeviceHint);
      return DeviceReadHint(f, lines) | shown;
    }
    case IDD_USER_SETTING:
      return lines.Add(f.userSettingOpen ? 51 : 50);
    case IDD_USER_DEFINED_PAPER:
      return !f.standAlone && HINTLINES::RowHasText(13) ? lines.Add(13) : 0;
    case IDD_CONSUMABLES:
      // Without an address the supplies cannot be asked: the rows show nothing.
      return f.deviceHostEmpty ? lines.Add(kConsumablesNoAddressHint) : 0;
    default:
      return 0;
  }
}
