/*
 * Lets the user pick a date format and an optional time format and writes them into one of two
 * date records in the settings. The opener puts its mark in the session and then runs the dialog;
 * each access to the record looks the mark up again, so it must not change while the dialog is
 * open. Choices go into the record as they are made, while the preview is built from what the
 * controls show. OK reads the controls once more and can refuse.
 */
#include "dproc/uni/pages/stamps/date_time_format_dialog.h"

#include "common/resid/stamp_dialog_ids.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/marks/stamps/datetime/date_time_text.h"
#include "dproc/uni/marks/stamps/stamp_option_tables.h"
#include "dproc/uni/marks/stamps/stamp_texts.h"
#include "dproc/uni/pages/protocol/combo_values.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/pages/stamps/stamp_controls.h"

namespace {

constexpr int kPermissionList[] = {IDC_DTF_DATE_LABEL,    IDC_DTF_DATE,    IDC_DTF_TIME_ON, IDC_DTF_TIME,
                                   IDC_DTF_PREVIEW_LABEL, IDC_DTF_PREVIEW, 1032};

const DWORD kFormatHelpIds[] = {IDC_DTF_DATE_LABEL, 5910, IDC_DTF_DATE,    5910, IDC_DTF_TIME_ON,       5920,
                          IDC_DTF_TIME,       5920, IDC_DTF_PREVIEW_LABEL, 5930, IDC_DTF_PREVIEW, 5930,
                          1032,               9510, 0,               0};

// Gives the option row behind a list's selection, or null when nothing is selected or the item
// carries no data. The item data is taken as the address of a row, so the list must be filled with
// row addresses and the rows must outlive it.
const OPTIONITEM144* ChosenRow(const DlgView& v, int id) {
  const int sel = v.GetSel(id);
  const LPARAM data = sel == kNoItem ? 0 : v.ItemData(id, sel);
  return data == 0 || data == CB_ERR ? nullptr : reinterpret_cast<const OPTIONITEM144*>(data);
}

}  // namespace

const DWORD* DateTimeFormatHelpIds() { return kFormatHelpIds; }

STAMPDATETIME& DateTimeRecordOf(OEMDEV& oem, const SESSIONWORK* work) {
  return work != nullptr && work->dateTimeCaller == kDateTimeForCopyProtect ? oem.CP_DateTime : oem.DPE_DateTime;
}

bool RunDateTimeFormat(PAGEENV& env, int32_t caller) {
  if (SESSIONWORK* work = GetSessionWork(env.context)) work->dateTimeCaller = caller;
  return env.services.RunSubDialog(kDateTimeFormatDialogId) == IDOK;
}

STAMPDATETIME& DateTimeFormatDialog::Record() { return DateTimeRecordOf(*env_.oem, GetSessionWork(env_.context)); }

void DateTimeFormatDialog::ShowControls() {
  DlgView& v = env_.view;
  const STAMPDATETIME& r = Record();
  SelectByValue(v, IDC_DTF_DATE, r.wDateFormat);
  SelectByValue(v, IDC_DTF_TIME, r.wTimeFormat);
  v.SetCheck(IDC_DTF_TIME_ON, CheckState(r.bTimeFormat != 0));
}

void DateTimeFormatDialog::Refresh() {
  DlgView& v = env_.view;
  const bool time = v.GetCheck(IDC_DTF_TIME_ON) == BST_CHECKED;
  v.SetText(IDC_DTF_PREVIEW, DateTimeText(ChosenRow(v, IDC_DTF_DATE), time ? ChosenRow(v, IDC_DTF_TIME) : nullptr));
  // The preview goes by the check box but this list by the record, so a handler must store the
  // switch before it calls Refresh, as OnTimeSwitch does.
  v.Enable(IDC_DTF_TIME, Record().bTimeFormat != 0 && v.IsVisible(IDC_DTF_TIME));
  // This has to come after the Enable above, which could otherwise turn the time list on again
  // when settings may not be changed.
  if (!IsDocPermitted(env_.context)) {
    for (int id : kPermissionList) v.Enable(id, false);
  }
}

void DateTimeFormatDialog::Init() {
  DlgView& v = env_.view;
  if (HWND dialog = v.Window()) ReplaceDlgDispString(dialog, g_DispDateTimeFormat);
  FillFromRows(v, IDC_DTF_DATE, g_opt_DateFormat);
  FillFromRows(v, IDC_DTF_TIME, g_opt_TimeFormat);
  ShowControls();
  Refresh();
}

void DateTimeFormatDialog::OnList(int id) {
  TakeListChoice(env_, id, id == IDC_DTF_DATE ? Record().wDateFormat : Record().wTimeFormat);
  Refresh();
}

void DateTimeFormatDialog::OnTimeSwitch() {
  TakeCheck(env_, IDC_DTF_TIME_ON, Record().bTimeFormat);
  Refresh();
}

void DateTimeFormatDialog::OnDefault() {
  OEMDEV* d = GetDefaultOEMDev(env_.context);
  if (d == nullptr) return;
  env_.view.Focus(1032);
  // The same mark picks the record on both sides, so the caller's record gets its own default and
  // the other one is left alone.
  Record() = DateTimeRecordOf(*d, GetSessionWork(env_.context));
  FillFromRows(env_.view, IDC_DTF_DATE, g_opt_DateFormat);
  FillFromRows(env_.view, IDC_DTF_TIME, g_opt_TimeFormat);
  ShowControls();
  env_.services.RunConstraints(0);
  Refresh();
}

INT_PTR DateTimeFormatDialog::Command(WORD code, WORD id) {
  using D = DateTimeFormatDialog;
  static const STAMPCOMMAND<D> kCommands[] = {
      {IDC_DTF_DATE, CBN_SELENDOK, [](D& d, int list) { d.OnList(list); }},
      {IDC_DTF_TIME, CBN_SELENDOK, [](D& d, int list) { d.OnList(list); }},
      {IDC_DTF_TIME_ON, BN_CLICKED, [](D& d, int) { d.OnTimeSwitch(); }},
      {1032, BN_CLICKED, [](D& d, int) { d.OnDefault(); }},
  };
  return RunStampCommand(*this, kCommands, code, id);
}

// The date list is taken before the time list, so a refusal on the time list can leave the date
// format already stored.
bool DateTimeFormatDialog::Ok() {
  DlgView& v = env_.view;
  STAMPDATETIME& r = Record();
  // A time format is needed whether or not the time is printed.
  if (!TakeListForOk(v, IDC_DTF_DATE, r.wDateFormat) || !TakeListForOk(v, IDC_DTF_TIME, r.wTimeFormat)) return false;
  r.bTimeFormat = v.GetCheck(IDC_DTF_TIME_ON) == BST_CHECKED ? 1 : 0;
  return true;
}
