/*
 * Edits pages per sheet, page order, border and poster margin line directly in the record. Init
 * fills the lists and checks, and Command routes the controls' notifications to the handlers. A
 * handler writes the new value first, lets RunChangeRules undo it through a callback, and ends in
 * Refresh, which sets the controls from the record. The record therefore holds changes before OK;
 * Ok reads the controls once more and can keep the dialog open.
 */
#include "dproc/uni/pages/layout/dialog_steps.h"
#include "dproc/uni/pages/layout/style_setting_dialog.h"

#include "common/features/option_tables.h"
#include "common/resid/control_ids.h"
#include "common/session/session_accessors.h"
#include "common/settings/duplex_rules.h"
#include "dproc/uni/model/settings/sheet_settings.h"
#include "dproc/uni/model/settings/ui_settings_model.h"
#include "dproc/uni/pages/layout/layout_texts.h"
#include "dproc/uni/pages/layout/nup_lists.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/protocol/setting_change.h"

namespace {

constexpr int kDefaultButton = 1032;
constexpr int kPermissionList[] = {IDC_PREVIEW, IDC_STYLE_NUP_LABEL, IDC_STYLE_NUP, IDC_STYLE_POSTER_MARGIN,
                                   IDC_STYLE_PAGE_ORDER_LABEL, IDC_STYLE_PAGE_ORDER, IDC_STYLE_BORDER,
                                   IDC_STYLE_BORDER_KIND,   kDefaultButton};
// Shown for pages per sheet, hidden for posters (the paste margin line the
// other way round).
constexpr int kSheetControls[] = {IDC_STYLE_PAGE_ORDER_LABEL, IDC_STYLE_PAGE_ORDER, IDC_STYLE_BORDER,
                                  IDC_STYLE_BORDER_KIND};

bool Checked(const DlgView& v, int id) { return v.GetCheck(id) == BST_CHECKED; }

// Pages per sheet (1-5) rather than a poster or none.
bool SheetKind(const OEMDEV& oem) { return oem.nNup >= 1 && oem.nNup <= 5; }

// Brings the settings that depend on nNup back in line after it changed. The settings model is a
// local copy pointed at this page's device description, so the binding edge is judged for the
// device being shown.
void NormalizeForNup(PAGEENV& env) {
  SETTINGSMODEL model = UiSettingsModel();
  model.desc = &env.desc;
  NormalizeSheetBindingEdge(model, env.context);
  NormalizeNupStyle(env.oem);
  NormalizeCombinationOp(env.desc, env.oem);
}

}  // namespace

// Visibility follows the record and not the controls, so a handler must store its value before it
// calls this. An nNup of 0 is not a sheet kind and shows the paste margin line just as a poster
// does.
void StyleSettingDialog::Refresh() {
  DlgView& v = env_.view;
  const OEMDEV& oem = *env_.oem;
  const bool sheet = SheetKind(oem);
  v.Show(IDC_STYLE_POSTER_MARGIN, !sheet);
  v.Enable(IDC_STYLE_POSTER_MARGIN, !sheet);
  for (int id : kSheetControls) {
    v.Show(id, sheet);
    v.Enable(id, sheet);
  }
  // The Border Line row's stop icon goes and comes with its row; the icon's
  // own drawing places and enables it while it is in sight.
  v.Show(IDC_STYLE_BORDER_STOP, sheet);
  // Comes after the loop, which has enabled the kind list for a sheet; without a border line it is
  // greyed again.
  v.Enable(IDC_STYLE_BORDER_KIND, sheet && oem.bNupBorder_ui != 0);
  SelectByValue(v, IDC_STYLE_NUP, oem.nNup);
  // The orders on offer depend on the layout class, which a new nNup can change, so the list is
  // rebuilt here.
  FillPageOrderList(env_, IDC_STYLE_PAGE_ORDER);
  // Last, because the enabling above would otherwise give controls back to a user without
  // permission.
  WithholdWithoutPermission(env_, kPermissionList);
}

void StyleSettingDialog::Init() {
  DlgView& v = env_.view;
  if (v.Window() != nullptr) ReplaceDlgDispString(v.Window(), g_DispSetNupStyle);
  OEMDEV& oem = *env_.oem;
  FillNupList(env_, IDC_STYLE_NUP);
  FillFromRows(v, IDC_STYLE_BORDER_KIND, g_opt_BorderLine_op);
  // Done before Refresh, which selects the page order in its list.
  NormalizeNupStyle(&oem);
  SelectByValue(v, IDC_STYLE_BORDER_KIND, oem.bPageBorder);
  v.SetCheck(IDC_STYLE_BORDER, CheckState(oem.bNupBorder_ui != 0));
  v.SetCheck(IDC_STYLE_POSTER_MARGIN, CheckState(oem.nPosterMarginLine != 0));
  Refresh();
}

void StyleSettingDialog::OnNup() {
  // The dependent settings follow only an accepted change; Refresh runs either way.
  if (ChangeNupChoice(env_, IDC_STYLE_NUP)) NormalizeForNup(env_);
  Refresh();
}

void StyleSettingDialog::OnCombo(int id) {
  LPARAM value = 0;
  if (!SelectedValue(env_.view, id, &value)) return;
  OEMDEV& oem = *env_.oem;
  // One handler serves both lists through a pointer to member. An id other than the page order is
  // taken as the border kind, so Command must send no other list here.
  uint8_t OEMDEV::*field = id == IDC_STYLE_PAGE_ORDER ? &OEMDEV::nPageLayout : &OEMDEV::bPageBorder;
  SESSIONWORK* work = GetSessionWork(env_.context);
  const bool held = work != nullptr && id == IDC_STYLE_PAGE_ORDER;
  // The old page order is held for the rules before the new one overwrites it, and released once
  // they have run. The border kind has no such hold.
  if (held) work->viewHold.nupStyle = {1, oem.*field};
  const uint8_t old = oem.*field;
  oem.*field = static_cast<uint8_t>(value);
  RunChangeRules(env_, id, [&] {
    oem.*field = old;
    SelectByValue(env_.view, id, old);
  });
  if (held) work->viewHold.nupStyle = {0, 0};
  Refresh();
}

void StyleSettingDialog::OnCheck(int id) {
  OEMDEV& oem = *env_.oem;
  // As in OnCombo, an id other than the border check means the poster margin line.
  uint8_t OEMDEV::*field = id == IDC_STYLE_BORDER ? &OEMDEV::bNupBorder_ui : &OEMDEV::nPosterMarginLine;
  const uint8_t old = oem.*field;
  oem.*field = static_cast<uint8_t>(Checked(env_.view, id) ? 1 : 0);
  RunChangeRules(env_, id, [&] {
    oem.*field = old;
    env_.view.SetCheck(id, CheckState(old != 0));
  });
  Refresh();
}

void StyleSettingDialog::OnDefault() {
  DlgView& v = env_.view;
  v.Focus(kDefaultButton);
  const OEMDEV* d = GetDefaultOEMDev(env_.context);
  if (d == nullptr) return;
  OEMDEV& oem = *env_.oem;
  oem.nNup = d->nNup;
  NormalizeForNup(env_);
  // Taken after nNup, so that the second NormalizeNupStyle judges the default order against the
  // layout class of the default N-up value.
  oem.nPageLayout = d->nPageLayout;
  NormalizeNupStyle(&oem);
  oem.nPosterMarginLine = d->nPosterMarginLine;
  oem.bNupBorder_ui = d->bNupBorder_ui;
  oem.bPageBorder = d->bPageBorder;
  SelectByValue(v, IDC_STYLE_BORDER_KIND, oem.bPageBorder);
  v.SetCheck(IDC_STYLE_BORDER, CheckState(oem.bNupBorder_ui != 0));
  v.SetCheck(IDC_STYLE_POSTER_MARGIN, CheckState(oem.nPosterMarginLine != 0));
  // The constraints run once, when the default values are in place, and Refresh then shows the
  // record as they leave it.
  env_.services.RunConstraints(0);
  env_.services.ShowHints();
  Refresh();
}

// The lists act on CBN_SELENDOK, which comes when the user accepts an entry and not while moving
// through the open list. The buttons return 1 for other codes too, but act on a click alone.
INT_PTR StyleSettingDialog::Command(WORD code, WORD id) {
  switch (id) {
    case IDC_STYLE_NUP:
      if (code == CBN_SELENDOK) OnNup();
      return code == CBN_SELENDOK ? 1 : 0;
    case IDC_STYLE_PAGE_ORDER:
    case IDC_STYLE_BORDER_KIND:
      if (code == CBN_SELENDOK) OnCombo(id);
      return code == CBN_SELENDOK ? 1 : 0;
    case IDC_STYLE_BORDER:
    case IDC_STYLE_POSTER_MARGIN:
      if (code == BN_CLICKED) OnCheck(id);
      return 1;
    case kDefaultButton:
      if (code == BN_CLICKED) OnDefault();
      return 1;
    default:
      return 0;
  }
}

// The fields are stored in turn, so when a later list has no choice and the answer is false, the
// earlier ones are already in the record.
bool StyleSettingDialog::Ok() {
  DlgView& v = env_.view;
  OEMDEV& oem = *env_.oem;
  // A list without entries holds no choice to ask for.
  auto missing = [&v](int id) {
    if (v.ItemCount(id) == 0) return false;
    v.Focus(id);
    return true;
  };
  LPARAM value = 0;
  if (SelectedValue(v, IDC_STYLE_NUP, &value)) {
    TakeNupValue(oem, static_cast<int>(value));
    SyncHostNupItem(env_, IDC_STYLE_NUP);
  } else if (missing(IDC_STYLE_NUP)) {
    return false;
  }
  // A poster or no N-up needs just the paste margin line; page order and border keep what the
  // record holds.
  if (!SheetKind(oem)) {
    oem.nPosterMarginLine = static_cast<uint8_t>(Checked(v, IDC_STYLE_POSTER_MARGIN) ? 1 : 0);
    return true;
  }
  if (SelectedValue(v, IDC_STYLE_PAGE_ORDER, &value)) {
    oem.nPageLayout = static_cast<uint8_t>(value);
  } else if (missing(IDC_STYLE_PAGE_ORDER)) {
    return false;
  }
  if (SelectedValue(v, IDC_STYLE_BORDER_KIND, &value)) {
    oem.bPageBorder = static_cast<uint8_t>(value);
  } else if (missing(IDC_STYLE_BORDER_KIND)) {
    return false;
  }
  oem.bNupBorder_ui = static_cast<uint8_t>(Checked(v, IDC_STYLE_BORDER) ? 1 : 0);
  // A border line always has a kind.
  if (oem.bNupBorder_ui != 0 && oem.bPageBorder == 0) oem.bPageBorder = 1;
  return true;
}
