#include "dproc/uni/sheet/prologue/sheet_help.h"

#include <commctrl.h>
#include <prsht.h>

namespace {

constexpr UINT_PTR kSheetHelpSubclass = 0x5A48;  // one per sheet

LRESULT CALLBACK SheetHelpProc(HWND sheet, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                               DWORD_PTR /*data*/) {
  if (message == WM_HELP) {
    auto* page = reinterpret_cast<HWND>(SendMessageW(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    if (page != nullptr) {
      PSHNOTIFY help{{sheet, 0, static_cast<UINT>(PSN_HELP)}, 0};
      SendMessageW(page, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&help));
      return TRUE;
    }
  }
  if (message == WM_NCDESTROY) RemoveWindowSubclass(sheet, &SheetHelpProc, id);
  return DefSubclassProc(sheet, message, wParam, lParam);
}

}  // namespace

void FollowSheetHelp(HWND page, UINT message, LPARAM lParam) {
  HWND sheet = page != nullptr ? GetParent(page) : nullptr;
  if (sheet == nullptr) return;
  if (message == WM_NOTIFY && lParam != 0 &&
      reinterpret_cast<const NMHDR*>(lParam)->code == static_cast<UINT>(PSN_SETACTIVE)) {
    SetWindowSubclass(sheet, &SheetHelpProc, kSheetHelpSubclass, 0);
  } else if (message == WM_DESTROY) {
    RemoveWindowSubclass(sheet, &SheetHelpProc, kSheetHelpSubclass);
  }
}
