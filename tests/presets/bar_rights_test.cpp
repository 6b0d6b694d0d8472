// The preset bar's rights come from the spooler's facts its sheet's session
// keeps (asked once per session instead of at every page turn): kept facts
// never answer for another session or another printer.
#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>

#include <memory>

#include "common/host/oem_records.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/constraints/win32/win32_platform.h"
#include "presets/preset_fixtures.h"
#include "support/test_printers.h"

namespace {

constexpr WCHAR kPlainPrinter[] = L"Preset Rights";
constexpr WCHAR kRawPrinter[] = L"Preset Rights RAW";
const bool kBarRightsPrinters =
    RegisterTestPrintersOfDriver(kModelDriver, {{kPlainPrinter, 0}, {kRawPrinter, PRINTER_ATTRIBUTE_RAW_ONLY}});

// A document sheet's session on an open printer.
struct Sheet {
  explicit Sheet(const WCHAR* printer) {
    doc->head = {1, kSessionKindDocument};
    doc->uipsParam = &param;
    param.hPrinter = OpenTestPrinter(printer);
    context.lParam = reinterpret_cast<LPARAM>(doc.get());
  }
  ~Sheet() { ClosePrinter(param.hPrinter); }
  std::unique_ptr<DOCSESSION> doc = std::make_unique<DOCSESSION>();
  OEMUIPSPARAM param{};
  PAGECONTEXT context{};
};

TEST(PresetBarRights, EachSessionGetsTheFactsOfItsOwnPrinter) {
  Sheet plain(kPlainPrinter), raw(kRawPrinter);
  ASSERT_NE(plain.param.hPrinter, nullptr);
  ASSERT_NE(raw.param.hPrinter, nullptr);
  ForgetPassFacts();
  // Sessions taking turns, each asked twice (asked, then kept).
  for (Sheet* sheet : {&plain, &plain, &raw, &raw, &plain}) {
    const PRINTERFACTS facts = SessionPrinterFacts(&sheet->context);
    EXPECT_TRUE(facts.collected);
    EXPECT_EQ(facts.rawOnly, sheet == &raw);
    EXPECT_FALSE(facts.connection);
  }
  // Another printer in the same session (a handle of the other queue).
  HANDLE kept = plain.param.hPrinter;
  plain.param.hPrinter = raw.param.hPrinter;
  EXPECT_TRUE(SessionPrinterFacts(&plain.context).rawOnly);
  plain.param.hPrinter = kept;
  EXPECT_FALSE(SessionPrinterFacts(&plain.context).rawOnly);
  // No session: nothing administered, nothing asked of a printer.
  const PRINTERFACTS none = SessionPrinterFacts(nullptr);
  EXPECT_FALSE(none.adminAccess);
  EXPECT_FALSE(none.rawOnly);
  ForgetPassFacts();
}

}  // namespace
