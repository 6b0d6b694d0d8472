// Help of the sign-in dialogs: which help request each message makes, the
// topic of each control, and that every control of the real templates in
// ZEPLOR_S that takes help has a topic in its dialog's table.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "common/resid/dialog_ids.h"
#include "dproc/uni/printer/auth/dialog_help.h"
#include "dproc/uni/printer/usersetting/user_setting_dialog.h"

namespace {

// The test reads each answer from the returned DIALOGHELPCALL, so no dialog is created and the two
// handles are plain numbers to compare.
TEST(SignInDialogHelp, MessagesMakeTheirHelpRequests) {
  const DWORD* ids = UserAuthHelpIds();
  HWND dialog = reinterpret_cast<HWND>(0x100);
  HWND item = reinterpret_cast<HWND>(0x200);
  HELPINFO info{sizeof info, HELPINFO_WINDOW, 2028, item, 2028, {}};
  // WM_HELP brings a HELPINFO in lParam. The help window must be the item from that structure, not
  // the dialog, and the data is the whole id table.
  DIALOGHELPCALL call = DialogHelpFor(dialog, WM_HELP, 0, reinterpret_cast<LPARAM>(&info), ids, 13002);
  EXPECT_TRUE(call.handled);
  EXPECT_EQ(call.window, item);
  EXPECT_EQ(call.command, static_cast<UINT>(HELP_WM_HELP));
  EXPECT_EQ(call.data, reinterpret_cast<ULONG_PTR>(ids));

  // F1 over a menu asks for nothing but is still answered.
  HELPINFO menu{sizeof menu, HELPINFO_MENUITEM, 5, item, 5, {}};
  // The item handle is the same as before, so the context type alone decides. A null window with
  // handled true means that the message is consumed without a help request.
  call = DialogHelpFor(dialog, WM_HELP, 0, reinterpret_cast<LPARAM>(&menu), ids, 13002);
  EXPECT_TRUE(call.handled);
  EXPECT_EQ(call.window, nullptr);

  // Here the clicked window comes in wParam and lParam holds only the mouse position, which plays
  // no part in the answer.
  call = DialogHelpFor(dialog, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(item), MAKELPARAM(10, 10), ids, 13002);
  EXPECT_TRUE(call.handled);
  EXPECT_EQ(call.window, item);
  EXPECT_EQ(call.command, static_cast<UINT>(HELP_CONTEXTMENU));
  EXPECT_EQ(call.data, reinterpret_cast<ULONG_PTR>(ids));

  // The Help button asks for the dialog's own topic, the 13002 given by the caller, so the control
  // table is not the data here.
  call = DialogHelpFor(dialog, WM_COMMAND, MAKEWPARAM(IDHELP, BN_CLICKED), 0, ids, 13002);
  EXPECT_TRUE(call.handled);
  EXPECT_EQ(call.window, dialog);
  EXPECT_EQ(call.command, static_cast<UINT>(HELP_CONTEXT));
  EXPECT_EQ(call.data, 13002u);

  // Near misses: the right button with another notification, another button clicked, WM_HELP with
  // a null lParam, which has to be noticed before it is read as a HELPINFO, and an unrelated
  // message.
  EXPECT_FALSE(DialogHelpFor(dialog, WM_COMMAND, MAKEWPARAM(IDHELP, BN_SETFOCUS), 0, ids, 13002).handled);
  EXPECT_FALSE(DialogHelpFor(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0, ids, 13002).handled);
  EXPECT_FALSE(DialogHelpFor(dialog, WM_HELP, 0, 0, ids, 13002).handled);
  EXPECT_FALSE(DialogHelpFor(dialog, WM_PAINT, 0, 0, ids, 13002).handled);
}

TEST(SignInDialogHelp, ControlsHaveTheirTopics) {
  struct Case {
    const DWORD* ids;
    int control;
    DWORD topic;
  };
  // Controls may share a topic, as 1416 and 1417 do with 1300. The last two rows expect 0, the
  // answer for an id that its table does not hold.
  const Case cases[] = {
      {UserSettingHelpIds(), 1085, 1295},    {UserSettingHelpIds(), 1416, 1300},
      {UserSettingHelpIds(), 1417, 1300},    {UserSettingHelpIds(), 2027, 1310},
      {UserSettingHelpIds(), 1422, 1310},    {UserSettingHelpIds(), 1418, 1320},
      {UserSettingHelpIds(), 1032, 9510},    {UserSettingHelpIds(), 1069, kNoHelp},
      {UserSettingHelpIds(), 1016, kNoHelp}, {UserAuthHelpIds(), 2172, 13012},
      {UserAuthHelpIds(), 1871, 13100},      {UserAuthHelpIds(), 1872, 13110},
      {UserAuthHelpIds(), 1873, 13120},      {UserAuthHelpIds(), 2028, 13130},
      {UserAuthHelpIds(), 2174, 13132},      {UserAuthHelpIds(), 2175, 13032},
      {UserAuthHelpIds(), 1870, 13150},      {UserAuthHelpIds(), 2176, 13160},
      {UserAuthHelpIds(), 2177, 13180},      {UserAuthHelpIds(), 1069, kNoHelp},
      {ServerSettingHelpIds(), 2180, 13210}, {ServerSettingHelpIds(), 2181, 13220},
      {ServerSettingHelpIds(), 2184, 13230}, {ServerSettingHelpIds(), 2186, 13240},
      {ServerSettingHelpIds(), 1, 0},        {UserAuthHelpIds(), 9999, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(HelpTopicOf(c.ids, c.control), c.topic) << c.control;
  EXPECT_EQ(HelpTopicOf(nullptr, 1085), 0u);
}

// Returning TRUE keeps the enumeration going; FALSE would stop it after the first control and
// leave the rest unchecked.
BOOL CALLBACK CollectId(HWND child, LPARAM out) {
  reinterpret_cast<std::vector<int>*>(out)->push_back(GetDlgCtrlID(child));
  return TRUE;
}

INT_PTR CALLBACK PlainProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

TEST(SignInDialogHelp, EveryTemplateControlIsInItsTable) {
  // Only the templates are needed, so the DLL is mapped as data and its code does not run.
  HMODULE texts = LoadLibraryExW(L"ZEPLOR_S.DLL", nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(texts, nullptr);
  struct Case {
    int dialog;
    const DWORD* ids;
    std::set<int> without;  // the buttons of the frame and controls no help names
  };
  const Case cases[] = {
      {IDD_USER_SETTING, UserSettingHelpIds(), {IDOK, IDCANCEL, IDHELP, kLogonName, kPasswordStopIcon}},
      {IDD_USER_AUTHENTICATION, UserAuthHelpIds(), {IDOK, IDCANCEL, IDHELP}},
      {IDD_AUTHENTICATION_SERVER, ServerSettingHelpIds(), {IDOK, IDCANCEL, IDHELP}},
  };
  for (const Case& c : cases) {
    HWND dialog = CreateDialogParamW(texts, MAKEINTRESOURCEW(c.dialog), nullptr, &PlainProc, 0);
    ASSERT_NE(dialog, nullptr) << c.dialog;
    std::vector<int> controls;
    EnumChildWindows(dialog, &CollectId, reinterpret_cast<LPARAM>(&controls));
    // With no controls collected, the loop below would pass without checking anything.
    EXPECT_FALSE(controls.empty()) << c.dialog;
    for (int id : controls) {
      if (c.without.count(id) == 0) {
        // The check runs one way: a table entry for a control that is no longer in the template
        // goes unnoticed.
        EXPECT_NE(HelpTopicOf(c.ids, id), 0u) << c.dialog << " control " << id;
      }
    }
    DestroyWindow(dialog);
  }
  FreeLibrary(texts);
}

}  // namespace
