/*
 * Works out which help request a dialog message makes, and looks up a control's topic, without
 * opening any help itself.
 */
#include "common/help/dialog_help_call.h"

DWORD HelpTopicOf(const DWORD* helpIds, int control) {
  for (const DWORD* pair = helpIds; pair != nullptr && pair[0] != 0; pair += 2) {
    if (pair[0] == static_cast<DWORD>(control)) return pair[1];
  }
  return 0;
}

// F1 and the context menu carry the whole table as `data`, leaving the topic look-up to the
// receiver; the Help button carries the topic itself.
DIALOGHELPCALL DialogHelpFor(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, const DWORD* helpIds,
                             DWORD topic) {
  const auto table = reinterpret_cast<ULONG_PTR>(helpIds);
  if (message == WM_HELP && lParam != 0) {
    const auto* info = reinterpret_cast<const HELPINFO*>(lParam);
    if (info->iContextType != HELPINFO_WINDOW) return {true, nullptr, 0, 0};
    return {true, static_cast<HWND>(info->hItemHandle), HELP_WM_HELP, table};
  }
  if (message == WM_CONTEXTMENU) return {true, reinterpret_cast<HWND>(wParam), HELP_CONTEXTMENU, table};
  if (message == WM_COMMAND && LOWORD(wParam) == IDHELP && HIWORD(wParam) == BN_CLICKED) {
    return {true, dialog, HELP_CONTEXT, topic};
  }
  return {false, nullptr, 0, 0};
}
