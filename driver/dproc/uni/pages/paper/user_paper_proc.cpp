// The User Defined Paper dialog's procedure: the sub-dialog frame around
// UserPaperDialog, with its typing, spin arrows, hint icon and help.
#include <windows.h>
#include <commctrl.h>

#include "common/resid/control_ids.h"
#include "common/trace/barrier.h"
#include "dproc/uni/pages/paper/basic_page.h"
#include "dproc/uni/pages/paper/paper_disp_tables.h"
#include "dproc/uni/pages/paper/user_paper_dialog.h"
#include "dproc/uni/pages/protocol/sub_dialog_proc.h"
#include "dproc/uni/sheet/hints/hint_area.h"

namespace {

// Serves both the message hook and the Help button, which passes a rebuilt WM_COMMAND, so the two
// share one table of help topics.
bool AnswerHelp(PAGEENV& env, UINT message, WPARAM wParam, LPARAM lParam) {
  return AnswerSubDialogHelp(env, message, wParam, lParam, UserPaperHelpIds(), kUserPaperHelpTopic);
}

INT_PTR UserPaperMessage(PAGEENV& env, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DRAWITEM && lParam != 0) {
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    // FALSE leaves other owner-drawn controls undrawn by this handler.
    if (item->CtlID != IDC_HINT_ICON) return FALSE;
    // The dialog's hint area stays where its template put it: the icon shows
    // only beside a hint.
    if (GetWindowTextLengthW(GetDlgItem(env.view.Window(), IDC_HINT_TEXT)) > 0) {
      DrawHintIcon(item);
    } else {
      // Without hint text the icon's rectangle is painted in the dialog's face colour, which wipes
      // an icon left there by an earlier hint.
      FillRect(item->hDC, &item->rcItem, GetSysColorBrush(COLOR_BTNFACE));
    }
    return TRUE;
  }
  if (message == WM_NOTIFY && lParam != 0) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // UDN_DELTAPOS is a negative constant while the header's code is unsigned, hence the cast.
    // Both spins are told apart by the id passed on to OnSpin.
    if (header->code != static_cast<UINT>(UDN_DELTAPOS) ||
        (header->idFrom != IDC_USERPAPER_WIDTH_SPIN && header->idFrom != IDC_USERPAPER_LENGTH_SPIN)) {
      return FALSE;
    }
    // The spin keeps no position of its own: the arrows move the value.
    UserPaperDialog(env).OnSpin(static_cast<int>(header->idFrom), reinterpret_cast<const NMUPDOWN*>(header)->iDelta);
    // A dialog procedure hands a notification's result back through DWLP_MSGRESULT, as its own
    // return value only says that the message was handled. The nonzero result stops the up-down
    // control from changing its own position.
    if (HWND window = env.view.Window()) SetWindowLongPtrW(window, DWLP_MSGRESULT, 1);
    return TRUE;
  }
  return AnswerHelp(env, message, wParam, lParam) ? TRUE : FALSE;
}

INT_PTR UserPaperCommand(PAGEENV& env, WORD code, WORD id) {
  // Windows also sends EN_CHANGE when code sets an edit's text, so OnTyped has to cope with being
  // entered that way. This test comes first because the later branches rely on the code being
  // BN_CLICKED.
  if (code == EN_CHANGE && (id == IDC_USERPAPER_WIDTH || id == IDC_USERPAPER_LENGTH)) {
    UserPaperDialog(env).OnTyped(id);
  } else if (code != BN_CLICKED) {
    return 0;
  } else if (id == IDC_USERPAPER_MM || id == IDC_USERPAPER_INCH) {
    UserPaperDialog(env).OnUnit(id);
  } else if (id == IDC_USERPAPER_DEFAULT) {
    UserPaperDialog(env).OnDefault();
  } else if (id == IDHELP) {
    return AnswerHelp(env, WM_COMMAND, MAKEWPARAM(id, code), 0) ? 1 : 0;
  } else {
    return 0;
  }
  return 1;
}

}  // namespace

namespace {

INT_PTR UserPaperDlgProcWork(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Each step builds a new UserPaperDialog over the same page environment, so a value held only in
  // a member is lost after the message. The display strings are replaced before Init runs, so
  // texts that Init writes come last.
  static const SUBDIALOGSTEPS steps = {[](PAGEENV& env) {
                                         ReplaceDlgDispString(env.view.Window(), g_DispUserPaper);
                                         UserPaperDialog(env).Init();
                                       },
                                       [](PAGEENV& env) { return UserPaperDialog(env).Ok(); }, &UserPaperCommand,
                                       &UserPaperMessage};
  return RunSubDialogProc(kUserPaperDialog, steps, dialog, message, wParam, lParam);
}

}  // namespace

INT_PTR CALLBACK UserPaperDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("UserPaperDlgProc", 0, [&] { return UserPaperDlgProcWork(dialog, message, wParam, lParam); });
}
