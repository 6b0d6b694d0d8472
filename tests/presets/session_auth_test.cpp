// The user's stored authentication values and a document sheet's session,
// on real page windows of the Basics template with the bar's page procedure:
// the first page reads the store into the settings (over what the job's
// record brought), a later page keeps what the user entered since, Apply
// writes it, and the next sheet of the printer starts from it.
#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>
#include <prsht.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "common/auth/auth_keys.h"
#include "common/auth/auth_store.h"
#include "common/cipher/encrypt_setting.h"
#include "common/cipher/setting_cipher.h"
#include "common/facts/user_reg_key.h"
#include "common/host/oem_records.h"
#include "common/oemdev/oemdev_builtin.h"
#include "common/resid/dialog_ids.h"
#include "common/session/session_accessors.h"
#include "common/xqf/xqf_reader.h"
#include "dproc/uni/pages/protocol/apply_refusal.h"
#include "dproc/uni/presets/bar/bar_page_proc.h"
#include "signin/dialog_user.h"
#include "presets/preset_fixtures.h"
#include "support/test_printers.h"

namespace {

constexpr WCHAR kSessionAuthPrinter[] = L"Session Auth";
const bool kSessionAuthPrinters = RegisterTestPrintersOfDriver(kModelDriver, {{kSessionAuthPrinter, 0}});

// Whether `text` stands anywhere in the record's bytes.
bool Holds(const void* record, size_t size, const char* text) {
  const char* bytes = static_cast<const char*>(record);
  return std::search(bytes, bytes + size, text, text + std::strlen(text)) != bytes + size;
}

// The user the settings name: type, name, department and server.
void ExpectUser(const OEMDEV& record, uint8_t type, const WCHAR* name, const char* department, int16_t server) {
  EXPECT_EQ(record.nUserAuthType, type);
  EXPECT_STREQ(record.szRecipientUserName, name);
  EXPECT_STREQ(record.szDepartmentName, department);
  EXPECT_EQ(record.nServerSetting, server);
}

INT_PTR CALLBACK PageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) SetWindowLongPtrW(page, DWLP_USER, lParam);
  EasySetBar_PageProc(page, message, wParam, lParam);
  return message == WM_INITDIALOG ? TRUE : FALSE;
}

// One printing-preferences sheet of the printer: its session on `record`,
// a plain window standing for the sheet, and the pages opened in it.
class Sheet {
 public:
  Sheet(HANDLE printer, OEMDEV* record) {
    doc_->head = {1, kSessionKindDocument};
    doc_->uipsParam = &params_;
    params_.pOEMDM = record;
    params_.hPrinter = printer;
    context_.lParam = reinterpret_cast<LPARAM>(doc_.get());
    window_ = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 600, 500, nullptr, nullptr, nullptr,
                              nullptr);
  }
  ~Sheet() {
    for (HWND page : pages_) DestroyWindow(page);
    DestroyWindow(window_);
  }
  HWND OpenPage(HMODULE dialogs) {
    HWND page = CreateDialogParamW(dialogs, MAKEINTRESOURCEW(IDD_PAGE_BASIC), window_, &PageProc,
                                   reinterpret_cast<LPARAM>(&context_));
    pages_.push_back(page);
    return page;
  }
  void Apply() {
    NMHDR apply{nullptr, 0, static_cast<UINT>(PSN_APPLY)};
    for (HWND page : pages_) SendMessageW(page, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&apply));
  }
  // Whether a page refused the last Apply (the sheet then stays open).
  bool ApplyRefused() {
    bool refused = false;
    for (HWND page : pages_) refused = TakeApplyRefused(page) || refused;
    return refused;
  }

 private:
  std::unique_ptr<DOCSESSION> doc_ = std::make_unique<DOCSESSION>();
  OEMUIPSPARAM params_{};
  PAGECONTEXT context_{};
  HWND window_ = nullptr;
  std::vector<HWND> pages_;
};

class SessionAuth : public ::testing::Test {
 protected:
  void SetUp() override {
    XQFHANDLE* data = XqfOpen(L"ZEPLOR_D.XQF");
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(LoadEncryptionSetting(data));
    XqfClose(data);
    printer_ = OpenTestPrinter(kSessionAuthPrinter);
    ASSERT_NE(printer_, nullptr);
    // A user who never applied the printer's sheets.
    WCHAR path[kAuthRegPathChars];
    ASSERT_TRUE(BuildPrinterRegPath(printer_, path));
    HKEY root = nullptr;
    ASSERT_EQ(OpenUserRegKeyEx(nullptr, false, KEY_ALL_ACCESS, &root), 0u);
    RegDeleteTreeW(root, path);
    RegCloseKey(root);
    InitBuiltinOEMDev(&builtin_);
    defaults_ = {&builtin_, [] {}, nullptr};
    SetSessionDefaults(&defaults_);
    dialogs_ = LoadLibraryW(L"ZEPLOR_S.DLL");
    ASSERT_NE(dialogs_, nullptr);
  }
  void TearDown() override {
    if (dialogs_ != nullptr) FreeLibrary(dialogs_);
    SetSessionDefaults(nullptr);
    if (printer_ != nullptr) ClosePrinter(printer_);
  }

  // `text` enciphered into a password field, as the dialogs keep it.
  template <size_t N>
  int16_t Encipher(const char* text, char (&field)[N]) const {
    std::memset(field, 0, N);
    std::strcpy(field, text);
    return static_cast<int16_t>(EncryptSettingString(printer_, field, N));
  }

  HANDLE printer_ = nullptr;
  HMODULE dialogs_ = nullptr;
  OEMDEV builtin_{};
  SESSIONDEFAULTS defaults_{};
};

TEST_F(SessionAuth, WhatTheUserEntersIsStoredOnApplyAndTheNextSheetStartsFromIt) {
  // The job's record an application hands over names someone else; the
  // store, which the job reads too, names no one: the sheet shows what the
  // job would print with.
  OEMDEV first = builtin_;
  first.nUserAuthType = 1;
  wcscpy(first.szRecipientUserName, L"mallory");
  strcpy(first.szDepartmentName, "999");
  first.nServerSetting = 7;
  first.nJobPasswordLen = Encipher("1234", first.szJobPassword);
  ASSERT_GT(first.nJobPasswordLen, 0);
  OEMDEV entered{};
  {
    Sheet sheet(printer_, &first);
    ASSERT_NE(sheet.OpenPage(dialogs_), nullptr);
    ExpectUser(first, 0, L"", "", 1);
    EXPECT_EQ(first.nJobPasswordLen, 0);

    // The user's entries in the sheet's dialogs, then another page opened:
    // the store is not read again over them.
    first.nUserAuthType = 1;
    wcscpy(first.szRecipientUserName, L"carol");
    first.nRecipientPasswordLen = Encipher("Pass-9", first.szRecipientPassword);
    strcpy(first.szDepartmentName, "200");
    first.nDepartmentPasswordLen = Encipher("8642", first.szDepartmentPassword);
    first.nServerSetting = 3;
    first.nJobPasswordLen = Encipher("4711", first.szJobPassword);
    entered = first;
    ASSERT_NE(sheet.OpenPage(dialogs_), nullptr);
    EXPECT_EQ(std::memcmp(&first, &entered, sizeof first), 0);
    sheet.Apply();
  }
  // The settings the sheet hands to the host keep the user and department
  // names, never a password.
  EXPECT_STREQ(first.szRecipientUserName, L"carol");
  EXPECT_EQ(first.nRecipientPasswordLen, 0);
  EXPECT_EQ(first.nDepartmentPasswordLen, 0);
  EXPECT_EQ(first.nJobPasswordLen, 0);
  EXPECT_EQ(std::memcmp(first.szJobPassword, OEMDEV{}.szJobPassword, sizeof first.szJobPassword), 0);

  // What the store holds now, every password only in its enciphered form.
  AUTHRECORD stored;
  ReadAuthRecord(printer_, &stored);
  EXPECT_EQ(stored.userType, 1);
  EXPECT_STREQ(stored.userName, L"carol");
  EXPECT_STREQ(stored.departmentName, "200");
  EXPECT_EQ(stored.serverSetting, 3);
  EXPECT_EQ(stored.securePrintPasswordLength, entered.nJobPasswordLen);
  EXPECT_EQ(std::memcmp(stored.securePrintPassword, entered.szJobPassword, entered.nJobPasswordLen), 0);
  EXPECT_FALSE(Holds(&stored, sizeof stored, "4711"));
  EXPECT_FALSE(Holds(&stored, sizeof stored, "Pass-9"));

  // A second sheet on the printer's plain defaults sees all of it.
  OEMDEV second = builtin_;
  Sheet next(printer_, &second);
  ASSERT_NE(next.OpenPage(dialogs_), nullptr);
  ExpectUser(second, 1, L"carol", "200", 3);
  struct Password {
    const char* name;
    const char* field;
    const char* expected;
    int16_t length, expectedLength;
  };
  const Password passwords[] = {
      {"user", second.szRecipientPassword, entered.szRecipientPassword, second.nRecipientPasswordLen,
       entered.nRecipientPasswordLen},
      {"department", second.szDepartmentPassword, entered.szDepartmentPassword, second.nDepartmentPasswordLen,
       entered.nDepartmentPasswordLen},
      {"secure print", second.szJobPassword, entered.szJobPassword, second.nJobPasswordLen, entered.nJobPasswordLen},
  };
  for (const Password& p : passwords) {
    EXPECT_GT(p.length, 0) << p.name;
    EXPECT_EQ(p.length, p.expectedLength) << p.name;
    EXPECT_EQ(std::memcmp(p.field, p.expected, p.expectedLength), 0) << p.name;
  }
}

// A store that cannot take the values (the user's key of the printer
// cannot have keys written below it): the Apply is refused with a message
// and the sheet keeps every entry, passwords included; once the store takes
// them, the next Apply writes them.
TEST_F(SessionAuth, EntriesTheStoreCannotTakeStayInTheSheetAndTheApplyIsRefused) {
  WCHAR path[kAuthRegPathChars];
  ASSERT_TRUE(BuildPrinterRegPath(printer_, path));
  HKEY root = nullptr;
  ASSERT_EQ(OpenUserRegKeyEx(nullptr, false, KEY_ALL_ACCESS, &root), 0u);
  // A volatile key takes no lasting key below it.
  HKEY held = nullptr;
  ASSERT_EQ(RegCreateKeyExW(root, path, 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr, &held, nullptr),
            ERROR_SUCCESS);
  RegCloseKey(held);

  OEMDEV record = builtin_;
  Sheet sheet(printer_, &record);
  ASSERT_NE(sheet.OpenPage(dialogs_), nullptr);
  record.nUserAuthType = 1;
  wcscpy(record.szRecipientUserName, L"dave");
  record.nRecipientPasswordLen = Encipher("Pass-7", record.szRecipientPassword);
  strcpy(record.szDepartmentName, "300");
  record.nDepartmentPasswordLen = Encipher("1357", record.szDepartmentPassword);
  record.nJobPasswordLen = Encipher("2468", record.szJobPassword);
  ASSERT_GT(record.nJobPasswordLen, 0);
  const OEMDEV entered = record;
  {
    DialogUser user(GetCurrentThreadId(), [](HWND) { return false; });
    sheet.Apply();
    user.Stop();
    EXPECT_EQ(user.messages.size(), 1u) << "the user is told the entries were not stored";
  }
  EXPECT_TRUE(sheet.ApplyRefused());
  EXPECT_EQ(std::memcmp(&record, &entered, sizeof record), 0) << "the sheet keeps every entry";
  // A page turned to afterwards does not read the old store over them.
  ASSERT_NE(sheet.OpenPage(dialogs_), nullptr);
  EXPECT_EQ(std::memcmp(&record, &entered, sizeof record), 0);

  // The store takes them now: the Apply goes through and writes them.
  ASSERT_EQ(RegDeleteTreeW(root, path), ERROR_SUCCESS);
  RegDeleteKeyW(root, path);
  RegCloseKey(root);
  {
    DialogUser user(GetCurrentThreadId(), [](HWND) { return false; });
    sheet.Apply();
    user.Stop();
    EXPECT_TRUE(user.messages.empty());
  }
  EXPECT_FALSE(sheet.ApplyRefused());
  EXPECT_EQ(record.nJobPasswordLen, 0);
  AUTHRECORD stored;
  ReadAuthRecord(printer_, &stored);
  EXPECT_STREQ(stored.userName, L"dave");
  EXPECT_STREQ(stored.departmentName, "300");
  EXPECT_EQ(stored.securePrintPasswordLength, entered.nJobPasswordLen);
  EXPECT_EQ(std::memcmp(stored.securePrintPassword, entered.szJobPassword, entered.nJobPasswordLen), 0);
}

}  // namespace
