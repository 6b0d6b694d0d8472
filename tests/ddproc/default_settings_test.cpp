// ZEPLOR_D's default settings where the printer keeps none, which its
// dialogs' Default buttons take: the model's factory settings with the paper
// and units of the user's locale, and monochrome on a printer of the
// monochrome driver, as the user-interface library gives them.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>

#include "common/devoption/library_defaults.h"
#include "common/facts/system_facts.h"
#include "common/host/oem_records.h"
#include "common/oemdev/default_paper.h"
#include "common/session/session_accessors.h"
#include "ddproc/uni/frame/library_state.h"
#include "support/test_printers.h"

namespace {

constexpr WCHAR kColourPrinter[] = L"Zeplor Device Defaults";
constexpr WCHAR kMonoPrinter[] = L"Zeplor Device Defaults Mono";
const bool kDefaultSettingsPrinters = RegisterTestPrinters({{kColourPrinter, 0}}) &&
                                      RegisterTestPrintersOfDriver(L"Zeplor Device Test Mono", {{kMonoPrinter, 0}});

TEST(DeviceLibraryDefaults, TakeTheLocalesPaperAndTheMonochromeRule) {
  ASSERT_TRUE(kDefaultSettingsPrinters);
  AttachDeviceLibrary(GetModuleHandleW(nullptr));
  DeviceDescription();
  ASSERT_NE(DeviceLibrary().desc, nullptr) << "ZEPLOR_D.XQF beside the test program";
  // Factory settings that print in colour (0), so that the monochrome rule
  // shows.
  LibraryDefaults().oemDev.nColorMode = 0;
  const OEMDEV factory = LibraryDefaults().oemDev;
  const int16_t paper = DefaultPaperIdForCountry(GetLocaleCountry());
  const auto unit = static_cast<uint8_t>(GetLocaleMeasure());
  for (const WCHAR* name : {kColourPrinter, kMonoPrinter}) {
    SCOPED_TRACE(testing::Message() << (name == kMonoPrinter ? "monochrome driver" : "colour driver"));
    auto doc = std::make_unique<DOCSESSION>();
    OEMUIPSPARAM sheet{};
    sheet.hPrinter = OpenTestPrinter(name);
    doc->head = {1, kSessionKindDocument};
    doc->uipsParam = &sheet;
    PROPSHEETPAGEW page{};
    page.lParam = reinterpret_cast<LPARAM>(doc.get());
    const OEMDEV* d = GetDefaultOEMDev(&page);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->nPaperSize, paper);
    EXPECT_EQ(d->byUnitInUserDefPaper, unit);
    EXPECT_EQ(d->byBindingUnit, unit);
    EXPECT_EQ(d->nColorMode, name == kMonoPrinter ? 1 : factory.nColorMode);
    EXPECT_EQ(d->nCopies, factory.nCopies);
    ClosePrinter(sheet.hPrinter);
  }
  DetachDeviceLibrary(false);
}

}  // namespace
