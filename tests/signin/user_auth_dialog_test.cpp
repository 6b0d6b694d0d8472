// The user authentication dialog as the user-interface plug-in opens it
// before a job: the real ZEPLOR_U and ZEPLOR_S, the dialog run modally on
// this thread, filled and closed from a second thread as a user would. OK
// stores the entries (passwords enciphered, deciphering back); Cancel leaves
// the record as it was; the controls follow the printer's authentication.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "common/cipher/encrypt_setting.h"
#include "common/cipher/setting_cipher.h"
#include "common/contracts/dproc_funcs.h"
#include "common/devoption/devoption_build.h"
#include "common/devoption/devoption_list.h"
#include "common/oemdev/oemdev.h"
#include "common/xqf/xqf_reader.h"
#include "signin_support.h"
#include "support/test_printers.h"

namespace {

// Each test hands Prompt a fresh OEMDEV record and a callback. Prompt calls the library's popup on
// the test thread, which blocks there, while a worker thread finds the dialog by that thread's id
// and runs the callback on it. What the callback sees goes into locals captured by reference,
// which the test checks after Prompt has joined the worker. The printer, the library and the
// option list are opened once and shared by the suite.
[[maybe_unused]] const bool g_userAuthDialogPrinters = RegisterTestPrinters({{L"Zeplor Signin Prompt", 0}});

// The worker may look before the popup has made its window, so this polls up to 500 times, 20 ms
// apart, about ten seconds, and then gives null.
HWND FindDialog(DWORD thread) {
  for (int i = 0; i < 500; ++i) {
    if (HWND found = FindVisibleDialog(thread)) return found;
    Sleep(20);
  }
  return nullptr;
}

void Type(HWND dialog, int id, const WCHAR* text) { SendDlgItemMessageW(dialog, id, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)); }
void Press(HWND dialog, int id) { PressButton(dialog, id); }
// CheckRadioButton only moves the check mark and notifies nobody; the click that follows lets the
// dialog switch its controls.
void Choose(HWND dialog, int radio) {
  CheckRadioButton(dialog, 1871, 1872, radio);
  Press(dialog, radio);
}
// An id the dialog does not have also reads as off.
bool On(HWND dialog, int id) { return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE; }

class UserAuthDialog : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    printer_ = OpenTestPrinterForWrite(L"Zeplor Signin Prompt");
    library_ = LoadLibraryW(L"ZEPLOR_U.DLL");
    ASSERT_NE(library_, nullptr);
    ASSERT_TRUE(LoadModelCipher());
    XQFHANDLE* h = XqfOpen(L"ZEPLOR_D.XQF");
    ASSERT_NE(h, nullptr);
    int count = 0;
    DEVOPTION defaults{};
    list_ = BuildDevOptionList(h, false, &defaults, &count);
    SetLibraryDevOptionList(list_);  // the choices are set by keyword in this program's list
    XqfClose(h);
  }
  static void TearDownTestSuite() {
    // The library's pointer is cleared before the list it points to is freed.
    SetLibraryDevOptionList(nullptr);
    FreeDevOptionList(list_);
    FreeLibrary(library_);
    ClosePrinter(printer_);
  }

  // Runs the prompt with a DEVOPTION of these choices while `user` works
  // the dialog from another thread; the prompt's answer.
  int Prompt(OEMDEV* oem, const char* authentication, const char* account, const std::function<void(HWND)>& user) {
    auto reset = ZEPLOR_BIND_DPROC(library_, Prc_ResetDevOption);
    auto popup = ZEPLOR_BIND_DPROC(library_, Popup_UserAuthenticDlg);
    EXPECT_NE(popup, nullptr);
    // -1 cannot be mistaken for the answers the tests expect, 1 after OK and 2 after Cancel.
    if (reset == nullptr || popup == nullptr) return -1;
    DEVOPTION opt{};
    reset(&opt);
    EXPECT_TRUE(SetDevOptionValue(&opt, list_, "DevUserAuthentication", authentication));
    EXPECT_TRUE(SetDevOptionValue(&opt, list_, "DevAccountTrack", account));
    HANDLE printer = printer_;
    AUTHPROMPTARGS args{oem, &opt, &printer};
    // Taken before the worker starts, since inside its lambda the call would give the worker's own
    // id.
    const DWORD self = GetCurrentThreadId();
    bool found = false;
    // The worker has to be running before the popup is called, because that call returns only once
    // the dialog is closed. So `user` must end by closing it.
    std::thread worker([&] {
      HWND dialog = FindDialog(self);
      found = dialog != nullptr;
      if (found) user(dialog);
    });
    int answer = popup(&args);
    // After the join, `found` and whatever `user` wrote can be read without a race.
    worker.join();
    EXPECT_TRUE(found) << "the dialog did not appear";
    return answer;
  }

  // Deciphers in a copy, because the call overwrites its buffer and the record must stay as
  // stored. The result is cut to the returned length, so "Secret-1" comes back as 8 characters
  // without the rest of the field; zero or a negative result gives an empty string.
  static std::string Plain(const char* field, size_t size, int16_t length) {
    std::string copy(field, size);
    int32_t n = DecryptSettingString(printer_, copy.data(), static_cast<uint16_t>(length), static_cast<int32_t>(size));
    return n > 0 ? copy.substr(0, static_cast<size_t>(n)) : "";
  }

  static HANDLE printer_;
  static HMODULE library_;
  static DEVOPTITEM* list_;
};
HANDLE UserAuthDialog::printer_ = nullptr;
HMODULE UserAuthDialog::library_ = nullptr;
DEVOPTITEM* UserAuthDialog::list_ = nullptr;

TEST_F(UserAuthDialog, OkStoresTheEntriesEnciphered) {
  auto oem = std::make_unique<OEMDEV>();
  std::strcpy(oem->szRecipientPassword, "left over");  // popup mode never shows a stored password
  oem->nRecipientPasswordLen = 9;
  // This and the two flags start at the opposite of what is expected, so a callback that never ran
  // fails the test.
  std::wstring shownPassword = L"?";
  bool nameOnAsPublic = true;
  bool nameOnAsRegistered = false;
  int answer = Prompt(oem.get(), "DevUserAuthentic_Engin", "DevAccountTrack_Ena", [&](HWND d) {
    WCHAR text[32] = {};
    GetDlgItemTextW(d, 2028, text, 32);
    shownPassword = text;
    Choose(d, 1871);
    nameOnAsPublic = On(d, 1874);
    Choose(d, 1872);
    nameOnAsRegistered = On(d, 1874) && On(d, 2028) && On(d, 1870);
    Type(d, 1874, L"alice");
    Type(d, 2028, L"Secret-1");
    Type(d, 1870, L"100");
    Type(d, 2029, L"4711");
    Press(d, IDOK);
  });
  EXPECT_EQ(answer, 1);
  EXPECT_EQ(shownPassword, L"");
  EXPECT_FALSE(nameOnAsPublic);
  EXPECT_TRUE(nameOnAsRegistered);
  EXPECT_EQ(oem->nUserAuthType, 1);
  EXPECT_STREQ(oem->szRecipientUserName, L"alice");
  EXPECT_STREQ(oem->szDepartmentName, "100");
  // An empty field would pass this too, as 0 % 16 is 0; the next check rules it out.
  EXPECT_EQ(oem->nRecipientPasswordLen % 16, 0);
  EXPECT_GT(oem->nRecipientPasswordLen, 0);
  // Built with an explicit length, since enciphered bytes may include a zero that would end a C
  // string early.
  EXPECT_EQ(std::string(oem->szRecipientPassword, 8).find("Secret"), std::string::npos) << "stored in the clear";
  EXPECT_EQ(Plain(oem->szRecipientPassword, sizeof oem->szRecipientPassword, oem->nRecipientPasswordLen), "Secret-1");
  EXPECT_EQ(Plain(oem->szDepartmentPassword, sizeof oem->szDepartmentPassword, oem->nDepartmentPasswordLen), "4711");
}

TEST_F(UserAuthDialog, CancelLeavesTheRecordAsItWas) {
  auto oem = std::make_unique<OEMDEV>();
  oem->nUserAuthType = 1;
  std::wcscpy(oem->szRecipientUserName, L"bob");
  // Copied after the record is filled and before the prompt, so the comparison covers every field
  // and not just the two edited.
  const OEMDEV before = *oem;
  int answer = Prompt(oem.get(), "DevUserAuthentic_Engin", "DevAccountTrack_Dis", [&](HWND d) {
    Type(d, 1874, L"mallory");
    Type(d, 2028, L"guess");
    Press(d, IDCANCEL);
  });
  EXPECT_EQ(answer, 2);
  EXPECT_EQ(std::memcmp(oem.get(), &before, sizeof before), 0);
}

TEST_F(UserAuthDialog, ControlsFollowThePrintersAuthentication) {
  // The radio is chosen before the controls are read. In the second row account tracking is on,
  // yet choosing 1871 turns off both the user and the department pair.
  struct Case {
    const char* authentication;
    const char* account;
    int radio;
    bool user;        // user name and password
    bool department;  // department name and password
  } cases[] = {
      {"DevUserAuthentic_Engin", "DevAccountTrack_Dis", 1872, true, false},
      {"DevUserAuthentic_Engin", "DevAccountTrack_Ena", 1871, false, false},
      {"DevUserAuthentic_Dis", "DevAccountTrack_Ena", 1872, false, true},
      {"DevUserAuthentic_Dis", "DevAccountTrack_Dis", 1872, false, false},
  };
  for (const Case& c : cases) {
    auto oem = std::make_unique<OEMDEV>();
    // Starting from the wrong answer makes the row fail if the dialog never appears.
    bool user = !c.user;
    bool department = !c.department;
    Prompt(oem.get(), c.authentication, c.account, [&](HWND d) {
      Choose(d, c.radio);
      user = On(d, 1874) && On(d, 2028);
      department = On(d, 1870) && On(d, 2029);
      Press(d, IDCANCEL);
    });
    EXPECT_EQ(user, c.user) << c.authentication << " " << c.account;
    EXPECT_EQ(department, c.department) << c.authentication << " " << c.account;
  }
}

// The server button opens dialog 2178 over the prompt: the server chosen
// there is stored on its OK and forgotten on its Cancel.
TEST_F(UserAuthDialog, TheServerDialogStoresTheChosenServer) {
  for (int button : {IDOK, IDCANCEL}) {
    auto oem = std::make_unique<OEMDEV>();
    // The record counts servers from 1 and the list from 0: a stored 3 shows as selection 2, and
    // selecting index 4 stores 5.
    oem->nServerSetting = 3;
    int shownSelection = -1;
    int entries = 0;
    int answer = Prompt(oem.get(), "DevUserAuthentic_GeneralSV", "DevAccountTrack_Dis", [&](HWND d) {
      Choose(d, 1871);
      // Posted: the server dialog runs modally inside the prompt's thread.
      PostMessageW(d, WM_COMMAND, MAKEWPARAM(2174, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(d, 2174)));
      // A sent click would hold this thread until the server dialog closed, and this thread is the
      // one that closes it.
      HWND server = nullptr;
      for (int i = 0; i < 500 && server == nullptr; ++i) {
        HWND w = FindVisibleDialog(GetWindowThreadProcessId(d, nullptr));
        // Both dialogs belong to the same thread and either may be found, so the server dialog is
        // told apart by its list, 2180.
        if (w != nullptr && w != d && GetDlgItem(w, 2180) != nullptr) server = w;
        if (server == nullptr) Sleep(20);
      }
      ASSERT_NE(server, nullptr) << "the server dialog did not appear";
      entries = static_cast<int>(SendDlgItemMessageW(server, 2180, CB_GETCOUNT, 0, 0));
      shownSelection = static_cast<int>(SendDlgItemMessageW(server, 2180, CB_GETCURSEL, 0, 0));
      // CB_SETCURSEL sends no selection notice to the dialog, so the test relies on the choice
      // being read at OK.
      SendDlgItemMessageW(server, 2180, CB_SETCURSEL, 4, 0);
      Press(server, button);
      // The window can outlive the click that ends it, so the prompt is not pressed until it is
      // gone.
      for (int i = 0; i < 500 && IsWindow(server); ++i) Sleep(20);
      // The prompt itself is closed with OK in both rounds, so a difference in the record comes
      // from the server dialog's button alone.
      Press(d, IDOK);
    });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(entries, 20);
    EXPECT_EQ(shownSelection, 2);
    EXPECT_EQ(oem->nServerSetting, button == IDOK ? 5 : 3);
  }
}

}  // namespace
