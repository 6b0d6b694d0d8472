// The built-in stop icons of the Basic page and of the paper dialogs, and the
// built-in hints of the custom paper dialogs.
#include "dproc/uni/pages/paper/paper_page_row.h"

#include <iterator>

#include "common/devdesc/tray_name.h"
#include "common/resid/control_ids.h"
#include "common/oemdev/record_facts.h"
#include "common/resid/dialog_ids.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/model/settings/custom_paper.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"

namespace {

// The tray setting button leaves the media type to the tray unless the
// tray is chosen automatically.
void MediaInfo(const PAPERSTOPFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.paperSourceTraySetting && f.inTray != 7) r.Add(40);
}

// Excel prints its copies itself under its job control.
void Copies(const PAPERSTOPFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.excelHost && f.excelJobCtrl == 1) r.Add(41);
}

// The custom paper list holds ten papers at most.
void CustomPaperListFull(const PAPERSTOPFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.customPaperEntries == 10) r.Add(292);
}

// The tray the kept settings named is not installed: Auto Select stands in
// for it while no other tray is chosen.
void KeptTrayDropped(const PAPERSTOPFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.droppedTray == 0 || f.inTray != kTrayAuto) return;
  r.AddNaming(439, f.droppedTrayName.empty() ? L"bin " + std::to_wstring(f.droppedTray) : f.droppedTrayName);
}

constexpr STOPICONRULEOF<PAPERSTOPFACTS> kRules[] = {
    {IDC_BASIC_IN_TRAY_STOP, &KeptTrayDropped},
    {IDC_BASIC_MEDIA_INFO_ICON, &MediaInfo},
    {IDC_BASIC_COPIES_STOP, &Copies},
    {1548, &CustomPaperListFull},  // Custom Paper Setting
};

int ListCount(HWND page, int id) {
  HWND list = GetDlgItem(page, id);
  if (list == nullptr) return 0;
  const LRESULT n = SendMessageW(list, LB_GETCOUNT, 0, 0);
  return n > 0 ? static_cast<int>(n) : 0;
}

void StopIconsOnPage(HWND page, PAGECONTEXT* context, const STOPICONFACTS& shared, const STOPICONPAGE& icons,
                     STOPICONEFFECTS& effects) {
  PAPERSTOPFACTS f{shared, 0, 0, {}};
  f.customPaperEntries = ListCount(page, 1547);
  if (const SESSIONWORK* work = GetSessionWork(context)) f.droppedTray = work->droppedTrays[0];
  if (f.droppedTray != 0) f.droppedTrayName = InTrayName(UiDevDesc(), f.droppedTray);
  ApplyPaperStopIcons(f, icons, effects);
}

// The custom paper list shares the Custom Paper Setting dialog's hint area.
int HintHost(int pageId, int) { return pageId == 2225 ? IDD_CUSTOM_PAPER_SETTING : 0; }

int HintOnPage(int pageId, HWND page, PAGECONTEXT* context, const HINTFACTS& shared, HINTLINES& lines) {
  PAPERHINTFACTS f{shared};
  if (const SESSIONWORK* work = GetSessionWork(context)) {
    f.customPaperCount = reinterpret_cast<const CUSTOMPAPERDATA*>(work->customPaperData)->nCount;
  }
  f.paperNameEmpty = Win32DlgView(page).GetText(1553).empty();
  return PaperHintText(pageId, f, lines);
}

}  // namespace

const PAGEROW kPaperPageRow = {
    .area = "pages/paper",
    .pages = {{IDD_PAGE_BASIC, IDD_PAGE_BASIC, "Prc_DocPaper1Proc", 1, 1000, PreviewKind::Paper,
               PrologueShape::DocViewFirst}},
    .stopIcons = &StopIconsOnPage,
    .hintPages = {IDD_PAGE_BASIC, IDD_CUSTOM_PAPER_SETTING, 2225},
    .hintText = &HintOnPage,
    .hintAreaPages = {IDD_PAGE_BASIC, IDD_CUSTOM_PAPER_SETTING},
    .hintHostPage = &HintHost,
};

void ApplyPaperStopIcons(const PAPERSTOPFACTS& facts, const STOPICONPAGE& icons, STOPICONEFFECTS& effects) {
  ApplyStopIconRules(kRules, facts, icons, effects);
}

int PaperHintText(int pageId, const PAPERHINTFACTS& f, HINTLINES& lines) {
  switch (pageId) {
    case IDD_CUSTOM_PAPER_SETTING:
      return f.customPaperCount > 0 && f.paperNameEmpty ? lines.Add(291) : 0;
    case 2225:  // the custom paper list
      return f.customPaperCount < 10 ? lines.Add(290) : 0;
    case IDD_PAGE_BASIC:  // its trays
      return lines.DeviceReadNotStored(f);
    default:
      return 0;
  }
}
