// The framework on real windows under Wine: a combo box's unavailable item
// shows its reason while the list is dropped, an edit field refuses a value
// out of range with its warning box, and a sub-dialog opened through the
// library's MyDialogBox is cancelled with the settings unchanged.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/contracts/dproc_funcs.h"
#include "common/loader/bind_export.h"
#include "dproc/uni/pages/finishing/finish_drawing.h"
#include "dproc/uni/pages/protocol/sub_dialog_proc.h"
#include "dproc/uni/sheet/combotips/combo_tips.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"
#include "dproc/uni/sheet/fields/edit_field_checks.h"
#include "dproc/uni/sheet/hints/item_reasons.h"
#include "dproc/uni/sheet/hints/stop_icon_tips.h"
#include "message_rows.h"

namespace {

// A list of no feature: its item data is the option value itself.
constexpr int kCombo = 4001;
// The template's edit control and the field definition share this id; ValidateEditField is given
// only the id and the view.
constexpr int kCopies = 1011;

// An in-memory dialog template: a drop-down list and an edit.
class DialogTemplate {
 public:
  // Writes the words in the order the dialog manager reads them: styles, item count, box, menu,
  // class, title, font, then the items. A field left out would shift all that follow.
  explicit DialogTemplate(int comboId = kCombo) {
    Align();
    // DS_SETFONT promises a point size and a face name after the title, which is why 8 and the
    // font name are written below.
    const DWORD style = DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION;
    Put32(style);
    Put32(0);
    // Must equal the number of Item calls at the end of this constructor.
    Put16(2);  // items
    for (int16_t v : {0, 0, 200, 120}) Put16(static_cast<uint16_t>(v));
    // Two zero words: no menu, and the standard dialog class.
    Put16(0);
    Put16(0);
    PutText(L"Page");
    Put16(8);
    PutText(L"MS Shell Dlg");
    // 0x0085 is the predefined class number of a combo box and 0x0081 that of an edit. The combo's
    // height of 80 includes its dropped list.
    Item(comboId, 0x0085, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 10, 10, 120, 80);
    Item(kCopies, 0x0081, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 10, 40, 60, 14);
  }
  // Points into the vector, so the template object must outlive the call that creates the dialog.
  const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(bytes_.data()); }

 private:
  void Put16(uint16_t v) { bytes_.insert(bytes_.end(), reinterpret_cast<uint8_t*>(&v), reinterpret_cast<uint8_t*>(&v) + 2); }
  void Put32(uint32_t v) { bytes_.insert(bytes_.end(), reinterpret_cast<uint8_t*>(&v), reinterpret_cast<uint8_t*>(&v) + 4); }
  void PutText(const wchar_t* t) {
    for (; *t != 0; ++t) Put16(static_cast<uint16_t>(*t));
    Put16(0);
  }
  void Align() {
    while (bytes_.size() % 4 != 0) bytes_.push_back(0);
  }
  void Item(int id, uint16_t cls, DWORD style, int16_t x, int16_t y, int16_t cx, int16_t cy) {
    // Each item has to begin on a 4-byte boundary; the text before it may end halfway.
    Align();
    Put32(style | WS_CHILD | WS_VISIBLE);
    Put32(0);
    for (int16_t v : {x, y, cx, cy}) Put16(static_cast<uint16_t>(v));
    Put16(static_cast<uint16_t>(id));
    // 0xFFFF says that the next word is a class number and not the start of a class name.
    Put16(0xFFFF);
    Put16(cls);
    // An empty title, then no creation data.
    Put16(0);
    Put16(0);
  }
  std::vector<uint8_t> bytes_;
};

INT_PTR CALLBACK PageProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // The tips see every message first, but their work does not change what the dialog procedure
  // answers.
  CmnDlgComboTipProc(dialog, message, wParam, lParam);
  return message == WM_INITDIALOG ? TRUE : FALSE;
}

std::wstring TipText(HWND tip, HWND owner) {
  WCHAR text[512] = {};
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.hwnd = owner;
  // A tool is known by its owner window and id together; the reason tip is registered under the
  // dialog with id 0.
  tool.uId = 0;
  tool.lpszText = text;
  SendMessageW(tip, TTM_GETTEXTW, ARRAYSIZE(text), reinterpret_cast<LPARAM>(&tool));
  return text;
}

// Message boxes met while a check runs: their text, answered with OK.
std::vector<std::wstring> g_boxes;

BOOL CALLBACK AnswerBox(HWND window, LPARAM) {
  WCHAR cls[16] = {};
  GetClassNameW(window, cls, ARRAYSIZE(cls));
  // Skips whatever is not a visible dialog, and the fixture's own dialog, which carries a 1 in
  // DWLP_USER. Returning TRUE lets the enumeration go on.
  if (wcscmp(cls, L"#32770") != 0 || !IsWindowVisible(window) || GetWindowLongPtrW(window, DWLP_USER) == 1) {
    return TRUE;
  }
  std::wstring text;
  for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    // The message text is the child with id 0xFFFF; the other children are passed over.
    if (GetDlgCtrlID(child) == 0xFFFF) text = WindowText(child);
  }
  g_boxes.push_back(text);
  // Posted and not sent, so the box closes from its own message loop after the enumeration has
  // moved on.
  PostMessageW(window, WM_COMMAND, IDOK, 0);
  return TRUE;
}

void CALLBACK AnswerBoxes(HWND, UINT, UINT_PTR, DWORD) { EnumThreadWindows(GetCurrentThreadId(), &AnswerBox, 0); }

class RealWindows : public ::testing::Test {
 protected:
  RealWindows() {
    InitCommonControls();
    // The doubled backslash puts a backslash and an n into the text itself; the tip is expected to
    // show them as a space and a line break.
    rows_.Set(MsgBlock::ToolTip, 40, L"Not with transparencies.\\nChoose plain paper.");
    rows_.Set(MsgBlock::Message, {{600, L"Input Error"}, {601, L"Out of range."}, {604, L"\\nFrom %s to %s."}});
    dialog_ = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), page_.get(), nullptr, &PageProc, 0);
    SetWindowLongPtrW(dialog_, DWLP_USER, 1);  // not a message box
  }
  ~RealWindows() override {
    DestroyWindow(dialog_);
    // The reasons and field definitions are kept outside the dialog, so they are released
    // separately and the next test starts without them.
    FreeItemReasons();
    FreeEditFieldDefs();
  }
  MessageRows rows_;
  DialogTemplate page_;
  HWND dialog_ = nullptr;
};

TEST_F(RealWindows, AnUnavailableItemShowsItsReasonWhileTheListIsDropped) {
  ASSERT_NE(dialog_, nullptr);
  HWND combo = GetDlgItem(dialog_, kCombo);
  EXPECT_TRUE(SendMessageW(combo, CB_GETEXTENDEDUI, 0, 0)) << "set on initialisation";
  Win32DlgView view(dialog_);
  view.AddItem(kCombo, L"Plain", 1);
  view.AddItem(kCombo, L"Transparency", 3);
  view.SetSel(kCombo, 0);
  // Ties message 40 to option value 3, which is the item's data, not its index 1.
  AddItemReasonRow(kCombo, 3, 40);

  SendMessageW(dialog_, WM_COMMAND, MAKEWPARAM(kCombo, CBN_DROPDOWN), reinterpret_cast<LPARAM>(combo));
  // Calls the timer procedure directly, so the test does not depend on when a timer fires.
  ComboListTipTimerProc(dialog_, WM_TIMER, kCombo, 0);
  EXPECT_EQ(ComboReasonTipWindow(), nullptr) << "the plain item has no reason";
  // Moving the selection plays the part of the highlight moving in the dropped list.
  SendMessageW(combo, CB_SETCURSEL, 1, 0);
  ComboListTipTimerProc(dialog_, WM_TIMER, kCombo, 0);
  HWND tip = ComboReasonTipWindow();
  ASSERT_NE(tip, nullptr);
  EXPECT_EQ(TipText(tip, dialog_), L"Not with transparencies. \nChoose plain paper.");
  SendMessageW(combo, CB_SETCURSEL, 0, 0);
  ComboListTipTimerProc(dialog_, WM_TIMER, kCombo, 0);
  EXPECT_EQ(ComboReasonTipWindow(), nullptr) << "the tip follows the highlight";

  SendMessageW(combo, CB_SETCURSEL, 1, 0);
  ComboListTipTimerProc(dialog_, WM_TIMER, kCombo, 0);
  SendMessageW(dialog_, WM_COMMAND, MAKEWPARAM(kCombo, CBN_CLOSEUP), reinterpret_cast<LPARAM>(combo));
  EXPECT_EQ(ComboReasonTipWindow(), nullptr) << "closing the list removes the tip";
}

TEST_F(RealWindows, AnEditFieldRefusesAValueOutOfRange) {
  EDITFIELDDEF copies;
  copies.minValue = 1;
  copies.maxValue = 9999;
  copies.filters[static_cast<int>(CharClass::Letters)].kind = kFilterAllowOnly;
  copies.checkKind = kCheckRange;
  copies.rangeCaption = 600;
  copies.rangeText = 601;
  copies.rangeFormatMm = 604;
  SetEditFieldDef(kCopies, &copies);
  Win32DlgView view(dialog_);
  view.SetText(kCopies, L"0");
  g_boxes.clear();
  // The check does not return until its box is closed. The box's own message loop dispatches this
  // timer, which then presses OK.
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, &AnswerBoxes);
  EXPECT_EQ(ValidateEditField(view, kCopies, false, 0, 0, 0), 0);
  ASSERT_EQ(g_boxes.size(), 1u);
  // Message 601 followed by 604, with the field's limits 1 and 9999 in place of the two %s.
  EXPECT_EQ(g_boxes[0], L"Out of range. \nFrom 1 to 9999.");
  view.SetText(kCopies, L"25");
  EXPECT_EQ(ValidateEditField(view, kCopies, false, 0, 0, 0), 1);
  KillTimer(nullptr, timer);
  EXPECT_EQ(g_boxes.size(), 1u) << "a good value shows nothing";
}

// Two sheets open in one process, each with its folding combo subclassed:
// closing the later one leaves the earlier one's combo working.
TEST(FoldingCombo, TwoSheetsKeepTheirOwnSubclass) {
  InitCommonControls();
  // The subclass functions get only the dialog and look for the combo by this id, so the usual
  // template would not do.
  const DialogTemplate folding(kFoldingCombo);
  HWND first = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), folding.get(), nullptr, &PageProc, 0);
  HWND second = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), folding.get(), nullptr, &PageProc, 0);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  HWND firstCombo = GetDlgItem(first, kFoldingCombo);
  HWND secondCombo = GetDlgItem(second, kFoldingCombo);
  // Read before any subclassing; both combos are of one class, so this value serves for the second
  // one too.
  const LONG_PTR plain = GetWindowLongPtrW(firstCombo, GWLP_WNDPROC);
  const auto tipProc = reinterpret_cast<LONG_PTR>(&ComboListTipWndProc);

  SubclassFoldingCombo(first);
  SubclassFoldingCombo(second);
  // If this call saved the current procedure as the original, the tip procedure would end up
  // calling itself.
  SubclassFoldingCombo(first);  // a second call changes nothing
  EXPECT_EQ(GetWindowLongPtrW(firstCombo, GWLP_WNDPROC), tipProc);
  EXPECT_EQ(GetWindowLongPtrW(secondCombo, GWLP_WNDPROC), tipProc) << "the later sheet gets its tip too";

  RestoreFoldingCombo(second);
  EXPECT_EQ(GetWindowLongPtrW(secondCombo, GWLP_WNDPROC), plain);
  DestroyWindow(second);
  EXPECT_EQ(GetWindowLongPtrW(firstCombo, GWLP_WNDPROC), tipProc);
  // The string only arrives if the tip procedure still passes messages on to the first combo's
  // original one.
  EXPECT_EQ(SendMessageW(firstCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"Half Fold")), 0);
  EXPECT_EQ(SendMessageW(firstCombo, CB_GETCOUNT, 0, 0), 1) << "the earlier sheet's combo still works";

  RestoreFoldingCombo(first);
  EXPECT_EQ(GetWindowLongPtrW(firstCombo, GWLP_WNDPROC), plain);
  EXPECT_EQ(SendMessageW(firstCombo, CB_GETCOUNT, 0, 0), 1);
  DestroyWindow(first);
}

// The sub-dialog: OK would store its choice, Cancel leaves it.
INT_PTR CALLBACK SubDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    // Posted, so it arrives once initialisation is over and the dialog's modal loop is running.
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);  // the user presses Cancel
    return TRUE;
  }
  // Only the buttons end it: the template's own controls notify too.
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    auto* setting = reinterpret_cast<int*>(GetWindowLongPtrW(dialog, DWLP_USER));
    // Only OK writes through the pointer received at initialisation; a test can thus tell the two
    // ways out apart by the value.
    if (LOWORD(wParam) == IDOK) *setting = 5;
    EndDialog(dialog, LOWORD(wParam));
    return TRUE;
  }
  return FALSE;
}

// Every sub-dialog of the pages runs the combo tips: its lists get the
// extended interface when it opens, and Escape in a dropped list puts the
// selection back.
INT_PTR CALLBACK AnySubDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  static const SUBDIALOGSTEPS steps = {[](PAGEENV&) {}, [](PAGEENV&) { return true; }};
  const INT_PTR result = RunSubDialogProc(130, steps, dialog, message, wParam, lParam);
  // Answers TRUE to initialisation whatever the shared procedure returned, leaving the focus to
  // the dialog manager.
  return message == WM_INITDIALOG ? TRUE : result;
}

TEST(LibraryDialogs, EverySubDialogKeepsItsComboSelectionOnEscape) {
  DialogTemplate form;
  HWND dialog = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), form.get(), nullptr, &AnySubDialogProc, 0);
  ASSERT_NE(dialog, nullptr);
  HWND combo = GetDlgItem(dialog, kCombo);
  EXPECT_TRUE(SendMessageW(combo, CB_GETEXTENDEDUI, 0, 0));
  for (const wchar_t* item : {L"Plain", L"Thick"}) SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  SendMessageW(combo, CB_SETCURSEL, 0, 0);
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kCombo, CBN_DROPDOWN), reinterpret_cast<LPARAM>(combo));
  // The highlight moves from Plain to Thick while the list counts as dropped; the cancel notice
  // that follows must bring index 0 back.
  SendMessageW(combo, CB_SETCURSEL, 1, 0);
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kCombo, CBN_SELENDCANCEL), reinterpret_cast<LPARAM>(combo));
  SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kCombo, CBN_CLOSEUP), reinterpret_cast<LPARAM>(combo));
  // Empties the queue before the check, so a selection that is put back by a posted message counts
  // too.
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
  EXPECT_EQ(SendMessageW(combo, CB_GETCURSEL, 0, 0), 0);
  DestroyWindow(dialog);
}

TEST(LibraryDialogs, ASubDialogCancelledLeavesTheSettings) {
  HMODULE library = LoadLibraryW(L"ZEPLOR_U.DLL");
  ASSERT_NE(library, nullptr);
  // The library loads its dialog library on first use; a caller that shows
  // a sub-dialog holds its own load of it.
  HMODULE dialogs = LoadLibraryW(L"ZEPLOR_S.DLL");
  ASSERT_NE(dialogs, nullptr) << "the dialog library beside the library";
  auto myDialogBox = ZEPLOR_BIND_DPROC(library, MyDialogBox);
  ASSERT_NE(myDialogBox, nullptr);
  int setting = 2;
  // The procedure cancels itself, so the modal call returns without a user and the setting keeps
  // its 2.
  EXPECT_EQ(myDialogBox(dialogs, nullptr, 131, &SubDialogProc, reinterpret_cast<LPARAM>(&setting)), IDCANCEL);
  EXPECT_EQ(setting, 2);
  EXPECT_EQ(myDialogBox(dialogs, nullptr, 9, &SubDialogProc, 0), -1) << "a template the module lacks";
  FreeLibrary(dialogs);
  FreeLibrary(library);
}

}  // namespace
