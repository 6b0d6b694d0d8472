#include "dproc/uni/pages/protocol/page_items.h"

#include <map>

#include "common/handles/held_handle.h"
#include "common/resid/control_ids.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/sheet/hints/hint_area.h"
#include "dproc/uni/sheet/hints/stop_icon_table.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"
#include "dproc/uni/sheet/prologue/dlg_context.h"
#include "dproc/uni/sheet/views/setting_view.h"
#include "dproc/uni/sheet/views/summary_view.h"

namespace {

constexpr UINT kSummaryPanel = 1123;
constexpr UINT kPreview = 1235;

// The tooltip window of each page or dialog kind; `made` when it was made
// for the kind (and goes with the next of the kind), not lent by the sheet.
struct KINDTOOLTIP {
  HWND window = nullptr;
  bool made = false;
};

std::map<int, KINDTOOLTIP>& Tooltips() {
  static std::map<int, KINDTOOLTIP> tooltips;
  return tooltips;
}

HWND SetKindTooltip(int kind, HWND window, bool made) {
  KINDTOOLTIP& tooltip = Tooltips()[kind];
  if (tooltip.made && tooltip.window != window && IsWindow(tooltip.window)) ReleaseHeld<WindowHandle>(tooltip.window);
  tooltip = KINDTOOLTIP{window, made};
  return window;
}

}  // namespace

HWND PageTooltip(int pageId) {
  const auto found = Tooltips().find(pageId);
  return found != Tooltips().end() && IsWindow(found->second.window) ? found->second.window : nullptr;
}

HWND CreateKindTooltip(int kind, HWND owner) { return SetKindTooltip(kind, CreateToolTipWnd(owner), true); }

void CreatePageTooltips(int pageId, HWND page, HWND sheetTooltip) {
  // One tooltip window serves the page's stop icons, its controls and its
  // summary cells (each tool is its own window's or carries its own id):
  // every tooltip window costs the page's set-up a top-level window. A page
  // in a sheet uses the window of the sheet's tab tips.
  HWND tooltip = sheetTooltip != nullptr ? SetKindTooltip(pageId, sheetTooltip, false)
                                         : CreateKindTooltip(pageId, page);
  CreateStopIconToolWnds(page, tooltip);
  StoreStopIconRect(page);
}

bool IsStopIconControl(int controlId) {
  for (const STOPICONINFO* row = StopIconTable(); row->id != 0; ++row) {
    if (row->id == controlId) return true;
  }
  return false;
}

bool DrawCommonPageItem(int pageId, HWND page, const DRAWITEMSTRUCT* item) {
  if (item == nullptr) return false;
  if (item->CtlID == IDC_HINT_ICON) {
    DrawHintIcon(item);
    return true;
  }
  if (item->CtlID == kSummaryPanel) {
    DrawSummaryView(item->hDC, &item->rcItem, page, PageTooltip(pageId));
    return true;
  }
  if (item->CtlID == kPreview) {
    PAGECONTEXT* context = GetDlgContext(page);
    DrawSettingView(pageId, page, item->hDC, &item->rcItem, context,
                    GetApplyFlag(context) != 0 ? kViewFromSaved : 0);
    return true;
  }
  if (IsStopIconControl(static_cast<int>(item->CtlID))) {
    ReqDrawStopInfoIcon(page, static_cast<int>(item->CtlID), item);
    return true;
  }
  return false;
}
