#include "dproc/uni/sheet/hints/hint_area.h"

#include <cwchar>
#include <vector>

#include "common/contracts/dproc_funcs.h"
#include "common/handles/handles.h"
#include "common/trace/barrier.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "common/devdesc/devdesc.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/sheet/hints/hint_table.h"
#include "dproc/uni/sheet/hints/hint_text.h"
#include "dproc/uni/sheet/stopicons/masked_bitmap.h"
#include "dproc/uni/sheet/controls/value_text.h"

namespace {

constexpr int kHintBitmap = 410;
constexpr int kHintMask = 411;

RECT ClientRectOf(HWND page, HWND control) {
  RECT r{};
  GetWindowRect(control, &r);
  MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

HINTAREALAYOUT* LockLayout(HINTPAGEINFO* row) {
  return row == nullptr || row->layout == nullptr ? nullptr : static_cast<HINTAREALAYOUT*>(GlobalLock(row->layout));
}

// The rectangles of 1015 and 1016 once per page id; the icon grows to the
// bitmap's size around its centre.
void MeasureHintLayout(HWND page, HINTAREALAYOUT* layout) {
  if (layout->measured != 0) {
    return;
  }
  HWND icon = GetDlgItem(page, kHintIconControl);
  HWND text = GetDlgItem(page, kHintTextControl);
  if (icon == nullptr || text == nullptr) {
    return;
  }
  const WindowDc dcOwner(page);
  HDC dc = dcOwner.get();
  const int oldMode = dc != nullptr ? SetMapMode(dc, MM_TEXT) : 0;
  layout->text = ClientRectOf(page, text);
  layout->icon = ClientRectOf(page, icon);
  const SIZE bitmap = ImageBitmapSize(kHintBitmap);
  layout->icon = GrowRectAroundCentre(layout->icon, bitmap.cx, bitmap.cy);
  if (dc != nullptr) {
    SetMapMode(dc, oldMode);
  }
  layout->measured = 1;
}

void ShowControl(HWND page, int id, bool show) {
  HWND control = GetDlgItem(page, id);
  if (control != nullptr) {
    ShowWindow(control, show ? SW_SHOWNA : SW_HIDE);
  }
}

void MoveControl(HWND page, int id, const RECT& r) {
  HWND control = GetDlgItem(page, id);
  if (control != nullptr) {
    MoveWindow(control, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
  }
}

// A hint text that scrolls (a multi-line edit, on pages whose hint may run
// long) shows its scroll bar only while its text has more lines than the
// area shows; a static hint text keeps its template's look.
void FitHintScrollBar(HWND page) {
  HWND text = GetDlgItem(page, kHintTextControl);
  WCHAR kind[16] = {};
  if (text == nullptr || GetClassNameW(text, kind, 16) == 0 || _wcsicmp(kind, L"Edit") != 0) {
    return;
  }
  ShowScrollBar(text, SB_VERT, FALSE);
  if (GetWindowTextLengthW(text) == 0) {
    return;
  }
  const WindowDc dcOwner(text);
  HDC dc = dcOwner.get();
  if (dc == nullptr) {
    return;
  }
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(text, WM_GETFONT, 0, 0)));
  TEXTMETRICW metrics{};
  const bool measured = GetTextMetricsW(dc, &metrics) != FALSE && metrics.tmHeight > 0;
  SelectObject(dc, old);
  RECT area{};
  SendMessageW(text, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
  const LRESULT lines = SendMessageW(text, EM_GETLINECOUNT, 0, 0);
  if (measured && lines * metrics.tmHeight > area.bottom - area.top) {
    ShowScrollBar(text, SB_VERT, TRUE);
  }
}

}  // namespace

HINTFACTS CollectHintFacts(PAGECONTEXT* context) {
  HINTFACTS f;
  if (const OEMDEV* dev = GetCurOEMDev(context)) {
    f.doubleSides = dev->nDuplex;
    f.nupOn = dev->bNup != 0;
    f.frontCover = dev->bFrontCover != 0;
    f.backCover = dev->bBackCover != 0;
  }
  f.standAlone = context != nullptr && IsEmptySession(context);
  if (const SESSIONWORK* work = GetSessionWork(context)) f.deviceReadNotStored = (work->flags & kWorkDeviceReadNotStored) != 0;
  return f;
}

void DrawHintIcon(const DRAWITEMSTRUCT* item) {
  if (item == nullptr) {
    return;
  }
  DrawMaskedBitmap(item->hDC, item->rcItem, kHintBitmap, kHintMask);
}

namespace {

void DispHintControlWork(HWND page, PAGECONTEXT* context, int pageId) {
  if (page == nullptr) {
    return;
  }
  std::vector<WCHAR> buffer(kHintTextChars, L'\0');
  const HINTFACTS facts = CollectHintFacts(context);
  const bool builtin = GetBuiltinHintText(pageId, page, context, facts, buffer.data(), buffer.size()) != 0;

  const DEVDESC& desc = UiDevDesc();
  const int mgrType = desc.sw(DevSwitch::PrinterOverlay_MgrType);
  const int tablePage = HintTablePageId(pageId, mgrType);
  HINTPAGEINFO* row = FindHintPage(tablePage);

  bool show = builtin;
  if (row != nullptr && row->hasHints != 0) {
    int32_t rows[kHintRowsPerPage] = {};
    const int n = GetHintRows(tablePage, rows, kHintRowsPerPage);
    for (int i = 0; i < n; ++i) {
      AppendHintLine(buffer.data(), buffer.size(), MessageRow(MsgBlock::Hint, rows[i]).c_str());
    }
    show = true;
  }
  // A bulb with no words explains nothing: rows whose texts are all empty
  // leave the area hidden.
  show = show && buffer[0] != L'\0';

  HINTAREALAYOUT* layout = LockLayout(row);
  if (layout != nullptr) {
    MeasureHintLayout(page, layout);
  }
  if (show) {
    if (layout != nullptr && layout->measured != 0) {
      MoveControl(page, kHintTextControl, layout->text);
      MoveControl(page, kHintIconControl, layout->icon);
    }
    SetDlgItemTextW(page, kHintTextControl, HintAreaText(buffer.data()).c_str());
    FitHintScrollBar(page);
  } else if (layout != nullptr) {
    // Out of sight and without its last text, which no longer applies.
    MoveControl(page, kHintTextControl, RECT{});
    MoveControl(page, kHintIconControl, RECT{});
    SetDlgItemTextW(page, kHintTextControl, L"");
    FitHintScrollBar(page);
  } else {
    SetDlgItemTextW(page, kHintTextControl, L"");
    FitHintScrollBar(page);
  }
  if (layout == nullptr) {
    // A page or dialog without a row of the hint table keeps its area where
    // the template put it, shown only while there is something to read.
    ShowControl(page, kHintTextControl, show);
    ShowControl(page, kHintIconControl, show);
  }
  if (layout != nullptr) {
    GlobalUnlock(row->layout);
  }
}

}  // namespace

extern "C" void WINAPI DispHintControl(HWND page, PAGECONTEXT* context, int pageId) {
  Barrier("DispHintControl", [&] { DispHintControlWork(page, context, pageId); });
}
