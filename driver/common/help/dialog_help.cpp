/*
 * Turns a dialog's help messages into a help request and carries it out. AnswerDialogHelp has
 * DialogHelpFor classify the message, offers the clip test its chance, and only then passes the
 * request to ShowDriverHelp.
 */
#include "common/help/dialog_help.h"

#include "common/cliptest/clip_test_dialog.h"
#include "common/help/driver_help.h"

DWORD HelpTopicOf(const DWORD* helpIds, int control) {
  // The table runs in pairs: with {101, 5, 102, -1, 0, 0}, control 101 gives 5, 102 gives kNoHelp
  // and 103 gives 0. Control 0 cannot be listed, since it ends the table.
  for (const DWORD* pair = helpIds; pair != nullptr && pair[0] != 0; pair += 2) {
    if (pair[0] == static_cast<DWORD>(control)) return pair[1];
  }
  return 0;
}

DIALOGHELPCALL DialogHelpFor(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, const DWORD* helpIds,
                             DWORD topic) {
  const auto table = reinterpret_cast<ULONG_PTR>(helpIds);
  if (message == WM_HELP && lParam != 0) {
    const auto* info = reinterpret_cast<const HELPINFO*>(lParam);
    // F1 on a menu counts as handled but has no window, so no help opens.
    if (info->iContextType != HELPINFO_WINDOW) return {true, nullptr, 0, 0};
    return {true, static_cast<HWND>(info->hItemHandle), HELP_WM_HELP, table};
  }
  if (message == WM_CONTEXTMENU) return {true, reinterpret_cast<HWND>(wParam), HELP_CONTEXTMENU, table};
  if (message == WM_COMMAND && LOWORD(wParam) == IDHELP && HIWORD(wParam) == BN_CLICKED) {
    return {true, dialog, HELP_CONTEXT, topic};
  }
  return {false, nullptr, 0, 0};
}

bool AnswerDialogHelp(HWND dialog, HANDLE printer, UINT message, WPARAM wParam, LPARAM lParam, const DWORD* helpIds,
                      DWORD topic, DIALOGCLIPTEST clipTest) {
  const DIALOGHELPCALL call = DialogHelpFor(dialog, message, wParam, lParam, helpIds, topic);
  if (!call.handled) return false;
  // The Help button or F1 with the clip test asked for measures the texts instead.
  const bool asksHelp = call.command == HELP_CONTEXT || message == WM_HELP;
  // The context menu never starts the clip test.
  if (asksHelp && (clipTest != nullptr ? clipTest : &RunClipTestIfAsked)(dialog, printer)) return true;
  if (call.window != nullptr) ShowDriverHelp(call.window, call.command, call.data);
  return true;
}
