// The Watermarks/Forms page's exported procedure: the page's steps, its
// watermark list drawn with the shared and personal marks, and the session's
// font list and preview record released with the page.
#include <windows.h>
#include <prsht.h>

#include "common/cliptest/clip_test_dialog.h"
#include "common/contracts/dproc_funcs.h"
#include "common/resid/control_ids.h"
#include "common/session/session_accessors.h"
#include "common/trace/barrier.h"
#include "dproc/uni/marks/stamps/headerfooter/device_setting_draw.h"
#include "dproc/uni/marks/watermark/font_name_list.h"
#include "dproc/uni/marks/watermark/watermark_list_draw.h"
#include "dproc/uni/pages/watermarks/watermark_page.h"
#include "dproc/uni/marks/watermark/watermark_preview.h"
#include "dproc/uni/marks/watermark/wmorder.h"
#include "dproc/uni/sheet/controls/whole_rows.h"
#include "dproc/uni/sheet/prologue/dlg_context.h"

namespace {

// Row height in pixels for the IDC_WO_HEADER_FOOTER_DEVICE control; the watermark list takes
// kWatermarkItemHeight instead.
constexpr UINT kPresetItemHeight = 16;

// Answers the measure and draw messages of the page's two owner-drawn controls and returns false
// for everything else, which then goes on to RunDocPage. A dialog procedure hands its answer back
// through DWLP_MSGRESULT, so each handled branch sets that before it returns true. The measure
// branch reads no session data, because Windows asks for the height of fixed-height items before
// WM_INITDIALOG.
bool AnswerWatermarkItems(HWND page, UINT message, LPARAM lParam) {
  if (message == WM_MEASUREITEM && lParam != 0) {
    auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
    if (measure->CtlID == static_cast<UINT>(IDC_WO_HEADER_FOOTER_DEVICE)) {
      measure->itemHeight = kPresetItemHeight;
      SetWindowLongPtrW(page, DWLP_MSGRESULT, TRUE);
      return true;
    }
    if (measure->CtlID != static_cast<UINT>(IDC_WO_WATERMARK_LIST)) return false;
    measure->itemHeight = kWatermarkItemHeight;
    SetWindowLongPtrW(page, DWLP_MSGRESULT, TRUE);
    return true;
  }
  if (message == WM_DRAWITEM && lParam != 0) {
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    if (item->CtlID == static_cast<UINT>(IDC_WO_HEADER_FOOTER_DEVICE)) {
      DrawDeviceSettingItem(page, item);
      SetWindowLongPtrW(page, DWLP_MSGRESULT, TRUE);
      return true;
    }
    if (item->CtlID != static_cast<UINT>(IDC_WO_WATERMARK_LIST)) return false;
    // An empty list sends itemID -1, and a row may carry no data, so `row` is dereferenced only
    // after both tests in the next statement; otherwise the item is drawn as not public.
    const auto* row = reinterpret_cast<const WMORDER*>(item->itemData);
    DrawWatermarkListItem(page, item, row != nullptr && item->itemID != static_cast<UINT>(-1) && row->bPublic != 0);
    SetWindowLongPtrW(page, DWLP_MSGRESULT, TRUE);
    return true;
  }
  return false;
}

// Frees the two session records that go with this page. Each is cast back to its own type so that
// the right destructor runs, and each field is nulled so that a second call deletes nothing.
// Without a session there is nothing to free.
void ReleasePageRecords(HWND page) {
  SESSIONWORK* work = GetSessionWork(GetDlgContext(page));
  if (work == nullptr) return;
  delete static_cast<FontNameList*>(work->fontNames);
  work->fontNames = nullptr;
  delete static_cast<WMKPREVIEW*>(work->watermarkPreview);
  work->watermarkPreview = nullptr;
}

}  // namespace

extern "C" INT_PTR CALLBACK Prc_DocWOProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("Prc_DocWOProc", 0, [&]() -> INT_PTR {
    if (AnswerWatermarkItems(page, message, lParam)) return TRUE;
    // The release comes before RunDocPage sees the same message, since ReleasePageRecords finds
    // the session through the page's context. Neither this step nor the next ends the message:
    // both fall through to RunDocPage.
    if (message == WM_DESTROY) ReleasePageRecords(page);
    if (message == WM_INITDIALOG) {
      HWND list = GetDlgItem(page, IDC_WO_WATERMARK_LIST);
      // The clip test measures the watermarks' names where they are drawn.
      SetClipTestItemRoom(list, WatermarkItemTextLeft());
      // The list's last row in view is a whole one.
      EndListOnWholeRow(list);
    }
    return RunDocPage(kWatermarkPageId, &MakeWatermarkPage, WatermarkPageHelpIds(), page, message, wParam, lParam);
  });
}
