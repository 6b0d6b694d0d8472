/*
 * Chooses and draws the preview of a page and words the button that switches it. DrawSettingView
 * asks in turn for a printer page, the session's printer toggle and a page with its own painter,
 * and otherwise draws the paper view. The printer view goes through a service of the device
 * library that may be absent. The caption is looked up in a display-string table by a key that
 * depends on the toggle.
 */
#include "dproc/uni/sheet/views/setting_view.h"

#include <cstring>

#include "common/session/session_accessors.h"
#include "dproc/uni/sheet/views/blit_executor.h"
#include "dproc/uni/sheet/views/paper_view.h"
#include "dproc/uni/sheet/pagerows/page_rows.h"
#include "dproc/uni/sheet/views/prn_view_info.h"
#include "dproc/uni/sheet/views/view_services.h"

namespace {

// The printer pages show the printer's view.
bool IsPrinterPage(int pageId) {
  const PAGEIDROW* page = FindPageRow(pageId);
  return page != nullptr && page->preview == PreviewKind::Printer;
}

void DrawPrinterView(HDC dc, const RECT& item, PAGECONTEXT* context, bool documentPage) {
  const VIEWSERVICES& services = ViewServices();
  if (services.drawPrinterView == nullptr) return;
  DEVOPTION* devOption = GetCurDevOption(context);
  if (devOption != nullptr) {
    PRNVIEWINFO record;
    // FillPrnViewInfo sets only the fields that apply, so the rest must be zero beforehand.
    std::memset(&record, 0, sizeof(record));
    FillPrnViewInfo(documentPage ? TRUE : FALSE, context, &record);
    RECT inner{item.left + 2, item.top + 2, item.right - 2, item.bottom - 2};
    services.drawPrinterView(dc, &inner, &record);
  }
  DrawViewFrame(dc, item);
}

}  // namespace

void DrawSettingView(int pageId, HWND window, HDC dc, const RECT* item, PAGECONTEXT* context, DWORD flags) {
  (void)window;
  if (dc == nullptr || item == nullptr) return;
  BOOL useSaved = (flags & kViewFromSaved) != 0;
  // Comes before the toggle test: printer pages pass false for documentPage, so their record
  // carries no tray, staple or fold values.
  if (IsPrinterPage(pageId)) return DrawPrinterView(dc, *item, context, false);
  SESSIONWORK* work = GetSessionWork(context);
  if (work != nullptr && work->printerView) return DrawPrinterView(dc, *item, context, true);
  if (const PAGEROW* row = FindViewPainter(pageId)) return row->drawView(dc, item, context, useSaved);
  DrawPaperView(dc, item, context, useSaved);
}

const WCHAR* FindViewToggleText(const DISPSTRTBL* table, size_t rows, int pageId, BOOL toggle) {
  if (table == nullptr) return nullptr;
  const char* key = "ViewPrinter";
  if (toggle) {
    const PAGEROW* own = FindViewCaptionRow(pageId);
    // With the toggle on, a page with its own caption row names its own view; other pages fall
    // back to the paper view's key.
    key = own != nullptr ? own->viewCaptionKey : "ViewPaper";
  }
  for (const DISPSTRTBL* row = table; row < table + rows && row->key[0] != '\0'; ++row) {
    // The compare is bounded by the field, so a key that fills it without a terminator isn't read
    // past its end.
    if (row->ids[0] == kViewToggleButton && strncmp(row->key, key, sizeof(row->key)) == 0) return row->text;
  }
  return nullptr;
}

void SetViewToggleCaption(int pageId, HWND window, BOOL toggle) {
  const WCHAR* text = FindViewToggleText(ViewServices().property0, ViewServices().property0Rows, pageId, toggle);
  if (text == nullptr) return;
  WCHAR bounded[kDispTextChars];
  // Longer texts are cut; lstrcpynW counts the terminator within the given size.
  lstrcpynW(bounded, text, static_cast<int>(kDispTextChars));
  SetDlgItemTextW(window, kViewToggleButton, bounded);
}
