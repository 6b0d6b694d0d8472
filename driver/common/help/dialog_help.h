// Help of the driver's dialogs, in both libraries that have them: the Help
// button shows the dialog's topic, F1 and the context menu the topic of the
// control under them from the dialog's table of control and topic pairs
// (ended by 0, 0; a topic of -1 means no help). The Help button and F1 run
// the clip test instead when the user asks for it.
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

// The dialog's clip test: runs it and answers true when the user asks for it.
using DIALOGCLIPTEST = bool (*)(HWND dialog, HANDLE printer);

// Answers the help messages of a dialog: true when `message` was one. The
// Help button or F1 runs `clipTest` first (every text of the dialog when
// none is given).
bool AnswerDialogHelp(HWND dialog, HANDLE printer, UINT message, WPARAM wParam, LPARAM lParam, const DWORD* helpIds,
                      DWORD topic, DIALOGCLIPTEST clipTest = nullptr);
