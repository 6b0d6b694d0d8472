/*
 * Runs the stamp group of the page: the stamp switches, the list of device presets and the buttons
 * that open the stamps' dialogs. `Refresh` carries the record in `env_.oem` to the controls, and
 * `Command` carries a user's action back through `OnSwitch`, `OnPreset` or `OnDialog`. A change of
 * a switch or the preset goes through the rules, which can undo it, before it is reported.
 * `UpdateStates` then works out afresh which controls are usable. The copy protection box serves
 * as the sign that the page has this group at all.
 */
#include "dproc/uni/pages/watermarks/stamp_group.h"

#include <iterator>

#include "common/resid/control_ids.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/constraints/win32/enable_feature_control.h"
#include "dproc/uni/marks/stamps/headerfooter/header_footer_presets.h"
#include "dproc/uni/marks/stamps/stamp_device_read.h"
#include "dproc/uni/marks/stamps/stamp_option_tables.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/protocol/setting_change.h"

namespace {

// The page under which the rules are asked whether they hold a control.
constexpr int kPageId = 104;
constexpr int kCopyProtectStringType = 3;  // the copy protection dialog type of the string dialog

// A switch of the group and its field.
struct STAMPSWITCH {
  int id;
  // A function and not a member pointer, because two of the fields lie inside `DateTimePageNo`,
  // which a pointer to a member of `OEMDEV` cannot reach.
  uint8_t* (*field)(OEMDEV& oem);
  bool invalidate;  // the page (its preview) repaints after it
};

const STAMPSWITCH kSwitches[] = {
    {IDC_WO_COPY_PROTECT, [](OEMDEV& o) { return &o.bCopyProtect; }, true},
    {IDC_WO_HEADER_FOOTER, [](OEMDEV& o) { return &o.bHeadFooter; }, false},
    {IDC_WO_DATE_TIME, [](OEMDEV& o) { return &o.DateTimePageNo.bDateTime; }, true},
    {IDC_WO_PAGE_NUMBER, [](OEMDEV& o) { return &o.DateTimePageNo.bPageNo; }, true},
    {IDC_WO_NUMBERING, [](OEMDEV& o) { return &o.bNumbering; }, true},
};

// Disabled without the document permission. The numbering box is not listed; the numbering dialog
// applies the permission to its own controls.
constexpr int kStampGroupPermissionList[] = {IDC_WO_DATE_TIME, IDC_WO_PAGE_NUMBER, IDC_WO_HEADER_FOOTER,
                                   IDC_WO_HEADER_FOOTER_DEVICE, IDC_WO_COPY_PROTECT};

}  // namespace

// Only the value 1 chooses the long dialog; any other value falls back to the short one.
int DateTimePageTemplate(const DEVDESC& desc) {
  return desc.sw(DevSwitch::DateTimePage_DlgType) == 1 ? kDateTimePageDialog : kDateTimePageDialogShort;
}

int CopyProtectTemplate(const DEVDESC& desc) {
  return desc.sw(DevSwitch::CopyProtect_DlgType) == kCopyProtectStringType ? kCopyProtectStringDialog
                                                                           : kCopyProtectDialog;
}

// Only the stop icons of features the model lacks are put away here; the switches themselves are
// left as they are.
void StampGroup::Init() {
  DlgView& v = env_.view;
  if (!v.HasControl(IDC_WO_COPY_PROTECT)) return;
  const DEVDESC& desc = env_.desc;
  if (desc.sw(DevSwitch::CopyProtect) == 0) {
    v.Show(IDC_WO_COPY_PROTECT_STOP, false);
    v.Enable(IDC_WO_COPY_PROTECT_STOP, false);
  }
  if (desc.sw(DevSwitch::HeaderFooterNumber_HeaderFooter) == 0) {
    v.Show(IDC_WO_HEADER_FOOTER_STOP, false);
    v.Enable(IDC_WO_HEADER_FOOTER_STOP, false);
  }
}

void StampGroup::ReadDevice() {
  if (!env_.view.HasControl(IDC_WO_COPY_PROTECT)) return;
  ReadStampDeviceSettings(env_.view.Window(), env_.context);
}

void StampGroup::FillPresets() {
  DlgView& v = env_.view;
  std::vector<ListItem> items;
  for (const OPTIONITEM145& row : g_opt_HFE_SelectDevSetting_Work) {
    // An empty keyword ends the table, so the slots behind it are never offered.
    if (row.head.keyword[0] == '\0') break;
    // The item data points into the global table and not to a copy, so the rows have to stay in
    // place as long as the list shows them.
    items.push_back({HeaderFooterPresetText(row), reinterpret_cast<LPARAM>(&row.head)});
  }
  // The texts change with the device's answer: the list is built again.
  v.ClearItems(IDC_WO_HEADER_FOOTER_DEVICE);
  for (const ListItem& item : items) v.AddItem(IDC_WO_HEADER_FOOTER_DEVICE, item.text, item.data);
}

void StampGroup::SelectPreset() { SelectByValue(env_.view, IDC_WO_HEADER_FOOTER_DEVICE, env_.oem->nHFE_DevSetting); }

void StampGroup::Refresh() {
  DlgView& v = env_.view;
  if (!v.HasControl(IDC_WO_COPY_PROTECT)) return;
  const OEMDEV& o = *env_.oem;
  v.SetCheck(IDC_WO_HEADER_FOOTER, CheckState(o.bHeadFooter != 0));
  v.SetCheck(IDC_WO_COPY_PROTECT, CheckState(o.bCopyProtect != 0));
  v.SetCheck(IDC_WO_NUMBERING, CheckState(o.bNumbering != 0));
  // Rebuilding the list loses its selection, so the preset must be selected again right after it.
  FillPresets();
  SelectPreset();
  v.SetCheck(IDC_WO_DATE_TIME, CheckState(o.DateTimePageNo.bDateTime != 0));
  v.SetCheck(IDC_WO_PAGE_NUMBER, CheckState(o.DateTimePageNo.bPageNo != 0));
}

// Derives the states from the record alone, so it can be called after any change. It does not set
// the check marks; that is the work of `Refresh`.
void StampGroup::UpdateStates() {
  DlgView& v = env_.view;
  if (!v.HasControl(IDC_WO_COPY_PROTECT)) return;
  const OEMDEV& o = *env_.oem;
  // A control that is hidden is never enabled, whatever the record says.
  auto enable = [&v](int id, bool on) { v.Enable(id, on && v.IsVisible(id)); };
  // Header and footer: the rules may hold the switch itself.
  const bool headerFooterHeld = IsDisabledByRules(kPageId, IDC_WO_HEADER_FOOTER);
  // Only ever disables the box; nothing here enables it again once the rules let go.
  if (headerFooterHeld) v.Enable(IDC_WO_HEADER_FOOTER, false);
  enable(IDC_WO_HEADER_FOOTER_DEVICE, !headerFooterHeld && o.bHeadFooter != 0);
  enable(IDC_WO_HEADER_FOOTER_SETTING, !headerFooterHeld && o.bHeadFooter != 0);
  enable(IDC_WO_COPY_PROTECT_SETTING, o.bCopyProtect != 0);
  // One button serves both stamps, so it stays usable with the date off as long as the page number
  // is on.
  enable(IDC_WO_DATE_TIME_SETTING, o.DateTimePageNo.bDateTime != 0 || o.DateTimePageNo.bPageNo != 0);
  if (env_.desc.sw(DevSwitch::HeaderFooterNumber_Number) != 0) enable(IDC_WO_NUMBERING_SETTING, o.bNumbering != 0);
  // A device that has not said which stamps it adds itself leaves the
  // driver's own stamps usable (the stop icons say it did not answer): a
  // job printed while it is offline still gets its date and copy protection.
  if (!IsDocPermitted(env_.context)) {
    for (int id : kStampGroupPermissionList) v.Enable(id, false);
  }
}

// Copies the group's fields even when the page does not show them and tells the caller whether one
// differed. The rules, the report and `UpdateStates` are not run from here.
bool StampGroup::Default(const OEMDEV& d) {
  OEMDEV& o = *env_.oem;
  bool changed = false;
  auto take = [&changed](auto& field, const auto& value) {
    if (field != value) {
      field = value;
      changed = true;
    }
  };
  take(o.bHeadFooter, d.bHeadFooter);
  take(o.bNumbering, d.bNumbering);
  take(o.nHFE_DevSetting, d.nHFE_DevSetting);
  take(o.bCopyProtect, d.bCopyProtect);
  take(o.DateTimePageNo.bDateTime, d.DateTimePageNo.bDateTime);
  take(o.DateTimePageNo.bPageNo, d.DateTimePageNo.bPageNo);
  if (env_.view.HasControl(IDC_WO_COPY_PROTECT)) Refresh();
  return changed;
}

INT_PTR StampGroup::OnSwitch(int id) {
  DlgView& v = env_.view;
  const STAMPSWITCH* s = nullptr;
  for (const STAMPSWITCH& candidate : kSwitches)
    if (candidate.id == id) s = &candidate;
  if (s == nullptr) return 0;
  uint8_t* field = s->field(*env_.oem);
  // Kept before the write, as it is needed twice: to undo a refused change and to tell below
  // whether one remained.
  const uint8_t old = *field;
  *field = v.GetCheck(id) == BST_CHECKED ? 1 : 0;
  RunChangeRules(env_, id, [&] {
    *field = old;
    v.SetCheck(id, CheckState(old != 0));
  });
  // A box ticked from 0 to 1 and refused is back at 0 by now, so no change is reported.
  ReportChange(env_, *field != old);
  UpdateStates();
  if (s->invalidate) v.Invalidate();
  return 1;
}

INT_PTR StampGroup::OnPreset() {
  DlgView& v = env_.view;
  LPARAM value = 0;
  // With nothing chosen the record stays as it is, but the notification still counts as handled.
  if (!SelectedValue(v, IDC_WO_HEADER_FOOTER_DEVICE, &value)) return 1;
  const int16_t old = env_.oem->nHFE_DevSetting;
  env_.oem->nHFE_DevSetting = static_cast<int16_t>(value);
  RunChangeRules(env_, IDC_WO_HEADER_FOOTER_DEVICE, [&] {
    env_.oem->nHFE_DevSetting = old;
    // The field is restored first, because `SelectPreset` reads it to find the row to show.
    SelectPreset();
  });
  ReportChange(env_, env_.oem->nHFE_DevSetting != old);
  UpdateStates();
  v.Invalidate();
  return 1;
}

INT_PTR StampGroup::OnDialog(int id) {
  int templateId = 0;
  switch (id) {
    case IDC_WO_DATE_TIME_SETTING:
      templateId = DateTimePageTemplate(env_.desc);
      break;
    case IDC_WO_HEADER_FOOTER_SETTING: templateId = kHeaderFooterDialog; break;
    case IDC_WO_COPY_PROTECT_SETTING:
      templateId = CopyProtectTemplate(env_.desc);
      break;
    case IDC_WO_NUMBERING_SETTING: templateId = kNumberingDialog; break;
    default: return 0;
  }
  // The page's controls follow the record only after OK. The date and time dialog can alter both
  // switches and the header and footer dialog the preset, so just those are set again.
  if (OpenSubDialog(env_, templateId) == IDOK) {
    if (id == IDC_WO_DATE_TIME_SETTING) {
      env_.view.SetCheck(IDC_WO_DATE_TIME, CheckState(env_.oem->DateTimePageNo.bDateTime != 0));
      env_.view.SetCheck(IDC_WO_PAGE_NUMBER, CheckState(env_.oem->DateTimePageNo.bPageNo != 0));
    } else if (id == IDC_WO_HEADER_FOOTER_SETTING) {
      SelectPreset();
    }
    UpdateStates();
  }
  // The string dialog changes nothing the page shows.
  if (templateId != kCopyProtectStringDialog) env_.view.Invalidate();
  return 1;
}

// Each control is heard for one notification only; others return 0 as not handled. CBN_SELENDOK
// comes when a choice is accepted, so a list closed with Escape changes nothing.
INT_PTR StampGroup::Command(WORD code, WORD id) {
  if (!env_.view.HasControl(IDC_WO_COPY_PROTECT)) return 0;
  switch (id) {
    case IDC_WO_COPY_PROTECT:
    case IDC_WO_HEADER_FOOTER:
    case IDC_WO_DATE_TIME:
    case IDC_WO_PAGE_NUMBER:
    case IDC_WO_NUMBERING:
      return code == BN_CLICKED ? OnSwitch(id) : 0;
    case IDC_WO_HEADER_FOOTER_DEVICE:
      return code == CBN_SELENDOK ? OnPreset() : 0;
    case IDC_WO_DATE_TIME_SETTING:
    case IDC_WO_HEADER_FOOTER_SETTING:
    case IDC_WO_COPY_PROTECT_SETTING:
    case IDC_WO_NUMBERING_SETTING:
      return code == BN_CLICKED ? OnDialog(id) : 0;
    default:
      return 0;
  }
}
