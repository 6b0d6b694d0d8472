// Printer facts against what Wine's spooler and registry report.
#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>

#include <memory>
#include <string>

#include "common/facts/excel_job_ctrl.h"
#include "common/facts/host_emf_spool.h"
#include "common/facts/printer_facts.h"
#include "test_printers.h"

namespace {

// Compares the printer queries with what GetPrinterW reports for the same handle, then covers the
// host's spool option and the Excel job setting. WineInfo2 asks for the size first and the data
// second; the record's strings lie in the returned buffer, so it must outlive any pointer taken
// from it. AnswersOf gathers one printer's facts into a comparable value, taken once outside any
// PrinterRecordsScope and again inside nested ones. The tests share the same queues, so one that
// changes a queue has to put it back.
std::unique_ptr<BYTE[]> WineInfo2(HANDLE printer) {
  DWORD needed = 0;
  GetPrinterW(printer, 2, nullptr, 0, &needed);
  std::unique_ptr<BYTE[]> buffer(new BYTE[needed]);
  EXPECT_TRUE(GetPrinterW(printer, 2, buffer.get(), needed, &needed));
  return buffer;
}

TEST(PrinterFacts, NamesMatchTheSpooler) {
  HANDLE printer = OpenTestPrinter(kLocalPrinter);
  ASSERT_NE(printer, nullptr);
  auto info = WineInfo2(printer);
  const auto* wine = reinterpret_cast<PRINTER_INFO_2W*>(info.get());

  WCHAR name[64];
  ASSERT_TRUE(QueryPrinterName(printer, name, ARRAYSIZE(name)));
  EXPECT_STREQ(name, wine->pPrinterName);
  WCHAR driver[kDriverNameChars];
  ASSERT_TRUE(QueryDriverName(printer, driver));
  EXPECT_STREQ(driver, wine->pDriverName);
  EXPECT_STREQ(driver, kTestDriver);

  // A name that does not fit is not cut into another printer's name.
  const size_t fits = wcslen(kLocalPrinter) + 1;
  // One character short, as fits counts the terminator. The query must fail and still end the
  // buffer; with exactly fits characters, just below, it succeeds.
  std::wstring small(fits - 1, L'#');
  EXPECT_FALSE(QueryPrinterName(printer, small.data(), static_cast<DWORD>(fits - 1)));
  EXPECT_EQ(small.back(), L'\0');
  EXPECT_TRUE(QueryPrinterName(printer, name, static_cast<DWORD>(fits)));
  ClosePrinter(printer);
}

// Asked again and again, with another printer's names asked between, each
// printer's names are its own, as the spooler answers them, a name that
// does not fit included. (A job keeps the names its PDEV found: see the
// job's names in test_jobid.)
TEST(PrinterFacts, NamesAreEachPrintersOwnAtEveryQuestion) {
  HANDLE printer = OpenTestPrinter(kLocalPrinter);
  HANDLE other = OpenTestPrinter(kRawOnlyPrinter);
  ASSERT_NE(printer, nullptr);
  ASSERT_NE(other, nullptr);
  // The second round asks for the first printer after the other one has answered, so a name
  // remembered without regard to its printer would show here.
  for (int round = 0; round < 2; ++round) {
    WCHAR name[64];
    ASSERT_TRUE(QueryPrinterName(printer, name, ARRAYSIZE(name)));
    EXPECT_STREQ(name, kLocalPrinter);
    WCHAR driver[kDriverNameChars];
    ASSERT_TRUE(QueryDriverName(printer, driver));
    EXPECT_STREQ(driver, kTestDriver);
    // The buffer has room for the name but not its terminator. This failure sits between good
    // queries to show that it does not spoil the next answer.
    std::wstring small(wcslen(kLocalPrinter), L'#');
    EXPECT_FALSE(QueryPrinterName(printer, small.data(), static_cast<DWORD>(small.size())));
    ASSERT_TRUE(QueryPrinterName(other, name, ARRAYSIZE(name)));
    EXPECT_STREQ(name, kRawOnlyPrinter);
  }
  WCHAR name[64];
  ASSERT_TRUE(QueryPrinterName(printer, name, ARRAYSIZE(name)));
  EXPECT_STREQ(name, kLocalPrinter) << "asking another printer changes nothing of this one's";
  ClosePrinter(other);
  ClosePrinter(printer);
}

TEST(PrinterFacts, RawOnlyFollowsTheQueueAttributes) {
  for (const WCHAR* name : {kLocalPrinter, kRawOnlyPrinter}) {
    HANDLE printer = OpenTestPrinter(name);
    ASSERT_NE(printer, nullptr);
    auto info = WineInfo2(printer);
    const bool wineRawOnly = reinterpret_cast<PRINTER_INFO_2W*>(info.get())->Attributes & PRINTER_ATTRIBUTE_RAW_ONLY;
    // A true BOOL can be any nonzero value, so it is reduced to bool before the comparison.
    EXPECT_EQ(IsPrinterRawOnly(printer) != FALSE, wineRawOnly);
    // This compares pointers, not text, which works because the loop takes its names from these
    // same constants.
    EXPECT_EQ(wineRawOnly, name == kRawOnlyPrinter);
    ClosePrinter(printer);
  }
}

// What one printer's facts answer, as plain values to compare.
struct Answers {
  std::wstring name, driver, recordDriver;
  bool rawOnly = false, keyMissing = false;
  // Compares all five fields, so a difference in any one fact fails the test.
  bool operator==(const Answers&) const = default;
};

// A query that fails leaves its string empty. That is why the answers for a null printer can be
// compared with a default Answers.
Answers AnswersOf(HANDLE printer) {
  Answers a;
  WCHAR name[64] = {};
  if (QueryPrinterName(printer, name, ARRAYSIZE(name))) a.name = name;
  WCHAR driver[kDriverNameChars] = {};
  if (QueryDriverName(printer, driver)) a.driver = driver;
  a.recordDriver = QueryPrinterDriverName(printer);
  a.rawOnly = IsPrinterRawOnly(printer) != FALSE;
  a.keyMissing = IsPrinterKeyMissing(printer) != FALSE;
  return a;
}

// Inside scopes, asked twice (read, then kept), every printer answers as
// the spooler does outside any scope: the scope's own printer, another one,
// the printer of an inner scope, and no printer.
TEST(PrinterRecordsScope, KeptRecordsAnswerAsTheSpooler) {
  HANDLE local = OpenTestPrinter(kLocalPrinter);
  HANDLE raw = OpenTestPrinter(kRawOnlyPrinter);
  ASSERT_NE(local, nullptr);
  ASSERT_NE(raw, nullptr);
  // These must be taken before the first scope opens; they are the yardstick for every answer
  // inside one.
  const Answers localPlain = AnswersOf(local), rawPlain = AnswersOf(raw);
  EXPECT_EQ(localPlain.name, kLocalPrinter);
  EXPECT_EQ(localPlain.recordDriver, kTestDriver);
  EXPECT_TRUE(rawPlain.rawOnly);
  {
    // The enclosing braces end this scope before the handles are closed further down.
    const PrinterRecordsScope outer(local);
    for (int round = 0; round < 2; ++round) {
      EXPECT_EQ(AnswersOf(local), localPlain) << round;
      EXPECT_EQ(AnswersOf(raw), rawPlain) << "another printer's records are its own, round " << round;
      {
        // While this scope is open, the outer printer must still get its own answers, and after it
        // closes the next round asks both printers again.
        const PrinterRecordsScope inner(raw);
        EXPECT_EQ(AnswersOf(raw), rawPlain) << round;
        EXPECT_EQ(AnswersOf(local), localPlain) << "the outer scope's printer, round " << round;
      }
      // A scope on no printer is allowed, and queries inside it give the same empty answers.
      const PrinterRecordsScope none(nullptr);
      EXPECT_EQ(AnswersOf(nullptr), Answers{});
    }
  }
  ClosePrinter(raw);
  ClosePrinter(local);
}

// A scope keeps what it read until it ends: a change of the queue's
// attributes shows after the scope, not inside it once read.
TEST(PrinterRecordsScope, ReadsAgainAfterTheScope) {
  // SetPrinterW below needs a handle opened with write access.
  HANDLE printer = OpenTestPrinterForWrite(kLocalPrinter);
  ASSERT_NE(printer, nullptr);
  DWORD needed = 0;
  GetPrinterW(printer, 2, nullptr, 0, &needed);
  std::unique_ptr<BYTE[]> buffer(new BYTE[needed]);
  ASSERT_TRUE(GetPrinterW(printer, 2, buffer.get(), needed, &needed));
  auto* info = reinterpret_cast<PRINTER_INFO_2W*>(buffer.get());
  const DWORD attributes = info->Attributes;
  // If the queue were already raw-only, setting the bit would change nothing and the checks below
  // would prove nothing.
  ASSERT_EQ(attributes & PRINTER_ATTRIBUTE_RAW_ONLY, 0u);
  {
    const PrinterRecordsScope scope(printer);
    // This first question makes the scope read the record. Without it, the question after
    // SetPrinterW would be the first reading and see the new attributes.
    EXPECT_FALSE(IsPrinterRawOnly(printer));
    // info points into buffer, so this edits the record that SetPrinterW writes back; its other
    // fields stay as they were read.
    info->Attributes = attributes | PRINTER_ATTRIBUTE_RAW_ONLY;
    ASSERT_TRUE(SetPrinterW(printer, 2, buffer.get(), 0));
    EXPECT_FALSE(IsPrinterRawOnly(printer)) << "kept from the scope's first reading";
  }
  EXPECT_TRUE(IsPrinterRawOnly(printer));
  // Other tests expect this queue not to be raw-only, so the saved attributes go back.
  info->Attributes = attributes;
  ASSERT_TRUE(SetPrinterW(printer, 2, buffer.get(), 0));
  EXPECT_FALSE(IsPrinterRawOnly(printer));
  ClosePrinter(printer);
}

TEST(PrinterFacts, LocalPrinterHasItsSystemKey) {
  HANDLE printer = OpenTestPrinter(kLocalPrinter);
  ASSERT_NE(printer, nullptr);
  EXPECT_FALSE(IsPrinterKeyMissing(printer));
  ClosePrinter(printer);
  // A backslash would separate key levels, so each becomes a comma: the three in this name give
  // two leading commas and one before Floor.
  EXPECT_EQ(PrinterKeyName(L"\\\\server\\Floor 2"), L",,server,Floor 2");
  EXPECT_EQ(PrinterKeyName(L"Office"), L"Office");
}

TEST(PrinterFacts, NoPrinterAnswersZero) {
  WCHAR name[16] = L"untouched";
  EXPECT_FALSE(QueryPrinterName(nullptr, name, ARRAYSIZE(name)));
  EXPECT_FALSE(QueryPrinterName(nullptr, nullptr, 0));
  WCHAR driver[kDriverNameChars];
  // A visible start value proves that the failed query itself ended the buffer.
  driver[0] = L'x';
  EXPECT_FALSE(QueryDriverName(nullptr, driver));
  EXPECT_EQ(driver[0], L'\0');
  EXPECT_FALSE(IsPrinterRawOnly(nullptr));
  EXPECT_FALSE(IsPrinterKeyMissing(nullptr));
}

// Sel 1 on the host's item means off and 0 means on. A pName may be a string or a number made with
// MAKEINTRESOURCEW, so the search has to get past a real string first.
TEST(HostEmfSpool, ReadsTheHostsOwnItem) {
  OPTITEM items[3]{};
  items[0].pName = const_cast<WCHAR*>(L"Copies");
  items[0].Sel = 1;
  items[1].pName = MAKEINTRESOURCEW(418);
  items[1].Sel = 1;
  items[2].pName = MAKEINTRESOURCEW(kHostEmfSpoolItemName);
  items[2].Sel = 1;
  EXPECT_FALSE(IsHostEMFSpoolOn(items, 3));
  items[2].Sel = 0;
  EXPECT_TRUE(IsHostEMFSpoolOn(items, 3));
  // A count of 2 hides the third item. The two left both have Sel 1, but neither is the host's
  // item, and without that item the answer is on.
  EXPECT_TRUE(IsHostEMFSpoolOn(items, 2));
  EXPECT_TRUE(IsHostEMFSpoolOn(nullptr, 0));
}

class ExcelJobCtrl : public ::testing::Test {
 protected:
  void TearDown() override { DeleteUserTree(L"Software\\ZeplorFactsVendor"); }
  // The driver comes before the printer in this path, as in the per-user printer key.
  static std::wstring WriterPath() {
    return std::wstring(L"Software\\ZeplorFactsVendor\\") + kTestDriver + L"\\" + kLocalPrinter;
  }
};

TEST_F(ExcelJobCtrl, ReadsWhatTheDocumentSheetWrites) {
  HANDLE printer = OpenTestPrinter(kLocalPrinter);
  ASSERT_NE(printer, nullptr);
  // 7 is the fallback. It differs from the 1 written later, so the result tells which source
  // answered.
  EXPECT_EQ(GetExcelJobCtrl(printer, L"ZeplorFactsVendor", 7), 7u);
  // Asking for the setting must not create the vendor key.
  EXPECT_FALSE(UserKeyExists(L"Software\\ZeplorFactsVendor"));

  // The document sheet writes through the process's current-user hive.
  const DWORD on = 1;
  ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, WriterPath().c_str(), L"ExcelJobCtrl", REG_DWORD, &on, sizeof on),
            ERROR_SUCCESS);
  EXPECT_EQ(GetExcelJobCtrl(printer, L"ZeplorFactsVendor", 7), 1u);

  // The same value is now text. It is not converted to 1; the wrong type gives the fallback again.
  static const WCHAR kText[] = L"1";
  ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, WriterPath().c_str(), L"ExcelJobCtrl", REG_SZ, kText, sizeof kText),
            ERROR_SUCCESS);
  EXPECT_EQ(GetExcelJobCtrl(printer, L"ZeplorFactsVendor", 7), 7u);
  EXPECT_EQ(GetExcelJobCtrl(nullptr, L"ZeplorFactsVendor", 3), 3u);
  ClosePrinter(printer);
}

}  // namespace
