// The built-in stop icons of the quality pages and of the colour dialogs.
#include "dproc/uni/quality/quality_page_row.h"

#include <iterator>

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

void ColorAdjustObjects(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.colAdjObject == 1 && f.colAdjEachObject == 0) r.Add(270);
}

constexpr STOPICONRULE kRules[] = {
    {1119, &ColorDetail}, {1297, &Resolution},         {1530, &DownloadManager},
    {2220, &TwoColors},   {2221, &ColorAdjustObjects},
};

}  // namespace

const PAGEROW kQualityPageRow = {
    .area = "quality",
    .stopIcons = &ApplySharedFactRules<kRules>,
    .viewPages = {105, 2531},
    .drawView = &DrawQualityView,
};
