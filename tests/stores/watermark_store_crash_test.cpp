// The stored watermark lists when the process that writes them dies: a child
// replacing a printer's shared list, the user's personal list and their
// display order is killed at every write its trace names, and each list then
// reads back as it was or as it was to become, never a mix.
#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/facts/printer_reg_path.h"
#include "common/facts/vendor_word.h"
#include "common/handles/handles.h"
#include "dproc/uni/marks/watermark/watermark_store.h"
#include "support/test_printers.h"
#include "support/trace_stop.h"

namespace {

constexpr WCHAR kWatermarkStoreCrashPrinter[] = L"Watermark Crash";
const bool kWatermarkStoreCrashPrinters = RegisterTestPrintersOfDriver(kModelDriver, {{kWatermarkStoreCrashPrinter, 0}});

std::vector<std::wstring> Titles(const std::vector<WMKINFO>& list) {
  std::vector<std::wstring> out;
  for (const WMKINFO& w : list) out.push_back(w.szWmkTitle);
  return out;
}

std::vector<std::wstring> ExpectedWatermarks(const std::wstring& prefix, int count) {
  std::vector<std::wstring> out;
  for (int i = 1; i <= count; ++i) out.push_back(prefix + L" " + std::to_wstring(i));
  return out;
}

struct Lists {
  std::vector<std::wstring> shared, personal, order;
};

Lists Read() {
  Lists lists;
  std::vector<WMKINFO> shared, personal;
  PrinterHandle printer(OpenTestPrinter(kWatermarkStoreCrashPrinter));
  EXPECT_NE(GetPrinterWatermarks(printer.get(), &shared), ListLoad::Failed);
  EXPECT_NE(GetUserWatermarks(kWatermarkStoreCrashPrinter, kModelDriver, &personal), ListLoad::Failed);
  lists.shared = Titles(shared);
  lists.personal = Titles(personal);
  // The stored rows alone, before they are merged with the lists.
  RegKey key;
  if (OpenUserPrinterKey(GetVendorWord(), kModelDriver, kWatermarkStoreCrashPrinter, L"WMOrder", false, key.out()) == ERROR_SUCCESS) {
    RegistryValues values(std::move(key));
    std::vector<WMORDER> rows;
    EXPECT_NE(ReadOrderRows(values, 50, &rows), ListLoad::Failed);
    for (const WMORDER& row : rows) lists.order.push_back(std::wstring(row.szName) + (row.bPublic != 0 ? L"/s" : L"/p"));
  }
  return lists;
}

std::wstring WatermarkChildCommand(const std::wstring& prefix, int count) {
  return L"stores_child.exe watermarks \"" + std::wstring(kWatermarkStoreCrashPrinter) + L"\" \"" + prefix + L"\" " +
         std::to_wstring(count);
}

TEST(WatermarkStoreCrash, AKilledWriterLeavesEveryListOldOrNewWhole) {
  ASSERT_TRUE(kWatermarkStoreCrashPrinters);
  const std::vector<std::wstring> before = ExpectedWatermarks(L"Old", 5);
  const std::vector<std::wstring> after = ExpectedWatermarks(L"New", 3);
  TraceStopRun setUp = RunUntilTrace(WatermarkChildCommand(L"Old", 5), "");
  ASSERT_EQ(setUp.exitCode, 0u);
  TraceStopRun whole = RunUntilTrace(WatermarkChildCommand(L"New", 3), "");
  ASSERT_TRUE(whole.started);
  ASSERT_EQ(whole.exitCode, 0u);
  std::vector<std::string> points;
  for (const std::string& line : whole.lines) {
    const size_t at = line.find("watermark store: ");
    if (at != std::string::npos && std::find(points.begin(), points.end(), line.substr(at)) == points.end())
      points.push_back(line.substr(at));
  }
  // Each list: staged, its records (the order's rows), count, done.
  ASSERT_EQ(points.size(), 6u + 6u + 8u);
  const Lists newLists = Read();
  ASSERT_EQ(newLists.shared, after);
  ASSERT_EQ(newLists.personal, after);

  for (const std::string& point : points) {
    SCOPED_TRACE(point);
    ASSERT_EQ(RunUntilTrace(WatermarkChildCommand(L"Old", 5), "").exitCode, 0u);
    const Lists old = Read();
    ASSERT_EQ(old.shared, before);
    TraceStopRun run = RunUntilTrace(WatermarkChildCommand(L"New", 3), point);
    ASSERT_TRUE(run.killed);
    const Lists read = Read();
    EXPECT_TRUE(read.shared == before || read.shared == after);
    EXPECT_TRUE(read.personal == before || read.personal == after);
    EXPECT_TRUE(read.order == old.order || read.order == newLists.order);
  }
}

}  // namespace
