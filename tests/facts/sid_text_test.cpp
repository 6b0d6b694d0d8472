// The SID text: our own formatter against Wine's ConvertSidToStringSidW, and
// the token look-up with its size protocol.
#include <gtest/gtest.h>
#include <windows.h>
#include <sddl.h>

#include <string>
#include <vector>

#include "common/facts/sid_text.h"
#include "test_printers.h"

namespace {

// Checks SID text in two parts. The SidCase rows drive one parameterised test, which builds a real
// SID from each row and compares FormatSidText with the row's text and, where the system converts
// the SID too, with the system's answer. The TokenUserSid tests take GetTokenUserSidString through
// its steps on the process token: ask for the length, offer one character too few, then offer
// exactly enough. Each step uses the length that the first one reported, so their order matters.
struct SidCase {
  const char* label;
  SID_IDENTIFIER_AUTHORITY authority;
  std::vector<DWORD> subAuthorities;
  const WCHAR* text;
};

// AllocateAndInitializeSid takes eight sub-authority arguments whatever the count says, so the
// unused ones are passed as zero and a row may hold at most eight. The caller releases the result
// with FreeSid; after a failure it is null.
PSID MakeSid(const SidCase& c) {
  DWORD s[8] = {};
  for (size_t i = 0; i < c.subAuthorities.size(); ++i) s[i] = c.subAuthorities[i];
  PSID sid = nullptr;
  // The row is const but the API wants a non-const pointer, hence the copy.
  auto authority = c.authority;
  EXPECT_TRUE(AllocateAndInitializeSid(&authority, static_cast<BYTE>(c.subAuthorities.size()), s[0], s[1], s[2], s[3],
                                       s[4], s[5], s[6], s[7], &sid));
  return sid;
}

class SidText : public ::testing::TestWithParam<SidCase> {};

TEST_P(SidText, OwnFormatMatchesTheSystem) {
  PSID sid = MakeSid(GetParam());
  ASSERT_NE(sid, nullptr);
  EXPECT_EQ(FormatSidText(sid), GetParam().text);

  WCHAR* wine = nullptr;
  // Whether the system can convert this SID picks the branch. If it can, all the texts must agree;
  // if it cannot, only the "hex authority" row may be the cause.
  if (ConvertSidToStringSidW(sid, &wine)) {
    EXPECT_EQ(FormatSidText(sid), wine);
    LocalFree(wine);
    WCHAR* ours = nullptr;
    // Success must also leave the last error at ERROR_SUCCESS, so no other API call may come
    // between this line and the check.
    ASSERT_TRUE(CallConvertSidToStringSid(sid, &ours));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_STREQ(ours, GetParam().text);
    LocalFree(ours);
  } else {
    // Wine 8 refuses identifier authorities above 32 bits; the own form is
    // then the text the driver uses, as Windows writes it.
    EXPECT_STREQ(GetParam().label, "hex authority");
    EXPECT_FALSE(CallConvertSidToStringSid(sid, &wine));
    EXPECT_NE(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  }
  FreeSid(sid);
}

// The last two rows mark the switch in notation. Authority bytes 0, 0, 12, 34, 56, 78 (hex) fit in
// 32 bits and print as decimal 305419896; with the top two bytes in use, all six print as twelve
// hex digits after 0x.
INSTANTIATE_TEST_SUITE_P(
    WellKnownAndOdd, SidText,
    ::testing::Values(SidCase{"null", {SECURITY_NULL_SID_AUTHORITY}, {0}, L"S-1-0-0"},
                      SidCase{"everyone", {SECURITY_WORLD_SID_AUTHORITY}, {0}, L"S-1-1-0"},
                      SidCase{"creator owner", {SECURITY_CREATOR_SID_AUTHORITY}, {0}, L"S-1-3-0"},
                      SidCase{"local system", {SECURITY_NT_AUTHORITY}, {18}, L"S-1-5-18"},
                      SidCase{"administrators", {SECURITY_NT_AUTHORITY}, {32, 544}, L"S-1-5-32-544"},
                      SidCase{"domain user",
                              {SECURITY_NT_AUTHORITY},
                              {21, 3623811015u, 3361044348u, 30300820u, 1013},
                              L"S-1-5-21-3623811015-3361044348-30300820-1013"},
                      SidCase{"32-bit authority", {{0, 0, 0x12, 0x34, 0x56, 0x78}}, {7}, L"S-1-305419896-7"},
                      SidCase{"hex authority", {{1, 2, 3, 4, 5, 6}}, {7, 8}, L"S-1-0x010203040506-7-8"}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "32-bit authority" becomes
      // "32_bit_authority".
      std::string name = info.param.label;
      for (char& c : name) {
        if (c == ' ' || c == '-') c = '_';
      }
      return name;
    });

TEST(TokenUserSid, GivesTheProcessUserWithTheSizeProtocol) {
  HANDLE token = nullptr;
  ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token));
  const std::wstring expected = ProcessUserSidText();
  ASSERT_FALSE(expected.empty());

  DWORD length = 0;
  // The length counts characters with the terminating null: for "S-1-5-18" it would be 9.
  EXPECT_EQ(GetTokenUserSidString(token, nullptr, &length), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(length, expected.size() + 1);

  // One character short: the call must report the full length again and leave every '#' in place,
  // so no cut-off text gets out.
  std::wstring shortBuffer(length - 1, L'#');
  DWORD shortLength = length - 1;
  EXPECT_EQ(GetTokenUserSidString(token, shortBuffer.data(), &shortLength),
            static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(shortLength, length);
  EXPECT_EQ(shortBuffer, std::wstring(length - 1, L'#'));

  std::wstring text(length, L'#');
  EXPECT_EQ(GetTokenUserSidString(token, text.data(), &length), static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_STREQ(text.c_str(), expected.c_str());

  EXPECT_EQ(GetTokenUserSidString(token, text.data(), nullptr), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  CloseHandle(token);
}

// An event is a valid handle but no token. The query's own error must come back, not the
// insufficient-buffer answer that a caller would take as a request to allocate and retry.
TEST(TokenUserSid, AnswersTheQueryErrorForWhatIsNoToken) {
  HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  DWORD length = 0;
  const DWORD result = GetTokenUserSidString(event, nullptr, &length);
  EXPECT_NE(result, static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_NE(result, static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  CloseHandle(event);
}

}  // namespace
