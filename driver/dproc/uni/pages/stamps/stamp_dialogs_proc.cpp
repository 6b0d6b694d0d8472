// The dialog procedures of the stamp dialogs of the Watermarks/Forms page:
// each the sub-dialog protocol around its dialog's steps, with the owner-
// drawn lists, stop icons and, for Header / Footer Detail, the read-only
// list view of the chosen preset. The date and time format dialog keeps a
// copy of the record of its own, since it opens over another dialog whose
// Cancel needs the session's scratch copy.
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "common/features/option_item.h"
#include "common/resid/stamp_dialog_ids.h"
#include "common/trace/barrier.h"
#include "dproc/uni/marks/stamps/headerfooter/device_setting_draw.h"
#include "dproc/uni/marks/stamps/stamp_texts.h"
#include "dproc/uni/pages/protocol/option_combo_draw.h"
#include "dproc/uni/pages/protocol/page_items.h"
#include "dproc/uni/pages/protocol/sub_dialog_proc.h"
#include "dproc/uni/pages/stamps/date_time_format_dialog.h"
#include "dproc/uni/pages/stamps/date_time_page_dialog.h"
#include "dproc/uni/pages/stamps/header_footer_dialog.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"

namespace {

constexpr DWORD kHeaderFooterHelpTopic = 4600;
constexpr DWORD kDateTimePageHelpTopic = 4400;
constexpr DWORD kDateTimeFormatHelpTopic = 5900;
constexpr UINT kItemHeight = 16;
constexpr UINT kColourItemHeight = 20;
constexpr UINT kPositionItemHeight = 32;
// The position pictures: frame 2 x value - 2 of the strip and its mask.
constexpr int kPositionImage = 1064;
constexpr int kPositionMask = 1065;

// The detail list view: three columns of a third of its width each, the
// item, the header and the footer; five rows.
void FillDetailList(HWND dialog, const HFDETAIL& detail, bool first) {
  HWND list = GetDlgItem(dialog, IDC_HFE_DETAIL);
  // Also the way out when there is no dialog window, as `DetailSink` may pass a null one.
  if (list == nullptr) return;
  // Drawing is off while the rows are rebuilt, so the list does not repaint for each cell. It must
  // be switched on again below on every path from here.
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  // The columns outlast the deletion of the rows, so they are inserted on the first call only; a
  // second `first` would add three more.
  if (first) {
    if (HWND header = ListView_GetHeader(list)) {
      // Without HDS_BUTTONS the headings no longer act as push buttons, which suits a list that
      // only shows.
      SetWindowLongPtrW(header, GWL_STYLE, GetWindowLongPtrW(header, GWL_STYLE) & ~static_cast<LONG_PTR>(HDS_BUTTONS));
    }
    RECT client{};
    GetClientRect(list, &client);
    const char* titles[] = {"HFE_Detail_PrintItem", "HFE_Detail_Header", "HFE_Detail_Footer"};
    for (int c = 0; c < 3; ++c) {
      // A copy in a string of its own, because `pszText` wants a writable pointer; it only has to
      // live until the insert message returns.
      std::wstring title = StampTextOfKey(g_DispHeaderFooterEdit, titles[c]);
      LVCOLUMNW column{};
      column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
      column.fmt = LVCFMT_LEFT;
      // The division drops the remainder: a client width of 200 gives three columns of 66 and
      // leaves 2 pixels free.
      column.cx = (client.right - client.left) / 3;
      column.pszText = title.data();
      column.iSubItem = c;
      SendMessageW(list, LVM_INSERTCOLUMNW, c, reinterpret_cast<LPARAM>(&column));
    }
  }
  SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
  // The order must match that of the rows in `HFDETAIL`, since one index reads both. There must be
  // a key for each of the `kHfDetailRows` rows the loop runs over.
  const char* rows[] = {"HFE_Detail_String", "HFE_Detail_DateTime", "HFE_Detail_SerialNum", "HFE_Detail_JobNum",
                        "HFE_Detail_UserName"};
  for (int r = 0; r < static_cast<int>(kHfDetailRows); ++r) {
    std::wstring cells[3] = {StampTextOfKey(g_DispHeaderFooterEdit, rows[r]), detail[r].header, detail[r].footer};
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = r;
    item.pszText = cells[0].data();
    // The row has to exist before its other cells can be set, so the item name goes in first and
    // the header and footer texts follow as subitems 1 and 2.
    SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    for (int c = 1; c < 3; ++c) {
      item.iSubItem = c;
      item.pszText = cells[c].data();
      SendMessageW(list, LVM_SETITEMTEXTW, r, reinterpret_cast<LPARAM>(&item));
    }
  }
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  // What changed while drawing was off has not been painted, so the whole list is invalidated.
  InvalidateRect(list, nullptr, TRUE);
}

bool MeasureHeaderFooterItem(HWND, MEASUREITEMSTRUCT* item) {
  const int id = static_cast<int>(item->CtlID);
  if (id != IDC_HFE_PRESET && id != IDC_HFE_PAGES && id != IDC_HFE_COLOR) return false;
  item->itemHeight = kItemHeight;
  return true;
}

// The lists pass on what their painter answers, while a stop icon counts as drawn once its painter
// was called.
bool DrawHeaderFooterItem(HWND dialog, const DRAWITEMSTRUCT* item) {
  switch (static_cast<int>(item->CtlID)) {
    case IDC_HFE_PRESET: return DrawDeviceSettingItem(dialog, item) != FALSE;
    case IDC_HFE_PAGES: return DrawOptionComboItem(item) != FALSE;
    // A colour without a swatch of its own shows its text alone.
    case IDC_HFE_COLOR: return DrawColourSwatchItem(item, true) != FALSE;
    case IDC_HFE_HEADER_STOP:
    case IDC_HFE_FOOTER_STOP:
    case IDC_HFE_COLOR_STOP: ReqDrawStopInfoIcon(dialog, static_cast<int>(item->CtlID), item); return true;
    default: return false;
  }
}

// The heights depend on the control alone and the window is not used, which is why the opening
// step can pass a null one.
bool MeasureDateTimePageItem(HWND, MEASUREITEMSTRUCT* item) {
  switch (static_cast<int>(item->CtlID)) {
    case IDC_DPE_DATE_COLOR:
    case IDC_DPE_NUM_COLOR: item->itemHeight = kColourItemHeight; return true;
    case IDC_DPE_DATE_POS:
    case IDC_DPE_NUM_POS: item->itemHeight = kPositionItemHeight; return true;
    default: return false;
  }
}

bool DrawDateTimePageItem(HWND dialog, const DRAWITEMSTRUCT* item) {
  switch (static_cast<int>(item->CtlID)) {
    // A colour without a swatch of its own shows black's.
    case IDC_DPE_DATE_COLOR:
    case IDC_DPE_NUM_COLOR: return DrawColourSwatchItem(item, true, kBlackSwatch) != FALSE;
    case IDC_DPE_DATE_POS:
    case IDC_DPE_NUM_POS: {
      const auto* row = reinterpret_cast<const OPTIONITEM*>(item->itemData);
      // An item number of -1 is what Windows sends for a combo box with nothing to draw, and
      // CB_ERR is no row pointer either. The row is read only after these tests.
      const bool hasRow = item->itemID != static_cast<UINT>(-1) && row != nullptr &&
                          item->itemData != static_cast<ULONG_PTR>(CB_ERR);
      // Value 1 draws frame 0, value 2 frame 2 and value 3 frame 4. Without a row, -1 is passed in
      // place of a frame.
      return DrawPictureComboItem(item, kPositionImage, kPositionMask, hasRow ? 2 * row->value - 2 : -1) != FALSE;
    }
    case IDC_DPE_DATE_STOP:
    case IDC_DPE_PAGE_STOP:
    case IDC_DPE_START_PAGE_STOP: ReqDrawStopInfoIcon(dialog, static_cast<int>(item->CtlID), item); return true;
    default: return false;
  }
}

// The dialog's steps for its template (2055 or 191).
template <int Template>
INT_PTR DateTimePageProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (AnswerOwnerItems(dialog, message, lParam, &MeasureDateTimePageItem, &DrawDateTimePageItem)) return TRUE;
  // Each template number gets its own instantiation and so its own static table. `Template` is a
  // compile-time constant, so the steps can use it without capturing anything.
  static const SUBDIALOGSTEPS steps = {
      [](PAGEENV& env) {
        // The icons, tooltip and list heights need a real window; a view without one goes straight
        // to the dialog's own `Init`.
        if (HWND window = env.view.Window()) {
          CreateStopIconToolWnds(window);
          CreateKindTooltip(Template, window);
          StoreStopIconRect(window);
          // The lists asked their heights before the procedure could answer.
          FitPictureLists(window, [](MEASUREITEMSTRUCT* item) { return MeasureDateTimePageItem(nullptr, item); });
        }
        DateTimePageDialog(env, Template).Init();
      },
      [](PAGEENV& env) { return DateTimePageDialog(env, Template).Ok(); },
      [](PAGEENV& env, WORD code, WORD id) { return DateTimePageDialog(env, Template).Command(code, id); }};
  static const SUBDIALOGHELP help = {DateTimePageHelpIds(), kDateTimePageHelpTopic};
  return RunSubDialogProc(Template, steps, dialog, message, wParam, lParam, &help);
}

// The sink keeps the window handle by value and not `env`, so it stays valid after this function
// has returned. `HeaderFooterDialog` itself thus never touches the list view.
HFDETAILSINK DetailSink(PAGEENV& env) {
  HWND dialog = env.view.Window();
  return [dialog](const HFDETAIL& detail, bool first) { FillDetailList(dialog, detail, first); };
}

}  // namespace

INT_PTR CALLBACK HeaderFooterDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("HeaderFooterDlgProc", 0, [&]() -> INT_PTR {
    // Owner-draw messages are answered before the protocol sees them, and everything else goes on
    // to it.
    if (AnswerOwnerItems(dialog, message, lParam, &MeasureHeaderFooterItem, &DrawHeaderFooterItem)) return TRUE;
    static const SUBDIALOGSTEPS steps = {
        [](PAGEENV& env) {
          if (HWND window = env.view.Window()) {
            StoreStopIconRect(window);
            CreateStopIconToolWnds(window);
            CreateKindTooltip(kHeaderFooterDialogId, window);
            FitPictureLists(window, [](MEASUREITEMSTRUCT* item) { return MeasureHeaderFooterItem(nullptr, item); });
          }
          // Each step builds its own dialog object with a new sink, so nothing kept in a member
          // survives to the next message. What has to last belongs in `env`.
          HeaderFooterDialog(env, DetailSink(env)).Init();
        },
        [](PAGEENV& env) { return HeaderFooterDialog(env, DetailSink(env)).Ok(); },
        [](PAGEENV& env, WORD code, WORD id) { return HeaderFooterDialog(env, DetailSink(env)).Command(code, id); }};
    static const SUBDIALOGHELP help = {HeaderFooterHelpIds(), kHeaderFooterHelpTopic};
    return RunSubDialogProc(kHeaderFooterDialogId, steps, dialog, message, wParam, lParam, &help);
  });
}

// The two date and time page procedures differ only in the template number. Windows does not tell
// a dialog procedure which template it was made from, so each template has its own entry point.
INT_PTR CALLBACK DateTimePageDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("DateTimePageDlgProc", 0,
                 [&]() -> INT_PTR { return DateTimePageProc<2055>(dialog, message, wParam, lParam); });
}

INT_PTR CALLBACK DateTimePageShortDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("DateTimePageShortDlgProc", 0,
                 [&]() -> INT_PTR { return DateTimePageProc<191>(dialog, message, wParam, lParam); });
}

INT_PTR CALLBACK DateTimeFormatDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("DateTimeFormatDlgProc", 0, [&]() -> INT_PTR {
    // This dialog has no owner-drawn items of its own to answer, so its opening step makes only
    // the stop icon windows and the tooltip and fits no list heights.
    static const SUBDIALOGSTEPS steps = {
        [](PAGEENV& env) {
          if (HWND window = env.view.Window()) {
            CreateStopIconToolWnds(window);
            CreateKindTooltip(kDateTimeFormatDialogId, window);
          }
          DateTimeFormatDialog(env).Init();
        },
        [](PAGEENV& env) { return DateTimeFormatDialog(env).Ok(); },
        [](PAGEENV& env, WORD code, WORD id) { return DateTimeFormatDialog(env).Command(code, id); },
        nullptr,
        nullptr,
        true};
    static const SUBDIALOGHELP help = {DateTimeFormatHelpIds(), kDateTimeFormatHelpTopic};
    return RunSubDialogProc(kDateTimeFormatDialogId, steps, dialog, message, wParam, lParam, &help);
  });
}
