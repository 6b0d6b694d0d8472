// The built-in stop icons of the Watermark / Overlay page and of the
// watermark and overlay dialogs, and the built-in hints of the overlay form
// management dialogs.
#include "dproc/uni/marks/watermark/watermark_page_row.h"

#include <commctrl.h>

#include <iterator>

#include "common/resid/control_ids.h"
#include "common/resid/dialog_ids.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/marks/forms/form_session.h"
#include "dproc/uni/marks/watermark/watermark_list_item.h"
#include "dproc/uni/marks/watermark/wmorder.h"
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

// A shared watermark of the page's list that is not one of the model's own
// is changed only by an administrator.
void SharedOnPage(const WATERMARKSTOPFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.pageWatermarkSelected && f.pageWatermarkKeywordEmpty && !f.adminAccess && f.pageWatermarkShared) r.Add(151);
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
    {2215, &SharedOnPage},       {2216, &Booklet},
    {2217, &WatermarkListsFull}, {2218, &SelectedWatermark},
    {2219, &WatermarkSharing},   {2523, &SeparatePageOnConnection},
    {2533, &CreateOverlay},
};

// The session's watermark counts and sharing, the watermark lists, and its
// overlay forms: missing until the list is open, and when it holds no form
// to choose.
void StopIconsOnPage(HWND page, PAGECONTEXT* context, const STOPICONFACTS& shared, const STOPICONPAGE& icons,
                     STOPICONEFFECTS& effects) {
  WATERMARKSTOPFACTS f{shared};
  // Only the page and the dialog that hold these icons hold the lists read
  // for them (another page may give the same control ids to other controls).
  bool watermarkIcons = false;
  for (int id : {IDC_WO_SHARED_FORM_STOP, IDC_WMD_LISTS_STOP, IDC_WMD_DELETE_STOP, IDC_WMD_SHARING_STOP})
    watermarkIcons |= icons.Has(id);
  if (watermarkIcons) CollectWatermarkListFacts(Win32DlgView(page), GetSessionWork(context), GetCurOEMDev(context), f);
  const SessionForms* forms = GetSessionForms(context);
  f.overlayDataMissing = forms == nullptr || forms->Count() == 0;
  ApplyWatermarkStopIcons(f, icons, effects);
}

// The form list and name share the form management dialog's hint area: the
// driver's own dialog with the printer's overlay manager of type 2.
int HintHost(int pageId, int printerOverlayMgrType) {
  if (pageId != kFormListHints && pageId != kFormNameHints) return 0;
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
    .hintPages = {kFormListHints, kFormNameHints},
    .hintText = &HintOnPage,
    .hintAreaPages = {IDD_PAGE_OVERLAY, IDD_OVERLAY_FORM_MANAGEMENT},
    .hintHostPage = &HintHost,
};

void ApplyWatermarkStopIcons(const WATERMARKSTOPFACTS& facts, const STOPICONPAGE& icons, STOPICONEFFECTS& effects) {
  ApplyStopIconRules(kRules, facts, icons, effects);
}

void CollectWatermarkListFacts(const DlgView& view, const SESSIONWORK* work, const OEMDEV* oem,
                               WATERMARKSTOPFACTS& f) {
  if (work != nullptr) {
    f.sharedWatermarks = work->sharedWatermarkCount;
    f.personalWatermarks = work->personalWatermarkCount;
    f.watermarkSharingOn =
        (work->flags & (kWorkWatermarkSharingOn | kWorkWatermarkSharingOff)) == kWorkWatermarkSharingOn;
  }
  if (view.HasControl(IDC_WMD_LIST)) {
    // The dialog's list holds the watermarks as they are being edited: its
    // counts, not the session's, say whether a list is full.
    f.sharedWatermarks = f.personalWatermarks = 0;
    const int count = view.ItemCount(IDC_WMD_LIST);
    for (int i = 0; i < count; ++i) {
      const auto* item = reinterpret_cast<const WMITEM*>(view.ItemData(IDC_WMD_LIST, i));
      if (item != nullptr) ++(item->shared != 0 ? f.sharedWatermarks : f.personalWatermarks);
    }
    const int selected = view.GetSel(IDC_WMD_LIST);
    const auto* chosen = selected >= 0 ? reinterpret_cast<const WMITEM*>(view.ItemData(IDC_WMD_LIST, selected)) : nullptr;
    f.watermarkSelected = chosen != nullptr;
    f.selectedWatermarkKeywordEmpty = chosen != nullptr && chosen->info.szKey[0] == '\0';
    const auto* edited = oem != nullptr && oem->wWmkListPos < count
                             ? reinterpret_cast<const WMITEM*>(view.ItemData(IDC_WMD_LIST, oem->wWmkListPos))
                             : nullptr;
    f.watermarkAtOptionFirstIsOne = edited != nullptr && edited->shared == 1;
    f.watermarkAtOptionKeywordEmpty = edited != nullptr && edited->info.szKey[0] == '\0';
  }
  if (view.HasControl(IDC_WO_WATERMARK_LIST) && work != nullptr && work->watermarkOrder != nullptr) {
    // The row is found by its index in the session's order, which the list shows.
    const int selected = view.GetSel(IDC_WO_WATERMARK_LIST);
    if (selected >= 0 && selected < work->watermarkOrderCount) {
      const WMORDER& row = work->watermarkOrder[selected];
      f.pageWatermarkSelected = true;
      f.pageWatermarkKeywordEmpty = row.szKey[0] == '\0';
      f.pageWatermarkShared = row.bPublic != 0;
    }
  }
}

int FormHintText(int pageId, const FORMHINTFACTS& f, HINTLINES& lines) {
  switch (pageId) {
    case kFormListHints:
      return lines.Add(f.formListHasItems ? 201 : 200);
    case kFormNameHints:
      return lines.NameHint(f.formNameEmpty, f.formNameIsNew);
    default:
      return 0;
  }
}
