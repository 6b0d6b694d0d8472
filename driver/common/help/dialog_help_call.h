// What a help message of a dialog asks for: the Help button the dialog's
// topic, F1 and the context menu the topic of the control under them from
// the dialog's table of control and topic pairs (ended by 0, 0; a topic of
// -1 means no help). Shared by the dialogs of both libraries that have them.
#pragma once

#include <windows.h>

inline constexpr DWORD kNoHelp = static_cast<DWORD>(-1);

// The help request a message makes; `handled` false when it makes none.
struct DIALOGHELPCALL {
  bool handled;
  HWND window;
  UINT command;
  ULONG_PTR data;
};
DIALOGHELPCALL DialogHelpFor(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, const DWORD* helpIds,
                             DWORD topic);

// The topic of `control` in the table; 0 when the table does not name it.
DWORD HelpTopicOf(const DWORD* helpIds, int control);
