// The stored watermark lists: the values a list is kept in, what a reader
// makes of damaged ones, the display order merged from the stored rows, and
// a replacement that fails at any one of its writes.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "dproc/uni/marks/watermark/watermark_store.h"
#include "support/memory_values.h"

namespace {

// w{} zeroes the whole record before the texts go in, so unused bytes are the same in each mark
// and Same can compare raw memory.
WMKINFO Mark(const char* key, const wchar_t* title, int16_t angle = 0) {
  WMKINFO w{};
  std::strncpy(w.szKey, key, sizeof w.szKey - 1);
  wcsncpy(reinterpret_cast<wchar_t*>(w.szWmkTitle), title, 31);
  wcsncpy(reinterpret_cast<wchar_t*>(w.szWmkStr), title, 128);
  wcscpy(reinterpret_cast<wchar_t*>(w.szFontName), L"Arial");
  w.nStyle = 1;
  w.wSize = 72;
  w.nAngle = angle;
  w.wFrame = 1;
  return w;
}

std::vector<WMKINFO> Marks(std::initializer_list<const wchar_t*> titles) {
  std::vector<WMKINFO> list;
  for (const wchar_t* t : titles) list.push_back(Mark("", t));
  return list;
}

WMORDER Row(const char* key, const wchar_t* name, uint32_t shared) {
  WMORDER r{};
  std::strncpy(r.szKey, key, sizeof r.szKey - 1);
  wcsncpy(reinterpret_cast<wchar_t*>(r.szName), name, 31);
  r.bPublic = shared;
  return r;
}

std::vector<std::wstring> Titles(const std::vector<WMKINFO>& list) {
  std::vector<std::wstring> out;
  for (const WMKINFO& w : list) out.push_back(reinterpret_cast<const wchar_t*>(w.szWmkTitle));
  return out;
}

// The suffix tells the two lists apart, /s for shared and /p for personal, so one comparison
// checks both the order and which list a row points to. The key is not part of it.
std::vector<std::wstring> Names(const std::vector<WMORDER>& rows) {
  std::vector<std::wstring> out;
  for (const WMORDER& r : rows)
    out.push_back(std::wstring(reinterpret_cast<const wchar_t*>(r.szName)) + (r.bPublic != 0 ? L"/s" : L"/p"));
  return out;
}

// Compares whole records as raw bytes, so a change to any field shows. Empty lists skip memcmp,
// because data() of an empty vector may be null.
bool Same(const std::vector<WMKINFO>& a, const std::vector<WMKINFO>& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(WMKINFO)) == 0);
}

// Absent passes as well as a loaded list, so a test that must tell the two apart calls
// ReadWatermarkList itself. Lists written under L"l" are read back through here too: the value
// names, such as WaterMark1, do not carry the list's name.
std::vector<WMKINFO> ReadBack(MemoryValues& values, size_t capacity = 30) {
  std::vector<WMKINFO> list;
  EXPECT_NE(ReadWatermarkList(values, L"shared", capacity, &list), ListLoad::Failed);
  return list;
}

TEST(WatermarkStoreFormat, AListIsItsCountAndOneWholeRecordPerValue) {
  MemoryValues values;
  const std::vector<WMKINFO> list = Marks({L"A", L"B", L"C"});
  ASSERT_TRUE(WriteWatermarkList(values, L"shared", list.data(), list.size(), StaleTail::Empty));
  ASSERT_EQ(values.values.size(), 4u) << "the count and three records, no stage left";
  const MemoryValues::Value& count = values.values[L"WMInfoCnt"];
  EXPECT_EQ(count.type, static_cast<DWORD>(REG_DWORD));
  // Asserted, not expected, because the next check reads bytes[0]. The DWORD lies low byte first,
  // so that byte holds the 3.
  ASSERT_EQ(count.bytes.size(), 4u);
  EXPECT_EQ(count.bytes[0], 3);
  for (int i = 1; i <= 3; ++i) {
    const MemoryValues::Value& v = values.values[L"WaterMark" + std::to_wstring(i)];
    EXPECT_EQ(v.type, static_cast<DWORD>(REG_BINARY));
    ASSERT_EQ(v.bytes.size(), 449u);
    EXPECT_EQ(std::memcmp(v.bytes.data(), &list[static_cast<size_t>(i - 1)], 449), 0);
  }
  EXPECT_TRUE(Same(ReadBack(values), list));
}

// What becomes of the old values past a shorter list, by list.
TEST(WatermarkStoreFormat, OldValuesPastTheNewCount) {
  // bytes is the size an old value is left with: 0 for one that stays without data, 449 for a
  // whole old record. It is checked only when present is true.
  struct Case {
    StaleTail tail;
    bool present;
    size_t bytes;
  } cases[] = {{StaleTail::Empty, true, 0}, {StaleTail::Delete, false, 0}, {StaleTail::Keep, true, 449}};
  for (const Case& c : cases) {
    MemoryValues values;
    const std::vector<WMKINFO> eight = Marks({L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8"});
    const std::vector<WMKINFO> five = Marks({L"a", L"b", L"c", L"d", L"e"});
    ASSERT_TRUE(WriteWatermarkList(values, L"l", eight.data(), 8, StaleTail::Empty));
    ASSERT_TRUE(WriteWatermarkList(values, L"l", five.data(), 5, c.tail));
    EXPECT_EQ(values.values[L"WMInfoCnt"].bytes[0], 5);
    for (int i = 6; i <= 8; ++i) {
      const std::wstring name = L"WaterMark" + std::to_wstring(i);
      // The count comes before the subscript below, which would create a missing value and hide
      // that it was gone.
      ASSERT_EQ(values.values.count(name) != 0, c.present) << static_cast<int>(c.tail) << " " << i;
      if (c.present) {
        EXPECT_EQ(values.values[name].bytes.size(), c.bytes);
      }
    }
    // With Keep, records 6 to 8 are still whole, so only the count of 5 keeps them out of the
    // list.
    EXPECT_TRUE(Same(ReadBack(values), five));
  }
}

// The steps share one store, and what one leaves there is the next one's starting point, so their
// order matters.
TEST(WatermarkStoreReading, DamagedValuesCostOnlyThemselves) {
  MemoryValues values;
  const std::vector<WMKINFO> list = Marks({L"A", L"B", L"C"});
  ASSERT_TRUE(WriteWatermarkList(values, L"shared", list.data(), 3, StaleTail::Empty));
  // One record a byte short: it alone is left out, the others stay.
  values.values[L"WaterMark2"].bytes.resize(448);
  EXPECT_EQ(Titles(ReadBack(values)), (std::vector<std::wstring>{L"A", L"C"}));
  // A count past what a list holds reads the first ones only.
  std::vector<WMKINFO> many;
  for (int i = 0; i < 35; ++i) many.push_back(Mark("", std::to_wstring(i).c_str()));
  ASSERT_TRUE(WriteWatermarkList(values, L"shared", many.data(), 35, StaleTail::Empty));
  EXPECT_EQ(ReadBack(values, 30).size(), 30u);
  // The largest DWORD: the reader has to limit the count to the capacity. 35 records are stored,
  // yet 30 come back.
  const DWORD huge = 0xFFFFFFFF;
  ASSERT_EQ(values.Write(L"WMInfoCnt", REG_DWORD, reinterpret_cast<const BYTE*>(&huge), 4), 0u);
  EXPECT_EQ(ReadBack(values, 30).size(), 30u);
  // No count: nothing stored.
  values.values.erase(L"WMInfoCnt");
  // Only the count was erased. The record values are still there, so the missing count alone makes
  // the list Absent.
  std::vector<WMKINFO> none;
  EXPECT_EQ(ReadWatermarkList(values, L"shared", 30, &none), ListLoad::Absent);
  EXPECT_TRUE(none.empty());
  // A stage that is not whole is not the list.
  ASSERT_TRUE(WriteWatermarkList(values, L"shared", list.data(), 3, StaleTail::Empty));
  // A hundred bytes of 7 are planted as the stage; the reader must pass them over and use the
  // count and the records.
  values.values[L"WMInfoStage"] = MemoryValues::Value{REG_BINARY, std::vector<BYTE>(100, 7)};
  EXPECT_TRUE(Same(ReadBack(values), list));
}

// Every write of a replacement fails in turn: the list then reads as the old
// one or the new one, never a mix; a second try finishes it.
TEST(WatermarkStoreFailures, AWriteThatFailsLeavesOneWholeList) {
  // The new list is shorter and shares no title with the old, so each StaleTail has a tail to deal
  // with and a mixture of both lists equals neither.
  const std::vector<WMKINFO> before = Marks({L"old 1", L"old 2", L"old 3", L"old 4"});
  const std::vector<WMKINFO> after = Marks({L"new 1", L"new 2"});
  for (StaleTail tail : {StaleTail::Empty, StaleTail::Delete, StaleTail::Keep}) {
    MemoryValues probe;
    ASSERT_TRUE(WriteWatermarkList(probe, L"l", before.data(), before.size(), tail));
    // Seeding counted as changes too; from zero, the counter gives just the replacement's own
    // number of changes, the range of k below.
    probe.changes = 0;
    ASSERT_TRUE(WriteWatermarkList(probe, L"l", after.data(), after.size(), tail));
    const int writes = probe.changes;
    ASSERT_GE(writes, 4);
    for (int k = 1; k <= writes; ++k) {
      SCOPED_TRACE("tail " + std::to_string(static_cast<int>(tail)) + ", failing change " + std::to_string(k));
      MemoryValues values;
      // Each round gets a fresh store, filled before FailAt so that the failure falls in the
      // replacement and not in the seeding.
      ASSERT_TRUE(WriteWatermarkList(values, L"l", before.data(), before.size(), tail));
      values.FailAt(k);
      const bool done = WriteWatermarkList(values, L"l", after.data(), after.size(), tail);
      const std::vector<WMKINFO> read = ReadBack(values);
      EXPECT_TRUE(Same(read, before) || Same(read, after)) << read.size();
      if (!done) {
        // The retry runs on whatever the failed try left, with no reset of the store, and must
        // still end in the new list.
        ASSERT_TRUE(WriteWatermarkList(values, L"l", after.data(), after.size(), tail));
        EXPECT_TRUE(Same(ReadBack(values), after));
      }
    }
  }
}

TEST(WatermarkStoreFailures, AnOrderWriteThatFailsLeavesOneWholeOrder) {
  const std::vector<WMORDER> before = {Row("", L"a", 0), Row("", L"b", 0), Row("WM_001", L"c", 1),
                                       Row("", L"d", 0), Row("", L"e", 1)};
  const std::vector<WMORDER> after = {Row("", L"x", 1), Row("", L"y", 0), Row("", L"z", 0)};
  MemoryValues probe;
  ASSERT_TRUE(WriteOrderRows(probe, before.data(), before.size()));
  probe.changes = 0;
  ASSERT_TRUE(WriteOrderRows(probe, after.data(), after.size()));
  // Three over five leaves exactly the rows 0 to 2.
  for (int i = 0; i < 5; ++i) {
    wchar_t name[16];
    swprintf(name, 16, L"WMOrder%02d", i);
    EXPECT_EQ(probe.values.count(name) != 0, i < 3) << i;
  }
  const int writes = probe.changes;
  for (int k = 1; k <= writes; ++k) {
    SCOPED_TRACE("failing change " + std::to_string(k));
    MemoryValues values;
    ASSERT_TRUE(WriteOrderRows(values, before.data(), before.size()));
    values.FailAt(k);
    // The result is ignored, since either outcome is allowed as long as the rows read back are one
    // whole order.
    WriteOrderRows(values, after.data(), after.size());
    std::vector<WMORDER> read;
    ReadOrderRows(values, 50, &read);
    EXPECT_TRUE(Names(read) == Names(before) || Names(read) == Names(after));
  }
}

TEST(WatermarkOrder, StoredRowsFirstThenTheWatermarksTheyLack) {
  const std::vector<WMKINFO> shared = {Mark("WM_001", L"CONFIDENTIAL"), Mark("WM_003", L"COPY"),
                                       Mark("WM_005", L"DRAFT")};
  const std::vector<WMKINFO> personal = Marks({L"A", L"B"});
  struct Case {
    const char* what;
    std::vector<WMORDER> stored;
    std::vector<std::wstring> expected;
  } cases[] = {
      {"the worked example",
       {Row("WM_003", L"COPY", 1), Row("", L"A", 0), Row("WM_005", L"DRAFT", 1)},
       {L"COPY/s", L"A/p", L"DRAFT/s", L"CONFIDENTIAL/s", L"B/p"}},
      {"no stored order", {}, {L"CONFIDENTIAL/s", L"COPY/s", L"DRAFT/s", L"A/p", L"B/p"}},
      {"a key finds a renamed default and keeps its old name",
       {Row("WM_005", L"OLD DRAFT", 1)},
       {L"OLD DRAFT/s", L"CONFIDENTIAL/s", L"COPY/s", L"A/p", L"B/p"}},
      {"a row without a key finds by title only, in its own list",
       {Row("", L"B", 0), Row("", L"A", 1), Row("", L"GONE", 0)},
       {L"B/p", L"CONFIDENTIAL/s", L"COPY/s", L"DRAFT/s", L"A/p"}},
      {"a watermark named twice is placed once",
       {Row("", L"A", 0), Row("", L"A", 0), Row("WM_001", L"X", 1), Row("WM_001", L"Y", 1)},
       {L"A/p", L"X/s", L"COPY/s", L"DRAFT/s", L"B/p"}},
  };
  // In the worked example the stored rows give COPY, A, DRAFT; then come the marks not yet placed,
  // CONFIDENTIAL from the shared list and B from the personal one. A keyless row marked shared and
  // titled A finds no shared mark and is dropped, so the personal A still comes at the end. Of two
  // rows with key WM_001 the first wins, which leaves X and no Y.
  for (const Case& c : cases) {
    EXPECT_EQ(Names(MergeWatermarkOrder(c.stored, shared.data(), shared.size(), personal.data(), personal.size())),
              c.expected)
        << c.what;
  }
}

}  // namespace
