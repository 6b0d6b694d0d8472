// The InTray Information list over the model's own trays and media lists, on
// a recording list: its columns by the model's media, the rows the tray rows
// of DEVOPTION give, and the tray rows it names.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/devdesc/devdesc.h"
#include "common/devoption/media_type_lists.h"
#include "common/xqf/xqf_reader.h"
#include "dproc/uni/printer/intray/intray_list.h"
#include "dproc/uni/printer/intray/intray_list_draw.h"

namespace {

struct ModelTrays : ::testing::Test {
  ModelTrays() {
    XQFHANDLE* h = XqfOpen(L"ZEPLOR_D.XQF");
    if (h == nullptr) return;
    desc = BuildDevDesc(h, DevDescLibrary::UserInterface);
    media = BuildMediaTypeLists(h, desc);
    XqfClose(h);
    list.Add(kInTrayList);
  }
  ~ModelTrays() override {
    FreeMediaTypeLists(media);
    FreeDevDesc(desc);
  }
  std::vector<std::wstring> Headers() const { return list.Find(kInTrayList)->headers; }

  DEVDESC* desc = nullptr;
  MEDIATYPELISTS* media = nullptr;
  RecordingReportList list;
};

TEST_F(ModelTrays, TheColumnsFollowTheMediaDialogsKindAndTheModelsMedia) {
  ASSERT_NE(desc, nullptr);
  struct Case {
    int kind, weight, colour, hole;
    std::vector<std::wstring> headers;
  };
  const std::vector<std::wstring> base = {L"Tray", L"Size", L"Orientation", L"Type"};
  auto with = [&](std::vector<std::wstring> more) {
    std::vector<std::wstring> all = base;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  const Case cases[] = {
      {1, 1, 1, 1, with({L"Weight", L"Color", L"Hole"})},
      {1, 0, 1, 1, with({L"Color", L"Hole"})},
      {1, 1, 0, 1, with({L"Weight", L"Hole"})},
      {2, 1, 1, 1, with({L"Color", L"Hole"})},
      {2, 1, 0, 1, with({L"Hole"})},
      {3, 1, 1, 1, base},
      {1, 0, 0, 0, base},
  };
  DEVDESC copy = *desc;
  for (const Case& c : cases) {
    copy.Switch[static_cast<size_t>(DevSwitch::Dlg_MediaType)] = c.kind;
    copy.Switch[static_cast<size_t>(DevSwitch::MediaWeight)] = c.weight;
    copy.Switch[static_cast<size_t>(DevSwitch::MediaColor)] = c.colour;
    copy.Switch[static_cast<size_t>(DevSwitch::MediaPrePunched)] = c.hole;
    InTrayList_InitColumns(list, copy);
    EXPECT_EQ(Headers(), c.headers) << c.kind << c.weight << c.colour << c.hole;
  }
}

TEST_F(ModelTrays, EachTrayButTheAutomaticOneIsARowNamingItsTrayRow) {
  ASSERT_NE(media, nullptr);
  DEVOPTION opt{};
  const MEDIATYPEITEM& size = media->pPaperSize[0];
  const MEDIATYPEITEM& portrait = media->pOrientation[0];
  opt.Tray[0].nPaperSize = static_cast<int16_t>(size.head.value);
  opt.Tray[0].nPaperDir = static_cast<int16_t>(portrait.head.value);
  opt.Tray[1].nPaperSize = 12345;  // no entry: the cell stays empty
  std::strcpy(opt.Tray[2].szKey, "stale");
  const int columns = InTrayList_Fill(list, *desc, media, &opt);
  const std::vector<INTRAYENTRY> trays = ListedInTrays(*desc);
  ASSERT_FALSE(trays.empty());
  EXPECT_LE(trays.size(), static_cast<size_t>(kDevOptionTrays));
  EXPECT_EQ(columns, static_cast<int>(Headers().size()));
  ASSERT_EQ(list.RowCount(kInTrayList), static_cast<int>(trays.size()));
  for (size_t n = 0; n < trays.size(); ++n) {
    EXPECT_NE(trays[n].head.value, 7) << "the automatic tray is not listed";
    EXPECT_STREQ(opt.Tray[n].szKey, trays[n].head.keyword);
    EXPECT_EQ(opt.Tray[n].nBin, trays[n].head.value);
    EXPECT_EQ(list.Cell(kInTrayList, static_cast<int>(n), 0), trays[n].name);
  }
  EXPECT_EQ(trays[0].name, L"Tray 1") << "the name comes from the tray name list";
  EXPECT_EQ(list.Cell(kInTrayList, 0, 1), std::wstring(size.name));
  EXPECT_EQ(list.Cell(kInTrayList, 0, 2), std::wstring(portrait.name));
  EXPECT_EQ(list.Cell(kInTrayList, 1, 1), L"");
}

// A refill leaves the view where it was: the row last in view is in view
// again, whatever the refill did to the list's scrolling.
TEST_F(ModelTrays, ARefillKeepsTheLastRowInView) {
  ASSERT_NE(media, nullptr);
  DEVOPTION opt{};
  RecordingReportList::List& shown = list.Add(kInTrayList);
  shown.perPage = 2;
  InTrayList_Fill(list, *desc, media, &opt);
  const int rows = list.RowCount(kInTrayList);
  ASSERT_GE(rows, 4);
  list.ScrollIntoView(kInTrayList, rows - 1);
  ASSERT_EQ(list.LastRowInView(kInTrayList), rows - 1);
  InTrayList_Fill(list, *desc, media, &opt);
  EXPECT_EQ(list.LastRowInView(kInTrayList), rows - 1);
  // A list scrolled to its top stays there.
  list.ScrollIntoView(kInTrayList, 0);
  InTrayList_Fill(list, *desc, media, &opt);
  EXPECT_EQ(list.LastRowInView(kInTrayList), 1);
}

// Which tray row holds a tray's paper: the row that names it wherever it
// stands, else the row of its place, which is named for it unless it names
// another of the model's trays (a stranger's paper is never taken).
TEST_F(ModelTrays, EachTrayFindsTheRowThatNamesIt) {
  ASSERT_NE(desc, nullptr);
  const std::vector<INTRAYENTRY> listed = ListedInTrays(*desc);
  ASSERT_GE(listed.size(), 4u);
  struct Case {
    const char* what;
    std::vector<const char*> keys;  // the rows' keywords before ("" none)
    std::vector<int> rows;          // the row each of the first four trays gets
  };
  const Case cases[] = {
      {"rows without names", {"", "", "", ""}, {0, 1, 2, 3}},
      {"rows in reverse", {"InTray4", "InTray3", "InTray2", "InTray1"}, {3, 2, 1, 0}},
      {"a stale name", {"InTray1", "Gone", "", ""}, {0, 1, 2, 3}},
      {"tray 3 in the first row", {"InTray3", "", "", ""}, {-1, 1, 0, 3}},
  };
  for (const Case& c : cases) {
    DEVOPTION opt{};
    for (size_t r = 0; r < c.keys.size(); ++r) std::strcpy(opt.Tray[r].szKey, c.keys[r]);
    const std::vector<INTRAYENTRY> trays = NameInTrayRows(*desc, &opt);
    for (size_t n = 0; n < c.rows.size(); ++n) {
      EXPECT_EQ(trays[n].row, c.rows[n]) << c.what << ", tray " << n + 1;
      if (c.rows[n] >= 0) {
        EXPECT_STREQ(opt.Tray[c.rows[n]].szKey, trays[n].head.keyword) << c.what;
      }
    }
    // No keyword stands in two rows.
    for (int a = 0; a < kDevOptionTrays; ++a) {
      for (int b = a + 1; b < kDevOptionTrays; ++b) {
        if (opt.Tray[a].szKey[0] != '\0') {
          EXPECT_STRNE(opt.Tray[a].szKey, opt.Tray[b].szKey) << c.what;
        }
      }
    }
  }
}


// The list's images made again on a real list, as every opening of the page
// or dialog does: the rows drawn for the images it had are gone, and it gets
// its three pictures (upright, sideways, warning), which the free takes back.
TEST(InTrayListImages, StartAnEmptyListWithItsThreePictures) {
  INITCOMMONCONTROLSEX init{sizeof init, ICC_LISTVIEW_CLASSES};
  ASSERT_TRUE(InitCommonControlsEx(&init));
  HWND dialog = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(dialog, nullptr);
  HWND list = CreateWindowW(WC_LISTVIEWW, L"", WS_CHILD | LVS_REPORT, 0, 0, 280, 180, dialog,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kInTrayList)), nullptr, nullptr);
  ASSERT_NE(list, nullptr);
  LVCOLUMNW column{};
  column.mask = LVCF_WIDTH;
  column.cx = 80;
  SendMessageW(list, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    for (int i = 0; i < 3; ++i) {
      LVITEMW item{};
      item.mask = LVIF_TEXT;
      item.iItem = i;
      item.pszText = const_cast<WCHAR*>(L"Tray");
      SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    }
    InTrayList_InitImages(dialog);
    EXPECT_EQ(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 0);
    HIMAGELIST images = reinterpret_cast<HIMAGELIST>(SendMessageW(list, LVM_GETIMAGELIST, LVSIL_SMALL, 0));
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(ImageList_GetImageCount(images), 3);
    InTrayList_FreeImages(dialog);
    EXPECT_EQ(SendMessageW(list, LVM_GETIMAGELIST, LVSIL_SMALL, 0), 0);
  }
  DestroyWindow(dialog);
}

}  // namespace
