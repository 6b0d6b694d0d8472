// The pages' rows: the sheet finds a page by the first row that names it,
// and the hint table holds a fixed number of pages, so a page named twice
// or a table too small would hide a page's hints or its procedure.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "common/resid/dialog_ids.h"
#include "dproc/uni/sheet/hints/hint_table.h"
#include "dproc/uni/sheet/pagerows/page_rows.h"

namespace {

TEST(PageRows, EachPageIsNamedOnceAndEveryHintAreaHasItsRow) {
  std::map<int, std::string> pages, hints, hintAreas;
  auto claim = [](std::map<int, std::string>& seen, int id, const char* area) {
    const auto [at, fresh] = seen.emplace(id, area);
    EXPECT_TRUE(fresh) << "page " << id << " named by " << at->second << " and " << area;
  };
  for (size_t i = 0; i < kPageRowCount; ++i) {
    const PAGEROW& row = *kPageRows[i];
    for (const PAGEIDROW& page : row.pages) {
      if (page.pageId != 0) claim(pages, page.pageId, row.area);
    }
    for (int id : row.hintPages) {
      if (id == 0) break;
      claim(hints, id, row.area);
    }
    for (int id : row.hintAreaPages) {
      if (id == 0) break;
      claim(hintAreas, id, row.area);
    }
  }
  ASSERT_LE(hintAreas.size(), static_cast<size_t>(kHintPages)) << "the hint table is too small for the pages";
  for (const auto& [id, area] : hintAreas) {
    const HINTPAGEINFO* row = FindHintPage(id);
    ASSERT_NE(row, nullptr) << "page " << id << " of " << area;
    EXPECT_EQ(row->pageId, id);
  }
  for (const auto& [id, area] : pages) EXPECT_EQ(FindPageRow(id)->pageId, id) << area;
}

// Every document page the sheets show, the colour Quality page among them,
// keeps the rows the constraint pass chose for its hint area.
TEST(PageRows, EveryDocumentPageKeepsItsHintRows) {
  for (int id : {IDD_PAGE_BASIC, IDD_PAGE_LAYOUT, IDD_PAGE_FINISH, IDD_PAGE_COVER, IDD_PAGE_OVERLAY,
                 IDD_PAGE_QUALITY_MONO, IDD_PAGE_QUALITY_COLOR, IDD_PAGE_OTHER}) {
    EXPECT_NE(FindHintPage(id), nullptr) << "page " << id;
  }
}

}  // namespace
