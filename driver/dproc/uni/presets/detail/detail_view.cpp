/*
 * Fills the preset detail view: a tab control that picks a page of settings and a report list that
 * shows its rows. Tabs and columns are set up first; after that, showing a preset reads the
 * selected tab's parameter, has BuildDetailRows make the rows, replaces the list's items and
 * refits the columns. That parameter, a DetailTab value, is the only link between tab and rows, so
 * the tabs must be created here before a preset is shown. Nothing is kept between calls outside
 * the two controls.
 */
#include "dproc/uni/presets/detail/detail_view.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <vector>

#include "dproc/uni/presets/dialogs/preset_disp_tables.h"
#include "dproc/uni/sheet/controls/check_images.h"
#include "dproc/uni/sheet/prologue/tab_tips.h"

namespace {

constexpr int kColumns = 3;
constexpr int kFirstColumnWidth = 150, kSecondColumnWidth = 100;
constexpr const char* kColumnKeys[kColumns] = {"EditEasy_Control", "EditEasy_Value1", "EditEasy_Value2"};

// A column title: the Edit Easy Set text of its key.
std::wstring ColumnTitle(const char* key) { return DispKeyText(g_DispEditEasySet, key); }

// The width of a text as the list view draws it.
int TextWidth(HWND list, const std::wstring& text) {
  return text.empty() ? 0 : static_cast<int>(SendMessageW(list, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(text.c_str())));
}

// Each column as wide as its title and its longest cell, the first column's
// cells counted with their indentation and check image: a cell is never
// cut, whatever the list view's own sizing counts.
void FitColumns(HWND list, const std::vector<DetailRow>& rows, const std::vector<std::wstring>& captions) {
  // One indentation step of a list view is the width of its images, so a level 2 cell with 80
  // pixels of text needs (2 + 1) * 15 + 4 + 80 + 12 = 141 pixels.
  constexpr int kCellMargin = 12, kImageWidth = 15, kImageGap = 4;
  HWND header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
  for (int c = 0; c < kColumns; ++c) {
    WCHAR title[260] = {};
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT;
    column.pszText = title;
    column.cchTextMax = static_cast<int>(std::size(title));
    SendMessageW(list, LVM_GETCOLUMNW, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&column));
    // The header draws its title with its own margins and sort mark room.
    int width = TextWidth(list, title) + 2 * kCellMargin;
    if (header != nullptr) width += 2 * GetSystemMetrics(SM_CXEDGE);
    for (size_t i = 0; i < rows.size(); ++i) {
      const DetailRow& row = rows[i];
      const int text = TextWidth(list, c == 0 ? captions[i] : row.value[c - 1]);
      // An empty cell must not widen the column by its indentation alone.
      if (text == 0) continue;
      const int lead = c == 0 ? (row.level + 1) * kImageWidth + kImageGap : 0;
      width = std::max(width, lead + text + kCellMargin);
    }
    SendMessageW(list, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(c), MAKELPARAM(width, 0));
  }
}

void SetCell(HWND list, int row, int column, const std::wstring& text) {
  // A newly inserted row has blank cells, so an empty text needs no message.
  if (text.empty()) return;
  LVITEMW item{};
  item.iSubItem = column;
  item.pszText = const_cast<WCHAR*>(text.c_str());
  SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

}  // namespace

std::wstring WithoutAccelerators(const std::wstring& text) {
  std::wstring out;
  for (size_t i = 0; i < text.size() && out.size() < 259; ++i) {
    // The character after a mark is copied without being looked at, which turns "A&&B" into "A&B":
    // the second mark counts as text and does not start another pair.
    if (text[i] == L'&' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

void InitEasySetDetailTabs(HWND tab) {
  const TABTIPROW* rows = TabTipTable();
  for (int i = 0; i < kDetailTabCount; ++i) {
    std::wstring title = WithoutAccelerators(rows[i].caption);
    TCITEMW item{};
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = title.data();
    // The parameter is the DetailTab value, one more than the index; ShowEasySetDetail casts it
    // back.
    item.lParam = i + 1;
    SendMessageW(tab, TCM_INSERTITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
  }
}

void InitEasySetDetailList(HWND list, HMODULE imageModule) {
  RECT client{};
  GetClientRect(list, &client);
  // The third column takes what is left: a 400-pixel client gives 150, 100 and 150, and one under
  // 250 pixels gives it 0 instead of a negative width.
  const int widths[kColumns] = {kFirstColumnWidth, kSecondColumnWidth,
                                std::max<int>(0, client.right - kFirstColumnWidth - kSecondColumnWidth)};
  for (int i = 0; i < kColumns; ++i) {
    std::wstring title = ColumnTitle(kColumnKeys[i]);
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    column.pszText = title.data();
    column.cx = widths[i];
    column.iSubItem = i;
    SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&column));
  }
  if (HIMAGELIST images = CreateCheckImageList(imageModule)) {
    SendMessageW(list, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(images));
  }
  SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
}

void ShowEasySetDetail(HWND tab, HWND list, const SettingsWorkRecord* work, const DetailSource& source,
                       const uint8_t* restoreFlags) {
  if (work == nullptr || work->oem == nullptr) return;
  TCITEMW item{};
  item.mask = TCIF_PARAM;
  const LRESULT selected = SendMessageW(tab, TCM_GETCURSEL, 0, 0);
  // Without a selected tab the old rows stay, as the list has not been touched yet.
  if (selected < 0 || !SendMessageW(tab, TCM_GETITEMW, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(&item)))
    return;
  if (item.lParam < 1 || item.lParam > kDetailTabCount) return;
  const std::vector<DetailRow> rows =
      BuildDetailRows(static_cast<DetailTab>(item.lParam), *work, source, restoreFlags);
  std::vector<std::wstring> captions;
  // Redrawing stays off until the columns are fitted, so the list is not drawn half filled; a
  // return added in between would leave it off.
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
  for (size_t i = 0; i < rows.size(); ++i) {
    const DetailRow& row = rows[i];
    // Pushed before the insertion can fail, because FitColumns reads captions[i] for every row i.
    captions.push_back(DetailCaption(row, source));
    std::wstring caption = captions.back();
    LVITEMW lv{};
    lv.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM | LVIF_INDENT;
    lv.iItem = static_cast<int>(i);
    lv.pszText = caption.data();
    lv.iImage = row.image;
    lv.lParam = row.separator ? 1 : 0;
    lv.iIndent = row.level;
    const int at = static_cast<int>(SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&lv)));
    if (at < 0) continue;
    SetCell(list, at, 1, row.value[0]);
    SetCell(list, at, 2, row.value[1]);
  }
  FitColumns(list, rows, captions);
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}
