/*
 * Makes the list redraw full rows by enlarging the update region before the list's own procedure
 * handles WM_PAINT.
 */
#include "common/listview/full_width_repaint.h"
#include "common/trace/barrier.h"

namespace {

constexpr UINT_PTR kSubclassId = 0x4657;  // one id for this subclass on any list

}  // namespace

LRESULT CALLBACK FullWidthRepaintSubclassProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                              DWORD_PTR) {
  return Barrier("FullWidthRepaintSubclassProc", 0, [&]() -> LRESULT {
    if (message == WM_PAINT) {
      RECT update{};
      RECT client{};
      if (GetUpdateRect(list, &update, FALSE) && GetClientRect(list, &client)) {
        // An update from x = 40 to 90 in a client 300 wide becomes 0 to 300; top and bottom stay
        // as they were.
        update.left = client.left;
        update.right = client.right;
        ValidateRect(list, nullptr);
        InvalidateRect(list, &update, FALSE);
      }
    } else if (message == WM_NCDESTROY) {
      // A subclass has to be removed before its window is gone.
      RemoveWindowSubclass(list, &FullWidthRepaintSubclassProc, id);
    }
    return DefSubclassProc(list, message, wParam, lParam);
  });
}

bool InstallFullWidthRepaint(HWND list) {
  // A second install on the same list adds no second layer, as procedure and id match the first.
  return list != nullptr && SetWindowSubclass(list, &FullWidthRepaintSubclassProc, kSubclassId, 0) != FALSE;
}
