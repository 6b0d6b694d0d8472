// The preset store when the process that saves dies: a child saving a
// preset is killed at every write its trace names (each chunk, the count,
// the switch), and the store then reads back whole, as it was before or, once
// switched, with the new preset. Four children saving at once, ten rounds:
// every preset is kept.
#include <gtest/gtest.h>
#include <windows.h>
#include <winspool.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/facts/vendor_word.h"
#include "common/handles/handles.h"
#include "dproc/uni/presets/store/preset_chunks.h"
#include "presets/preset_fixtures.h"
#include "support/trace_stop.h"

namespace {

constexpr WCHAR kPresetStoreCrashPrinter[] = L"Store Crash";
const bool kPresetStoreCrashPrinters = RegisterTestPrintersOfDriver(kModelDriver, {{kPresetStoreCrashPrinter, 0}});

// "kind:name" and the text of every stored preset but "Default", in order.
std::vector<std::wstring> Stored() {
  ListPtr list = StoredEasySets(kPresetStoreCrashPrinter);
  std::vector<std::wstring> out;
  if (list == nullptr) return out;
  for (const EasySetEntry* e = list->first; e != nullptr; e = e->next) {
    if (e->isDefault != 0) continue;
    out.push_back(std::to_wstring(e->kind) + L":" + e->header.name + L":" + std::to_wstring(TextOf(*e).size()));
  }
  return out;
}

std::vector<std::wstring> Sorted(std::vector<std::wstring> names) {
  std::sort(names.begin(), names.end());
  return names;
}

// Both lists as given: each preset `chars` characters long (several chunks).
void StoreBase(int shared, int personal, size_t chars) {
  EasySetList list;
  for (int i = 1; i <= shared; ++i) AppendEasySet(&list, SmallPreset(L"Shared " + std::to_wstring(i), chars), 0);
  for (int i = 1; i <= personal; ++i) AppendEasySet(&list, SmallPreset(L"Mine " + std::to_wstring(i), chars), 1);
  ASSERT_TRUE(SaveSharedEasySetsByName(&list, kPresetStoreCrashPrinter));
  ASSERT_TRUE(SavePersonalEasySets(&list, GetVendorWord(), kPresetStoreCrashPrinter, kModelDriver));
  ClearEasySetList(&list);
}

// The slot that holds the list of `kind` now.
unsigned CurrentSlot(uint32_t kind) {
  if (kind == kPresetPersonal) return CurrentPresetSlot(OpenPersonalPresetValues(GetVendorWord(), kPresetStoreCrashPrinter, kModelDriver));
  PrinterHandle printer(OpenTestPrinter(kPresetStoreCrashPrinter));
  return CurrentPresetSlot(PrinterDataValues(printer.get()));
}

std::wstring SaveCommand(uint32_t kind, const std::wstring& name, size_t chars, const std::wstring& gate = L"") {
  return L"stores_child.exe save \"" + std::wstring(kPresetStoreCrashPrinter) + L"\" " + std::to_wstring(kind) + L" \"" + name +
         L"\" " + std::to_wstring(chars) + (gate.empty() ? L"" : L" " + gate);
}

std::vector<std::string> StoreLines(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& line : lines) {
    const size_t at = line.find("preset store: slot");
    if (at != std::string::npos) out.push_back(line.substr(at));
  }
  return out;
}

class PresetStoreCrash : public ::testing::Test {
 protected:
  void SetUp() override {
    DeleteUserTree(L"Software\\" + std::wstring(GetVendorWord()) + L"\\" + kModelDriver);
    StoreBase(0, 0, 0);
  }
};

// For each kind and for both directions of the slots (a store as today's
// code left it, in the first slot, and one in the second), the child is
// killed after each of its writes in turn.
TEST_F(PresetStoreCrash, AKilledSaveLeavesTheWholeOldListOrTheWholeNewOne) {
  constexpr size_t kChars = 9000;  // 18 KB a preset: each record crosses a chunk
  for (uint32_t kind : {kPresetPersonal, kPresetShared}) {
    for (int direction = 0; direction < 2; ++direction) {
      SCOPED_TRACE(testing::Message() << "kind " << kind << " direction " << direction);
      // The list in slot `direction`: the child writes the other one.
      auto reset = [&] {
        StoreBase(3, 3, kChars);
        if (CurrentSlot(kind) != static_cast<unsigned>(direction)) StoreBase(3, 3, kChars);
        ASSERT_EQ(CurrentSlot(kind), static_cast<unsigned>(direction));
      };
      reset();
      const std::vector<std::wstring> before = Stored();
      ASSERT_EQ(before.size(), 6u);
      // A run to the end names the writes.
      TraceStopRun whole = RunUntilTrace(SaveCommand(kind, L"New", kChars), "");
      ASSERT_TRUE(whole.started);
      ASSERT_EQ(whole.exitCode, 0u);
      const std::vector<std::string> points = StoreLines(whole.lines);
      ASSERT_GE(points.size(), 5u) << "4 chunks, the count and the switch expected";
      EXPECT_NE(points.back().find("switched"), std::string::npos);
      std::vector<std::wstring> after = before;
      after.push_back(std::to_wstring(kind) + L":New:" + std::to_wstring(kChars));
      EXPECT_EQ(Sorted(Stored()), Sorted(after));

      for (const std::string& point : points) {
        SCOPED_TRACE(point);
        reset();
        TraceStopRun run = RunUntilTrace(SaveCommand(kind, L"New", kChars), point);
        ASSERT_TRUE(run.killed);
        const bool switched = point.find("switched") != std::string::npos;
        EXPECT_EQ(Sorted(Stored()), Sorted(switched ? after : before));
        // The next save after a killed one stores whole.
        TraceStopRun next = RunUntilTrace(SaveCommand(kind, L"Next", 100), "");
        EXPECT_EQ(next.exitCode, 0u);
        std::vector<std::wstring> then = switched ? after : before;
        then.push_back(std::to_wstring(kind) + L":Next:100");
        EXPECT_EQ(Sorted(Stored()), Sorted(then));
      }
    }
  }
}

// A store that today's code wrote (the chunks under their first names only,
// no slot value) reads as before, and the first save keeps it.
TEST_F(PresetStoreCrash, AStoreOfTheFirstLayoutIsReadAndKept) {
  RegistryValues values = OpenPersonalPresetValues(GetVendorWord(), kPresetStoreCrashPrinter, kModelDriver);
  ASSERT_TRUE(values.IsOpen());
  for (const WCHAR* name : {L"EasySetDataSlot", L"EasySetDataBCnt", L"EasySetDataB0001"}) values.Remove(name);
  EasySetList list;
  AppendEasySet(&list, SmallPreset(L"Old", 20000), kPresetPersonal);
  const std::vector<BYTE> bytes = JoinPresetRecords(&list, kPresetPersonal);
  ClearEasySetList(&list);
  DWORD count = 0;
  for (size_t at = 0; at < bytes.size(); at += kPresetChunkBytes) {
    const DWORD size = static_cast<DWORD>(std::min<size_t>(kPresetChunkBytes, bytes.size() - at));
    ASSERT_EQ(values.Write(NumberedValueName(L"EasySetData%04u", ++count).c_str(), REG_BINARY, bytes.data() + at,
                           size),
              0u);
  }
  ASSERT_EQ(count, 3u);
  ASSERT_EQ(values.Write(L"EasySetDataCnt", REG_DWORD, reinterpret_cast<const BYTE*>(&count), 4), 0u);
  EXPECT_EQ(Stored(), (std::vector<std::wstring>{L"1:Old:20000"}));
  EXPECT_EQ(RunUntilTrace(SaveCommand(kPresetPersonal, L"Added", 50), "").exitCode, 0u);
  EXPECT_EQ(Sorted(Stored()), Sorted({L"1:Old:20000", L"1:Added:50"}));
}

// Four processes, started together behind one gate, each save a preset
// (two personal, two shared) into the same printer's store; ten rounds.
TEST_F(PresetStoreCrash, FourProcessesSavingAtOnceEachKeepTheirPreset) {
  for (int round = 1; round <= 10; ++round) {
    SCOPED_TRACE(round);
    StoreBase(1, 1, 3000);
    const std::wstring gateName = L"StoresGate" + std::to_wstring(GetCurrentProcessId()) + L"_" +
                                  std::to_wstring(round);
    KernelHandle gate(CreateEventW(nullptr, TRUE, FALSE, gateName.c_str()));
    ASSERT_TRUE(gate);
    std::vector<KernelHandle> children;
    std::vector<std::wstring> expected{L"0:Shared 1:3000", L"1:Mine 1:3000"};
    for (int child = 0; child < 4; ++child) {
      const uint32_t kind = child % 2 == 0 ? kPresetPersonal : kPresetShared;
      const std::wstring name = L"R" + std::to_wstring(round) + L" P" + std::to_wstring(child);
      const size_t chars = 6000 + 4000 * child;
      expected.push_back(std::to_wstring(kind) + L":" + name + L":" + std::to_wstring(chars));
      std::wstring line = SaveCommand(kind, name, chars, gateName);
      STARTUPINFOW startup{};
      startup.cb = sizeof startup;
      PROCESS_INFORMATION process{};
      ASSERT_TRUE(CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                 &process));
      CloseHandle(process.hThread);
      children.emplace_back(process.hProcess);
    }
    Sleep(300);  // every child waiting at the gate
    SetEvent(gate.get());
    for (KernelHandle& child : children) {
      ASSERT_EQ(WaitForSingleObject(child.get(), 120000), WAIT_OBJECT_0);
      DWORD code = 99;
      GetExitCodeProcess(child.get(), &code);
      EXPECT_EQ(code, 0u);
    }
    EXPECT_EQ(Sorted(Stored()), Sorted(expected));
  }
}

}  // namespace
