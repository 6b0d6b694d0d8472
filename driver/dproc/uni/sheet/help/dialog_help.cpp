#include "dproc/uni/sheet/help/dialog_help.h"

#include "dproc/uni/sheet/cliptest/clip_test_dialog.h"
#include "dproc/uni/sheet/controls/control_helpers.h"

bool AnswerDialogHelp(HWND dialog, HANDLE printer, UINT message, WPARAM wParam, LPARAM lParam, const DWORD* helpIds,
                      DWORD topic, DIALOGCLIPTEST clipTest) {
  const DIALOGHELPCALL call = DialogHelpFor(dialog, message, wParam, lParam, helpIds, topic);
  if (!call.handled) return false;
  // The Help button or F1 with the clip test asked for measures the texts instead.
  const bool asksHelp = call.command == HELP_CONTEXT || message == WM_HELP;
  if (asksHelp && (clipTest != nullptr ? clipTest : &RunClipTestIfAsked)(dialog, printer)) return true;
  if (call.window != nullptr) ShowDriverHelp(call.window, call.command, call.data);
  return true;
}
