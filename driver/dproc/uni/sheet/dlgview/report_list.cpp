/*
 * Fills, reads and measures report-style lists by control id, once over the real list view
 * controls of a dialog and once over rows held in a map. A caller resets a list, adds its columns,
 * then its rows and their cells, and fits the columns last, since fitting measures what is already
 * there. The Win32 half keeps nothing but the dialog handle and looks the control up on each call;
 * the recording half works on the List entry that Get or Find returns. Where that lookup finds
 * nothing, a call with a result answers 0, empty text or kNoItem.
 */
#include "dproc/uni/sheet/dlgview/report_list.h"

#include <commctrl.h>

#include <algorithm>

#include "dproc/uni/sheet/controls/whole_rows.h"

namespace {

// The room a heading or a cell keeps beside its text, on both sides.
constexpr int kCellMargin = 12;
// The first column's cells also hold a small icon.
constexpr int kFirstColumnIcon = 20;
// Both FitColumns add this on top of the margin, so a fitted column has at least 12 + 5 = 17
// pixels beyond its widest text.
constexpr int kCellSlack = 5;

}  // namespace

void Win32ReportList::Reset(int id) {
  HWND list = GetDlgItem(dialog_, id);
  if (list == nullptr) return;
  ListView_DeleteAllItems(list);
  // Deleting column 0 moves the next column into its place, so the loop runs until the control
  // reports that no column is left.
  while (ListView_DeleteColumn(list, 0)) {
  }
}

void Win32ReportList::AddColumn(int id, const std::wstring& header, int width) {
  HWND list = GetDlgItem(dialog_, id);
  if (list == nullptr) return;
  HWND head = ListView_GetHeader(list);
  // The header's item count is the next free index, so columns stand in the order of the calls;
  // without a header control the column goes to index 0.
  const int index = head != nullptr ? Header_GetItemCount(head) : 0;
  LVCOLUMNW column{};
  column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
  column.pszText = const_cast<LPWSTR>(header.c_str());
  column.cx = width;
  column.iSubItem = index;
  SendMessageW(list, LVM_INSERTCOLUMNW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&column));
}

int Win32ReportList::ClientWidth(int id) const {
  RECT r{};
  HWND list = GetDlgItem(dialog_, id);
  if (list == nullptr || !GetClientRect(list, &r)) return 0;
  return r.right - r.left;
}

int Win32ReportList::AddRow(int id, const std::wstring& text) {
  HWND list = GetDlgItem(dialog_, id);
  if (list == nullptr) return kNoItem;
  LVITEMW item{};
  item.mask = LVIF_TEXT;
  // This asks for the place after the last row, but a list with a sort style picks its own, so
  // callers must go on with the index returned.
  item.iItem = ListView_GetItemCount(list);
  item.pszText = const_cast<LPWSTR>(text.c_str());
  const LRESULT index = SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
  return index < 0 ? kNoItem : static_cast<int>(index);
}

void Win32ReportList::SetCell(int id, int row, int column, const std::wstring& text) {
  HWND list = GetDlgItem(dialog_, id);
  if (list == nullptr) return;
  // The message takes the row from WPARAM and only the column and the text from the structure, so
  // neither mask nor iItem is filled in.
  LVITEMW item{};
  item.iSubItem = column;
  item.pszText = const_cast<LPWSTR>(text.c_str());
  SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

std::wstring Win32ReportList::Cell(int id, int row, int column) const {
  HWND list = GetDlgItem(dialog_, id);
  if (list == nullptr) return {};
  // A cell is read up to 255 characters plus the terminator; the zeroed buffer yields an empty
  // string when the control copies nothing.
  WCHAR text[256] = {};
  LVITEMW item{};
  item.iSubItem = column;
  item.pszText = text;
  item.cchTextMax = ARRAYSIZE(text);
  SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  return text;
}

int Win32ReportList::RowCount(int id) const {
  HWND list = GetDlgItem(dialog_, id);
  return list == nullptr ? 0 : ListView_GetItemCount(list);
}

int Win32ReportList::Selected(int id) const {
  HWND list = GetDlgItem(dialog_, id);
  // The search starts before the first row, so in a list that allows several selected rows the
  // topmost one is answered.
  return list == nullptr ? kNoItem : ListView_GetNextItem(list, -1, LVNI_SELECTED);
}

void Win32ReportList::Select(int id, int row) {
  HWND list = GetDlgItem(dialog_, id);
  if (list == nullptr) return;
  if (row < 0) {
    // Index -1 addresses all rows at once, which clears the selection and the focus wherever they
    // are.
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    return;
  }
  ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  // FALSE asks for the entire row, so a row only partly in view is scrolled as well.
  ListView_EnsureVisible(list, row, FALSE);
}

const RecordingReportList::List* RecordingReportList::Find(int id) const {
  auto it = lists_.find(id);
  return it == lists_.end() ? nullptr : &it->second;
}

// The writable twin of Find. The pointer stays valid while lists with other ids are added, because
// std::map does not move its entries.
RecordingReportList::List* RecordingReportList::Get(int id) {
  auto it = lists_.find(id);
  return it == lists_.end() ? nullptr : &it->second;
}

void RecordingReportList::Reset(int id) {
  if (List* l = Get(id)) {
    // The width and the page size describe the control rather than its content, so they outlive
    // the reset; selection, scroll position, row data and the whole-row flag return to their
    // defaults.
    const int width = l->width;
    const int perPage = l->perPage;
    *l = List{};
    l->width = width;
    l->perPage = perPage;
  }
}

void RecordingReportList::AddColumn(int id, const std::wstring& header, int width) {
  if (List* l = Get(id)) {
    l->headers.push_back(header);
    l->widths.push_back(width);
  }
}

int RecordingReportList::ClientWidth(int id) const {
  const List* l = Find(id);
  return l == nullptr ? 0 : l->width;
}

int RecordingReportList::AddRow(int id, const std::wstring& text) {
  List* l = Get(id);
  if (l == nullptr) return kNoItem;
  // A new row holds a single cell whatever the number of columns; SetCell lengthens it on demand.
  l->rows.push_back({text});
  l->data.resize(l->rows.size(), 0);
  return static_cast<int>(l->rows.size()) - 1;
}

void RecordingReportList::SetCell(int id, int row, int column, const std::wstring& text) {
  List* l = Get(id);
  if (l == nullptr || row < 0 || row >= static_cast<int>(l->rows.size()) || column < 0) return;
  auto& cells = l->rows[static_cast<size_t>(row)];
  // Writing column 3 of a one-cell row makes it four cells long, with cells 1 and 2 empty. The
  // number of headings is not consulted.
  if (cells.size() <= static_cast<size_t>(column)) cells.resize(static_cast<size_t>(column) + 1);
  cells[static_cast<size_t>(column)] = text;
}

std::wstring RecordingReportList::Cell(int id, int row, int column) const {
  const List* l = Find(id);
  if (l == nullptr || row < 0 || row >= static_cast<int>(l->rows.size()) || column < 0) return {};
  const auto& cells = l->rows[static_cast<size_t>(row)];
  // A row may be shorter than the line of headings, so a column that was not written reads as
  // empty text.
  return static_cast<size_t>(column) < cells.size() ? cells[static_cast<size_t>(column)] : std::wstring();
}

int RecordingReportList::RowCount(int id) const {
  const List* l = Find(id);
  return l == nullptr ? 0 : static_cast<int>(l->rows.size());
}

int RecordingReportList::Selected(int id) const {
  const List* l = Find(id);
  return l == nullptr ? kNoItem : l->selected;
}

void RecordingReportList::Select(int id, int row) {
  List* l = Get(id);
  // A row outside the list clears the selection instead of leaving the old one in place.
  if (l != nullptr) l->selected = row >= 0 && row < static_cast<int>(l->rows.size()) ? row : kNoItem;
}

void RecordingReportList::FitColumns(int id) {
  List* l = Get(id);
  if (l == nullptr) return;
  // Add hands out the List itself, so a caller may have filled headers and widths separately; the
  // loop stops at the shorter of the two.
  for (size_t c = 0; c < l->headers.size() && c < l->widths.size(); ++c) {
    size_t chars = l->headers[c].size();
    for (const std::vector<std::wstring>& row : l->rows) {
      if (c < row.size()) chars = std::max(chars, row[c].size());
    }
    // With a longest text of 10 characters the column needs 10 * 6 + 12 + 5 = 77 pixels: a width
    // of 60 becomes 77, one of 120 stays.
    l->widths[c] = std::max(l->widths[c], static_cast<int>(chars) * kRecordedCharWidth + kCellMargin + kCellSlack);
  }
}

void Win32ReportList::FitColumns(int id) {
  HWND list = GetDlgItem(dialog_, id);
  if (list == nullptr) return;
  HWND head = ListView_GetHeader(list);
  const int columns = head != nullptr ? Header_GetItemCount(head) : 0;
  const int rows = ListView_GetItemCount(list);
  for (int c = 0; c < columns; ++c) {
    WCHAR text[256] = {};
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT;
    column.pszText = text;
    column.cchTextMax = ARRAYSIZE(text);
    SendMessageW(list, LVM_GETCOLUMNW, static_cast<WPARAM>(c), reinterpret_cast<LPARAM>(&column));
    // The control measures the bare text in its own font, without padding, which is why margins
    // are added further down.
    int needed = static_cast<int>(SendMessageW(list, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(text)));
    // The icon stands beside the cells and not the heading, so its room is added to the cell
    // widths only.
    const int extra = c == 0 && ListView_GetImageList(list, LVSIL_SMALL) != nullptr ? kFirstColumnIcon : 0;
    for (int r = 0; r < rows; ++r) {
      const std::wstring cell = Cell(id, r, c);
      const int width = static_cast<int>(SendMessageW(list, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(cell.c_str())));
      needed = std::max(needed, width + extra);
    }
    // A twentieth more for the difference of fonts and rounding.
    needed += needed / 19 + kCellMargin + kCellSlack;
    // Columns only grow: a width that already suffices is kept as the caller chose it.
    if (ListView_GetColumnWidth(list, c) < needed) ListView_SetColumnWidth(list, c, needed);
  }
}

void Win32ReportList::SetRowData(int id, int row, LPARAM data) {
  HWND list = GetDlgItem(dialog_, id);
  if (list == nullptr) return;
  LVITEMW item{};
  item.mask = LVIF_PARAM;
  item.iItem = row;
  item.lParam = data;
  SendMessageW(list, LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&item));
}

LPARAM Win32ReportList::RowData(int id, int row) const {
  HWND list = GetDlgItem(dialog_, id);
  if (list == nullptr) return 0;
  LVITEMW item{};
  item.mask = LVIF_PARAM;
  item.iItem = row;
  // The value counts only if the control filled the structure; a row that does not exist answers
  // 0, just like one whose value was not set.
  return SendMessageW(list, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)) != FALSE ? item.lParam : 0;
}

void Win32ReportList::DeleteRow(int id, int row) {
  HWND list = GetDlgItem(dialog_, id);
  if (list != nullptr) ListView_DeleteItem(list, row);
}

void RecordingReportList::SetRowData(int id, int row, LPARAM data) {
  List* l = Get(id);
  if (l == nullptr || row < 0 || row >= static_cast<int>(l->rows.size())) return;
  // Rows put straight into the List that Add returns have no value yet, so data is first brought
  // to the length of rows; values already there are kept.
  l->data.resize(l->rows.size(), 0);
  l->data[static_cast<size_t>(row)] = data;
}

LPARAM RecordingReportList::RowData(int id, int row) const {
  const List* l = Find(id);
  if (l == nullptr || row < 0 || row >= static_cast<int>(l->data.size())) return 0;
  return l->data[static_cast<size_t>(row)];
}

void RecordingReportList::DeleteRow(int id, int row) {
  List* l = Get(id);
  if (l == nullptr || row < 0 || row >= static_cast<int>(l->rows.size())) return;
  l->rows.erase(l->rows.begin() + row);
  if (static_cast<size_t>(row) < l->data.size()) l->data.erase(l->data.begin() + row);
  // The selection follows its row: with row 3 selected, deleting row 1 makes it 2, deleting row 3
  // leaves none, and deleting row 5 changes nothing.
  if (l->selected == row) l->selected = kNoItem;
  else if (l->selected > row) --l->selected;
}

int Win32ReportList::LastRowInView(int id) const {
  HWND list = GetDlgItem(dialog_, id);
  if (list == nullptr || ListView_GetItemCount(list) == 0) return kNoItem;
  // This is worked out from the page size, so it can lie past the last row: top row 0 and a page
  // of ten give 9 even for three rows.
  return ListView_GetTopIndex(list) + ListView_GetCountPerPage(list) - 1;
}

void Win32ReportList::ScrollIntoView(int id, int row) {
  HWND list = GetDlgItem(dialog_, id);
  if (list != nullptr && row >= 0) ListView_EnsureVisible(list, row, FALSE);
}

int RecordingReportList::LastRowInView(int id) const {
  const List* l = Find(id);
  if (l == nullptr || l->rows.empty()) return kNoItem;
  return l->top + l->perPage - 1;
}

void RecordingReportList::ScrollIntoView(int id, int row) {
  List* l = Get(id);
  if (l == nullptr || row < 0 || row >= static_cast<int>(l->rows.size())) return;
  if (row < l->top) l->top = row;
  // With top 0 and a page of 4, rows 0 to 3 are in view; asking for row 6 sets top to 6 - 4 + 1 =
  // 3, which makes row 6 the last one in view.
  if (row > l->top + l->perPage - 1) l->top = row - l->perPage + 1;
}

void Win32ReportList::EndOnWholeRow(int id) { EndListOnWholeRow(GetDlgItem(dialog_, id)); }

void RecordingReportList::EndOnWholeRow(int id) {
  // Only the request is noted; the page size and the rows stay as they are.
  if (List* l = Get(id)) l->wholeRows = true;
}
