#include "dproc/uni/presets/detail/detail_view.h"

#include <commctrl.h>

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

void SetCell(HWND list, int row, int column, const std::wstring& text) {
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
    item.lParam = i + 1;
    SendMessageW(tab, TCM_INSERTITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
  }
}

void InitEasySetDetailList(HWND list, HMODULE imageModule) {
  RECT client{};
  GetClientRect(list, &client);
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

void ShowEasySetDetail(HWND tab, HWND list, const SettingsWorkRecord* work, const DetailSource& source) {
  if (work == nullptr || work->oem == nullptr) return;
  TCITEMW item{};
  item.mask = TCIF_PARAM;
  const LRESULT selected = SendMessageW(tab, TCM_GETCURSEL, 0, 0);
  if (selected < 0 || !SendMessageW(tab, TCM_GETITEMW, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(&item)))
    return;
  if (item.lParam < 1 || item.lParam > kDetailTabCount) return;
  const std::vector<DetailRow> rows = BuildDetailRows(static_cast<DetailTab>(item.lParam), *work, source);
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
  for (size_t i = 0; i < rows.size(); ++i) {
    const DetailRow& row = rows[i];
    std::wstring caption = DetailCaption(row, source);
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
  for (int c = 0; c < kColumns; ++c) SendMessageW(list, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(c), LVSCW_AUTOSIZE_USEHEADER);
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}
