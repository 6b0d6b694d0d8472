// A watermark list one sheet edited, merged with what other processes
// stored while the sheet was open: each keeps its own edits.
#include <gtest/gtest.h>
#include <windows.h>

#include <cwchar>
#include <string>
#include <vector>

#include "dproc/uni/marks/watermark/watermark_merge.h"

namespace {

WMKINFO Mark(const WCHAR* title, uint16_t size = 48) {
  WMKINFO w{};
  wcscpy(w.szWmkTitle, title);
  wcscpy(w.szWmkStr, title);
  w.wSize = size;
  return w;
}

std::wstring JoinedTitles(const std::vector<WMKINFO>& list) {
  std::wstring out;
  for (const WMKINFO& w : list) out += std::wstring(out.empty() ? L"" : L" ") + w.szWmkTitle;
  return out;
}

TEST(WatermarkMerge, EachProcessKeepsItsOwnEdits) {
  const WMKINFO a = Mark(L"A"), b = Mark(L"B"), c = Mark(L"C");
  struct Case {
    const char* what;
    std::vector<WMKINFO> loaded, edited, stored;
    const WCHAR* merged;
  } cases[] = {
      {"both add one", {a}, {a, Mark(L"Mine")}, {a, Mark(L"Theirs")}, L"A Mine Theirs"},
      {"five add one each, seen by the last",
       {},
       {Mark(L"T5")},
       {Mark(L"T1"), Mark(L"T2"), Mark(L"T3"), Mark(L"T4")},
       L"T5 T1 T2 T3 T4"},
      {"another removed one the sheet left alone", {a, b}, {a, b, c}, {a}, L"A C"},
      {"the sheet removed one another kept", {a, b}, {a}, {a, b}, L"A"},
      {"the sheet renamed one", {a, b}, {Mark(L"A2"), b}, {a, b}, L"A2 B"},
      {"nothing changed anywhere", {a, b}, {a, b}, {a, b}, L"A B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(JoinedTitles(MergeWatermarkEdits(c.loaded, c.edited, c.stored, 20)), c.merged);
  }
}

TEST(WatermarkMerge, ChangesTakeTheEditorsVersionAndTheListStaysWithinItsCapacity) {
  const WMKINFO a = Mark(L"A", 48);
  // Changed by another process, left alone by the sheet: as stored now.
  EXPECT_EQ(MergeWatermarkEdits({a}, {a}, {Mark(L"A", 96)}, 20)[0].wSize, 96);
  // Changed by the sheet: the sheet's, whatever another stored.
  EXPECT_EQ(MergeWatermarkEdits({a}, {Mark(L"A", 72)}, {Mark(L"A", 96)}, 20)[0].wSize, 72);
  // Others' additions stop at the list's capacity.
  EXPECT_EQ(JoinedTitles(MergeWatermarkEdits({}, {a, Mark(L"B")}, {Mark(L"X"), Mark(L"Y")}, 3)), L"A B X");
}

// A title the sheet gave a new watermark of its own that another process
// stored meanwhile with another watermark is told; what is not a clash is not.
TEST(WatermarkMerge, ATitleTakenMeanwhileIsTold) {
  const WMKINFO a = Mark(L"A"), mine = Mark(L"Dup", 48), theirs = Mark(L"Dup", 72);
  struct Case {
    const char* what;
    std::vector<WMKINFO> loaded, edited, stored;
    const WCHAR* taken;
  } cases[] = {
      {"both add the same title", {a}, {a, mine}, {a, theirs}, L"Dup"},
      {"the other process's removed", {a}, {a, mine}, {}, L""},
      {"the same watermark added by both", {a}, {a, mine}, {a, mine}, L""},
      {"a title the sheet read and changed", {a, theirs}, {a, mine}, {a, Mark(L"Dup", 96)}, L""},
      {"another title added meanwhile", {a}, {a, mine}, {a, Mark(L"Other")}, L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(TitleTakenSince(c.loaded, c.edited, c.stored), c.taken);
  }
}

}  // namespace
