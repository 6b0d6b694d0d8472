/*
 * Carries the steps both sign-in dialogs share, from set-up through rule passes to cancel and
 * teardown. The record hangs on the dialog's window data, and each rule pass refreshes its list of
 * greyed controls, which the dialog's own enabling must respect.
 */
#include "dproc/uni/printer/auth/auth_dialog_record.h"

#include "dproc/uni/sheet/dialogs/model_hook.h"

#include "common/contracts/dproc_funcs.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/printer/auth/rule_greys.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"

namespace {
// The greys are read right after the pass, before the dialog's own enables can change them.
int PassAndKeepGreys(HWND dialog, AUTHDIALOGRECORD& record, int control) {
  const int answer = DoConstraints(0, dialog, record.tooltip.get(), static_cast<WORD>(control), -1);
  record.ruleGreyed = ReadRuleGreys(Win32DlgView(dialog), record.ruleWatched);
  return answer;
}
}  // namespace

// `args` holds the address of this object's own `printer` member, so the object must stay where it
// was built; a copy would still point into the first one.
PAGEAUTHARGS::PAGEAUTHARGS(PAGECONTEXT* pageContext)
    : context(pageContext),
      printer(GetCurPrinter(pageContext)),
      args{GetCurOEMDev(pageContext), GetCurDevOption(pageContext), &printer} {}

bool AUTHDIALOGRECORD::Locked() const { return PageMode() && !IsDocPermitted(context); }

void KeepDialogRecord(HWND dialog, AUTHDIALOGRECORD* record) {
  SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(record));
}

void StartDialogMarks(HWND dialog, AUTHDIALOGRECORD& record) {
  CreateStopIconToolWnds(dialog);
  record.tooltip.reset(CreateToolTipWnd(dialog));
  StoreStopIconRect(dialog);
  // The pass is given the tooltip window, so it runs after that window is made.
  if (record.PageMode()) PassAndKeepGreys(dialog, record, 0);
}

int RunPageModeRules(HWND dialog, AUTHDIALOGRECORD& record, int control) {
  if (!record.PageMode()) return 0;
  return PassAndKeepGreys(dialog, record, control);
}

bool AnswerAuthDialogFirst(int templateId, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam,
                           INT_PTR (*init)(HWND, LPARAM), INT_PTR* answer) {
  *answer = 0;
  if (message == WM_INITDIALOG) {
    *answer = init(dialog, lParam);
    INT_PTR ignored = 0;
    // The hook sees the set-up message too, but its answer is dropped: the one from `init` stands.
    OfferToModelHook(templateId, dialog, message, wParam, lParam, &ignored);
    return true;
  }
  return OfferToModelHook(templateId, dialog, message, wParam, lParam, answer);
}

void CancelAuthDialog(HWND dialog, AUTHDIALOGRECORD& record) {
  *record.args->oem = *record.backup;
  EndDialog(dialog, 2);
}

void DropDialogRecord(HWND dialog) {
  auto* record = reinterpret_cast<AUTHDIALOGRECORD*>(GetWindowLongPtrW(dialog, DWLP_USER));
  // Cleared before the delete, so a message arriving while the members are destroyed finds no
  // record.
  SetWindowLongPtrW(dialog, DWLP_USER, 0);
  delete record;
}

void WatchAuthFieldLimits(HWND dialog, AUTHDIALOGRECORD& record, WORD code, int control) {
  if (record.limits.empty()) return;
  Win32DlgView view(dialog);
  WatchFieldLimit(view, code, control, record.limits.data(), record.limits.size());
}
