#include "dproc/uni/printer/intray/intray_list_draw.h"

#include <commctrl.h>

#include <string>

#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/printer/intray/intray_list.h"
#include "common/listview/full_width_repaint.h"
#include "common/listview/row_colours.h"
#include "dproc/uni/sheet/dlgview/report_list.h"

namespace {

constexpr int kUprightIcon = 473;
constexpr int kSidewaysIcon = 474;
enum : int { kUprightImage = 0, kSidewaysImage = 1, kWarningImage = 2 };
constexpr int kIconRoom = 16;

HICON LoadSmallIcon(HMODULE module, LPCWSTR id) {
  return static_cast<HICON>(LoadImageW(module, id, IMAGE_ICON, 16, 16, module == nullptr ? LR_SHARED : 0));
}

}  // namespace

void InTrayList_InitImages(HWND dialog) {
  HWND list = GetDlgItem(dialog, kInTrayList);
  if (list == nullptr) return;
  InstallFullWidthRepaint(list);
  HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 3, 0);
  if (images == nullptr) return;
  for (int id : {kUprightIcon, kSidewaysIcon}) {
    HICON icon = ImageModule() != nullptr ? LoadSmallIcon(ImageModule(), MAKEINTRESOURCEW(id)) : nullptr;
    // A missing picture keeps the places of the others.
    if (icon == nullptr) icon = LoadSmallIcon(nullptr, IDI_APPLICATION);
    ImageList_AddIcon(images, icon);
    if (ImageModule() != nullptr) DestroyIcon(icon);
  }
  ImageList_AddIcon(images, LoadSmallIcon(nullptr, IDI_WARNING));
  if (HIMAGELIST old = ListView_SetImageList(list, images, LVSIL_SMALL)) ImageList_Destroy(old);
}

void InTrayList_FreeImages(HWND dialog) {
  HWND list = GetDlgItem(dialog, kInTrayList);
  if (list == nullptr) return;
  if (HIMAGELIST old = ListView_SetImageList(list, nullptr, LVSIL_SMALL)) ImageList_Destroy(old);
}

void InTrayList_DrawItem(HWND dialog, const DRAWITEMSTRUCT* item, int columns, const DEVOPTION* opt) {
  HWND list = item->hwndItem;
  const int saved = SaveDC(item->hDC);
  RECT client{};
  GetClientRect(list, &client);
  RECT row = item->rcItem;
  row.left += 1;
  row.right = client.right - 1;
  if (item->itemID == static_cast<UINT>(-1)) {
    DrawFocusRect(item->hDC, &row);
    RestoreDC(item->hDC, saved);
    return;
  }
  // The list does not show its selection.
  const ROWCOLOURS colours = ListRowColours(list, item->itemState, false);
  HBRUSH brush = CreateSolidBrush(colours.back);
  FillRect(item->hDC, &row, brush);
  SetBkMode(item->hDC, TRANSPARENT);
  SetTextColor(item->hDC, colours.fore);
  HIMAGELIST images = ListView_GetImageList(list, LVSIL_SMALL);
  Win32ReportList cells(dialog);
  const int index = static_cast<int>(item->itemID);
  const LONG base = LOWORD(GetDialogBaseUnits());
  TEXTMETRICW metrics{};
  GetTextMetricsW(item->hDC, &metrics);
  for (int column = 0; column < columns; ++column) {
    RECT cell{};
    if (!ListView_GetSubItemRect(list, index, column, LVIR_BOUNDS, &cell)) continue;
    if (column == 0) {
      RECT label{};
      ListView_GetItemRect(list, index, &label, LVIR_BOUNDS);
      cell.left = label.left;
      cell.right = cell.left + ListView_GetColumnWidth(list, 0);
    }
    const RECT columnRect = cell;
    FillRect(item->hDC, &columnRect, brush);
    const std::wstring text = cells.Cell(kInTrayList, index, column);
    if (column == 0) {
      // A tray the model marks unavailable: the warning icon before its name.
      for (const INTRAYENTRY& tray : LastFilledInTrays()) {
        if (_wcsicmp(tray.name.c_str(), text.c_str()) != 0) continue;
        if (tray.head.constrained != 0 && images != nullptr) {
          ImageList_Draw(images, kWarningImage, item->hDC, columnRect.left, columnRect.top, ILD_TRANSPARENT);
        }
        break;
      }
      cell.left += kIconRoom;
    } else if (column == 2) {
      const bool upright = opt != nullptr && index < kDevOptionTrays && opt->Tray[index].nPaperDir == 1;
      if (images != nullptr) {
        ImageList_Draw(images, upright ? kUprightImage : kSidewaysImage, item->hDC, columnRect.left, columnRect.top,
                       ILD_TRANSPARENT);
      }
      cell.left += kIconRoom;
    }
    cell.left += base / 4;
    cell.top += (cell.bottom - cell.top - metrics.tmHeight) / 2;
    DrawTextW(item->hDC, text.c_str(), -1, &cell, DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  DeleteObject(brush);
  if ((item->itemState & ODS_FOCUS) != 0 && GetFocus() == list) DrawFocusRect(item->hDC, &row);
  RestoreDC(item->hDC, saved);
}
