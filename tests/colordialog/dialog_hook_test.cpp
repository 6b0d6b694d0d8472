// The hook's dispatch as the user-interface library's dialogs offer their
// messages, and the Colour Setting handler on the real templates of
// ZEPLOR_S under Wine, without the user-interface library beside it (no
// constraint checks, hints or stop icons: the dialog still fills, stores,
// cancels and refills).
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>

#include "common/host/oem_records.h"
#include "common/session/ui_session.h"
#include "ddproc/uni/coloursetting/colour_controls.h"
#include "ddproc/uni/coloursetting/colour_members.h"
#include "ddproc/uni/frame/ddproc_exports.h"

namespace {

struct HookCall {
  int32_t handled;
  INT_PTR result;
};

// Calls the hook directly, so the dialog procedure does not run and IDOK or IDCANCEL leaves the
// window open for further checks. handled starts at 0, so a hook that never sets it counts as
// declining.
HookCall Offer(int id, HWND window, UINT message, WPARAM wParam, LPARAM lParam = 0) {
  HookCall call{0, 0};
  call.result = DDProc_DlgProc(id, window, message, wParam, lParam, &call.handled);
  return call;
}

// A dialog procedure is not told its template id, so Open leaves it here before creating the
// window. Only one dialog can be served at a time.
int g_offeredId = 0;

// Passes each message to the hook first. A handled result also goes into DWLP_MSGRESULT, since
// that is where a dialog leaves the value that SendMessage returns. For an unhandled
// WM_INITDIALOG, TRUE lets the system set the focus.
INT_PTR CALLBACK OfferingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  int32_t handled = 0;
  const INT_PTR result = DDProc_DlgProc(g_offeredId, dialog, message, wParam, lParam, &handled);
  if (handled != 0) {
    SetWindowLongPtrW(dialog, DWLP_MSGRESULT, result);
    return result;
  }
  return message == WM_INITDIALOG ? TRUE : FALSE;
}

// A document session whose current record the dialog edits.
class ColourDialogTest : public ::testing::Test {
 protected:
  // Links the page context to the session, the session to the host parameters and those to oem_.
  // Tests can therefore set oem_ before opening a dialog and read the stored result from it
  // afterwards.
  void SetUp() override {
    WCHAR folder[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, folder);
    dialogs_ = LoadLibraryW((std::wstring(folder) + L"\\ZEPLOR_S.DLL").c_str());
    ASSERT_NE(dialogs_, nullptr);
    session_ = std::make_unique<DOCSESSION>();
    session_->head = {1, kSessionKindDocument};
    host_.pOEMDM = &oem_;
    session_->uipsParam = &host_;
    context_.lParam = reinterpret_cast<LPARAM>(session_.get());
  }
  void TearDown() override {
    // The window goes before the library its template came from. A test that has destroyed its
    // dialog sets dialog_ to null so that it is not destroyed twice.
    if (dialog_ != nullptr) DestroyWindow(dialog_);
    FreeLibrary(dialogs_);
  }
  // The context travels as the WM_INITDIALOG parameter. The dialog is modeless, so the call
  // returns with the controls filled and the test needs no message loop.
  HWND Open(int templateId) {
    g_offeredId = templateId;
    dialog_ = CreateDialogParamW(dialogs_, MAKEINTRESOURCEW(templateId), nullptr, &OfferingProc,
                                 reinterpret_cast<LPARAM>(&context_));
    return dialog_;
  }
  LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return SendMessageW(dialog_, message, wParam, lParam);
  }
  void Choose(int combo, int index) {
    SendDlgItemMessageW(dialog_, combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    // CB_SETCURSEL sends no notification, so the one a user's choice would cause is sent by hand.
    Send(WM_COMMAND, MAKEWPARAM(combo, CBN_SELENDOK), reinterpret_cast<LPARAM>(GetDlgItem(dialog_, combo)));
  }
  int Selected(int combo) { return static_cast<int>(SendDlgItemMessageW(dialog_, combo, CB_GETCURSEL, 0, 0)); }

  HMODULE dialogs_ = nullptr;
  HWND dialog_ = nullptr;
  OEMDEV oem_{};
  OEMUIPSPARAM host_{};
  std::unique_ptr<DOCSESSION> session_;
  PAGECONTEXT context_{};
};

TEST(DialogHook, DeclinesWhatItDoesNotServe) {
  // A plain static window is enough here, as the hook should decline without needing any dialog
  // controls.
  HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  struct Case {
    const char* what;
    int id;
    UINT message;
    WPARAM wParam;
  } cases[] = {
      {"the Basic page", 100, WM_COMMAND, IDOK},
      {"the Basic page", 100, WM_INITDIALOG, 0},
      {"156 without a page context", 156, WM_COMMAND, 1847},
      {"156 with notification code 1", 156, WM_COMMAND, 0x10737},
      {"a colour template that was not opened", 122, WM_COMMAND, IDOK},
      {"a colour template that was not opened", 2529, WM_USER + 100, 0},
  };
  for (const Case& c : cases) {
    const HookCall call = Offer(c.id, window, c.message, c.wParam);
    EXPECT_EQ(call.handled, 0) << c.what;
    EXPECT_EQ(call.result, 0) << c.what;
  }
  DestroyWindow(window);
}

// Template 123 is shared by two handlers: colour type 3 gets its own and the other types tried,
// 255 included, get the second. The other templates are looked up with type 1 and must return
// their own row.
TEST(DialogHook, Template123GoesToTheHandlerOfTheColourType) {
  EXPECT_EQ(FindColourMember(123, 3)->helpContext, 6621u);
  EXPECT_EQ(FindColourMember(123, 3)->readOnly, ColourReadOnly::CombosRadiosDefault);
  for (int type : {0, 1, 2, 4, 255}) EXPECT_EQ(FindColourMember(123, type)->helpContext, 6600u) << type;
  for (int id : {122, 124, 125, 128, 2505, 2506, 2507, 2508, 2529, 2530}) {
    ASSERT_NE(FindColourMember(id, 1), nullptr) << id;
    EXPECT_EQ(FindColourMember(id, 1)->templateId, id);
  }
  EXPECT_EQ(FindColourMember(156, 1), nullptr);
  EXPECT_EQ(FindColourMember(126, 1), nullptr);
}

// The system measures the owner-drawn combos as it makes them, before
// WM_INITDIALOG: the real combo's list gets the 16-pixel items.
TEST_F(ColourDialogTest, TheCombosAreMeasuredAsTheDialogIsMade) {
  ASSERT_NE(Open(122), nullptr);
  EXPECT_EQ(SendDlgItemMessageW(dialog_, 1354, CB_GETITEMHEIGHT, 0, 0), 16);
}

TEST_F(ColourDialogTest, FillsStoresAndCancelsOnTheRealTemplate) {
  oem_.ColorImage.nColorChg = 1;
  oem_.nColorGraphics = 1;
  ASSERT_NE(Open(122), nullptr);
  EXPECT_EQ(SendDlgItemMessageW(dialog_, 1354, CB_GETCOUNT, 0, 0), 4) << "the intent rows";
  EXPECT_EQ(Selected(1354), 1);
  EXPECT_EQ(IsDlgButtonChecked(dialog_, 1477), BST_CHECKED);

  // From here on the steps build on each other: the choice sets the image intent to 3, the refill
  // carries it to the graphics settings, and Cancel has to undo both.
  Choose(1354, 3);
  EXPECT_EQ(oem_.ColorImage.nColorChg, 3) << "the choice is stored at once";

  // The 5 is the item height before the message. It must become 16 for a combo of this template
  // and stay 5 for a control that the template does not have.
  MEASUREITEMSTRUCT measure{ODT_COMBOBOX, 1354, 0, 0, 5, 0};
  Send(WM_MEASUREITEM, 1354, reinterpret_cast<LPARAM>(&measure));
  EXPECT_EQ(measure.itemHeight, 16u);

  int32_t handled = 0;
  MEASUREITEMSTRUCT other{ODT_COMBOBOX, 1599, 0, 0, 5, 0};  // not a control of 122
  DDProc_DlgProc(122, dialog_, WM_MEASUREITEM, 1599, reinterpret_cast<LPARAM>(&other), &handled);
  EXPECT_EQ(handled, 0);
  EXPECT_EQ(other.itemHeight, 5u);

  const HookCall refill = Offer(122, dialog_, WM_USER + 100, 0);
  EXPECT_EQ(refill.handled, 1);
  EXPECT_EQ(refill.result, 1);
  EXPECT_EQ(oem_.ColorGraphics.nColorChg, 3) << "after the refill the radios are stored: graphics follow the image";

  const HookCall cancel = Offer(122, dialog_, WM_COMMAND, IDCANCEL);
  EXPECT_EQ(cancel.handled, 1);
  EXPECT_EQ(cancel.result, 1);
  EXPECT_EQ(oem_.ColorImage.nColorChg, 1) << "Cancel puts the record back as it was when the dialog opened";
  // The graphics intent was changed by the refill, not by a choice, and still goes back to 0, so
  // Cancel restores more than the settings the user touched.
  EXPECT_EQ(oem_.ColorGraphics.nColorChg, 0);
}

// The templates of a dialog with no property sheet behind it, and the
// others on a document session: every member opens with each of its combos
// filled and showing the record's setting, and OK stores it back unchanged.
TEST_F(ColourDialogTest, EveryMemberOpensFilledFromTheRecordOfItsSession) {
  const int withoutSheet[] = {123, 125, 2506, 2508, 2530};
  for (const COLOURMEMBER& m : ColourMembers()) {
    const bool empty = std::find(std::begin(withoutSheet), std::end(withoutSheet), m.templateId) != std::end(withoutSheet);
    SCOPED_TRACE(testing::Message() << "template " << m.templateId << (empty ? " without a sheet" : ""));
    oem_ = OEMDEV{};
    oem_.nColorGraphics = 1;
    // valid = 0 marks a session without a sheet, though the record stays reachable through host_.
    // That is why the combos are still filled but disabled.
    session_->head.valid = empty ? 0 : 1;
    ASSERT_NE(Open(m.templateId), nullptr);
    int combos = 0;
    for (int id : m.controls) {
      const COLOURCONTROL* c = FindColourControl(id);
      ASSERT_NE(c, nullptr) << id;
      if (c->kind == ColourKind::Check || c->kind == ColourKind::Radios) continue;
      ++combos;
      EXPECT_GT(SendDlgItemMessageW(dialog_, id, CB_GETCOUNT, 0, 0), 0) << "combo " << id << " is filled";
      EXPECT_NE(Selected(id), CB_ERR) << "combo " << id << " shows the record's setting";
    }
    EXPECT_GT(combos, 0);
    // Both sides are false on a template without radios, because IsDlgButtonChecked returns 0 for
    // a control that does not exist. Where the radio exists, it must be checked.
    EXPECT_EQ(IsDlgButtonChecked(dialog_, kImageRadio) == BST_CHECKED, GetDlgItem(dialog_, kImageRadio) != nullptr)
        << "graphics follow the image, as the record says";
    EXPECT_EQ(IsWindowEnabled(GetDlgItem(dialog_, m.controls[0])) != FALSE, !empty)
        << "without a sheet nothing may be changed";
    const OEMDEV before = oem_;
    EXPECT_EQ(Offer(m.templateId, dialog_, WM_COMMAND, IDOK).handled, 1);
    // Without a sheet nothing could change: OK stores back exactly what was shown.
    if (empty) {
      EXPECT_EQ(std::memcmp(&before, &oem_, sizeof oem_), 0);
    }
    // Each member needs a fresh window, and the null keeps TearDown from destroying the last one
    // again.
    DestroyWindow(dialog_);
    dialog_ = nullptr;
  }
}

TEST_F(ColourDialogTest, WithoutARecordTheDialogOpensWithNothingToEdit) {
  session_->head.valid = 0;
  // Unlike the sessions above, this one has no host parameters and so no way to a record. The
  // combos stay empty and the hook declines OK.
  session_->uipsParam = nullptr;  // the driver's own empty session
  ASSERT_NE(Open(123), nullptr);
  EXPECT_EQ(SendDlgItemMessageW(dialog_, 1354, CB_GETCOUNT, 0, 0), 0);
  EXPECT_EQ(Offer(123, dialog_, WM_COMMAND, IDOK).handled, 0) << "the dialog's own procedure closes it";
}

TEST_F(ColourDialogTest, OkStoresAndTheSmallTemplatesDoNotRefill) {
  ASSERT_NE(Open(2529), nullptr);
  EXPECT_EQ(Offer(2529, dialog_, WM_USER + 100, 0).handled, 0);
  // No notification follows, so the choice can reach the record only when OK reads the combo.
  SendDlgItemMessageW(dialog_, 1522, CB_SETCURSEL, 1, 0);  // "Same as Image Setting" (4)
  const HookCall ok = Offer(2529, dialog_, WM_COMMAND, IDOK);
  EXPECT_EQ(ok.handled, 1);
  EXPECT_EQ(ok.result, 1);
  EXPECT_EQ(oem_.ColorGraphics.nScreen, 4);
}

TEST_F(ColourDialogTest, AReadOnlySessionDisablesTheSettings) {
  // The flag is set before Open and no message is sent afterwards, so the controls must be
  // disabled while the dialog is being made.
  host_.dwFlags |= kSheetNoPermission;
  ASSERT_NE(Open(128), nullptr);
  for (int id : {1504, 1468, 1524, 1526, 1501, 1032}) EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog_, id))) << id;
  for (int id : {IDOK, IDCANCEL, IDHELP}) EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog_, id))) << id;
}

}  // namespace
