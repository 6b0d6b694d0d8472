/*
 * Runs the single dialog that picks the stamp string and the background pattern. Init fills both
 * lists and selects the record's rows, Command sends each choice through the change rules, and Ok
 * reads the lists back into the record. State lives in the record and the controls, since the
 * dialog object is built anew for each step. Withhold closes every step that runs rules, so that
 * its greying has the last word.
 */
#include "dproc/uni/pages/stamps/copyprotect/string_dialog.h"

#include "common/resid/dialog_ids.h"
#include "common/resid/stamp_number_ids.h"
#include "common/session/session_accessors.h"
#include "common/trace/barrier.h"
#include "dproc/uni/marks/stamps/copy_protect_lists.h"
#include "dproc/uni/pages/stamps/copyprotect/string_lists.h"
#include "dproc/uni/marks/stamps/stamp_number_texts.h"
#include "dproc/uni/pages/protocol/page_help.h"
#include "dproc/uni/pages/protocol/sub_dialog_proc.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"

namespace {

constexpr DWORD kStringDialogHelpTopic = 4700;
const DWORD kStringDialogHelpIds[] = {IDC_CPE_STRING_LABEL, 4731, IDC_CPE_STRING_LIST, 4731, IDC_CPE_BACK_LABEL, 4920,
                          IDC_CPE_BACK,         4920, IDC_STAMP_DEFAULT,   9510, IDC_STAMP_RULE,     kNoHelpTopic,
                          0,                    0};

}  // namespace

// Only ever disables, and does nothing when IsDocPermitted answers true. Callers therefore run it
// after the constraints or change rules, which might otherwise leave a control enabled.
void CopyProtectStringDialog::Withhold() {
  if (IsDocPermitted(env_.context)) return;
  for (int id : {IDC_CPE_STRING_LABEL, IDC_CPE_STRING_LIST, IDC_CPE_BACK_LABEL, IDC_CPE_BACK, IDC_STAMP_DEFAULT}) {
    env_.view.Enable(id, false);
  }
}

void CopyProtectStringDialog::Init() {
  DlgView& v = env_.view;
  if (HWND dialog = v.Window()) {
    ReplaceDlgDispString(dialog, g_DispDlgCopyProtectString);
    StoreStopIconRect(dialog);
  }
  // The lists must be filled before a row can be selected in them. Their items point into these
  // two tables.
  FillDeviceSlotList(v, IDC_CPE_STRING_LIST, g_CopyProtectStringWork);
  FillDeviceSlotList(v, IDC_CPE_BACK, g_CopyProtectPatternList);
  env_.services.RunConstraints(0);
  env_.services.ShowHints();
  // Selected after the constraint pass, so the lists show the values as the constraints left them
  // in the record.
  SelectStampString(v, IDC_CPE_STRING_LIST, *env_.oem);
  SelectBackPattern(v, IDC_CPE_BACK, *env_.oem);
  Withhold();
}

INT_PTR CopyProtectStringDialog::Command(WORD code, WORD id) {
  if (code == CBN_SELENDOK && id == IDC_CPE_STRING_LIST) {
    ChooseStampString(env_, id);
    Withhold();
    return 1;
  }
  if (code == CBN_SELENDOK && id == IDC_CPE_BACK) {
    ChooseBackPattern(env_, id);
    Withhold();
    return 1;
  }
  if (code == BN_CLICKED && id == IDC_STAMP_DEFAULT) {
    const OEMDEV* d = GetDefaultOEMDev(env_.context);
    // Answers 1 because the click is handled even though there is nothing to copy.
    if (d == nullptr) return 1;
    OEMDEV& o = *env_.oem;
    // The three stamp fields travel together: the type decides whether the fixed value or the
    // device slot counts, so copying one alone could choose a different string.
    o.nStampType = d->nStampType;
    o.nFixedStamp = d->nFixedStamp;
    o.nRecordStamp = d->nRecordStamp;
    o.nBackPattern = d->nBackPattern;
    SelectStampString(env_.view, IDC_CPE_STRING_LIST, o);
    SelectBackPattern(env_.view, IDC_CPE_BACK, o);
    env_.services.RunConstraints(0);
    env_.services.ShowHints();
    Withhold();
    return 1;
  }
  return 0;
}

// A list without a usable selection leaves its fields as they were, and the answer is still true.
bool CopyProtectStringDialog::Ok() {
  ReadStampString(env_.view, IDC_CPE_STRING_LIST, env_.oem);
  ReadBackPattern(env_.view, IDC_CPE_BACK, env_.oem);
  return true;
}

INT_PTR CALLBACK CopyProtectStringDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("CopyProtectStringDlgProc", 0, [&]() -> INT_PTR {
    // The table is shared by all calls, which works because its lambdas capture nothing and take
    // everything from the PAGEENV they are given.
    static const SUBDIALOGSTEPS steps = {
        [](PAGEENV& env) { CopyProtectStringDialog(env).Init(); },
        [](PAGEENV& env) { return CopyProtectStringDialog(env).Ok(); },
        [](PAGEENV& env, WORD code, WORD id) { return CopyProtectStringDialog(env).Command(code, id); },
        nullptr,
        nullptr,
        false};
    static const SUBDIALOGHELP help = {kStringDialogHelpIds, kStringDialogHelpTopic};
    return RunSubDialogProc(IDD_COPY_PROTECT_STRING, steps, dialog, message, wParam, lParam, &help);
  });
}
