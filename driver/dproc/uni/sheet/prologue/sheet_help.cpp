#include "dproc/uni/sheet/prologue/sheet_help.h"

#include <commctrl.h>
#include <prsht.h>

#include "common/trace/barrier.h"

namespace {

constexpr UINT_PTR kSheetHelpSubclass = 0x5A48;  // one per sheet

// A request from the sheet's own windows (its tab strip, its buttons, the
// sheet itself): not one a dialog the sheet owns or a page's control handed
// on, which asked for its own topic (a dialog's parent is its owner, so the
// windows inside the sheet are told apart by their ancestor).
bool IsSheetsOwn(HWND sheet, const HELPINFO& info) {
  if (info.iContextType != HELPINFO_WINDOW) return false;
  auto* item = static_cast<HWND>(info.hItemHandle);
  return item == sheet || (item != nullptr && GetAncestor(item, GA_PARENT) == sheet);
}

LRESULT CALLBACK SheetHelpProc(HWND sheet, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                               DWORD_PTR /*data*/) {
  return Barrier("SheetHelpProc", LRESULT{0}, [&]() -> LRESULT {
    if (message == WM_HELP && lParam != 0 && IsSheetsOwn(sheet, *reinterpret_cast<const HELPINFO*>(lParam))) {
      auto* page = reinterpret_cast<HWND>(SendMessageW(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
      if (page != nullptr) {
        PSHNOTIFY help{{sheet, 0, static_cast<UINT>(PSN_HELP)}, 0};
        SendMessageW(page, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&help));
        return TRUE;
      }
    }
    if (message == WM_NCDESTROY) RemoveWindowSubclass(sheet, &SheetHelpProc, id);
    return DefSubclassProc(sheet, message, wParam, lParam);
  });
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
