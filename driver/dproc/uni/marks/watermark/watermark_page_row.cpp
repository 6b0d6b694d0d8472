// The built-in stop icons of the Watermark / Overlay page and of the
// watermark and overlay dialogs.
#include "dproc/uni/marks/watermark/watermark_page_row.h"

#include <iterator>

#include "dproc/uni/marks/forms/form_session.h"
#include "dproc/uni/sheet/hints/hint_text.h"

namespace {

void OverlayDownload(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (!f.softOverlay && !f.dlManagerInstalled) r.Add(205);
}

void OverlayForms(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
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

void SharedForm(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.formListSelected && f.formAtSelectionKeywordEmpty && !f.adminAccess && f.formSharedMark) r.Add(151);
}

void Booklet(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (BookletInSheet(f)) r.Add(154);
}

void WatermarkListsFull(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.adminAccess) {
    if (f.sharedWatermarks == kSharedLimit && f.personalWatermarks == kPersonalLimit) r.Add(182);
  } else if (f.personalWatermarks == kPersonalLimit) {
    r.Add(183);
  }
}

void SelectedWatermark(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (!f.watermarkSelected) return;
  if (!f.adminAccess && f.watermarkSharingOn && f.selectedWatermarkKeywordEmpty) {
    r.Add(184);
  } else if (r.icon.shown == 0 && !f.selectedWatermarkKeywordEmpty) {
    r.Add(185);
  }
}

void WatermarkSharing(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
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

void SeparatePageOnConnection(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.factsCollected && f.printerConnection && !f.standAlone && ToolTipRowHasText(311)) r.Add(311);
}

void CreateOverlay(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (EmfSpoolOnOldConnection(f) && f.overlayFeature) r.Add(304, true);
}

// The session's overlay forms: missing until the list is open, and when it
// holds no form to choose.
void FormFacts(HWND, PAGECONTEXT* context, STOPICONFACTS& f) {
  const SessionForms* forms = GetSessionForms(context);
  f.overlayDataMissing = forms == nullptr || forms->Count() == 0;
}

constexpr STOPICONRULE kRules[] = {
    {1192, &OverlayDownload},    {1219, &OverlayForms},
    {2215, &SharedForm},         {2216, &Booklet},
    {2217, &WatermarkListsFull}, {2218, &SelectedWatermark},
    {2219, &WatermarkSharing},   {2523, &SeparatePageOnConnection},
    {2533, &CreateOverlay},
};

}  // namespace

const PAGEROW kWatermarkPageRow = {"marks/watermark", kRules, std::size(kRules), &FormFacts, nullptr, {}, nullptr};
