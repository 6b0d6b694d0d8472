// Help of the user-interface library's dialogs: the Help button shows the
// dialog's topic (it and F1 run the clip test when the user asks for it), F1
// and the context menu show the topic of the control under them from the
// dialog's table (common/help/dialog_help_call.h).
#pragma once

#include <windows.h>

#include "common/help/dialog_help_call.h"

// The dialog's clip test: runs it and answers true when the user asks for it.
using DIALOGCLIPTEST = bool (*)(HWND dialog, HANDLE printer);

// Answers the help messages of a dialog: true when `message` was one. The
// Help button or F1 runs `clipTest` first (every text of the dialog when
// none is given).
bool AnswerDialogHelp(HWND dialog, HANDLE printer, UINT message, WPARAM wParam, LPARAM lParam, const DWORD* helpIds,
                      DWORD topic, DIALOGCLIPTEST clipTest = nullptr);
