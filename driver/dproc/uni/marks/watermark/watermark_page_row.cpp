// The built-in stop icons of the Watermark / Overlay page and of the
// watermark and overlay dialogs, and the built-in hints of the overlay form
// management dialogs.
#include "dproc/uni/marks/watermark/watermark_page_row.h"

#include <commctrl.h>

#include <iterator>

#include "common/resid/dialog_ids.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/marks/forms/form_session.h"
#include "dproc/uni/sheet/controls/name_checks.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"
#include "dproc/uni/sheet/hints/hint_text.h"

namespace {

void OverlayDownload(const WATERMARKSTOPFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (!f.softOverlay && !f.dlManagerInstalled) r.Add(205);
}

void OverlayForms(const WATERMARKSTOPFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.factsCollected && f.printerConnection && f.standAlone) {
    if (f.emfSpoolFeature && f.devEmfSpool != 0 && ToolTipRowHasText(304)) {
      r.Add(304, true);
    }
    if (f.nt6OrLater && (f.watermarkOn || f.separatePageOn)) {
      for (int row : {312, 314}) {
        if (ToolTipRowHasText(row)) {
          r.Add(row, true);
        }
      }
    }
    if (r.icon.reason[0] != L'\0') {
      AppendHintLine(r.icon.reason, kStopReasonChars, L"");
    }
  }
  if (f.overlayDataMissing) {
    r.Add(158);
  } else if (f.bookletPrint && f.doubleSides == 3) {
    r.Add(157);
  }
}

void SharedForm(const WATERMARKSTOPFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.formListSelected && f.formAtSelectionKeywordEmpty && !f.adminAccess && f.formSharedMark) r.Add(151);
}

void Booklet(const WATERMARKSTOPFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (BookletInSheet(f)) r.Add(154);
}

void WatermarkListsFull(const WATERMARKSTOPFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.adminAccess) {
    if (f.sharedWatermarks == kSharedLimit && f.personalWatermarks == kPersonalLimit) r.Add(182);
  } else if (f.personalWatermarks == kPersonalLimit) {
    r.Add(183);
  }
}

void SelectedWatermark(const WATERMARKSTOPFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (!f.watermarkSelected) return;
  if (!f.adminAccess && f.watermarkSharingOn && f.selectedWatermarkKeywordEmpty) {
    r.Add(184);
  } else if (r.icon.shown == 0 && !f.selectedWatermarkKeywordEmpty) {
    r.Add(185);
  }
}

void WatermarkSharing(const WATERMARKSTOPFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (!f.adminAccess) {
    r.Add(20);
  } else if (f.watermarkSelected) {
    if (f.watermarkSharingOn) {
      if (f.watermarkAtOptionFirstIsOne) {
        if (!f.watermarkAtOptionKeywordEmpty) {
          r.Add(186);
        } else if (f.personalWatermarks == kPersonalLimit) {
          r.Add(21);
        }
      }
    } else if (f.sharedWatermarks == kSharedLimit) {
      r.Add(22);
    }
  }
}

void SeparatePageOnConnection(const WATERMARKSTOPFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.factsCollected && f.printerConnection && !f.standAlone && ToolTipRowHasText(311)) r.Add(311);
}

void CreateOverlay(const WATERMARKSTOPFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (EmfSpoolOnOldConnection(f) && f.overlayFeature) r.Add(304, true);
}

constexpr STOPICONRULEOF<WATERMARKSTOPFACTS> kRules[] = {
    {1192, &OverlayDownload},    {1219, &OverlayForms},
    {2215, &SharedForm},         {2216, &Booklet},
    {2217, &WatermarkListsFull}, {2218, &SelectedWatermark},
    {2219, &WatermarkSharing},   {2523, &SeparatePageOnConnection},
    {2533, &CreateOverlay},
};

// The form list's and the form name field's windows.
constexpr int kFormListPage = 2516;
constexpr int kFormNamePage = 2517;

// The session's watermark counts and sharing, and its overlay forms:
// missing until the list is open, and when it holds no form to choose.
void StopIconsOnPage(HWND, PAGECONTEXT* context, const STOPICONFACTS& shared, const STOPICONPAGE& icons,
                     STOPICONEFFECTS& effects) {
  WATERMARKSTOPFACTS f{shared};
  if (const SESSIONWORK* work = GetSessionWork(context)) {
    f.sharedWatermarks = work->sharedWatermarkCount;
    f.personalWatermarks = work->personalWatermarkCount;
    f.watermarkSharingOn =
        (work->flags & (kWorkWatermarkSharingOn | kWorkWatermarkSharingOff)) == kWorkWatermarkSharingOn;
  }
  const SessionForms* forms = GetSessionForms(context);
  f.overlayDataMissing = forms == nullptr || forms->Count() == 0;
  ApplyWatermarkStopIcons(f, icons, effects);
}

// The form list and name share the form management dialog's hint area: the
// driver's own dialog with the printer's overlay manager of type 2.
int HintHost(int pageId, int printerOverlayMgrType) {
  if (pageId != kFormListPage && pageId != kFormNamePage) return 0;
  return printerOverlayMgrType == 2 ? IDD_OVERLAY_FORM_MANAGEMENT_DRIVER : IDD_OVERLAY_FORM_MANAGEMENT;
}

int HintOnPage(int pageId, HWND page, PAGECONTEXT*, const HINTFACTS& shared, HINTLINES& lines) {
  FORMHINTFACTS f{shared};
  Win32DlgView view(page);
  f.formNameEmpty = view.GetText(1572).empty();
  f.formNameIsNew = !f.formNameEmpty && IsNewOverlayFormName(page) != FALSE;
  HWND forms = GetDlgItem(page, 1563);
  f.formListHasItems = forms != nullptr && SendMessageW(forms, LVM_GETITEMCOUNT, 0, 0) > 0;
  return FormHintText(pageId, f, lines);
}

}  // namespace

const PAGEROW kWatermarkPageRow = {
    .area = "marks/watermark",
    .pages = {{IDD_PAGE_OVERLAY, IDD_PAGE_WATERMARKS_FORMS, "Prc_DocWOProc", 4, 4000, PreviewKind::Paper,
               PrologueShape::DocPaperListFirst}},
    .stopIcons = &StopIconsOnPage,
    .hintPages = {kFormListPage, kFormNamePage},
    .hintText = &HintOnPage,
    .hintAreaPages = {IDD_PAGE_OVERLAY, IDD_OVERLAY_FORM_MANAGEMENT},
    .hintHostPage = &HintHost,
};

void ApplyWatermarkStopIcons(const WATERMARKSTOPFACTS& facts, const STOPICONPAGE& icons, STOPICONEFFECTS& effects) {
  ApplyStopIconRules(kRules, facts, icons, effects);
}

int FormHintText(int pageId, const FORMHINTFACTS& f, HINTLINES& lines) {
  switch (pageId) {
    case kFormListPage:
      return lines.Add(f.formListHasItems ? 201 : 200);
    case kFormNamePage:
      return lines.NameHint(f.formNameEmpty, f.formNameIsNew);
    default:
      return 0;
  }
}
