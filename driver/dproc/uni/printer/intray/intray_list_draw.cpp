#include "dproc/uni/printer/intray/intray_list_draw.h"

#include <commctrl.h>

#include <iterator>

#include "dproc/uni/model/attach/ui_library.h"
#include "common/handles/handles.h"
#include "dproc/uni/printer/intray/intray_list.h"
#include "common/listview/full_width_repaint.h"
#include "common/listview/tray_row_draw.h"

namespace {

constexpr int kUprightIcon = 473;
constexpr int kSidewaysIcon = 474;
enum : int { kUprightImage = 0, kSidewaysImage = 1, kWarningImage = 2 };

HICON LoadSmallIcon(HMODULE module, LPCWSTR id) {
  return static_cast<HICON>(LoadImageW(module, id, IMAGE_ICON, 16, 16, module == nullptr ? LR_SHARED : 0));
}

}  // namespace

void InTrayList_InitImages(HWND dialog) {
  HWND list = GetDlgItem(dialog, kInTrayList);
  if (list == nullptr) return;
  // The list starts empty: its rows are filled for the images it gets now.
  ListView_DeleteAllItems(list);
  InstallFullWidthRepaint(list);
  HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 3, 0);
  if (images == nullptr) return;
  for (int id : {kUprightIcon, kSidewaysIcon}) {
    IconHandle own(ImageModule() != nullptr ? LoadSmallIcon(ImageModule(), MAKEINTRESOURCEW(id)) : nullptr);
    // A missing picture keeps the places of the others (with the system's
    // shared icon, which is never destroyed).
    ImageList_AddIcon(images, own ? own.get() : LoadSmallIcon(nullptr, IDI_APPLICATION));
  }
  ImageList_AddIcon(images, LoadSmallIcon(nullptr, IDI_WARNING));
  ImageListHandle old(ListView_SetImageList(list, images, LVSIL_SMALL));
}

void InTrayList_FreeImages(HWND dialog) {
  HWND list = GetDlgItem(dialog, kInTrayList);
  if (list == nullptr) return;
  ImageListHandle old(ListView_SetImageList(list, nullptr, LVSIL_SMALL));
}

void InTrayList_DrawItem(HWND, const DRAWITEMSTRUCT* item, int columns, const DEVOPTION* opt) {
  // The row's data, as the fill kept it: the warning icon before the name of a
  // tray the model marks unavailable; the direction of the paper in the
  // tray's row.
  const auto index = static_cast<int>(item->itemID);
  LVITEMW row{};
  row.mask = LVIF_PARAM;
  row.iItem = index;
  const LPARAM data = index >= 0 && ListView_GetItem(item->hwndItem, &row) ? row.lParam : 0;
  const int lead = InTrayRowConstrained(data) ? kWarningImage : -1;
  const int tray = InTrayRowOf(data);
  const bool upright = opt != nullptr && tray >= 0 && tray < static_cast<int>(std::size(opt->Tray)) &&
                       opt->Tray[tray].nPaperDir == 1;
  // The list does not show its selection.
  DrawTrayListRow(item, columns, {false, ListView_GetImageList(item->hwndItem, LVSIL_SMALL), lead, true, 2,
                                  opt != nullptr ? (upright ? kUprightImage : kSidewaysImage) : -1});
}
