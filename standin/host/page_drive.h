// Driving a sheet as a user would: the stand-in opens printing preferences
// or printer properties, turns to a page, sets controls by their ids
// (select an item, tick a box, type a text), presses OK, Apply or Cancel and
// reports the stored private settings. With a display it also captures the
// page, and it shows any dialog template of the library through MyDialogBox.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct DRIVEREQUEST {
  std::wstring printer;
  bool printerSheet = false;
  int pageIndex = -1;                 // -1: the sheet's start page
  // "<id>:select=<index>", "<id>:text=<item text>", "<id>:check=<0|1>", "<id>:type=<text>", "<id>:click=1",
  // "<id>:row=<first cell text>", "<id>:icon=report" (a stop icon in sight or not, with its tip),
  // "<id>:hover=report" (the pointer rests on the control; the tips in sight),
  // "page=<index>", "cliptest=<mode>", "<id>:dialog=<steps>" (the button opens a dialog: its steps separated
  // by ';', ending in ok or cancel) and "dialog=<steps>" (for the next action).
  std::vector<std::wstring> actions;
  std::wstring press = L"ok";         // ok, apply or cancel
  std::wstring captureBmp;            // the sheet's picture before the press, when given
  std::wstring oemDevFile;            // the stored OEMDEV written here, when given
  std::wstring devModeFile;           // the whole DEVMODE after the press, for print --devmode
  bool answerYes = true;              // the answer to the page's questions (--answer yes|no)
  // --kept: the sheet opens on the user's kept printing preferences and OK
  // keeps its DEVMODE as them, as the printer's printing preferences do.
  bool kept = false;
  // --apply-at-questions: before each question a page asks, a line tells
  // whether the sheet offered Apply at that moment ("apply while asked: ...").
  bool applyAtQuestions = false;
};

// Reads the command's arguments after "drive": <printer> [--printer-sheet]
// [--page N] [--capture file.bmp] [--oemdev file] [--devmode file] [--answer yes|no] [--kept]
// [--apply-at-questions] [action ...]
// [ok|apply|cancel].
bool ParseDriveArguments(const std::vector<std::wstring>& args, DRIVEREQUEST* request, std::wstring* error);
int DriveCommand(const DRIVEREQUEST& request, std::wstring* out);
// Drives an open modeless sheet as DriveCommand does: turns to the request's
// page, runs its actions (dialogs, clip tests, message boxes answered),
// captures it and presses its button. Answers how many actions failed; the
// caller reports what the sheet stored and destroys the window.
int DriveSheet(HWND window, const DRIVEREQUEST& request, std::wstring* out);
// Writes `size` bytes of `record` to a new file; says so in `out` when it cannot.
bool WriteRecordFile(const std::wstring& path, const void* record, size_t size, std::wstring* out);
// One action on a control of a page or dialog, with the notification a
// user's action sends: "<id>:select=<index>", "<id>:text=<item text>",
// "<id>:check=<0|1>", "<id>:type=<text>", "<id>:row=<n>", "<id>:dialog=...".
// "<id>:cliptest=<mode>" asks for the clip test with F1 in the control.
// False (with the reason in *out) for an unknown, disabled or hidden control.
bool ActOnControl(HWND page, const std::wstring& action, std::wstring* out);
// The printer whose "ClipTest" value the clip test sets, for drives outside
// a sheet (a job's dialogs).
void SetDrivenPrinter(const std::wstring& printer);
// How many pages the sheet has; with `titles`, first each page's title as
// "page <index>: <title>", as drive names the page it turns to.
int CountPagesCommand(const std::wstring& printer, bool printerSheet, bool titles, std::wstring* out);
// Shows dialog template `id` of ZEPLOR_S through ZEPLOR_U's MyDialogBox and
// captures it (nothing captured without a display); "list" prints the ids.
int DialogCommand(const std::wstring& id, const std::wstring& captureBmp, std::wstring* out);

// Runs the thread's messages for `milliseconds`.
void Pump(DWORD milliseconds);

// The picture of the window's client area, brought to the top and painted
// whole, from the screen as a 24-bit BMP file.
bool CaptureWindow(HWND window, const std::wstring& path);
