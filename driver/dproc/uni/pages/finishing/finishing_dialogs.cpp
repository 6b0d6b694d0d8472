/*
 * Runs the perfect binding and tab image shift dialogs, which edit the shared OEMDEV record
 * directly. Init runs the rules and shows the stored values, Command stores each change, and Ok
 * decides whether the dialog may close. Both leave the width, with its unit, range and spin
 * button, to a WidthEntry built anew for each call from a constant description, so nothing about
 * the width is kept in the dialog objects.
 */
#include "dproc/uni/pages/finishing/finishing_dialogs.h"

#include "common/features/option_tables.h"
#include "common/resid/control_ids.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/pages/finishing/finish_texts.h"
#include "dproc/uni/pages/finishing/width_entry.h"
#include "dproc/uni/pages/layout/dialog_steps.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/protocol/setting_change.h"

namespace {

constexpr int kDefaultButton = 1032;

// "MessageStr": the width warnings in millimetres and in inches.
const WIDTHENTRY kSpineWidth = {&OEMDEV::byPBUnit, &OEMDEV::nPBSpinWidth, &OEMDEV::nPBSpinWidth_Inch,
                                &g_FinishingLimits.pbSpinWidth, IDC_PB_SPINE_WIDTH, IDC_PB_SPINE_SPIN,
                                IDC_PB_SPINE_RANGE, 57, 58};
// Lists its members in the same order as kSpineWidth: unit, millimetres, inches, limits, the three
// controls and the two warning rows.
const WIDTHENTRY kTabShiftWidth = {&OEMDEV::byTabImageShiftUnit, &OEMDEV::nTabImageShift, &OEMDEV::nTabImageShift_Inch,
                                   &g_FinishingLimits.tabImageShift, IDC_TABSHIFT_WIDTH, IDC_TABSHIFT_SPIN,
                                   IDC_TABSHIFT_RANGE, 55, 56};

constexpr int kPbPermission[] = {IDC_PB_MODE_GROUP,   IDC_PB_COVER_MODE_LABEL, IDC_PB_COVER_MODE,
                                 IDC_PB_COVER_TRAY_LABEL, IDC_PB_COVER_TRAY, IDC_PB_COVER_DUPLEX,
                                 IDC_PB_COVER_TRIMMING, IDC_PB_BACK_GROUP,  IDC_PB_SPINE_WIDTH,
                                 IDC_PB_SPINE_SPIN,   IDC_WIDTH_UNIT_GROUP, IDC_WIDTH_MM,
                                 IDC_WIDTH_INCH,      kDefaultButton};
// Enabled or disabled together by UpdateStates, according to the cover mode.
constexpr int kPbBackControls[] = {IDC_PB_BACK_GROUP, IDC_PB_SPINE_LABEL, IDC_PB_SPINE_WIDTH, IDC_PB_SPINE_SPIN,
                                   IDC_PB_SPINE_RANGE, IDC_WIDTH_UNIT_GROUP, IDC_WIDTH_MM, IDC_WIDTH_INCH};
constexpr int kTabPermission[] = {IDC_TABSHIFT_GROUP, IDC_TABSHIFT_WIDTH, IDC_TABSHIFT_SPIN, IDC_WIDTH_UNIT_GROUP,
                                  IDC_WIDTH_MM,       IDC_WIDTH_INCH,     kDefaultButton};

}  // namespace

// Modes 0 to 2 leave the spine width out of use; from 3 upwards it counts. UpdateStates and Ok
// both ask here, so a disabled width is also one that cannot hold up OK.
bool PerfectBindingDialog::SpineWidthUsed() const { return env_.oem->nPBCoverMode > 2; }

void PerfectBindingDialog::SetControls() {
  DlgView& v = env_.view;
  const OEMDEV& oem = *env_.oem;
  SelectByValue(v, IDC_PB_COVER_MODE, oem.nPBCoverMode);
  SelectByValue(v, IDC_PB_COVER_TRAY, oem.nPBCoverTray);
  v.SetCheck(IDC_PB_COVER_DUPLEX, CheckState(oem.nPBCoverDuplex != 0));
  v.SetCheck(IDC_PB_COVER_TRIMMING, CheckState(oem.nPBCoverTrimming != 0));
  WidthEntry width(env_, kSpineWidth);
  width.ShowRange();
  width.ShowWidth();
}

// The permission step comes last, since the loop before it may have enabled controls that have to
// be withheld.
void PerfectBindingDialog::UpdateStates() {
  DlgView& v = env_.view;
  // The spine width and the back cover belong to covers printed on both
  // sides of the spine.
  for (int id : kPbBackControls) v.Enable(id, SpineWidthUsed() && v.IsVisible(id));
  WithholdWithoutPermission(env_, kPbPermission);
}

void PerfectBindingDialog::Init() {
  DlgView& v = env_.view;
  if (v.Window() != nullptr) ReplaceDlgDispString(v.Window(), g_DispPerfectBinding);
  // The rules run before anything is shown, so the controls start from the settings they leave
  // behind.
  env_.services.RunConstraints(0);
  FillFromRows(v, IDC_PB_COVER_MODE, g_opt_PBCoverMode);
  FillFromRows(v, IDC_PB_COVER_TRAY, g_opt_PBCoverTray);
  SetControls();
  UpdateStates();
}

INT_PTR PerfectBindingDialog::Command(WORD code, WORD id) {
  DlgView& v = env_.view;
  OEMDEV& oem = *env_.oem;
  WidthEntry width(env_, kSpineWidth);
  switch (id) {
    case IDC_PB_COVER_MODE:
    case IDC_PB_COVER_TRAY: {
      if (code != CBN_SELENDOK) return 0;
      LPARAM value = 0;
      // With no row selected the message counts as handled and the record stays as it was.
      if (!SelectedValue(v, id, &value)) return 1;
      uint8_t OEMDEV::*field = id == IDC_PB_COVER_MODE ? &OEMDEV::nPBCoverMode : &OEMDEV::nPBCoverTray;
      const uint8_t old = oem.*field;
      oem.*field = static_cast<uint8_t>(value);
      // The callback restores the field and the selection together, so the list cannot go on
      // showing a value the record no longer holds.
      RunChangeRules(env_, id, [&] {
        oem.*field = old;
        SelectByValue(v, id, old);
      });
      break;
    }
    case IDC_PB_COVER_DUPLEX:
    case IDC_PB_COVER_TRIMMING: {
      if (code != BN_CLICKED) return 0;
      uint8_t OEMDEV::*field = id == IDC_PB_COVER_DUPLEX ? &OEMDEV::nPBCoverDuplex : &OEMDEV::nPBCoverTrimming;
      const uint8_t old = oem.*field;
      oem.*field = static_cast<uint8_t>(v.GetCheck(id) == BST_CHECKED ? 1 : 0);
      // A changed box marks the sheet changed at once (the combos leave it to OK).
      if (oem.*field != old) v.SheetChanged();
      RunChangeRules(env_, id, [&] {
        oem.*field = old;
        v.SetCheck(id, CheckState(old != 0));
      });
      break;
    }
    case IDC_WIDTH_MM:
    case IDC_WIDTH_INCH:
      if (code != BN_CLICKED) return 0;
      width.OnUnit(id);
      break;
    case IDC_PB_SPINE_WIDTH:
      if (code != EN_UPDATE) return 0;
      width.OnEdit();
      // Returns without UpdateStates, because the enabled states depend on the cover mode and not
      // on the width.
      return 1;
    case kDefaultButton: {
      if (code != BN_CLICKED) return 0;
      v.Focus(kDefaultButton);
      const OEMDEV* d = GetDefaultOEMDev(env_.context);
      if (d == nullptr) return 1;
      oem.nPBCoverMode = d->nPBCoverMode;
      oem.nPBCoverTray = d->nPBCoverTray;
      oem.nPBCoverDuplex = d->nPBCoverDuplex;
      oem.nPBCoverTrimming = d->nPBCoverTrimming;
      oem.nPBSpinWidth = d->nPBSpinWidth;
      // The inch value is worked out from the millimetres just copied, so the two fields describe
      // the same width whatever the unit.
      oem.nPBSpinWidth_Inch = static_cast<int16_t>(WidthMmToInch(oem.nPBSpinWidth));
      oem.byPBUnit = d->byPBUnit;
      SetControls();
      env_.services.RunConstraints(0);
      env_.services.ShowHints();
      break;
    }
    default:
      return 0;
  }
  UpdateStates();
  return 1;
}

void PerfectBindingDialog::Spin(int spinId, int delta) {
  // Other spin ids are ignored. The temporary entry is enough because the width lives in the
  // record and the controls.
  if (spinId == IDC_PB_SPINE_SPIN) WidthEntry(env_, kSpineWidth).Spin(delta);
}

// True lets the dialog close. A readable width passes at once; otherwise the answer depends on
// whether the cover mode uses the width.
bool PerfectBindingDialog::Ok() {
  WidthEntry width(env_, kSpineWidth);
  if (width.Read(false)) return true;
  // A spine width the dialog does not offer (blank or one-sided covers)
  // keeps no one in the dialog: it is held to the range unseen.
  if (!SpineWidthUsed()) {
    // When even the second reading gives no width, the lower limit is stored in millimetres and
    // converted to inches, so both fields are set.
    if (!width.Read(true)) {
      OEMDEV& oem = *env_.oem;
      oem.nPBSpinWidth = static_cast<int16_t>(g_FinishingLimits.pbSpinWidth.min);
      oem.nPBSpinWidth_Inch = static_cast<int16_t>(WidthMmToInch(oem.nPBSpinWidth));
    }
    return true;
  }
  width.Warn();
  return false;
}

void TabImageShiftDialog::Init() {
  DlgView& v = env_.view;
  if (v.Window() != nullptr) ReplaceDlgDispString(v.Window(), g_DispTabImageShift);
  env_.services.RunConstraints(0);
  WidthEntry width(env_, kTabShiftWidth);
  width.ShowRange();
  width.ShowWidth();
  // Comes after the width has been shown, so nothing in Init follows the withholding.
  WithholdWithoutPermission(env_, kTabPermission);
}

INT_PTR TabImageShiftDialog::Command(WORD code, WORD id) {
  WidthEntry width(env_, kTabShiftWidth);
  switch (id) {
    case IDC_WIDTH_MM:
    case IDC_WIDTH_INCH:
      if (code == BN_CLICKED) width.OnUnit(id);
      // Handled whatever the code; only a click changes the unit.
      return 1;
    case IDC_TABSHIFT_WIDTH:
      if (code != EN_UPDATE) return 0;
      width.OnEdit();
      return 1;
    case kDefaultButton: {
      if (code != BN_CLICKED) return 0;
      env_.view.Focus(kDefaultButton);
      const OEMDEV* d = GetDefaultOEMDev(env_.context);
      if (d == nullptr) return 1;
      OEMDEV& oem = *env_.oem;
      oem.nTabImageShift = d->nTabImageShift;
      oem.nTabImageShift_Inch = static_cast<int16_t>(WidthMmToInch(oem.nTabImageShift));
      oem.byTabImageShiftUnit = d->byTabImageShiftUnit;
      // The default unit may differ from the one on screen, so the range is shown again along with
      // the width.
      width.ShowRange();
      width.ShowWidth();
      env_.services.RunConstraints(0);
      WithholdWithoutPermission(env_, kTabPermission);
      return 1;
    }
    default:
      return 0;
  }
}

void TabImageShiftDialog::Spin(int spinId, int delta) {
  if (spinId == IDC_TABSHIFT_SPIN) WidthEntry(env_, kTabShiftWidth).Spin(delta);
}

// This dialog has no mode that makes its width unused, so an unaccepted width brings the warning
// and keeps the dialog open.
bool TabImageShiftDialog::Ok() {
  WidthEntry width(env_, kTabShiftWidth);
  if (width.Read(false)) return true;
  width.Warn();
  return false;
}
