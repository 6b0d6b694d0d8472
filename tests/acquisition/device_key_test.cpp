// The device's authentication and encryption key for the Configure page,
// through the stand-in ZEPLOR_O against the open-interface device process
// (tests/signin/device) in its states: the choices follow the device, the
// key lands in the key edit and is stored enciphered, and the key ZEPLOR_C's
// printer set-up stores from the same device reads back on the page.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include "common/cipher/device_key.h"
#include "common/cipher/encrypt_setting.h"
#include "common/cipher/setting_cipher.h"
#include "common/contracts/dproc_funcs.h"
#include "common/devaccess/dxlk_messages.h"
#include "common/devdesc/devdesc.h"
#include "common/devoption/devoption_build.h"
#include "common/devoption/devoption_list.h"
#include "common/xqf/xqf_reader.h"
#include "cpsui/normal/events/encryption_key.h"
#include "dproc/uni/printer/config/device_key_page.h"
#include "dproc/uni/printer/middleserver/middle_server_cache.h"
#include "dproc/uni/sheet/dlgview/recording_dlg_view.h"
#include "acquisition/acquisition_support.h"
#include "support/device_state.h"
#include "support/open_interface_binding.h"
#include "support/test_printers.h"

namespace {

constexpr WCHAR kKeyPrinter[] = L"Zeplor Device Key";
[[maybe_unused]] const bool g_keyPrinters = RegisterTestPrinters({{kKeyPrinter, 0}});
constexpr char kHost[] = "127.0.0.1";

std::string Narrow(const std::wstring& text) {
  char out[200] = {};
  WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, out, sizeof out - 1, nullptr, nullptr);
  return out;
}

class DeviceKey : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    XQFHANDLE* h = XqfOpen(L"ZEPLOR_D.XQF");
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(LoadEncryptionSetting(h));
    LoadDXLKErrorMessages(h);
    int count = 0;
    list_ = BuildDevOptionList(h, false, &defaults_, &count);
    desc_ = BuildDevDesc(h, DevDescLibrary::UserInterface);
    XqfClose(h);
    SetLibraryDevOptionList(list_);
    printer_ = OpenTestPrinter(kKeyPrinter);
    ASSERT_TRUE(BindOpenInterfaceDevice(desc_));
  }
  static void TearDownTestSuite() {
    UnbindOpenInterfaceDevice();
    FreeDXLKErrorMessages();
    SetLibraryDevOptionList(nullptr);
    FreeDevOptionList(list_);
    FreeDevDesc(desc_);
    ClosePrinter(printer_);
  }
  void SetUp() override {
    ASSERT_GT(GetEnvironmentVariableW(L"ZEPLOR_TEST_DXLK_PORT", nullptr, 0), 0u)
        << "run through tests/signin/device/run_with_device.sh";
    SetEnvironmentVariableW(L"ZEPLOR_TEST_DXLK_TIMEOUT_MS", L"1500");
  }
  // The later tests of the program meet the stand-in's own wait.
  void TearDown() override { ForgetDeviceWait(); }

  // The printer's options with the device at the test host.
  static DEVOPTION AtHost() { return WithDeviceHost(defaults_, L"127.0.0.1"); }
  static std::string Chosen(const DEVOPTION& opt, const char* option) { return ChosenChoice(opt, list_, option); }
  static std::string StoredKey(const DEVOPTION& opt) {
    char key[kDeviceKeyField];
    ReadStoredDeviceKey(printer_, opt, key);
    return key;
  }
  // A page with the key's check box and edit.
  static std::unique_ptr<RecordingDlgView> KeyPage(const wchar_t* shown) {
    auto view = std::make_unique<RecordingDlgView>();
    view->Add(kDeviceKeyCheck);
    view->Add(kDeviceKeyEdit);
    view->SetText(kDeviceKeyEdit, shown);
    return view;
  }

  static HANDLE printer_;
  static DEVDESC* desc_;
  static DEVOPTITEM* list_;
  static DEVOPTION defaults_;
};
HANDLE DeviceKey::printer_ = nullptr;
DEVDESC* DeviceKey::desc_ = nullptr;
DEVOPTITEM* DeviceKey::list_ = nullptr;
DEVOPTION DeviceKey::defaults_{};

TEST_F(DeviceKey, EachDeviceStateGivesTheChoicesAndTheKey) {
  struct Case {
    const char* name;
    const char* state;
    bool authFetched;
    const char* auth;  // the user authentication choice afterwards
    const char* account;
    bool keyFetched;
    int16_t keyState;
    const char* edit;  // the key edit after ShowDevEncryptionKey
  } cases[] = {
      {"user key", R"({"auth": "None", "account": "Password", "encryption": {"origin": "UserDefined", "key": "K3y-0001"}})",
       true, "DevUserAuthentic_Dis", "DevAccountTrack_Ena", true, 1, "K3y-0001"},
      {"factory key", R"({"auth": "None", "encryption": {"origin": "FactoryDefault", "key": "F4ct-0002"}})", true,
       "DevUserAuthentic_Dis", "DevAccountTrack_Dis", true, 0, "F4ct-0002"},
      {"user origin without a key", R"({"auth": "None", "encryption": {"origin": "UserDefined", "key": ""}})", true,
       "DevUserAuthentic_Dis", "DevAccountTrack_Dis", true, 0, ""},
      {"key of unknown origin: the edit stays", R"({"auth": "None", "encryption": {"origin": "Unidentified", "key": "U-3"}})",
       true, "DevUserAuthentic_Dis", "DevAccountTrack_Dis", true, 0, "shown before"},
      {"a longer key is cut to twenty bytes",
       R"({"auth": "None", "encryption": {"origin": "UserDefined", "key": "0123456789abcdefghijKLMNOPQRSTUVWXYZ"}})", true,
       "DevUserAuthentic_Dis", "DevAccountTrack_Dis", true, 1, "0123456789abcdefghij"},
      {"no key", R"({"auth": "Server"})", true, "DevUserAuthentic_GeneralSV", "DevAccountTrack_Dis", false, 1,
       "stored-key"},
      {"refused: device authentication without the user's login", R"({"auth": "Device"})", true,
       "DevUserAuthentic_Engin", "DevAccountTrack_Dis", false, 1, "stored-key"},
      {"no answer", R"({"answer": false})", false, "DevUserAuthentic_Dis", "DevAccountTrack_Dis", false, 1,
       "stored-key"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteDeviceState(c.state);
    DEVOPTION opt = AtHost();
    ASSERT_TRUE(SetDevOptionValue(&opt, list_, "DevUserAuthentication", "DevUserAuthentic_Dis"));
    ASSERT_TRUE(SetDevOptionValue(&opt, list_, "DevAccountTrack", "DevAccountTrack_Dis"));
    // The printer already keeps a key of the user's.
    ASSERT_TRUE(StoreDeviceKey(printer_, "stored-key", 10, &opt));
    opt.nKeyState = 1;
    const DEVOPTION before = opt;
    OEMDEV oem{};
    DEVICEKEYWORK work;
    auto page = KeyPage(L"shown before");
    const AUTHKEYANSWER answer = AcquireAuthAndEncryption(*page, printer_, *desc_, kHost, &opt, &oem, &work);
    EXPECT_EQ(answer.authFetched, c.authFetched);
    EXPECT_EQ(Chosen(opt, "DevUserAuthentication"), c.auth);
    EXPECT_EQ(Chosen(opt, "DevAccountTrack"), c.account);
    EXPECT_EQ(answer.keyFetched, c.keyFetched);
    EXPECT_EQ(work.fetched, c.keyFetched);
    EXPECT_EQ(opt.nKeyState, c.keyState);
    EXPECT_EQ(page->GetCheck(kDeviceKeyCheck), c.keyState != before.nKeyState ? (c.keyState ? BST_CHECKED : BST_UNCHECKED)
                                                                              : BST_UNCHECKED);
    // The device's key is not taken into the printer's options until stored.
    EXPECT_EQ(std::memcmp(opt.szDeviceKey, before.szDeviceKey, sizeof opt.szDeviceKey), 0);
    EXPECT_EQ(answer.keyChanged, c.keyFetched);
    ShowDevEncryptionKey(*page, printer_, *desc_, opt, work);
    EXPECT_EQ(Narrow(page->GetText(kDeviceKeyEdit)), c.edit);
  }
}

TEST_F(DeviceKey, TheSameKeyOnTheDeviceIsNoChange) {
  WriteDeviceState(R"({"auth": "None", "encryption": {"origin": "UserDefined", "key": "K3y-0001"}})");
  DEVOPTION opt = AtHost();
  ASSERT_TRUE(StoreDeviceKey(printer_, "k3Y-0001", 8, &opt));  // compared without case
  opt.nKeyState = 1;
  OEMDEV oem{};
  DEVICEKEYWORK work;
  auto page = KeyPage(L"");
  const AUTHKEYANSWER answer = AcquireAuthAndEncryption(*page, printer_, *desc_, kHost, &opt, &oem, &work);
  EXPECT_TRUE(answer.keyFetched);
  EXPECT_FALSE(answer.keyChanged);
}

// A Configure template without the key edit (the printer sheet's own, the
// outside caller's larger one) stores no key: another key on the device is
// no change there, while its key state still is.
TEST_F(DeviceKey, WithoutTheKeyEditOnlyTheKeyStateIsAChange) {
  struct Case {
    const char* name;
    int16_t storedState;
    bool changed;
  } cases[] = {{"same state, other key", 1, false}, {"other state", 0, true}};
  WriteDeviceState(R"({"auth": "None", "encryption": {"origin": "UserDefined", "key": "K3y-0001"}})");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DEVOPTION opt = AtHost();
    ASSERT_TRUE(StoreDeviceKey(printer_, "stored-key", 10, &opt));
    opt.nKeyState = c.storedState;
    OEMDEV oem{};
    DEVICEKEYWORK work;
    RecordingDlgView page;
    const AUTHKEYANSWER answer = AcquireAuthAndEncryption(page, printer_, *desc_, kHost, &opt, &oem, &work);
    EXPECT_TRUE(answer.keyFetched);
    EXPECT_EQ(answer.keyChanged, c.changed);
  }
}

TEST_F(DeviceKey, TheEditsKeyIsStoredEncipheredOrRefused) {
  struct Case {
    const wchar_t* edit;
    bool stored;
    const char* key;  // the printer's key afterwards
  } cases[] = {
      {L"New-Key-7", true, "New-Key-7"},
      {L"", true, ""},                                     // emptied: the key is cleared
      {L"0123456789abcdefghij", true, "0123456789abcdefghij"},
      {L"0123456789abcdefghijK", false, "stored-key"},     // longer than a device key
      {L"\u65e5\u672c", false, "stored-key"},              // not a text of the ANSI code page
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Narrow(c.edit));
    DEVOPTION opt = AtHost();
    ASSERT_TRUE(StoreDeviceKey(printer_, "stored-key", 10, &opt));
    auto page = KeyPage(c.edit);
    DEVICEKEYWORK work;
    EXPECT_EQ(StoreDevEncryptionKey(*page, printer_, *desc_, &opt, &work), c.stored);
    EXPECT_EQ(StoredKey(opt), c.key);
    if (c.key[0] != '\0') {
      const char* begin = opt.szDeviceKey;
      const char* end = begin + sizeof opt.szDeviceKey;
      EXPECT_EQ(std::search(begin, end, c.key, c.key + std::strlen(c.key)), end) << "never kept in the clear";
    }
    if (c.stored) {
      EXPECT_STREQ(work.shownKey, c.key);
    }
  }
  // A page without the key edit keeps the printer's key.
  DEVOPTION opt = AtHost();
  ASSERT_TRUE(StoreDeviceKey(printer_, "stored-key", 10, &opt));
  const DEVOPTION before = opt;
  RecordingDlgView bare;
  DEVICEKEYWORK work;
  EXPECT_TRUE(StoreDevEncryptionKey(bare, printer_, *desc_, &opt, &work));
  EXPECT_EQ(std::memcmp(&opt, &before, sizeof opt), 0);
}

TEST_F(DeviceKey, TheKeyZeplorCStoresIsTheOneThePageShows) {
  WriteDeviceState(R"({"auth": "None", "encryption": {"origin": "UserDefined", "key": "Shared-Key-99"}})");
  // ZEPLOR_C's printer set-up: the key from the device through ZEPLOR_U's
  // export, stored into the printer's options.
  DEVOPTION opt = AtHost();
  OEMDEV oem{};
  char key[73] = {};
  int length = 0, origin = 0;
  ASSERT_NE(CUI_GetEncryptionInfo(printer_, &opt, &oem, key, &length, &origin, &DXLK_GetEncryption), 0);
  EXPECT_EQ(origin, kKeyOriginUser);
  CUI_StoreEncryptionKey(printer_, key, length, origin, &opt);
  EXPECT_EQ(opt.nKeyState, 1);
  // The page, not asking the device, shows the stored key.
  DEVICEKEYWORK work;
  auto page = KeyPage(L"");
  ShowDevEncryptionKey(*page, printer_, *desc_, opt, work);
  EXPECT_EQ(Narrow(page->GetText(kDeviceKeyEdit)), "Shared-Key-99");
  // What the page stores, the renderer deciphers as it does for a job.
  page->SetText(kDeviceKeyEdit, L"Page-Key-5");
  ASSERT_TRUE(StoreDevEncryptionKey(*page, printer_, *desc_, &opt, &work));
  char back[73] = {};
  std::memcpy(back, opt.szDeviceKey, sizeof back);
  ASSERT_GT(DecryptSettingString(printer_, back, static_cast<uint32_t>(opt.nKeyLength), sizeof back), 0);
  EXPECT_STREQ(back, "Page-Key-5");
}

}  // namespace
