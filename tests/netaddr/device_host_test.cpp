// Device hosts are checked before use, URL hosts are parsed alike by WinINet
// and by our own parse, and the spooler's transceive name is built.
#include <gtest/gtest.h>
#include <windows.h>

#include <wininet.h>

#include <string>

#include "common/netaddr/device_host.h"
#include "common/netaddr/port_address.h"
#include "common/netaddr/url_host.h"

namespace {

// Rows of input and expected answer drive most checks here, and a loop passes each row to the
// function under test and puts its text, through Narrow, into the failure message. Both UrlHost
// tests share kUrls, so a row added there has to hold for the own parse, for ParseUrlHost and for
// WinINet's answer once brackets are off. The other checks sit at exact limits: label length,
// buffer size and null input. Narrow cuts each WCHAR to one char, so text beyond ASCII garbles the
// message but not the verdict.
std::string Narrow(const WCHAR* text) { return std::string(text, text + wcslen(text)); }

struct HostCase {
  const WCHAR* host;
  bool valid;
};

// Near twins mark the borders: brackets must come as a pair and only around IPv6, and a name
// followed by ":631" is refused, so a port has to be split off before this check.
TEST(DeviceHost, AcceptsHostNamesAndAddressesOnly) {
  const HostCase cases[] = {
      {L"192.0.2.15", true},
      {L"0.0.0.0", true},
      {L"255.255.255.255", true},
      {L"printer", true},
      {L"lumero-m5x.office.example", true},
      {L"lumero_m5x", true},
      {L"printer.example.", true},
      {L"2001:db8::1", true},
      {L"[2001:db8::1]", true},
      {L"::1", true},
      {L"fe80:0:0:0:0:0:0:1", true},
      {L"::ffff:192.0.2.1", true},
      {L"", false},
      {L"256.1.1.1", true},  // not an IPv4 address, but a valid name of digit labels
      {L"printer/status", false},
      {L"printer\\share", false},
      {L"printer name", false},
      {L"\"printer\"", false},
      {L"http://printer", false},
      {L"printer:631", false},
      {L"user@printer", false},
      {L"-printer", false},
      {L"printer-", false},
      {L"a..b", false},
      {L"[2001:db8::1", false},
      {L"2001:db8:::1", false},
      {L"1:2:3:4:5:6:7:8:9", false},
      {L"[printer]", false},
      {L"pr\u00e9nter", false},
  };
  for (const HostCase& c : cases) {
    EXPECT_EQ(IsValidDeviceHost(c.host), c.valid) << Narrow(c.host);
  }
  EXPECT_FALSE(IsIPv4Literal(L"256.1.1.1"));
  EXPECT_FALSE(IsIPv4Literal(L"1.2.3"));
  // 63 characters is the DNS limit for one label, so 64 is the first length refused.
  EXPECT_FALSE(IsHostName(std::wstring(64, L'a').c_str()));
  EXPECT_TRUE(IsHostName(std::wstring(63, L'a').c_str()));
  EXPECT_FALSE(IsValidDeviceHostA("pr\xe9nter"));
  EXPECT_FALSE(IsValidDeviceHost(nullptr));
}

TEST(DeviceHost, UrlFormBracketsIPv6) {
  char out[64];
  ASSERT_TRUE(FormatUrlHost("2001:db8::7", out, sizeof out));
  EXPECT_STREQ(out, "[2001:db8::7]");
  ASSERT_TRUE(FormatUrlHost("192.0.2.7", out, sizeof out));
  EXPECT_STREQ(out, "192.0.2.7");
  EXPECT_FALSE(FormatUrlHost("evil/path", out, sizeof out));
  EXPECT_STREQ(out, "");
  EXPECT_FALSE(FormatUrlHost("2001:db8::7", out, 13));  // 13 characters and brackets need 14 bytes
}

struct UrlCase {
  const WCHAR* url;
  const WCHAR* host;  // null: no host
};

const UrlCase kUrls[] = {
    {L"http://192.0.2.20:80/WebServices/Device", L"192.0.2.20"},
    {L"http://printer.example/ipp/print", L"printer.example"},
    {L"https://printer.example:443/", L"printer.example"},
    {L"http://[2001:db8::20]:5357/dev", L"2001:db8::20"},
    {L"http://[fe80::1]/", L"fe80::1"},
    {L"ipp://printhost:631/ipp/print", L"printhost"},
    {L"http://printer.example", L"printer.example"},
};

TEST(UrlHost, OwnParseTakesTheAuthorityWithoutPortAndBrackets) {
  WCHAR host[64];
  for (const UrlCase& c : kUrls) {
    ASSERT_TRUE(ParseUrlHostOwn(c.url, host, 64)) << Narrow(c.url);
    EXPECT_STREQ(host, c.host);
  }
  EXPECT_FALSE(ParseUrlHostOwn(L"printer.example/ipp", host, 64));  // no "//"
  EXPECT_FALSE(ParseUrlHostOwn(L"http:///path", host, 64));         // empty host
  // The size counts WCHARs including the terminator: "printer.example" has 15 characters, so 15
  // fails and 16 just fits.
  EXPECT_FALSE(ParseUrlHostOwn(L"http://printer.example/", host, 15));
  EXPECT_TRUE(ParseUrlHostOwn(L"http://printer.example/", host, 16));
}

// WinINet's own answer, as the system's parser gives it.
std::wstring CrackHost(const WCHAR* url) {
  WCHAR host[260] = {};
  URL_COMPONENTSW parts{};
  parts.dwStructSize = sizeof parts;
  parts.lpszHostName = host;
  // The length goes in as the buffer's capacity in characters. The other components stay null with
  // length 0, so only the host is copied out.
  parts.dwHostNameLength = 260;
  return InternetCrackUrlW(url, 0, ICU_DECODE, &parts) ? std::wstring(host) : std::wstring(L"(failed)");
}

TEST(UrlHost, WinInetAndOwnParseAgree) {
  for (const UrlCase& c : kUrls) {
    WCHAR host[64];
    ASSERT_TRUE(ParseUrlHost(c.url, host, 64));
    EXPECT_STREQ(host, c.host) << Narrow(c.url);
    const std::wstring cracked = CrackHost(c.url);
    // The exception is found by its exact text, so changing this row in kUrls means changing it
    // here too.
    if (wcscmp(c.url, L"http://[fe80::1]/") == 0) {
      // Wine's parser cuts a bracketed IPv6 host without a port at its first
      // colon; its answer is no host, so ParseUrlHost takes its own parse.
      EXPECT_FALSE(IsValidDeviceHost(cracked.c_str())) << Narrow(cracked.c_str());
      continue;
    }
    // "[2001:db8::20]" has 14 characters, so substr(1, 12) leaves the bare address. The size test
    // comes first because front() needs a non-empty string.
    const std::wstring bare =
        cracked.size() > 2 && cracked.front() == L'[' ? cracked.substr(1, cracked.size() - 2) : cracked;
    EXPECT_EQ(bare, c.host) << Narrow(c.url);
  }
  // Starting from "x" shows that a failed parse empties the buffer.
  WCHAR host[8] = L"x";
  EXPECT_FALSE(ParseUrlHost(L"no url at all", host, 8));
  EXPECT_STREQ(host, L"");
}

TEST(XcvPortName, CommaXcvPortBlankAndPort) {
  WCHAR* name = BuildXcvPortName(L"IP_192.0.2.15");
  ASSERT_NE(name, nullptr);
  EXPECT_STREQ(name, L",XcvPort IP_192.0.2.15");
  // The caller owns the returned string, so it is freed before the pointer is reused.
  LocalFree(name);
  name = BuildXcvPortName(nullptr);
  ASSERT_NE(name, nullptr);
  EXPECT_STREQ(name, L",XcvPort ");
  LocalFree(name);
}

}  // namespace
