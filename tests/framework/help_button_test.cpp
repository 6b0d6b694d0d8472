// MyDialogBox on this system (NT 6 or later under Wine): a plain template
// loses its context-help button, an extended one keeps it.
#include <windows.h>

#include <gtest/gtest.h>

#include "common/contracts/dproc_funcs.h"
#include "common/loader/bind_export.h"

namespace {

// Runs one dialog procedure under the system's own DialogBoxParamW and then under the library's
// MyDialogBox, and compares the style the windows really got. RecordStyle stores the style in
// g_style during WM_INITDIALOG and closes the dialog unattended, so each check after a modal call
// reads the value of that run.
LONG_PTR g_style = -1;

INT_PTR CALLBACK RecordStyle(HWND dialog, UINT message, WPARAM, LPARAM) {
  if (message == WM_INITDIALOG) {
    g_style = GetWindowLongPtrW(dialog, GWL_STYLE);
    // Posted, not sent: the close waits in the queue until initialization is over and the dialog's
    // message loop picks it up.
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    return TRUE;
  }
  if (message == WM_COMMAND) {
    EndDialog(dialog, IDCANCEL);
    return TRUE;
  }
  return FALSE;
}

TEST(HelpButton, OnlyPlainTemplatesLoseIt) {
  HMODULE library = LoadLibraryW(L"ZEPLOR_U.DLL");
  ASSERT_NE(library, nullptr);
  auto myDialogBox = ZEPLOR_BIND_DPROC(library, MyDialogBox);
  ASSERT_NE(myDialogBox, nullptr);
  HMODULE self = GetModuleHandleW(nullptr);
  DialogBoxParamW(self, MAKEINTRESOURCEW(901), nullptr, &RecordStyle, 0);
  ASSERT_NE(g_style & DS_CONTEXTHELP, 0) << "the template as the system runs it has the button";
  EXPECT_EQ(myDialogBox(self, nullptr, 901, &RecordStyle, 0), IDCANCEL);
  EXPECT_EQ(g_style & DS_CONTEXTHELP, 0) << "plain template: no question-mark button";
  EXPECT_EQ(myDialogBox(self, nullptr, 902, &RecordStyle, 0), IDCANCEL);
  EXPECT_NE(g_style & DS_CONTEXTHELP, 0) << "extended template: kept";
  FreeLibrary(library);
}

}  // namespace
