// The built-in stop icons of the Basic page and of the paper dialogs.
#include "dproc/uni/pages/paper/paper_page_row.h"

#include <iterator>

#include "common/resid/control_ids.h"

namespace {

// The tray setting button leaves the media type to the tray unless the
// tray is chosen automatically.
void MediaInfo(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.paperSourceTraySetting && f.inTray != 7) r.Add(40);
}

// Excel prints its copies itself under its job control.
void Copies(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.excelHost && f.excelJobCtrl == 1) r.Add(41);
}

// The custom paper list holds ten papers at most.
void CustomPaperListFull(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.customPaperEntries == 10) r.Add(292);
}

constexpr STOPICONRULE kRules[] = {
    {IDC_BASIC_MEDIA_INFO_ICON, &MediaInfo},
    {IDC_BASIC_COPIES_STOP, &Copies},
    {1548, &CustomPaperListFull},  // Custom Paper Setting
};

}  // namespace

const PAGEROW kPaperPageRow = {"pages/paper", kRules, std::size(kRules), nullptr, nullptr, {}, nullptr};
