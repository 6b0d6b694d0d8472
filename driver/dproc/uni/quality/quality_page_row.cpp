// The built-in stop icons of the quality pages and of the colour dialogs.
#include "dproc/uni/quality/quality_page_row.h"

#include <iterator>

#include "common/resid/control_ids.h"
#include "common/resid/dialog_ids.h"
#include "dproc/uni/quality/quality_view.h"

namespace {

void ColorDetail(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.standAlone ? f.colorSetting != 8 : (f.colorSetting != 7 && f.colorSetting != 8)) {
    r.Add(f.standAlone ? 252 : 251);
  }
}

void Resolution(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (!f.resolutionRowDisabled && f.excelHost && f.excelJobCtrl == 1) r.Add(253);
}

void DownloadManager(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (!f.dlManagerInstalled) r.Add(205);
}

void TwoColors(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.twoColor && f.selectColor != 2) r.Add(250);
}

// Colour separation prints the colour plates: the colour page greys it
// unless the job prints in colour or two colours, and its icon says why.
void ColorSeparation(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.selectColor != 0 && f.selectColor != 2) r.Add(255);
}

// The ICM Setting dialog greys the printer's two methods from Windows Vista
// on (the system matches the colours itself); its stop icon says so.
void IcmPrinterMethods(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.nt6OrLater) r.Add(254);
}

void ColorAdjustObjects(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.colAdjObject == 1 && f.colAdjEachObject == 0) r.Add(270);
}

constexpr STOPICONRULE kRules[] = {
    {1119, &ColorDetail}, {1297, &Resolution},         {1530, &DownloadManager},
    {2220, &TwoColors},   {2221, &ColorAdjustObjects}, {IDC_ICM_STOP, &IcmPrinterMethods},
    {IDC_QUA_SEPARATION_STOP, &ColorSeparation},
};

}  // namespace

const PAGEROW kQualityPageRow = {
    .area = "quality",
    .pages = {{IDD_PAGE_QUALITY_MONO, IDD_PAGE_QUALITY_MONO, "Prc_DocQualityPrnMonoProc", 6, 6000, PreviewKind::Quality,
               PrologueShape::DocPaperListFirst},
              {IDD_PAGE_QUALITY_COLOR, IDD_PAGE_QUALITY_COLOR, "Prc_DocQualityProc", 6, 6000, PreviewKind::Quality,
               PrologueShape::DocPaperListFirst}},
    .stopIcons = &ApplySharedFactRules<kRules>,
    .hintAreaPages = {IDD_PAGE_QUALITY_COLOR, IDD_PAGE_QUALITY_MONO},
    .viewPages = {IDD_PAGE_QUALITY_COLOR, IDD_PAGE_QUALITY_MONO},
    .drawView = &DrawQualityView,
    .viewCaptionPages = {IDD_PAGE_QUALITY_COLOR, IDD_PAGE_QUALITY_MONO_T1, IDD_PAGE_QUALITY_MONO},
    .viewCaptionKey = "ViewQuality",
};
