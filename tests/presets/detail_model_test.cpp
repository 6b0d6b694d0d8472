// The preset detail view over the model's own data, attached as the
// installed library attaches: the monochrome model and its colour variant
// show the texts a user reads for a table of settings, and the colour rows
// only where the model has colour.
#include <gtest/gtest.h>

#include <cstring>
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "attach/attach_folder.h"
#include "common/oemdev/oemdev_builtin.h"
#include "dproc/uni/presets/detail/detail_rows.h"
#include "dproc/uni/presets/detail/detail_view.h"
#include "dproc/uni/presets/detail/model_detail_source.h"

namespace {

// "caption | value | value" of each row, as the list view shows them.
std::vector<std::wstring> Shown(DetailTab tab, const SettingsWorkRecord& work, const DetailSource& source) {
  // Builds one line for each row that is not a separator. Empty values add nothing, so a row with
  // only its second value reads like one with only its first, and a row without values is its bare
  // caption, such as "RGB Color".
  std::vector<std::wstring> lines;
  for (const DetailRow& r : BuildDetailRows(tab, work, source)) {
    if (r.separator) continue;
    std::wstring line = DetailCaption(r, source);
    for (const std::wstring& v : r.value) {
      if (!v.empty()) line += L" | " + v;
    }
    lines.push_back(line);
  }
  return lines;
}

// Compares whole lines, so an expected line must spell out every value the row shows: "Color
// Profiles" matches only a row that has no value text.
bool Has(const std::vector<std::wstring>& lines, const std::wstring& line) {
  for (const std::wstring& l : lines) {
    if (l == line) return true;
  }
  return false;
}

// One row to a line, used as the message of a failed check.
std::wstring Joined(const std::vector<std::wstring>& lines) {
  std::wstring all;
  for (const std::wstring& l : lines) all += l + L"\n";
  return all;
}

// One case of the table: set changes a built-in record, and tab is the only tab whose rows are
// read. The entries of mono and colour are whole lines, those of monoNot only the beginnings of
// lines.
struct Settings {
  const char* what;
  void (*set)(OEMDEV&);
  DetailTab tab;
  std::vector<std::wstring> mono, colour;  // lines each model shows
  std::vector<std::wstring> monoNot, colourNot;  // captions of rows a model leaves out
};

// Order 2 in portrait is the case that reads "Right Binding".
void Booklet(OEMDEV& o) {
  o.nDuplex = 3;
  o.nOrientation = 1;
  o.nBookletOrder = 2;
  o.bBookletBorder = 1;
}
// The numbers are stored codes, not counts: nNup 2 reads "4 Pages per Sheet", and nBinding 17
// reads "Top" on this landscape sheet.
void Landscape4Up(OEMDEV& o) {
  o.nOrientation = 2;
  o.bNup = 1;
  o.nNup = 2;
  o.nDuplex = 2;
  o.nBinding = 17;
}
// Match 7 is the one that brings the ICM rows; method 3 then reads "ICM Handled by Printer" and
// intent 2 "Pictures".
void SystemColour(OEMDEV& o) {
  o.nColorMatch = 7;
  o.ColorICM.nMethod = 3;
  o.ColorICM.nIntent = 2;
}
void Staples(OEMDEV& o) {
  o.bStaple = 1;
  o.nStapleMode = 3;
  o.bPunch = 0;
}
// Paper 256 takes its size from sizPaper in tenths of a millimetre: 2100 by 2970 shows as
// 210x297mm. Unit 0 keeps the text in millimetres; with the inch unit the separate inch figures
// would be shown.
void UserPaper(OEMDEV& o) {
  o.nPaperSize = 256;
  o.sizPaper = {2100, 2970};
  o.byUnitInUserDefPaper = 0;
}

// Either model's data is placed under the one name ZEPLOR_D.XQF, so the two runs differ only in
// that file's content. The attach is declared after the folder and so ends before it.
std::vector<std::wstring> ShownOn(const wchar_t* dataFile, const Settings& s) {
  AttachFolder folder(L"detail_model", {{L"ZEPLOR_U.DLL", L"ZEPLOR_U.DLL"},
                                        {dataFile, L"ZEPLOR_D.XQF"},
                                        {L"ZEPLOR__.XQF", L"ZEPLOR__.XQF"},
                                        {L"ZEPLOR_C.XQF", L"ZEPLOR_C.XQF"}});
  // EXPECT and not ASSERT, since a fatal check can't be used in a function that returns a value.
  EXPECT_TRUE(folder.ok());
  CoreAttach core(folder.Path(L"ZEPLOR_U.DLL"));
  EXPECT_NE(core.image(), nullptr);
  OEMDEV oem{};
  InitBuiltinOEMDev(&oem);
  s.set(oem);
  SettingsWorkRecord work;
  // The record only points at the local settings, so the rows must be built before this function
  // returns; the result holds its own strings.
  work.oem = &oem;
  memset(work.header.restoreFlags, 1, sizeof work.header.restoreFlags);  // a preset that applies everything
  const ModelDetailSource source(UiDevDesc(), nullptr);
  return Shown(s.tab, work, source);
}

TEST(PresetDetailModel, TheModelsTextsForATableOfSettings) {
  const Settings table[] = {
      {"a booklet", &Booklet, DetailTab::Layout,
       {L"Print Type | Booklet", L"Opening | Right Binding"},
       {L"Print Type | Booklet", L"Opening | Right Binding"}, {}, {}},
      {"four pages a sheet, landscape, two-sided", &Landscape4Up, DetailTab::Layout,
       {L"Pages per Sheet | 4 Pages per Sheet", L"Binding Position | Top"},
       {L"Pages per Sheet | 4 Pages per Sheet", L"Binding Position | Top"}, {}, {}},
      {"stapled", &Staples, DetailTab::Finisher, {L"Staple | 1 Staple (Upper Left)"},
       {L"Staple | 1 Staple (Upper Left)"}, {}, {}},
      {"a user size", &UserPaper, DetailTab::Basic, {L"Original Size | User Defined Size (210x297mm)"},
       {L"Original Size | User Defined Size (210x297mm)"}, {}, {}},
      {"colour matched by the system", &SystemColour, DetailTab::Quality, {},
       {L"ICM Method | ICM Handled by Printer", L"ICM Intent | Pictures", L"Color Profiles", L"RGB Color"},
       {L"Color Profiles", L"RGB Color"}, {}},
  };
  for (const Settings& s : table) {
    SCOPED_TRACE(s.what);
    // Each call makes and ends its own attach, so the monochrome one is gone before the colour one
    // begins.
    const std::vector<std::wstring> mono = ShownOn(L"ZEPLOR_D.XQF", s);
    const std::vector<std::wstring> colour = ShownOn(L"ZEPLOR_D_COLOR.XQF", s);
    for (const std::wstring& l : s.mono) EXPECT_TRUE(Has(mono, l)) << l << "\n" << Joined(mono);
    for (const std::wstring& l : s.colour) EXPECT_TRUE(Has(colour, l)) << l << "\n" << Joined(colour);
    for (const std::wstring& caption : s.monoNot) {
      // Compares only the start of each line, so "RGB Color" also rules out a row that has values
      // after that caption.
      for (const std::wstring& l : mono) EXPECT_NE(l.substr(0, caption.size()), caption) << Joined(mono);
    }
  }
}

// The Setting List in a list view of the dialog's width, as a person sees
// it: on every tab each cell's text, and each column's title, lies within
// its column (the first column's after its indentation and check image),
// so no text ends cut with "...".
TEST(PresetDetailModel, NoCellOrTitleIsCut) {
  AttachFolder folder(L"detail_fit", {{L"ZEPLOR_U.DLL", L"ZEPLOR_U.DLL"},
                                      {L"ZEPLOR_D_COLOR.XQF", L"ZEPLOR_D.XQF"},
                                      {L"ZEPLOR__.XQF", L"ZEPLOR__.XQF"},
                                      {L"ZEPLOR_C.XQF", L"ZEPLOR_C.XQF"}});
  ASSERT_TRUE(folder.ok());
  CoreAttach core(folder.Path(L"ZEPLOR_U.DLL"));
  ASSERT_NE(core.image(), nullptr);
  // Registers the list and tab window classes, without which the windows below could not be
  // created.
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES | ICC_TAB_CLASSES};
  InitCommonControlsEx(&controls);
  // Neither the owner nor its children are ever shown; the controls answer the measuring messages
  // all the same.
  HWND owner = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 600, 300, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(owner, nullptr);
  HWND tab = CreateWindowExW(0, WC_TABCONTROLW, L"", WS_CHILD, 0, 0, 520, 200, owner, nullptr, nullptr, nullptr);
  HWND list = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | LVS_REPORT, 10, 30, 500, 160, owner, nullptr, nullptr,
                              nullptr);
  ASSERT_NE(list, nullptr);
  InitEasySetDetailTabs(tab);
  InitEasySetDetailList(list, nullptr);
  OEMDEV oem{};
  InitBuiltinOEMDev(&oem);
  oem.bNup = 1;
  oem.nNup = 2;
  oem.bNupBorder_ui = 1;
  oem.nTTFont = 0;
  SettingsWorkRecord work;
  work.oem = &oem;
  memset(work.header.restoreFlags, 1, sizeof work.header.restoreFlags);
  const uint8_t none[8] = {};  // every part kept: the longest Detail texts
  const ModelDetailSource source(UiDevDesc(), nullptr);
  int rowsSeen = 0;
  for (int t = 0; t < kDetailTabCount; ++t) {
    // Selecting a tab by message sends no change notification, so the list must be filled by the
    // explicit call that follows.
    SendMessageW(tab, TCM_SETCURSEL, static_cast<WPARAM>(t), 0);
    ShowEasySetDetail(tab, list, &work, source, none);
    const int rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    rowsSeen += rows;
    for (int c = 0; c < 3; ++c) {
      const int width = static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(c), 0));
      WCHAR title[260] = {};
      LVCOLUMNW column{};
      column.mask = LVCF_TEXT;
      column.pszText = title;
      column.cchTextMax = 260;
      SendMessageW(list, LVM_GETCOLUMNW, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&column));
      const int titleWidth = static_cast<int>(SendMessageW(list, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(title)));
      // The measured string width has no padding in it, so 12 pixels are added: a title 80 wide
      // needs a column of at least 92.
      EXPECT_GE(width, titleWidth + 12) << "tab " << t << " column " << c << " title";
      for (int r = 0; r < rows; ++r) {
        WCHAR text[260] = {};
        LVITEMW item{};
        item.iSubItem = c;
        item.pszText = text;
        item.cchTextMax = 260;
        SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(r), reinterpret_cast<LPARAM>(&item));
        if (text[0] == L'\0') continue;
        const int need = static_cast<int>(SendMessageW(list, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(text)));
        RECT label{};
        // The message reads its request from the rectangle, the column in top and the wanted part
        // in left, then overwrites it with the answer. The label part leaves out the image of the
        // first column.
        label.top = c;
        label.left = LVIR_LABEL;
        ASSERT_TRUE(SendMessageW(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(r), reinterpret_cast<LPARAM>(&label)));
        // A text 96 pixels wide needs a label of at least 100.
        EXPECT_GE(label.right - label.left, need + 4) << "tab " << t << " row " << r << " column " << c;
      }
    }
  }
  // Without rows the cell checks above would pass with nothing measured.
  EXPECT_GT(rowsSeen, 20);
  DestroyWindow(owner);
}

}  // namespace
