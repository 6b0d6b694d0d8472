// The user's overlay-form list when the process that saves it dies: a child
// removing one form and appending another is killed at every write its trace
// names, and the list then reads as the old list or the new one, whole.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/oemdev/oemdev.h"
#include "dproc/uni/marks/forms/form_path_list.h"
#include "support/temp_files.h"
#include "support/test_printers.h"
#include "support/trace_stop.h"

namespace {

constexpr WCHAR kFormListCrashPrinter[] = L"Form List Crash";
const bool kFormListCrashPrinters = RegisterTestPrintersOfDriver(kModelDriver, {{kFormListCrashPrinter, 0}});

std::wstring FormFile(const std::wstring& name) {
  OEMDEV oem{};
  FORMFILEHEADER head{};
  BuildFormFileHeader(oem, name.c_str(), &head);
  const std::wstring path = TempPath((L"crash_" + name + L".vfo").c_str());
  WriteText(path, std::string(reinterpret_cast<const char*>(&head), sizeof head) + "%!PS\nshowpage\n");
  return path;
}

std::vector<std::wstring> Listed() {
  std::vector<std::wstring> paths;
  auto list = OpenFormList(kFormListCrashPrinter, kModelDriver);
  if (list != nullptr)
    for (const FormPathEntry& entry : list->entries) paths.push_back(entry.path);
  return paths;
}

void Store(const std::vector<std::wstring>& paths) {
  auto list = OpenFormList(kFormListCrashPrinter, kModelDriver);
  ASSERT_NE(list, nullptr);
  list->entries.clear();
  for (const std::wstring& path : paths) ASSERT_NE(AddFormListEntry(path.c_str(), *list), nullptr);
  ASSERT_TRUE(SaveFormList(*list));
}

TEST(FormListCrash, AKilledSaveLosesNoFormThatStaysListed) {
  ASSERT_TRUE(kFormListCrashPrinters);
  const std::vector<std::wstring> old = {FormFile(L"A"), FormFile(L"B"), FormFile(L"C"), FormFile(L"D")};
  const std::wstring added = FormFile(L"E");
  const std::wstring command = L"stores_child.exe forms \"" + std::wstring(kFormListCrashPrinter) + L"\" \"" + old[1] + L"\" \"" +
                               added + L"\"";
  Store(old);
  TraceStopRun whole = RunUntilTrace(command, "");
  ASSERT_TRUE(whole.started);
  ASSERT_EQ(whole.exitCode, 0u);
  const std::vector<std::wstring> after = {old[0], old[2], old[3], added};
  ASSERT_EQ(Listed(), after);
  std::vector<std::string> points;
  for (const std::string& line : whole.lines) {
    const size_t at = line.find("form list: ");
    if (at != std::string::npos) points.push_back(line.substr(at));
  }
  // The stage, four values, the count, the stage removed; nothing to delete
  // (the list kept its length).
  ASSERT_EQ(points.size(), 7u);
  for (const std::string& point : points) {
    SCOPED_TRACE(point);
    Store(old);
    TraceStopRun run = RunUntilTrace(command, point);
    ASSERT_TRUE(run.killed);
    const std::vector<std::wstring> read = Listed();
    EXPECT_TRUE(read == old || read == after) << read.size() << " forms";
    // The list was made whole when it was read: the values say the same.
    EXPECT_EQ(Listed(), read);
  }
}

}  // namespace
