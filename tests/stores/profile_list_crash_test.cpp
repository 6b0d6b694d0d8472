// The user's colour profile lists when the process that writes them dies: a
// child replacing the three lists (5 profiles by 3) is killed at every write
// its trace names, and each list then reads back as it was or as it was to
// become, never a mix of both.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dproc/uni/quality/profiles/profile_lists.h"
#include "support/test_printers.h"
#include "support/trace_stop.h"

namespace {

constexpr WCHAR kProfileListCrashPrinter[] = L"Profile Crash";
const bool kProfileListCrashPrinters = RegisterTestPrintersOfDriver(kModelDriver, {{kProfileListCrashPrinter, 0}});
constexpr ProfileList kLists[] = {ProfileList::RgbSource, ProfileList::Simulation, ProfileList::Destination};

std::vector<std::wstring> Names(ProfileList list) {
  std::vector<PROFILEENTRY> read;
  EXPECT_NE(LoadUserProfileList(kProfileListCrashPrinter, kModelDriver, list, &read), ProfileLoad::Failed);
  std::vector<std::wstring> out;
  for (const PROFILEENTRY& e : read) out.push_back(e.szDownloadName);
  return out;
}

std::vector<std::wstring> ExpectedProfiles(const std::wstring& prefix, int count) {
  std::vector<std::wstring> out;
  for (int i = 1; i <= count; ++i) out.push_back(prefix + L" " + std::to_wstring(i));
  return out;
}

std::wstring ProfileChildCommand(const std::wstring& prefix, int count) {
  return L"stores_child.exe profiles \"" + std::wstring(kProfileListCrashPrinter) + L"\" \"" + prefix + L"\" " + std::to_wstring(count);
}

TEST(ProfileListCrash, AKilledWriterLeavesEveryListOldOrNewWhole) {
  ASSERT_TRUE(kProfileListCrashPrinters);
  const std::vector<std::wstring> before = ExpectedProfiles(L"Old", 5);
  const std::vector<std::wstring> after = ExpectedProfiles(L"New", 3);
  ASSERT_EQ(RunUntilTrace(ProfileChildCommand(L"Old", 5), "").exitCode, 0u);
  TraceStopRun whole = RunUntilTrace(ProfileChildCommand(L"New", 3), "");
  ASSERT_TRUE(whole.started);
  ASSERT_EQ(whole.exitCode, 0u);
  std::vector<std::string> points;
  for (const std::string& line : whole.lines) {
    const size_t at = line.find("profile lists: ");
    if (at != std::string::npos && std::find(points.begin(), points.end(), line.substr(at)) == points.end())
      points.push_back(line.substr(at));
  }
  // Each list: the stage, three entries, the count, the stage cleared.
  ASSERT_EQ(points.size(), 3u * 6u);
  for (ProfileList list : kLists) ASSERT_EQ(Names(list), after);

  for (const std::string& point : points) {
    SCOPED_TRACE(point);
    ASSERT_EQ(RunUntilTrace(ProfileChildCommand(L"Old", 5), "").exitCode, 0u);
    for (ProfileList list : kLists) ASSERT_EQ(Names(list), before);
    ASSERT_TRUE(RunUntilTrace(ProfileChildCommand(L"New", 3), point).killed);
    for (ProfileList list : kLists) {
      const std::vector<std::wstring> read = Names(list);
      EXPECT_TRUE(read == before || read == after) << static_cast<int>(list);
    }
  }
}

}  // namespace
