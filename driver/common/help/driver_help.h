// The driver's help file and the call that opens it at a topic, compiled
// into every library whose dialogs have a Help button (the user-interface
// library and the device library): the file lies beside the library.
#pragma once

#include <windows.h>

#include <string>

// The help file beside `module`: "ZEPLOR__.CHM" from Windows Vista on, else
// "ZEPLOR__.HLP"; empty when the path does not fit 259 characters.
std::wstring HelpFilePath(HMODULE module, bool htmlHelp);

// What a help request becomes: WinHelp with the same command before Windows
// Vista; from Vista on, HTML Help's HH_HELP_CONTEXT (15) for HELP_CONTEXT, and
// for F1 on a control (HELP_WM_HELP, `data` the dialog's table of control and
// topic pairs) the full topic the table names for `control`: the help file
// holds a topic page for every id, and no pop-up texts. Nothing for any other
// command, or a control the table gives no topic.
enum class HelpViewer { kNone, kWinHelp, kHtmlHelp };
struct HELPCALL {
  HelpViewer viewer;
  UINT command;
  ULONG_PTR data;
};
HELPCALL HelpCallFor(UINT command, ULONG_PTR data, bool vistaOrLater, int control = 0);

// Opens the help file beside the library this code is linked into at the
// request. HTML Help is bound from the system's HTML Help control on first
// use; when it cannot be had, this and every later call do nothing.
LRESULT ShowDriverHelp(HWND window, UINT command, ULONG_PTR data);
