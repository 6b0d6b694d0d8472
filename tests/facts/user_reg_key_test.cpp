// The calling user's own hive: under HKEY_USERS\<SID> of the thread's user,
// never the process's HKEY_CURRENT_USER when the thread stands for someone
// whose SID cannot be found.
#include <gtest/gtest.h>

#include <string>

#include "common/facts/user_reg_key.h"
#include "test_printers.h"

namespace {

// Checks that OpenUserRegKey reaches the hive of the user the thread acts for. The tests run it
// without impersonation, with a normal impersonation token, and with two tokens whose user can't
// be read; in those two it must fail and create nothing. They share this scratch path, which
// TearDown deletes, so each test starts without the key and can tell creation from a leftover.
const std::wstring kScratch = L"Software\\ZeplorFactsTest\\UserKey";

class UserRegKey : public ::testing::Test {
 protected:
  // Reverting comes first so that the clean-up runs as the process user. It also covers a test
  // that a failed ASSERT ended while the thread was still impersonating.
  void TearDown() override {
    RevertToSelf();
    DeleteUserTree(L"Software\\ZeplorFactsTest");
  }

  // Writes a value through the opened key and finds it under HKEY_USERS\<SID>.
  static void ExpectInUserHive(HKEY key) {
    const DWORD value = 0x5a5a;
    ASSERT_EQ(RegSetValueExW(key, L"Probe", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value),
              ERROR_SUCCESS);
    DWORD read = 0;
    DWORD bytes = sizeof read;
    // Reading back by the full path under HKEY_USERS, not through the key itself, proves which
    // hive the key belongs to.
    const std::wstring path = ProcessUserSidText() + L"\\" + kScratch;
    EXPECT_EQ(RegGetValueW(HKEY_USERS, path.c_str(), L"Probe", RRF_RT_REG_DWORD, nullptr, &read, &bytes),
              ERROR_SUCCESS);
    EXPECT_EQ(read, value);
  }
};

TEST_F(UserRegKey, CreatesUnderTheProcessUsersSidWhenNotImpersonating) {
  HKEY key = nullptr;
  ASSERT_EQ(OpenUserRegKey(0, 0, kScratch.c_str(), &key), static_cast<DWORD>(ERROR_SUCCESS));
  ExpectInUserHive(key);
  RegCloseKey(key);

  UserHive hive;
  ASSERT_EQ(FindUserHive(&hive), static_cast<DWORD>(ERROR_SUCCESS));
  // The hive must have been found by its SID, not by falling back to HKEY_CURRENT_USER.
  EXPECT_FALSE(hive.currentUser);
  EXPECT_EQ(hive.sidText, ProcessUserSidText());
}

TEST_F(UserRegKey, UsesTheThreadTokenWhileImpersonating) {
  ASSERT_TRUE(ImpersonateSelf(SecurityImpersonation));
  HANDLE token = nullptr;
  // Only proves that the thread now has a token of its own. It is a copy of the process token, so
  // the expected SID stays the same.
  ASSERT_TRUE(OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, FALSE, &token));
  CloseHandle(token);
  HKEY key = nullptr;
  ASSERT_EQ(OpenUserRegKey(0, 0, kScratch.c_str(), &key), static_cast<DWORD>(ERROR_SUCCESS));
  ExpectInUserHive(key);
  RegCloseKey(key);
}

TEST_F(UserRegKey, WithoutSubPathOpensTheHiveRoot) {
  HKEY key = nullptr;
  ASSERT_EQ(OpenUserRegKey(0, 0, nullptr, &key), static_cast<DWORD>(ERROR_SUCCESS));
  HKEY software = nullptr;
  // A hive root has a Software key, which tells it from some key further down.
  EXPECT_EQ(RegOpenKeyExW(key, L"Software", 0, KEY_READ, &software), ERROR_SUCCESS);
  RegCloseKey(software);
  RegCloseKey(key);
  EXPECT_EQ(OpenUserRegKey(0, 0, L"", nullptr), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(UserRegKey, OpenWithoutCreateLeavesAMissingKeyMissing) {
  // A non-null start value shows that a failed open sets the handle to null.
  HKEY key = reinterpret_cast<HKEY>(1);
  EXPECT_EQ(OpenUserRegKeyEx(kScratch.c_str(), false, KEY_READ, &key), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(key, nullptr);
  EXPECT_FALSE(UserKeyExists(kScratch));
}

// An impersonating thread whose user cannot be found gets no key at all: the
// process's HKEY_CURRENT_USER belongs to another user (in the spooler, to the
// service and so to every user).
TEST_F(UserRegKey, ImpersonatingWithoutAReadableUserFailsInsteadOfSharingTheProcessHive) {
  // A token at anonymous level can't be opened, so the user's SID is out of reach although the
  // thread is impersonating.
  ASSERT_TRUE(ImpersonateSelf(SecurityAnonymous));
  HKEY key = reinterpret_cast<HKEY>(1);
  EXPECT_EQ(OpenUserRegKey(0, 0, kScratch.c_str(), &key), static_cast<DWORD>(ERROR_CANT_OPEN_ANONYMOUS));
  EXPECT_EQ(key, nullptr);
  // Back to the process user first, so that the two look-ups below are not themselves refused for
  // the anonymous thread.
  RevertToSelf();
  EXPECT_FALSE(UserKeyExists(kScratch));
  HKEY current = nullptr;
  EXPECT_NE(RegOpenKeyExW(HKEY_CURRENT_USER, kScratch.c_str(), 0, KEY_READ, &current), ERROR_SUCCESS);
}

TEST_F(UserRegKey, ImpersonatingATokenThatMayNotBeQueriedFails) {
  HANDLE process = nullptr;
  ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_DUPLICATE | TOKEN_QUERY, &process));
  SECURITY_DESCRIPTOR descriptor;
  InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION);
  // A DACL that is present but empty grants nobody access, whereas a null DACL would grant it to
  // everybody.
  ACL emptyAcl;
  InitializeAcl(&emptyAcl, sizeof emptyAcl, ACL_REVISION);
  SetSecurityDescriptorDacl(&descriptor, TRUE, &emptyAcl, FALSE);
  SECURITY_ATTRIBUTES attributes{sizeof attributes, &descriptor, FALSE};
  HANDLE locked = nullptr;
  // The handle returned here keeps the access asked for, so SetThreadToken still works. A later
  // attempt to open the thread's token is checked against the empty DACL and denied.
  ASSERT_TRUE(DuplicateTokenEx(process, TOKEN_IMPERSONATE | TOKEN_QUERY, &attributes, SecurityImpersonation,
                               TokenImpersonation, &locked));
  ASSERT_TRUE(SetThreadToken(nullptr, locked));
  HKEY key = nullptr;
  EXPECT_EQ(OpenUserRegKey(0, 0, kScratch.c_str(), &key), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  RevertToSelf();
  EXPECT_FALSE(UserKeyExists(kScratch));
  CloseHandle(locked);
  CloseHandle(process);
}

}  // namespace
