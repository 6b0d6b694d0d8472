// Device capabilities from the installed options, and the printer address.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/devdesc/devdesc.h"
#include "ddproc/uni/frame/ddproc_exports.h"
#include "option_list_fixture.h"

namespace {

// Builds a tray table with one zeroed row more than there are trays, which marks its end. Bins
// count up from firstBin, so the third tray gets 259. desc points into rows, so rows must not be
// resized afterwards, and a copy would still point at the first object's rows.
struct Trays {
  std::vector<INTRAYROW> rows;
  DEVDESC desc{};
  Trays(const std::vector<std::pair<const char*, const wchar_t*>>& trays, int32_t firstBin = 257) {
    rows.resize(trays.size() + 1);
    std::memset(rows.data(), 0, rows.size() * sizeof(INTRAYROW));
    for (size_t i = 0; i < trays.size(); ++i) {
      std::snprintf(rows[i].head.keyword, sizeof rows[i].head.keyword, "%s", trays[i].first);
      rows[i].head.value = firstBin + static_cast<int32_t>(i) + 0x10000;  // the high word is not part of the bin
      wcsncpy(rows[i].name, trays[i].second, 31);
    }
    desc.InTrayRows = rows.data();
  }
};

// Asks twice, as callers do: without a buffer for the count, then with one to fill. The buffer has
// one extra element holding 0xEEEE, which must survive; it is removed before the bins are
// returned.
std::vector<WORD> Bins(const DEVDESC* desc, OptionListFixture& options) {
  DWORD count = 0;
  EXPECT_TRUE(DDProc_DeviceCapabilities(desc, options.list(), nullptr, &options.opt(), DC_BINS, nullptr, &count));
  std::vector<WORD> bins(count + 1, 0xEEEE);
  DWORD again = 0;
  EXPECT_TRUE(DDProc_DeviceCapabilities(desc, options.list(), nullptr, &options.opt(), DC_BINS, bins.data(), &again));
  EXPECT_EQ(again, count);
  EXPECT_EQ(bins.back(), 0xEEEE);  // nothing written past the count
  bins.pop_back();
  return bins;
}

// A tray is matched to the option named "Op" plus its keyword and counts as installed when the
// choice is "Ena" plus that name. InTray1 and InTrayManual have no such option here and are
// reported regardless, hence 257 and 260 with both optional trays off.
TEST(DeviceCapabilities, BinsOfTheInstalledTrays) {
  Trays trays({{"InTray1", L"Tray 1"}, {"InTray2", L"Tray 2"}, {"InTray3", L"Tray 3"}, {"InTrayManual", L"Bypass"}});
  OptionListFixture options({{"OpInTray2", {"DisOpInTray2", "EnaOpInTray2"}},
                             {"OpInTray3", {"DisOpInTray3", "enaopintray3"}}});
  options.Choose("OpInTray2", "DisOpInTray2");
  options.Choose("OpInTray3", "DisOpInTray3");
  EXPECT_EQ(Bins(&trays.desc, options), (std::vector<WORD>{257, 260}));
  options.Choose("OpInTray3", "enaopintray3");  // compared without letter case
  EXPECT_EQ(Bins(&trays.desc, options), (std::vector<WORD>{257, 259, 260}));
  // A choice index that names no choice (the record comes from printer
  // data) means nothing is chosen: the tray is not installed.
  for (const char* broken : {"#2", "#-1", "#1000000"}) {
    options.Choose("OpInTray2", broken);
    EXPECT_EQ(Bins(&trays.desc, options), (std::vector<WORD>{257, 259, 260})) << broken;
  }
  options.opt().OptionCount = 1000;  // a count past the 64 places
  EXPECT_EQ(Bins(&trays.desc, options).size(), 3u);
}

// Each name has a slot of 24 characters including its terminator, so the second starts at offset
// 24. The '#' fill makes a missing terminator show, as the string read back would run on.
TEST(DeviceCapabilities, BinNamesAreCutTo23Characters) {
  Trays trays({{"InTray1", L"A tray name of thirty chars"}, {"InTray2", L"Tray 2"}});
  OptionListFixture options({});
  std::vector<WCHAR> names(2 * 24, L'#');
  DWORD count = 0;
  ASSERT_TRUE(DDProc_DeviceCapabilities(&trays.desc, options.list(), nullptr, &options.opt(), DC_BINNAMES,
                                        names.data(), &count));
  ASSERT_EQ(count, 2u);
  EXPECT_EQ(std::wstring(names.data()), std::wstring(L"A tray name of thirty chars").substr(0, 23));
  EXPECT_EQ(std::wstring(names.data() + 24), L"Tray 2");
}

// Duplex follows its option alone, while stapling needs both a nonzero DevStaple and the installed
// output tray; the last two cases each take one of these away.
TEST(DeviceCapabilities, DuplexStapleAndTheRest) {
  Trays trays({{"InTray1", L"Tray 1"}});
  OptionListFixture options({{"OpDuplex", {"DisOpDuplex", "EnaOpDuplex"}},
                             {"OpOutTray1", {"DisOpOutTray1", "EnaOpOutTray1"}}});
  struct Case {
    const char* duplex;
    const char* outTray;
    int32_t staple;
    DWORD duplexAnswer, stapleAnswer;
  } cases[] = {{"DisOpDuplex", "EnaOpOutTray1", 1, 0, 1},
               {"EnaOpDuplex", "DisOpOutTray1", 1, 1, 0},
               {"EnaOpDuplex", "EnaOpOutTray1", 0, 1, 0}};
  for (const Case& c : cases) {
    options.Choose("OpDuplex", c.duplex);
    options.Choose("OpOutTray1", c.outTray);
    trays.desc.DevStaple = c.staple;
    DWORD result = 9;
    ASSERT_TRUE(DDProc_DeviceCapabilities(&trays.desc, options.list(), nullptr, &options.opt(), DC_DUPLEX, nullptr,
                                          &result));
    EXPECT_EQ(result, c.duplexAnswer);
    // result still holds the duplex answer here. The two answers differ in each case, so a call
    // that left it untouched would fail the check.
    ASSERT_TRUE(DDProc_DeviceCapabilities(&trays.desc, options.list(), nullptr, &options.opt(), DC_STAPLE, nullptr,
                                          &result));
    EXPECT_EQ(result, c.stapleAnswer);
  }
  for (WORD other : {DC_COPIES, DC_PRINTERMEM, DC_PAPERS}) {
    DWORD result = 9;
    EXPECT_FALSE(DDProc_DeviceCapabilities(&trays.desc, options.list(), nullptr, &options.opt(), other, nullptr,
                                           &result));
    EXPECT_EQ(result, 9u);
  }
}

// The needed size counts the terminator, 15 + 1 = 16, and is reported even when the call fails.
// The last error is cleared first so that the code read afterwards comes from this call.
TEST(PrinterAddress, StoredHostWithTheNeededSize) {
  DEVOPTION opt{};
  opt.CustomAcquisition = kHostStored;
  wcscpy(opt.IPAddress, L"192.168.100.200");  // 15 characters
  char small[10] = {}, fits[16] = {};
  DWORD needed = 0;
  SetLastError(0);
  EXPECT_FALSE(DDProc_GetPrinterIPAddress(L"any", &opt, small, sizeof small, &needed));
  EXPECT_EQ(needed, 16u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_TRUE(DDProc_GetPrinterIPAddress(L"any", &opt, fits, sizeof fits, &needed));
  EXPECT_STREQ(fits, "192.168.100.200");
  // An unterminated stored host is cut at 63 characters.
  for (WCHAR& c : opt.IPAddress) c = L'h';
  char wide[80] = {};
  EXPECT_TRUE(DDProc_GetPrinterIPAddress(L"any", &opt, wide, sizeof wide, &needed));
  EXPECT_EQ(std::strlen(wide), 63u);
  opt.IPAddress[0] = L'\0';
  EXPECT_FALSE(DDProc_GetPrinterIPAddress(L"any", &opt, fits, sizeof fits, &needed));
  EXPECT_FALSE(DDProc_GetPrinterIPAddress(L"any", nullptr, fits, sizeof fits, &needed));
  // A stored host was returned for the printer name "any"; with kHostFromPort, a name that no
  // printer has must fail.
  opt.CustomAcquisition = kHostFromPort;
  EXPECT_FALSE(DDProc_GetPrinterIPAddress(L"no such printer", &opt, fits, sizeof fits, &needed));
}

// The 0x41 fill stands for whatever the caller left in the items: valid and size must be
// overwritten, while the tray name, which is input, stays. A null array is accepted too.
TEST(PrinterAddress, NetworkTrayStatusReportsNoMedia) {
  TRAYSTATUS_ITEM items[2];
  std::memset(items, 0x41, sizeof items);
  std::snprintf(items[0].tray, 32, "InTray1");
  EXPECT_TRUE(DDProc_InputTrayStatus("127.0.0.1", 2, items));
  EXPECT_STREQ(items[0].tray, "InTray1");
  EXPECT_EQ(items[0].valid, 0);
  EXPECT_EQ(items[1].size[0], '\0');
  EXPECT_TRUE(DDProc_InputTrayStatus("127.0.0.1", 2, nullptr));
}

}  // namespace
