/*
 * Runs the page with e-mail notification, spreadsheet job control and two hidden flags. Init
 * prepares the controls, Refresh loads them from record and session, and UpdateStates then settles
 * which are enabled. The notify check goes into the record at once and through the rules, whereas
 * a typed address waits for Validate. The job control lives in the session's work data until Apply
 * stores it for the printer.
 */
#include "dproc/uni/pages/other/other_page.h"

#include <cstring>

#include "common/facts/excel_job_ctrl.h"
#include "common/facts/system_facts.h"
#include "common/facts/vendor_word.h"
#include "common/resid/control_ids.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/pages/layout/chapter_list.h"
#include "dproc/uni/pages/layout/range_message.h"
#include "dproc/uni/pages/other/email_address.h"
#include "dproc/uni/pages/other/other_texts.h"
#include "dproc/uni/pages/protocol/page_help.h"
#include "dproc/uni/pages/protocol/setting_change.h"
#include "dproc/uni/sheet/prologue/view_proc.h"

namespace {

// Greyed by Init and UpdateStates when the user has no permission. The version button is not
// listed, so its dialog can still be opened then.
constexpr int kOtherPagePermissionList[] = {IDC_PREVIEW,
                                   IDC_SUMMARY,
                                   IDC_VIEW_TOGGLE,
                                   1131,
                                   1132,
                                   1133,
                                   1134,
                                   IDC_OTHER_EXCEL_JOB_CTRL,
                                   IDC_OTHER_PPT_WHITE_BKG,
                                   IDC_OTHER_EMAIL_NOTIFY,
                                   IDC_OTHER_EMAIL_ADDRESS,
                                   IDC_OTHER_RECT_OUT_MODE,
                                   IDC_OTHER_DEFAULT};

// Pairs of control and help number; a stop icon has the number of the control it belongs to.
const DWORD kHelpIds[] = {IDC_OTHER_VERSION,           9230,  IDC_OTHER_EXCEL_JOB_CTRL,     9210,
                          IDC_OTHER_EXCEL_JOB_CTRL_STOP, 9210, IDC_OTHER_PPT_WHITE_BKG,     9220,
                          IDC_OTHER_PPT_WHITE_BKG_STOP, 9220, IDC_OTHER_EMAIL_STOP,         13060,
                          IDC_OTHER_EMAIL_NOTIFY,      13060, IDC_OTHER_EMAIL_ADDRESS,      1330,
                          IDC_OTHER_RECT_OUT_MODE,     9240,  IDC_OTHER_RECT_OUT_MODE_STOP, 9240,
                          IDC_OTHER_DEFAULT,           9510,  DOC_PAGE_SHARED_HELP_IDS};

// "MessageStr" rows of the address check.
constexpr int kCaptionRow = 1;
constexpr int kAddressInvalidRow = 221;

// The record's address as a string of its bytes (at most 128).
std::string StoredAddress(const OEMDEV& oem) {
  // An address may fill the whole field without an end mark, so the read is bounded by the field's
  // size.
  return std::string(oem.szEmailAddress, strnlen(oem.szEmailAddress, kEmailAddressBytes));
}

void StoreAddress(OEMDEV& oem, const std::string& address) {
  // The length is cut to the field without splitting a character. Clearing the whole field first
  // removes the rest of a longer earlier address; an address of the full 128 bytes leaves no end
  // mark, which StoredAddress allows for.
  const size_t n = ChapterCutLength(address, kEmailAddressBytes);
  std::memset(oem.szEmailAddress, 0, sizeof oem.szEmailAddress);
  std::memcpy(oem.szEmailAddress, address.data(), n);
}

}  // namespace

std::unique_ptr<DocPage> MakeOtherPage(PAGEENV& env) {
  return std::make_unique<OtherPage>(env, IsExplorerProcess() != FALSE);
}
const DWORD* OtherPageHelpIds() { return kHelpIds; }

// Sets the check box from the current record by a window message, so it needs no page object.
// Without a record the box is cleared.
LRESULT UpdateEmailNotifyCheck(HWND window, PAGECONTEXT* context) {
  const OEMDEV* oem = GetCurOEMDev(context);
  const bool on = oem != nullptr && oem->bEmailNotify != 0;
  return SendDlgItemMessageW(window, IDC_OTHER_EMAIL_NOTIFY, BM_SETCHECK, CheckState(on), 0);
}

bool OtherPage::HasEmail() const { return env_.desc.sw(DevSwitch::EmailNotify) != 0; }

void OtherPage::ShowAddress() { env_.view.SetText(IDC_OTHER_EMAIL_ADDRESS, FromAnsi(StoredAddress(*env_.oem))); }

void OtherPage::Init() {
  DlgView& v = env_.view;
  if (v.Window() != nullptr) ReplaceDlgDispString(v.Window(), g_DispPropertyOther);
  if (!IsDocPermitted(env_.context)) {
    for (int id : kOtherPagePermissionList) v.Enable(id, false);
  }
  if (env_.desc.sw(DevSwitch::ExcelJobCtrl) == 0) {
    v.Show(IDC_OTHER_EXCEL_JOB_CTRL, false);
    v.Show(IDC_OTHER_EXCEL_JOB_CTRL_STOP, false);
  }
  // Two record flags no user changes here: their controls stay hidden.
  for (int id : {IDC_OTHER_PPT_WHITE_BKG, IDC_OTHER_PPT_WHITE_BKG_STOP, IDC_OTHER_RECT_OUT_MODE,
                 IDC_OTHER_RECT_OUT_MODE_STOP}) {
    v.Show(id, false);
  }
  for (int id : {IDC_OTHER_EMAIL_NOTIFY, IDC_OTHER_EMAIL_ADDRESS, IDC_OTHER_EMAIL_STOP}) {
    v.Show(id, HasEmail());
    if (id != IDC_OTHER_EMAIL_STOP) v.Enable(id, HasEmail());
  }
  if (HasEmail()) {
    v.SetCheck(IDC_OTHER_EMAIL_NOTIFY, CheckState(env_.oem->bEmailNotify != 0));
    // The edit's limit counts characters and the record counts ANSI bytes, so double-byte text
    // within the limit can still be too long. OnAddressTyped and StoreAddress cut it by bytes.
    v.LimitText(IDC_OTHER_EMAIL_ADDRESS, static_cast<int>(kEmailAddressBytes));
    ShowAddress();
  }
}

void OtherPage::Refresh() {
  DlgView& v = env_.view;
  const OEMDEV& oem = *env_.oem;
  v.SetCheck(IDC_OTHER_PPT_WHITE_BKG, CheckState(oem.bPPTRmvWhiteBkg != 0));
  v.SetCheck(IDC_OTHER_RECT_OUT_MODE, CheckState(oem.bRectOutMode != 0));
  const SESSIONWORK* work = GetSessionWork(env_.context);
  // This value comes from the session and not from the record; without session work the box is
  // shown cleared.
  v.SetCheck(IDC_OTHER_EXCEL_JOB_CTRL, CheckState(work != nullptr && work->excelJobCtrl != 0));
  v.SetCheck(IDC_OTHER_EMAIL_NOTIFY, CheckState(oem.bEmailNotify != 0));
  ShowAddress();
  UpdateStates();
}

void OtherPage::UpdateStates() {
  DlgView& v = env_.view;
  EnableWebPageButton(v.Window(), env_.context);
  if (HasEmail()) {
    // Reads the check box and not the record, so callers must have set the box before they call
    // UpdateStates.
    v.Enable(IDC_OTHER_EMAIL_ADDRESS,
             v.GetCheck(IDC_OTHER_EMAIL_NOTIFY) == BST_CHECKED && v.IsVisible(IDC_OTHER_EMAIL_ADDRESS));
  }
  // Comes after the address may have been enabled, so that a missing permission has the last word.
  if (!IsDocPermitted(env_.context)) {
    for (int id : kOtherPagePermissionList) v.Enable(id, false);
  }
  // Shown with its value; only Default changes it.
  v.Enable(IDC_OTHER_EXCEL_JOB_CTRL, false);
  v.Enable(IDC_OTHER_PPT_WHITE_BKG, false);
}

// Returns the control to send the user back to, or 0 when the page may be left. The check and the
// address are stored before they are tested, so a refused entry is in the record as well.
int OtherPage::Validate() {
  DlgView& v = env_.view;
  OEMDEV& oem = *env_.oem;
  if (!HasEmail()) return 0;
  oem.bEmailNotify = static_cast<uint8_t>(v.GetCheck(IDC_OTHER_EMAIL_NOTIFY) == BST_CHECKED ? 1 : 0);
  const std::string typed = ToAnsi(v.GetText(IDC_OTHER_EMAIL_ADDRESS));
  StoreAddress(oem, typed);
  // The tests take the address as the record now holds it, cut to 128 bytes, and not as it was
  // typed.
  const std::string address = StoredAddress(oem);
  const std::wstring caption = MessageOr(kCaptionRow, L"Warning");
  // The missing address is tested first, because an empty one passes the check that follows.
  if (RefuseNotifyWithoutAddress(v, oem.bEmailNotify != 0, address)) return IDC_OTHER_EMAIL_ADDRESS;
  // The form is checked even with notification off, so a malformed address keeps the page in that
  // case too.
  if (CheckEmailAddress(address) == EmailCheck::Valid) return 0;
  v.ShowMessage(MessageLineBreaks(MessageOr(kAddressInvalidRow,
                                            L"The e-mail address is not valid. Enter an address such as name@example.com.")),
                caption, MB_ICONWARNING);
  return IDC_OTHER_EMAIL_ADDRESS;
}

void OtherPage::Apply() {
  const SESSIONWORK* work = GetSessionWork(env_.context);
  // Without session work there is no value to store, and the printer's setting stays as it is.
  if (work == nullptr) return;
  StoreExcelJobCtrl(GetCurPrinter(env_.context), GetVendorWord(), static_cast<DWORD>(work->excelJobCtrl));
}

INT_PTR OtherPage::OnNotifyCheck() {
  DlgView& v = env_.view;
  OEMDEV& oem = *env_.oem;
  const uint8_t old = oem.bEmailNotify;
  oem.bEmailNotify = static_cast<uint8_t>(v.GetCheck(IDC_OTHER_EMAIL_NOTIFY) == BST_CHECKED ? 1 : 0);
  RunChangeRules(env_, IDC_OTHER_EMAIL_NOTIFY, [&] {
    oem.bEmailNotify = old;
    v.SetCheck(IDC_OTHER_EMAIL_NOTIFY, CheckState(old != 0));
  });
  // After a refusal the callback has put the old value back, so the comparison reports no change.
  ReportChange(env_, oem.bEmailNotify != old);
  UpdateStates();
  v.Invalidate();
  return 1;
}

INT_PTR OtherPage::OnAddressTyped() {
  DlgView& v = env_.view;
  const std::string typed = ToAnsi(v.GetText(IDC_OTHER_EMAIL_ADDRESS));
  // Text of exactly 128 bytes still fits and is left alone. Should setting the cut text below
  // raise the notification again, the nested call ends here.
  if (typed.size() <= kEmailAddressBytes) return 1;
  // Pasted text beyond the record's bytes: cut between characters.
  int start = 0;
  int end = 0;
  // Setting the text resets the selection, so it is read before and put back afterwards.
  v.GetEditSel(IDC_OTHER_EMAIL_ADDRESS, &start, &end);
  v.SetText(IDC_OTHER_EMAIL_ADDRESS, FromAnsi(typed.substr(0, ChapterCutLength(typed, kEmailAddressBytes))));
  v.SetEditSel(IDC_OTHER_EMAIL_ADDRESS, start, end);
  ReportChange(env_, true);
  return 1;
}

INT_PTR OtherPage::OnDefault() {
  DlgView& v = env_.view;
  OEMDEV& oem = *env_.oem;
  const OEMDEV* d = GetDefaultOEMDev(env_.context);
  // Without a default record nothing changes and the click is reported as not handled.
  if (d == nullptr) return 0;
  v.Focus(IDC_OTHER_DEFAULT);
  // Set by a difference in the two flags, the job control or the notify check; the constraints,
  // hints and change report below depend on it.
  bool changed = false;
  if (oem.bPPTRmvWhiteBkg != d->bPPTRmvWhiteBkg || oem.bRectOutMode != d->bRectOutMode) {
    oem.bPPTRmvWhiteBkg = d->bPPTRmvWhiteBkg;
    oem.bRectOutMode = d->bRectOutMode;
    v.SetCheck(IDC_OTHER_PPT_WHITE_BKG, CheckState(oem.bPPTRmvWhiteBkg != 0));
    v.SetCheck(IDC_OTHER_RECT_OUT_MODE, CheckState(oem.bRectOutMode != 0));
    changed = true;
  }
  SESSIONWORK* work = GetSessionWork(env_.context);
  // Only the shell's sheet (the printer's own preferences) resets the
  // spreadsheet job control; an application's sheet leaves it.
  if (inShell_ && work != nullptr && work->excelJobCtrl != env_.desc.ExcelJobCtrlDefault) {
    work->excelJobCtrl = env_.desc.ExcelJobCtrlDefault;
    v.SetCheck(IDC_OTHER_EXCEL_JOB_CTRL, CheckState(work->excelJobCtrl != 0));
    changed = true;
  }
  if (oem.bEmailNotify != d->bEmailNotify) {
    oem.bEmailNotify = d->bEmailNotify;
    v.SetCheck(IDC_OTHER_EMAIL_NOTIFY, CheckState(oem.bEmailNotify != 0));
    changed = true;
  }
  // The default's address with its end: a record from outside may lack it.
  StoreAddress(oem, std::string(d->szEmailAddress, strnlen(d->szEmailAddress, kEmailAddressBytes - 1)));
  ShowAddress();
  if (changed) {
    env_.services.RunConstraints(0);
    env_.services.ShowHints();
    ReportChange(env_, true);
  }
  // Follows the constraints and the setting of the notify box, because the address edit is enabled
  // by the state of that box.
  UpdateStates();
  v.Invalidate();
  return 1;
}

INT_PTR OtherPage::Command(WORD code, WORD id, bool*) {
  switch (id) {
    case IDC_OTHER_EMAIL_NOTIFY:
      return code == BN_CLICKED ? OnNotifyCheck() : 0;
    case IDC_OTHER_EMAIL_ADDRESS:
      // EN_UPDATE comes before the edit draws its changed text, so text that is too long is cut
      // before it shows.
      return code == EN_UPDATE ? OnAddressTyped() : 0;
    case IDC_OTHER_VERSION:
      if (code != BN_CLICKED) return 0;
      // The apply flag is raised for the time the version dialog runs and lowered again whatever
      // the dialog returns.
      SetApplyFlag(env_.context, 1);
      env_.services.RunSubDialog(kVersionInfoDialog);
      SetApplyFlag(env_.context, 0);
      UpdateStates();
      env_.view.Invalidate();
      return 1;
    case IDC_OTHER_DEFAULT:
      return code == BN_CLICKED ? OnDefault() : 0;
    default:
      return 0;
  }
}
