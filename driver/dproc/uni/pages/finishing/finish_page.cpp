#include "dproc/uni/pages/finishing/finish_page.h"

#include <cstddef>

#include "common/resid/control_ids.h"
#include "common/session/session_accessors.h"
#include "common/settings/duplex_rules.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/protocol/page_defaults.h"
#include "dproc/uni/pages/protocol/setting_change.h"

namespace {

constexpr int kPermissionList[] = {IDC_FINISH_STAPLE,      IDC_FINISH_STAPLE_OP,    IDC_FINISH_PUNCH,
                                   IDC_FINISH_PUNCH_OP,    IDC_FINISH_OUTPUT_TRAY,  IDC_FINISH_OUTPUT_ORDER,
                                   IDC_FINISH_DEFAULT};

const DWORD kHelpIds[] = {IDC_FINISH_STAPLE,      12010, IDC_FINISH_STAPLE_OP,    12010, IDC_FINISH_PUNCH,   12020,
                          IDC_FINISH_PUNCH_OP,    12020, IDC_FINISH_OUTPUT_TRAY,  12050, IDC_FINISH_OUTPUT_ORDER,
                          12060, IDC_FINISH_DEFAULT, 9510, 0, 0};

int CheckState(bool on) { return on ? BST_CHECKED : BST_UNCHECKED; }

// One finishing list: its combo, the record's field and the model's switch.
struct FINISHLIST {
  int combo;
  DevSwitch feature;
};
constexpr FINISHLIST kLists[] = {{IDC_FINISH_STAPLE_OP, DevSwitch::Staple},
                                 {IDC_FINISH_PUNCH_OP, DevSwitch::HolePunch},
                                 {IDC_FINISH_OUTPUT_TRAY, DevSwitch::OutputTray},
                                 {IDC_FINISH_OUTPUT_ORDER, DevSwitch::OutputOrder}};

int32_t StoredValue(const OEMDEV& oem, int combo) {
  switch (combo) {
    case IDC_FINISH_STAPLE_OP:
      return oem.nStapleMode;
    case IDC_FINISH_PUNCH_OP:
      return oem.nPunchNum;
    case IDC_FINISH_OUTPUT_TRAY:
      return oem.nOutBin;
    default:
      return oem.nOutputMode;
  }
}

}  // namespace

std::unique_ptr<DocPage> MakeFinishPage(PAGEENV& env) { return std::make_unique<FinishPage>(env); }
const DWORD* FinishPageHelpIds() { return kHelpIds; }

void FinishPage::Init() {
  DlgView& v = env_.view;
  const DEVDESC* d = env_.desc;
  if (d->sw(DevSwitch::Staple) == 0) {
    for (int id : {IDC_FINISH_STAPLE, IDC_FINISH_STAPLE_OP}) v.Show(id, false), v.Enable(id, false);
  }
  if (d->sw(DevSwitch::HolePunch) == 0) {
    for (int id : {IDC_FINISH_PUNCH, IDC_FINISH_PUNCH_OP}) v.Show(id, false), v.Enable(id, false);
  }
  for (const FINISHLIST& list : kLists) {
    if ((list.combo == IDC_FINISH_OUTPUT_TRAY || list.combo == IDC_FINISH_OUTPUT_ORDER) && d->sw(list.feature) == 0) {
      v.Show(list.combo, false);
      v.Enable(list.combo, false);
    }
  }
  if (!IsDocPermitted(env_.context)) {
    for (int id : kPermissionList) v.Enable(id, false);
  }
}

void FinishPage::SetControls() {
  DlgView& v = env_.view;
  const OEMDEV& oem = *env_.oem;
  v.SetCheck(IDC_FINISH_STAPLE, CheckState(oem.bStaple != 0));
  v.SetCheck(IDC_FINISH_PUNCH, CheckState(oem.bPunch != 0));
  for (const FINISHLIST& list : kLists) SelectByValue(v, list.combo, StoredValue(oem, list.combo));
}

void FinishPage::Refresh() {
  DlgView& v = env_.view;
  FillFromRows(v, IDC_FINISH_STAPLE_OP, env_.desc->StapleRows);
  FillFromRows(v, IDC_FINISH_PUNCH_OP, env_.desc->HolePunchRows);
  FillFromRows(v, IDC_FINISH_OUTPUT_TRAY, env_.desc->OutputTrayRows);
  FillFromRows(v, IDC_FINISH_OUTPUT_ORDER, env_.desc->OutputOrderRows);
  OEMDEV& oem = *env_.oem;
  if (NormalizeStaplePosition(env_.desc, &oem) != 0) ReportChange(env_, true);
  if (NormalizePunchPosition(env_.desc, &oem) != 0) ReportChange(env_, true);
  SetControls();
  UpdateStates();
}

void FinishPage::UpdateStates() {
  DlgView& v = env_.view;
  const OEMDEV& oem = *env_.oem;
  v.Enable(IDC_FINISH_STAPLE_OP, oem.bStaple != 0 && v.IsVisible(IDC_FINISH_STAPLE_OP));
  v.Enable(IDC_FINISH_PUNCH_OP, oem.bPunch != 0 && v.IsVisible(IDC_FINISH_PUNCH_OP));
  if (!IsDocPermitted(env_.context)) {
    for (int id : kPermissionList) v.Enable(id, false);
  }
}

INT_PTR FinishPage::OnCheck(int id) {
  OEMDEV& oem = *env_.oem;
  SESSIONWORK* work = GetSessionWork(env_.context);
  const auto value = static_cast<uint8_t>(env_.view.GetCheck(id) == BST_CHECKED ? 1 : 0);
  if (id == IDC_FINISH_STAPLE) {
    if (work != nullptr) work->viewHold.staple = {1, oem.bStaple};
    ChangeField(env_, &OEMDEV::bStaple, value, id, [&] { env_.view.SetCheck(id, CheckState(oem.bStaple != 0)); });
    if (work != nullptr) work->viewHold.staple = {0, 0};
  } else {
    if (work != nullptr) work->viewHold.holePunch = {1, oem.bPunch};
    ChangeField(env_, &OEMDEV::bPunch, value, id, [&] { env_.view.SetCheck(id, CheckState(oem.bPunch != 0)); });
    if (work != nullptr) work->viewHold.holePunch = {0, 0};
  }
  UpdateStates();
  env_.view.Invalidate();
  return 1;
}

INT_PTR FinishPage::OnCombo(int id) {
  LPARAM value = 0;
  if (!SelectedValue(env_.view, id, &value)) return 1;
  OEMDEV& oem = *env_.oem;
  auto show = [this, id] { SelectByValue(env_.view, id, StoredValue(*env_.oem, id)); };
  switch (id) {
    case IDC_FINISH_STAPLE_OP:
      ChangeField(env_, &OEMDEV::nStapleMode, static_cast<uint8_t>(value), id, show);
      break;
    case IDC_FINISH_PUNCH_OP:
      ChangeField(env_, &OEMDEV::nPunchNum, static_cast<uint8_t>(value), id, show);
      break;
    case IDC_FINISH_OUTPUT_TRAY:
      ChangeField(env_, &OEMDEV::nOutBin, static_cast<int16_t>(value), id, show);
      break;
    default:
      ChangeField(env_, &OEMDEV::nOutputMode, static_cast<uint8_t>(value), id, show);
      break;
  }
  (void)oem;
  UpdateStates();
  env_.view.Invalidate();
  return 1;
}

INT_PTR FinishPage::OnDefault() {
  env_.view.Focus(IDC_FINISH_DEFAULT);
  OEMDEV& oem = *env_.oem;
  const OEMDEV* d = GetDefaultOEMDev(env_.context);
  if (d == nullptr) return 1;
  const bool changed = CopyDefaultFields(oem, *d,
                                         {{offsetof(OEMDEV, bStaple), 1}, {offsetof(OEMDEV, nStapleMode), 1},
                                          {offsetof(OEMDEV, bPunch), 1}, {offsetof(OEMDEV, nPunchNum), 1},
                                          {offsetof(OEMDEV, nOutBin), 2}, {offsetof(OEMDEV, nOutputMode), 1}});
  SetControls();
  ReportDefaults(env_, changed);
  UpdateStates();
  env_.view.Invalidate();
  return 1;
}

INT_PTR FinishPage::Command(WORD code, WORD id, bool*) {
  switch (id) {
    case IDC_FINISH_STAPLE:
    case IDC_FINISH_PUNCH:
      return code == BN_CLICKED ? OnCheck(id) : 0;
    case IDC_FINISH_STAPLE_OP:
    case IDC_FINISH_PUNCH_OP:
    case IDC_FINISH_OUTPUT_TRAY:
    case IDC_FINISH_OUTPUT_ORDER:
      return code == CBN_SELENDOK ? OnCombo(id) : 0;
    case IDC_FINISH_DEFAULT:
      return code == BN_CLICKED ? OnDefault() : 0;
    default:
      return 0;
  }
}

int FinishPage::Validate() {
  DlgView& v = env_.view;
  OEMDEV& oem = *env_.oem;
  oem.bStaple = static_cast<uint8_t>(v.GetCheck(IDC_FINISH_STAPLE) == BST_CHECKED ? 1 : 0);
  oem.bPunch = static_cast<uint8_t>(v.GetCheck(IDC_FINISH_PUNCH) == BST_CHECKED ? 1 : 0);
  for (const FINISHLIST& list : kLists) {
    LPARAM value = 0;
    if (SelectedValue(v, list.combo, &value)) {
      switch (list.combo) {
        case IDC_FINISH_STAPLE_OP:
          oem.nStapleMode = static_cast<uint8_t>(value);
          break;
        case IDC_FINISH_PUNCH_OP:
          oem.nPunchNum = static_cast<uint8_t>(value);
          break;
        case IDC_FINISH_OUTPUT_TRAY:
          oem.nOutBin = static_cast<int16_t>(value);
          break;
        default:
          oem.nOutputMode = static_cast<uint8_t>(value);
          break;
      }
    } else if (v.IsVisible(list.combo) && v.ItemCount(list.combo) > 0) {
      // A shown list whose stored value matches no row takes its first row
      // rather than keeping the page without a word.
      v.SetSel(list.combo, 0);
      return list.combo;
    }
  }
  return 0;
}
