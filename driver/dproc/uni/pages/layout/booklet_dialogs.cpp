/*
 * Edits the booklet direction, the border line and the print position straight in the OEMDEV
 * record of the environment. Init shows the record in the controls, Command writes a changed
 * control to the record at once and then runs the change rules with a lambda that can put the old
 * value back, and Ok reads the controls once more. The dialog procedure builds a fresh object for
 * each message, so nothing may be kept in a member between calls: the state lives in the record
 * and the controls.
 */
#include "dproc/uni/pages/layout/booklet_dialogs.h"

#include "common/resid/control_ids.h"
#include "common/session/session_accessors.h"
#include "common/settings/duplex_rules.h"
#include "dproc/uni/pages/layout/layout_tables.h"
#include "dproc/uni/pages/layout/layout_texts.h"
#include "dproc/uni/pages/layout/dialog_steps.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/protocol/setting_change.h"

namespace {

constexpr int kDefaultButton = 1032;
constexpr int kBookletPermission[] = {IDC_PREVIEW, IDC_BOOKLET_OPENING_LABEL, IDC_BOOKLET_OPENING, IDC_BOOKLET_BORDER,
                                      kDefaultButton};
constexpr int kPositionPermission[] = {IDC_PRNPOS_TOP_EDGE, IDC_PRNPOS_CENTER, IDC_PRNPOS_BACK_EDGE,
                                       IDC_PRNPOS_DIRECTION_LABEL, kDefaultButton};
// The radios in the order of the positions they stand for.
constexpr int kPositionRadios[] = {IDC_PRNPOS_TOP_EDGE, IDC_PRNPOS_CENTER, IDC_PRNPOS_BACK_EDGE};

}  // namespace

void BookletSettingDialog::Select() {
  SelectByValue(env_.view, IDC_BOOKLET_OPENING, env_.oem->nBookletOrder);
  env_.view.SetCheck(IDC_BOOKLET_BORDER, CheckState(env_.oem->bBookletBorder != 0));
}

void BookletSettingDialog::Init() {
  if (env_.view.Window() != nullptr) ReplaceDlgDispString(env_.view.Window(), g_DispSetBookletStyle);
  OEMDEV& oem = *env_.oem;
  // Orientation 1 takes the portrait rows; every other value takes the landscape rows.
  FillFromRows(env_.view, IDC_BOOKLET_OPENING,
               oem.nOrientation == 1 ? g_opt_BookletBinding_Port : g_opt_BookletBinding_Land);
  // Runs before Select, so the list shows the direction as the normalisation leaves it.
  NormalizeBookletBinding(&oem);
  Select();
  WithholdWithoutPermission(env_, kBookletPermission);
}

INT_PTR BookletSettingDialog::Command(WORD code, WORD id) {
  OEMDEV& oem = *env_.oem;
  if (id == IDC_BOOKLET_OPENING && code == CBN_SELENDOK) {
    LPARAM value = 0;
    // Without a selected value the message still counts as handled and the record stays unchanged.
    if (!SelectedValue(env_.view, id, &value)) return 1;
    const uint8_t old = oem.nBookletOrder;
    oem.nBookletOrder = static_cast<uint8_t>(value);
    NormalizeBookletBinding(&oem);
    // The lambda is the way back: it restores the saved byte and selects from the record again, so
    // list and record agree.
    RunChangeRules(env_, id, [&] {
      oem.nBookletOrder = old;
      Select();
    });
    // A direction that equals the old one after the rules, as it does once the lambda has run, is
    // left alone; any other is normalised a second time.
    if (oem.nBookletOrder != old) NormalizeBookletBinding(&oem);
    env_.view.Invalidate();
    return 1;
  }
  if (id == IDC_BOOKLET_BORDER && code == BN_CLICKED) {
    const uint8_t old = oem.bBookletBorder;
    oem.bBookletBorder = static_cast<uint8_t>(env_.view.GetCheck(id) == BST_CHECKED ? 1 : 0);
    RunChangeRules(env_, id, [&] {
      oem.bBookletBorder = old;
      Select();
    });
    env_.view.Invalidate();
    return 1;
  }
  if (id == kDefaultButton && code == BN_CLICKED) {
    env_.view.Focus(kDefaultButton);
    const OEMDEV* d = GetDefaultOEMDev(env_.context);
    if (d == nullptr) return 1;
    // The direction is normalised only when the default really changes it; the border is copied in
    // either case.
    if (oem.nBookletOrder != d->nBookletOrder) {
      oem.nBookletOrder = d->nBookletOrder;
      NormalizeBookletBinding(&oem);
    }
    oem.bBookletBorder = d->bBookletBorder;
    Select();
    env_.services.RunConstraints(0);
    env_.services.ShowHints();
    return 1;
  }
  return 0;
}

bool BookletSettingDialog::Ok() {
  LPARAM value = 0;
  // Returns before either field is written, so a refused OK leaves the record as the last command
  // left it.
  if (!SelectedValue(env_.view, IDC_BOOKLET_OPENING, &value)) return false;
  env_.oem->nBookletOrder = static_cast<uint8_t>(value);
  env_.oem->bBookletBorder = static_cast<uint8_t>(env_.view.GetCheck(IDC_BOOKLET_BORDER) == BST_CHECKED ? 1 : 0);
  return true;
}

void PrintPositionDialog::SetRadios() {
  const int position = env_.oem->nPrintPosition;
  // A position outside 0 to 2 leaves the radios as they are. Otherwise all three are set, so
  // position 1 gives clear, ticked, clear.
  if (position < 0 || position > 2) return;
  for (int i = 0; i < 3; ++i) env_.view.SetCheck(kPositionRadios[i], CheckState(i == position));
}

int PrintPositionDialog::Ticked() const {
  for (int i = 0; i < 3; ++i) {
    if (env_.view.GetCheck(kPositionRadios[i]) == BST_CHECKED) return i;
  }
  return -1;
}

void PrintPositionDialog::Init() {
  if (env_.view.Window() != nullptr) ReplaceDlgDispString(env_.view.Window(), g_DispPrintPosition);
  // The constraints come before SetRadios, so the radios show the position that the constraints
  // leave in the record.
  env_.services.RunConstraints(0);
  env_.services.ShowHints();
  SetRadios();
  WithholdWithoutPermission(env_, kPositionPermission);
}

INT_PTR PrintPositionDialog::Command(WORD code, WORD id) {
  OEMDEV& oem = *env_.oem;
  if (code != BN_CLICKED) return 0;
  if (id == kDefaultButton) {
    env_.view.Focus(kDefaultButton);
    const OEMDEV* d = GetDefaultOEMDev(env_.context);
    if (d == nullptr) return 1;
    oem.nPrintPosition = d->nPrintPosition;
    env_.services.RunConstraints(0);
    env_.services.ShowHints();
    SetRadios();
    return 1;
  }
  for (int radio : kPositionRadios) {
    if (radio != id) continue;
    const uint8_t old = oem.nPrintPosition;
    // The position comes from the ticks, not from the clicked id; with no tick the record keeps
    // its position and the rules still run.
    const int ticked = Ticked();
    if (ticked >= 0) oem.nPrintPosition = static_cast<uint8_t>(ticked);
    // Restoring the field is enough here, because the SetRadios below shows the record in both
    // outcomes.
    RunChangeRules(env_, id, [&] { oem.nPrintPosition = old; });
    SetRadios();
    env_.view.Invalidate();
    return 1;
  }
  return 0;
}

bool PrintPositionDialog::Ok() {
  // Without a tick OK still closes the dialog and the stored position stays.
  const int ticked = Ticked();
  if (ticked >= 0) env_.oem->nPrintPosition = static_cast<uint8_t>(ticked);
  return true;
}
