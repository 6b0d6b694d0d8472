// A printer of the model set up as the user-interface plug-in does it: the
// library's Prc_RegDefWMarkW gives it the model's default shared watermarks
// (the device data's seven, grey on this monochrome model) byte for byte,
// and leaves a printer that holds as many alone.
#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/contracts/dproc_funcs.h"
#include "common/handles/handles.h"
#include "common/loader/bind_export.h"
#include "dproc/uni/marks/watermark/watermark_store.h"
#include "support/test_printers.h"

namespace {

constexpr WCHAR kFresh[] = L"Watermark Seed Fresh";
constexpr WCHAR kFour[] = L"Watermark Seed Four";
constexpr WCHAR kSeven[] = L"Watermark Seed Seven";
// Registered during static initialisation, before a test runs; the first test asserts the result.
// Each case has a printer of its own, so the records stored for one do not disturb another.
const bool kSeedingPrinters = RegisterTestPrintersOfDriver(kModelDriver, {{kFresh, 0}, {kFour, 0}, {kSeven, 0}});

// The default rows as the model's device data defines them, made here from
// its table.
std::vector<WMKINFO> BuiltIn() {
  // The position is in percent of half the area from its centre, with y upwards: 28, -36 lies to
  // the right of the centre and below it.
  struct Row {
    const char* key;
    const wchar_t* title;
    const wchar_t* text;
    int16_t style;
    uint16_t size;
    int16_t angle;
    int32_t x, y;
    uint16_t frame;
    uint8_t firstPage;
  } rows[] = {
      {"WM_001", L"CONFIDENTIAL", L"Confidential", 1, 200, 0, 0, 0, 2, 0},
      {"WM_002", L"TOP SECRET", L"Top Secret", 3, 48, 0, 28, -36, 3, 0},
      {"WM_003", L"COPY", L"Copy", 3, 48, 0, 28, -36, 3, 0},
      {"WM_004", L"DO NOT COPY", L"Do Not Copy", 3, 48, -45, 50, -50, 3, 0},
      {"WM_005", L"DRAFT", L"Draft", 1, 114, 45, 0, 0, 1, 0},
      {"WM_006", L"FINAL", L"Final", 1, 88, 45, 0, 0, 1, 0},
      {"WM_007", L"SAMPLE", L"Sample", 3, 120, 30, 0, 0, 1, 1},
  };
  std::vector<WMKINFO> out;
  for (const Row& r : rows) {
    WMKINFO w;
    // The tests compare records with memcmp, so the bytes behind each string's end and in fields
    // not set below must be zero too.
    std::memset(&w, 0, sizeof w);
    std::strcpy(w.szKey, r.key);
    wcscpy(reinterpret_cast<wchar_t*>(w.szWmkTitle), r.title);
    wcscpy(reinterpret_cast<wchar_t*>(w.szWmkStr), r.text);
    wcscpy(reinterpret_cast<wchar_t*>(w.szFontName), L"DejaVu Sans");
    w.nStyle = r.style;
    w.wSize = r.size;
    w.crColor = 0x808080;
    w.nAngle = r.angle;
    w.ptWmkPos = {r.x, r.y};
    w.wFrame = r.frame;
    w.bBkGrnd = 1;
    w.bFstPg = r.firstPage;
    out.push_back(w);
  }
  return out;
}

// Uses EXPECT because ASSERT cannot return from a function with a result; a missing export is
// reported as a failure and gives FALSE instead of a call through null.
BOOL Seed(const WCHAR* printer) {
  ModuleHandle library(LoadLibraryW(L"ZEPLOR_U.DLL"));
  EXPECT_TRUE(library);
  auto seed = ZEPLOR_BIND_DPROC(library.get(), Prc_RegDefWMarkW);
  EXPECT_NE(seed, nullptr);
  return seed != nullptr ? seed(printer) : FALSE;
}

// A value that is absent or not four bytes long counts as 0.
DWORD StoredCount(const WCHAR* printer) {
  const std::vector<BYTE> bytes = TestPrinterValue(printer, L"WMInfoCnt");
  DWORD count = 0;
  if (bytes.size() == 4) std::memcpy(&count, bytes.data(), 4);
  return count;
}

// Only the title is filled, for example "Four 1" to "Four 4", so these records cannot be mistaken
// for the default rows. A failed assertion here ends this helper, not the test that called it.
void Store(const WCHAR* printer, int n, const wchar_t* prefix) {
  std::vector<WMKINFO> list(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    std::memset(&list[static_cast<size_t>(i)], 0, sizeof(WMKINFO));
    swprintf(reinterpret_cast<wchar_t*>(list[static_cast<size_t>(i)].szWmkTitle), 32, L"%ls %d", prefix, i + 1);
  }
  ASSERT_TRUE(SetPrinterWatermarks(printer, list.data(), list.size()));
}

TEST(WatermarkSeeding, ANewPrinterHoldsTheModelsWatermarksByteForByte) {
  ASSERT_TRUE(kSeedingPrinters);
  EXPECT_TRUE(Seed(kFresh));
  const std::vector<WMKINFO> expected = BuiltIn();
  ASSERT_EQ(StoredCount(kFresh), 7u);
  for (size_t i = 0; i < expected.size(); ++i) {
    // The value names count from 1, so index 0 is read from WaterMark1.
    const std::vector<BYTE> stored = TestPrinterValue(kFresh, (L"WaterMark" + std::to_wstring(i + 1)).c_str());
    // Asserted before the comparison, which would otherwise read past the end of a shorter value.
    ASSERT_EQ(stored.size(), 449u) << i;
    EXPECT_EQ(std::memcmp(stored.data(), &expected[i], 449), 0) << "WaterMark" << i + 1;
  }
  EXPECT_TRUE(TestPrinterValue(kFresh, L"WMInfoStage").empty()) << "no stage is left behind";
  // Seeding again changes nothing.
  Store(kFresh, 7, L"Mine");
  // Seven stored records against seven in the table is the limit case: an equal count is left
  // alone although the contents differ.
  EXPECT_TRUE(Seed(kFresh));
  // The title starts at byte 32: 'M' comes from "Mine 1", where a seeded record would have the 'C'
  // of CONFIDENTIAL.
  EXPECT_EQ(TestPrinterValue(kFresh, L"WaterMark1")[32], 'M');
  EXPECT_FALSE(Seed(L"No Such Printer"));
}

TEST(WatermarkSeeding, FewerRecordsThanTheTableAreReplacedMoreAreKept) {
  Store(kFour, 4, L"Four");
  EXPECT_TRUE(Seed(kFour));
  EXPECT_EQ(StoredCount(kFour), 7u);
  // WaterMark6 is row 5 of the table, FINAL, and lies beyond the four records stored before, so it
  // can only come from the seeding.
  EXPECT_EQ(std::memcmp(TestPrinterValue(kFour, L"WaterMark6").data(), &BuiltIn()[5], 449), 0);

  // Eight records, one more than the table has, whatever the printer's name says.
  Store(kSeven, 8, L"Seven");
  EXPECT_TRUE(Seed(kSeven));
  EXPECT_EQ(StoredCount(kSeven), 8u);
  std::vector<WMKINFO> read;
  PrinterHandle printer(OpenTestPrinter(kSeven));
  ASSERT_EQ(GetPrinterWatermarks(printer.get(), &read), ListLoad::Loaded);
  // Must hold before read[7] is touched; that last record carries the title "Seven 8" because
  // Store numbers from 1.
  ASSERT_EQ(read.size(), 8u);
  EXPECT_STREQ(reinterpret_cast<const wchar_t*>(read[7].szWmkTitle), L"Seven 8");
}

}  // namespace
