// What a session's settings give up for the way the job is spooled, and the
// sheet normalisers, on sessions of printers in Wine's spooler with the
// host's EMF spooling item.
#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>

#include <compstui.h>

#include <memory>

#include "common/facts/host_emf_spool.h"
#include "common/host/oem_records.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/model/settings/sheet_settings.h"
#include "support/model_fixture.h"
#include "support/test_printers.h"

namespace {

// Checks that a poster layout and a booklet stay in the record only while the job is EMF spooled
// to a printer that is not raw-only, and otherwise fall back to the model's built-in values. The
// fixture links one document session by pointers: the page context leads to the session, the
// session to the sheet and item parameters, and those to the record, the printer and the EMF item.
// A test changes the item or the printer, then calls a fixer, which returns 1 if it changed the
// record and 0 if not.
constexpr const WCHAR* kSheetSettingsPrinter = L"zeplor-sheet-settings";
constexpr const WCHAR* kRawOnly = L"zeplor-sheet-settings-raw";
[[maybe_unused]] const bool g_sheetSettingsPrinters = RegisterTestPrinters({{kSheetSettingsPrinter, 0}, {kRawOnly, PRINTER_ATTRIBUTE_RAW_ONLY}});

// A code stored in nNup, not a number of pages.
constexpr uint8_t kPoster3x3 = 8;

// A document session on a printer, with the host's EMF spooling item.
class SpoolSession : public ::testing::Test {
 protected:
  void SetUp() override {
    doc = std::make_unique<DOCSESSION>();
    record = fx.DefaultRecord();
    doc->head = {1, kSessionKindDocument};
    doc->uipsParam = &sheet;
    doc->cuipParam = &cuip;
    sheet.pOEMDM = &record;
    emfItem.cbSize = sizeof emfItem;
    emfItem.pName = reinterpret_cast<LPTSTR>(kHostEmfSpoolItemName);
    cuip.pDrvOptItems = &emfItem;
    cuip.cDrvOptItems = 1;
    // The context holds the session as a plain integer; doc still owns it.
    context.lParam = reinterpret_cast<LPARAM>(doc.get());
    UsePrinter(kSheetSettingsPrinter);
  }
  void TearDown() override { ClosePrinter(sheet.hPrinter); }
  // Closes the handle in use before opening the next, so TearDown has just one to close. It is
  // null only on the first call, from SetUp.
  void UsePrinter(const WCHAR* name) {
    if (sheet.hPrinter != nullptr) ClosePrinter(sheet.hPrinter);
    sheet.hPrinter = OpenTestPrinter(name);
  }
  // The selection is inverted: 0 is on, 1 is off.
  void SetEmfSpooling(bool on) { emfItem.Sel = on ? 0 : 1; }

  ModelFixture fx;
  std::unique_ptr<DOCSESSION> doc;
  OEMDEV record{};
  OEMUIPSPARAM sheet{};
  OEMCUIPPARAM cuip{};
  OPTITEM emfItem{};
  PAGECONTEXT context{};
};

TEST_F(SpoolSession, PostersAndBookletNeedEmfSpoolingAndMoreThanRaw) {
  ASSERT_NE(fx.desc()->sw(DevSwitch::Poster), 0);
  // If the built-in values equalled the ones set below, kept and given up would look alike.
  ASSERT_NE(fx.builtin().nNup, kPoster3x3);
  ASSERT_NE(fx.builtin().nDuplex, 3);
  const struct {
    bool emf;
    bool rawOnly;
    bool kept;
  } cases[] = {{true, false, true}, {false, false, false}, {true, true, false}};
  for (const auto& c : cases) {
    SetEmfSpooling(c.emf);
    UsePrinter(c.rawOnly ? kRawOnly : kSheetSettingsPrinter);
    // Set again on each pass, because a pass that gives them up leaves the built-in values behind.
    record.nNup = kPoster3x3;
    record.nDuplex = 3;
    EXPECT_EQ(FixLayoutForSpool(fx.model(), doc.get()), c.kept ? 0 : 1);
    EXPECT_EQ(FixSheetBookletForSpool(fx.model(), &context), c.kept ? 0 : 1);
    EXPECT_EQ(record.nNup, c.kept ? kPoster3x3 : fx.builtin().nNup) << c.emf << c.rawOnly;
    EXPECT_EQ(record.nDuplex, c.kept ? 3 : fx.builtin().nDuplex) << c.emf << c.rawOnly;
  }

  // A model without posters never keeps them.
  SetEmfSpooling(true);
  UsePrinter(kSheetSettingsPrinter);
  // A changed copy, so that fx.model() keeps its posters.
  DEVDESC noPosters = *fx.desc();
  noPosters.Switch[static_cast<size_t>(DevSwitch::Poster)] = 0;
  SETTINGSMODEL model = fx.model();
  model.desc = &noPosters;
  record.nNup = kPoster3x3;
  EXPECT_EQ(FixSheetLayoutForSpool(model, &context), 1);
  // Without a session there is nothing to fix, and the answer is 0.
  EXPECT_EQ(FixSheetLayoutForSpool(model, GetEmptyPageContext()), 0);
  EXPECT_EQ(FixLayoutForSpool(fx.model(), nullptr), 0);
}

TEST_F(SpoolSession, NormaliseARecordOtherThanTheSessions) {
  SetEmfSpooling(false);
  OEMDEV preset = fx.DefaultRecord();
  preset.nNup = kPoster3x3;
  preset.nBookletOrder = 9;  // not a booklet order: the first for the orientation
  preset.nOrientation = 2;
  record.nNup = kPoster3x3;
  // Two fields are corrected and the answer is still 1: it is a flag, not a count.
  EXPECT_EQ(NormalizeSheetSettings(fx.model(), &context, &preset), 1);
  EXPECT_EQ(preset.nNup, fx.builtin().nNup);
  EXPECT_EQ(preset.nBookletOrder, 3);
  EXPECT_EQ(record.nNup, kPoster3x3);  // the session's own record is not touched
  OEMDEV clean = fx.DefaultRecord();
  EXPECT_EQ(NormalizeSheetSettings(fx.model(), &context, &clean), 0);
}

}  // namespace
