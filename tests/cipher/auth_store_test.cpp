// The stored authentication settings against Wine's registry and spooler:
// round trips through OEMDEV in DES and AES modes with the values checked as
// the registry holds them, defaults, values the readers must refuse, and
// lengths that must not size a write.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/auth/auth_keys.h"
#include "common/auth/auth_store.h"
#include "common/cipher/encrypt_setting.h"
#include "common/cipher/key_info.h"
#include "common/cipher/setting_cipher.h"
#include "common/facts/user_reg_key.h"
#include "common/oemdev/oemdev.h"
#include "support/test_printers.h"
#include "common/xqf/xqf_reader.h"

namespace {

// Runs during static initialization, so the printer is registered before SetUpTestSuite opens it
// by name.
[[maybe_unused]] const bool g_authStorePrinters = RegisterTestPrinters({{L"Zeplor Auth Test", 0}});

// Gives each test a printer without stored settings. The printer handle is opened once for the
// suite, while path_ is rebuilt for each test; the encryption setting is shared by the whole
// process, so it is loaded in SetUp and put back in TearDown.
class AuthStore : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { printer_ = OpenTestPrinterForWrite(L"Zeplor Auth Test"); }
  static void TearDownTestSuite() { ClosePrinter(printer_); }

  // Also called directly by a test that needs a clean registry between its cases, so it must stay
  // repeatable within one test.
  void SetUp() override {
    XQFHANDLE* h = XqfOpen(L"ZEPLOR_D.XQF");
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(LoadEncryptionSetting(h));
    XqfClose(h);
    ASSERT_TRUE(BuildPrinterRegPath(printer_, path_));
    HKEY root = nullptr;
    ASSERT_EQ(OpenUserRegKeyEx(nullptr, false, KEY_ALL_ACCESS, &root), 0u);
    // path_ is relative to the user's root key, which the null path above opens. The result is not
    // checked because on a first run there is no tree to delete.
    RegDeleteTreeW(root, path_);
    RegCloseKey(root);
  }
  // Tests switch to DES, table keys or no cipher; without this their choice would outlive them.
  void TearDown() override { SetEncryptSetting({ENCRYPT_AES, 0, 0}); }

  HANDLE printer() const { return printer_; }

  // A value as the registry holds it, read without our readers.
  std::vector<BYTE> RawValue(const WCHAR* subKey, const WCHAR* value, DWORD* type) const {
    HKEY key = nullptr;
    std::wstring path = std::wstring(path_) + L"\\" + subKey;
    std::vector<BYTE> data;
    // An absent key gives an empty vector and leaves *type as it was, so a caller that must tell
    // it from an empty value also checks the type.
    if (OpenUserRegKeyEx(path.c_str(), false, KEY_READ, &key) != 0) return data;
    DWORD size = 0;
    // The first query, without a buffer, only yields the size in bytes; the second fetches the
    // data into a vector of that size.
    if (RegQueryValueExW(key, value, nullptr, type, nullptr, &size) == ERROR_SUCCESS) {
      data.resize(size);
      RegQueryValueExW(key, value, nullptr, type, data.data(), &size);
    }
    RegCloseKey(key);
    return data;
  }
  // Plants a value without going through SaveAuthenticationSettings, so its type and size can be
  // ones the readers must refuse. A failed ASSERT here leaves only this helper; the calling test
  // goes on.
  void SetRaw(const WCHAR* subKey, const WCHAR* value, DWORD type, const void* data, DWORD size) const {
    HKEY key = nullptr;
    std::wstring path = std::wstring(path_) + L"\\" + subKey;
    // The true asks for the key to be created if absent, which it is after SetUp has deleted the
    // tree.
    ASSERT_EQ(OpenUserRegKeyEx(path.c_str(), true, KEY_ALL_ACCESS, &key), 0u);
    ASSERT_EQ(RegSetValueExW(key, value, 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
    RegCloseKey(key);
  }

  // Value-initialized: tests set only the fields they need and count on the others, password
  // lengths included, being zero.
  static std::unique_ptr<OEMDEV> NewDevmode() { return std::make_unique<OEMDEV>(); }

  // Enciphers `text` into an OEMDEV field and gives its stored length.
  int16_t Store(char* field, size_t size, const char* text) const {
    // The text is enciphered in place, so the field needs room for the padding too. Copying at
    // most size - 1 characters into the zeroed field keeps the plain text terminated. The length
    // returned is that of the cipher text, not of the text.
    std::memset(field, 0, size);
    std::memcpy(field, text, std::min(std::strlen(text), size - 1));
    return static_cast<int16_t>(EncryptSettingString(printer(), field, static_cast<uint32_t>(size)));
  }
  // Works on a copy because deciphering overwrites its buffer, and the caller's field must stay as
  // loaded. A zero or negative result becomes an empty string, which then fails the comparison
  // with the expected password.
  std::string Plain(const char* field, size_t size, int16_t length) const {
    std::vector<char> copy(field, field + size);
    int32_t n = DecryptSettingString(printer(), copy.data(), static_cast<uint16_t>(length), static_cast<int32_t>(size));
    return std::string(copy.data(), n > 0 ? n : 0);
  }

  static inline HANDLE printer_ = nullptr;
  WCHAR path_[kAuthRegPathChars] = {};
};

TEST_F(AuthStore, PathIsTheUsersPrinterKey) {
  EXPECT_EQ(std::wstring(path_), std::wstring(L"Software\\VELMORA\\") + kTestDriver + L"\\Zeplor Auth Test");
  EXPECT_FALSE(BuildPrinterRegPath(nullptr, path_));
}

// SetUp has deleted the key, so nothing is stored. The 0x77 fill makes a field that the reader
// leaves untouched show up as wrong. The server setting is the one default here that is 1 instead
// of 0.
TEST_F(AuthStore, UserWhoNeverAppliedGetsTheDefaults) {
  AUTHRECORD record;
  std::memset(&record, 0x77, sizeof record);
  ReadAuthRecord(printer(), &record);
  EXPECT_EQ(record.userType, 0);
  EXPECT_EQ(record.userName[0], L'\0');
  EXPECT_EQ(record.userPasswordLength, 0);
  EXPECT_EQ(record.departmentName[0], '\0');
  EXPECT_EQ(record.departmentPasswordLength, 0);
  EXPECT_EQ(record.serverSetting, 1);
  EXPECT_EQ(record.securePrintPasswordLength, 0);
}

// The 64-character password is a multiple of both block sizes, so padding adds a full block: 64 +
// 8 = 72 bytes with DES, 64 + 16 = 80 with AES. Both fit the 81-byte field.
struct ModeCase {
  const char* what;
  ENCRYPTSETTING setting;
  DWORD userPassSize;  // stored length of the 64-character user password
};

// Each mode enciphers, saves, inspects the raw values and then loads them back, so an error that
// saving and loading share cannot cancel itself out unseen.
TEST_F(AuthStore, RoundTripThroughTheRegistryInDesAndAesModes) {
  const ModeCase modes[] = {{"DES", {ENCRYPT_DES, 5, 55}, 72},
                            {"AES per printer", {ENCRYPT_AES, 0, 0}, 80},
                            {"AES table key", {ENCRYPT_AES, 4, 45}, 80}};
  const std::string userPass(64, 'u');
  // Characters from two scripts show that the name is kept as wide text. It has 14 characters, so
  // 15 * 2 = 30 bytes are expected in the registry.
  const std::wstring userName = L"Z\u00fcrich user \u3086\u304d";
  for (const ModeCase& m : modes) {
    SetEncryptSetting(m.setting);
    SetUIAesKeyInfo(printer());
    auto dm = NewDevmode();
    dm->nUserAuthType = 1;
    wcscpy(dm->szRecipientUserName, userName.c_str());
    dm->nRecipientPasswordLen = Store(dm->szRecipientPassword, 81, userPass.c_str());
    std::strcpy(dm->szDepartmentName, "DEPT0008");
    dm->nDepartmentPasswordLen = Store(dm->szDepartmentPassword, 73, "d3pt");
    dm->nServerSetting = 7;
    dm->nJobPasswordLen = Store(dm->szJobPassword, 73, "0815");
    ASSERT_EQ(static_cast<DWORD>(dm->nRecipientPasswordLen), m.userPassSize) << m.what;
    ASSERT_TRUE(SaveAuthenticationSettings(printer(), dm.get())) << m.what;

    // As the registry holds them.
    DWORD type = 0;
    auto userType = RawValue(L"Authentication", L"UserType", &type);
    EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
    ASSERT_EQ(userType.size(), 4u);
    EXPECT_EQ(userType[0], 1);
    auto name = RawValue(L"Authentication", L"UserName", &type);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(name.size(), (userName.size() + 1) * sizeof(WCHAR)) << "with its terminating zero";
    auto pass = RawValue(L"Authentication", L"UserPass", &type);
    EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
    // Only the cipher text is stored, not the whole 81-byte field.
    EXPECT_EQ(pass.size(), m.userPassSize) << m.what << ": exactly the stored length";
    EXPECT_EQ(std::string(pass.begin(), pass.end()).find("uuuu"), std::string::npos) << "no plain text stored";
    auto server = RawValue(L"Authentication", L"UserServerSetting", &type);
    ASSERT_EQ(server.size(), 4u);
    EXPECT_EQ(server[0], 7);
    // The department name is a char field in OEMDEV but is read here as wide text, hence 9 * 2 =
    // 18 bytes.
    auto dept = RawValue(L"AccountTrack", L"DepartmentName", &type);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(dept.size(), 9u * sizeof(WCHAR)) << "8 characters and the terminator";
    EXPECT_EQ(RawValue(L"AccountTrack", L"DepartmentPass", &type).size(),
              static_cast<size_t>(dm->nDepartmentPasswordLen));
    EXPECT_EQ(RawValue(L"SecurePrint", L"Pass", &type).size(), static_cast<size_t>(dm->nJobPasswordLen));

    // Read back into a fresh OEMDEV and deciphered.
    auto back = NewDevmode();
    LoadAuthenticationSettings(printer(), back.get());
    EXPECT_EQ(back->nUserAuthType, 1);
    EXPECT_EQ(std::wstring(back->szRecipientUserName), userName);
    EXPECT_EQ(Plain(back->szRecipientPassword, 81, back->nRecipientPasswordLen), userPass) << m.what;
    EXPECT_EQ(std::string(back->szDepartmentName), "DEPT0008");
    EXPECT_EQ(Plain(back->szDepartmentPassword, 73, back->nDepartmentPasswordLen), "d3pt") << m.what;
    EXPECT_EQ(back->nServerSetting, 7);
    EXPECT_EQ(Plain(back->szJobPassword, 73, back->nJobPasswordLen), "0815") << m.what;
  }
}

// An empty password is still written, as a value of zero bytes. The type is checked as well,
// because a missing value would also show a size of 0.
TEST_F(AuthStore, EmptyPasswordIsAnEmptyBinaryValue) {
  auto dm = NewDevmode();
  dm->nServerSetting = 1;
  ASSERT_TRUE(SaveAuthenticationSettings(printer(), dm.get()));
  DWORD type = 0;
  EXPECT_EQ(RawValue(L"Authentication", L"UserPass", &type).size(), 0u);
  EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
  AUTHRECORD record;
  ReadAuthRecord(printer(), &record);
  EXPECT_EQ(record.userPasswordLength, 0);
}

// One raw registry value that ReadAuthRecord must ignore; data holds the exact bytes to plant.
struct Refused {
  const char* what;
  const WCHAR* subKey;
  const WCHAR* value;
  DWORD type;
  std::vector<BYTE> data;
};

// Values larger than their fields or of the wrong type are not taken; the
// fields keep what they had (here the defaults).
TEST_F(AuthStore, OversizedOrMistypedValuesAreNotTaken) {
  // 85 characters and a terminator make 172 bytes, more than the 81 characters, or 162 bytes, that
  // the name field takes. The last two bytes are zeroed to end the text properly, so only its
  // length is at fault.
  std::vector<BYTE> longName((85 + 1) * sizeof(WCHAR), 0x41);
  longName[longName.size() - 1] = longName[longName.size() - 2] = 0;
  // 82 and 74 bytes are one more than the 81 and 73 bytes of the OEMDEV password fields. UserType
  // as text is four bytes long, just like a DWORD, so only its type can give it away.
  const Refused cases[] = {
      {"UserPass of 82 bytes", L"Authentication", L"UserPass", REG_BINARY, std::vector<BYTE>(82, 1)},
      {"DepartmentPass of 74 bytes", L"AccountTrack", L"DepartmentPass", REG_BINARY, std::vector<BYTE>(74, 1)},
      {"Pass of 96 bytes", L"SecurePrint", L"Pass", REG_BINARY, std::vector<BYTE>(96, 1)},
      {"UserPass as text", L"Authentication", L"UserPass", REG_SZ, {0x41, 0, 0, 0}},
      {"UserName of 85 characters", L"Authentication", L"UserName", REG_SZ, longName},
      {"UserType as text", L"Authentication", L"UserType", REG_SZ, {0x31, 0, 0, 0}},
      {"UserServerSetting of 2 bytes", L"Authentication", L"UserServerSetting", REG_BINARY, {9, 0}},
  };
  for (const Refused& c : cases) {
    // googletest calls SetUp once per test, so it is repeated here; otherwise the value planted by
    // one case would still be there in the next.
    SetUp();
    SetRaw(c.subKey, c.value, c.type, c.data.data(), static_cast<DWORD>(c.data.size()));
    AUTHRECORD record;
    ReadAuthRecord(printer(), &record);
    // The fields of the other values are checked too: refusing one value must not disturb the
    // rest.
    EXPECT_EQ(record.userType, 0) << c.what;
    EXPECT_EQ(record.userName[0], L'\0') << c.what;
    EXPECT_EQ(record.userPasswordLength, 0) << c.what;
    EXPECT_EQ(record.departmentPasswordLength, 0) << c.what;
    EXPECT_EQ(record.securePrintPasswordLength, 0) << c.what;
    EXPECT_EQ(record.serverSetting, 1) << c.what;
  }
}

// Both texts fill their fields exactly, so the last character has to give way to the terminator:
// 81 characters become 80, and 9 become 8.
TEST_F(AuthStore, UnterminatedTextsAreTerminatedInTheirFields) {
  std::vector<WCHAR> name(81, L'n');  // 162 bytes, no terminator
  SetRaw(L"Authentication", L"UserName", REG_SZ, name.data(), 162);
  char dept[9];
  std::memset(dept, 'D', sizeof dept);  // 9 bytes, no terminator
  HKEY key = nullptr;
  std::wstring path = std::wstring(path_) + L"\\AccountTrack";
  ASSERT_EQ(OpenUserRegKeyEx(path.c_str(), true, KEY_ALL_ACCESS, &key), 0u);
  // The ANSI call takes the char text as it is and converts it to wide text for the registry.
  ASSERT_EQ(RegSetValueExA(key, "DepartmentName", 0, REG_SZ, reinterpret_cast<BYTE*>(dept), 9), ERROR_SUCCESS);
  RegCloseKey(key);
  AUTHRECORD record;
  ReadAuthRecord(printer(), &record);
  EXPECT_EQ(std::wstring(record.userName), std::wstring(80, L'n'));
  EXPECT_EQ(std::string(record.departmentName), std::string(8, 'D'));
}

// Lengths beside the fields come from outside (any application's DEVMODE):
// one that does not fit its field writes nothing and fails the save, and the
// other keys are still written.
TEST_F(AuthStore, StoredLengthsOutsideTheirFieldsWriteNothing) {
  SetEncryptSetting({ENCRYPT_AES, 2, 45});
  // A valid save comes first, so there is an old password to keep and a server setting of 3 that
  // the failing save must replace with 4.
  auto good = NewDevmode();
  good->nRecipientPasswordLen = Store(good->szRecipientPassword, 81, "first");
  good->nServerSetting = 3;
  ASSERT_TRUE(SaveAuthenticationSettings(printer(), good.get()));
  // One byte past the 81-byte field, a negative length, and the largest int16_t.
  for (int16_t bad : {int16_t(82), int16_t(-1), int16_t(32767)}) {
    auto dm = NewDevmode();
    dm->nRecipientPasswordLen = bad;
    dm->nJobPasswordLen = bad;
    dm->nServerSetting = 4;
    std::strcpy(dm->szDepartmentName, "OTHER");
    EXPECT_FALSE(SaveAuthenticationSettings(printer(), dm.get())) << bad;
    DWORD type = 0;
    // "first" has 5 characters, which AES pads to one block of 16 bytes; that size shows the
    // earlier password is still there.
    EXPECT_EQ(RawValue(L"Authentication", L"UserPass", &type).size(), 16u) << bad << ": old value kept";
    EXPECT_EQ(RawValue(L"Authentication", L"UserServerSetting", &type)[0], 4) << "the other values are written";
    auto dept = RawValue(L"AccountTrack", L"DepartmentName", &type);
    // Reading the bytes as a string relies on the terminator being stored with the name.
    EXPECT_EQ(std::wstring(reinterpret_cast<WCHAR*>(dept.data())), L"OTHER");
  }
}

// All three subkeys are saved, then one is deleted. The reader must still fill the fields of the
// other two and report no password for the missing one.
TEST_F(AuthStore, MissingSecurePrintKeyDoesNotStopTheOthers) {
  auto dm = NewDevmode();
  dm->nUserAuthType = 1;
  wcscpy(dm->szRecipientUserName, L"kept");
  std::strcpy(dm->szDepartmentName, "D1");
  dm->nServerSetting = 2;
  dm->nJobPasswordLen = Store(dm->szJobPassword, 73, "1234");
  ASSERT_TRUE(SaveAuthenticationSettings(printer(), dm.get()));
  HKEY root = nullptr;
  // Opened at the printer's own key, so the delete below reaches only its SecurePrint subkey.
  // Unlike in SetUp the results are asserted, since the save must have created it.
  ASSERT_EQ(OpenUserRegKeyEx(path_, false, KEY_ALL_ACCESS, &root), 0u);
  ASSERT_EQ(RegDeleteTreeW(root, L"SecurePrint"), ERROR_SUCCESS);
  RegCloseKey(root);
  AUTHRECORD record;
  ReadAuthRecord(printer(), &record);
  EXPECT_EQ(record.userType, 1);
  EXPECT_EQ(std::wstring(record.userName), L"kept");
  EXPECT_EQ(std::string(record.departmentName), "D1");
  EXPECT_EQ(record.serverSetting, 2);
  EXPECT_EQ(record.securePrintPasswordLength, 0);
}

// With no cipher the save still succeeds, but the passwords are left out although their lengths,
// 12 and 4, fit the fields. A size of 0 covers both an empty value and none at all.
TEST_F(AuthStore, WithoutACipherNoPasswordReachesTheRegistry) {
  SetEncryptSetting({ENCRYPT_NONE, 1, 0});
  auto dm = NewDevmode();
  std::strcpy(dm->szRecipientPassword, "plain secret");  // as an outside DEVMODE might carry it
  dm->nRecipientPasswordLen = 12;
  std::strcpy(dm->szJobPassword, "0815");
  dm->nJobPasswordLen = 4;
  dm->nServerSetting = 1;
  EXPECT_TRUE(SaveAuthenticationSettings(printer(), dm.get()));
  DWORD type = 0;
  EXPECT_EQ(RawValue(L"Authentication", L"UserPass", &type).size(), 0u);
  EXPECT_EQ(RawValue(L"SecurePrint", L"Pass", &type).size(), 0u);
}

}  // namespace
