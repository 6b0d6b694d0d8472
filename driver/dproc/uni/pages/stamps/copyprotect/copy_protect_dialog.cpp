/*
 * Hosts a tabbed dialog of two child pages, print items and composite method, and draws their
 * owner-drawn controls. InitHost creates both pages hidden and keeps each window handle in its
 * tab's lParam, which is the only place the pages are looked up from. A tab change first asks the
 * old page to leave, which may refuse, then hides it; the new page is told to enter before it is
 * shown. OK asks just the current page, because a page left earlier has already been through its
 * leave step. WM_DESTROY takes the pages down through the tabs.
 */
#include "dproc/uni/pages/stamps/copyprotect/copy_protect_dialog.h"

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "common/handles/handles.h"
#include "common/resid/dialog_ids.h"
#include "common/resid/stamp_number_ids.h"
#include "common/session/session_accessors.h"
#include "common/trace/barrier.h"
#include "dproc/uni/marks/stamps/stamp_number_texts.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/pages/protocol/option_combo_draw.h"
#include "dproc/uni/sheet/controls/item_marks.h"
#include "dproc/uni/pages/stamps/copyprotect/composite_method_page.h"
#include "dproc/uni/pages/stamps/copyprotect/device_strings_load.h"
#include "dproc/uni/pages/stamps/copyprotect/print_items_page.h"
#include "dproc/uni/pages/stamps/copyprotect/tab_page_proc.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"
#include "dproc/uni/sheet/stopicons/masked_bitmap.h"

namespace {

constexpr DWORD kHelpTopic = 4700;
// The host's own controls give no topics.
const DWORD kHostHelpIds[] = {0, 0};
constexpr int kReducedType = 2;
constexpr int kPictureSide = 32;

// Read from the device description on each call, so the template and the page objects built per
// message rest on the same value.
int DialogType() {
  const DEVDESC& desc = UiDevDesc();
  return desc.sw(DevSwitch::CopyProtect_DlgType);
}

HWND TabControl(HWND host) { return GetDlgItem(host, IDC_CPE_TABS); }

// Returns null for an index that has no tab, including the -1 that the tab control reports when
// nothing is selected.
HWND PageAt(HWND host, int index) {
  TCITEMW item{};
  item.mask = TCIF_PARAM;
  if (index < 0 || !TabCtrl_GetItem(TabControl(host), index, &item)) return nullptr;
  return reinterpret_cast<HWND>(item.lParam);
}

HWND CurrentPage(HWND host) { return PageAt(host, TabCtrl_GetCurSel(TabControl(host))); }

// The page answers through its message result whether it refuses the leave.
bool PageRefusesLeave(HWND page) {
  if (page == nullptr) return false;
  // SendMessageW returns after the page has handled the message, so its answer can be read from
  // DWLP_MSGRESULT straight away. A missing page refuses nothing.
  SendMessageW(page, kTabPageLeave, 0, 0);
  return GetWindowLongPtrW(page, DWLP_MSGRESULT) != 0;
}

void ShowPage(HWND page, bool show) {
  if (page == nullptr) return;
  // The enter message goes out while the page is still hidden, so whatever it updates is in place
  // before the page appears.
  if (show) SendMessageW(page, kTabPageEnter, 0, 0);
  EnableWindow(page, show ? TRUE : FALSE);
  ShowWindow(page, show ? SW_SHOW : SW_HIDE);
}

// Places `page` centred across the tab control's display area, its top a
// tab's height below the area's top, and above the tab control so that the
// control's own painting never covers it.
void PlacePage(HWND host, HWND page) {
  // Needs at least one tab, since the height of tab 0 is measured; AddPage therefore inserts the
  // tab first. With a display area from 10 to 410 and a page 300 wide, left becomes 10 + (400 -
  // 300) / 2 = 60.
  HWND tabs = TabControl(host);
  RECT area{};
  GetClientRect(tabs, &area);
  TabCtrl_AdjustRect(tabs, FALSE, &area);
  RECT tab{};
  TabCtrl_GetItemRect(tabs, 0, &tab);
  // The area is in the tab control's coordinates, but the page is a child of the host and is
  // positioned in the host's.
  MapWindowPoints(tabs, host, reinterpret_cast<POINT*>(&area), 2);
  RECT size{};
  GetWindowRect(page, &size);
  const int width = size.right - size.left;
  const int left = area.left + ((area.right - area.left) - width) / 2;
  SetWindowPos(page, HWND_TOP, left, area.top + (tab.bottom - tab.top), 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
}

// Creates the page before its tab because the tab carries the window handle. If creation fails no
// tab is added and the result is false.
bool AddPage(HWND host, PAGECONTEXT* context, int templateId, DLGPROC procedure, const WCHAR* title) {
  HWND page = CreateDialogParamW(DialogModule(), MAKEINTRESOURCEW(templateId), host, procedure,
                                 reinterpret_cast<LPARAM>(context));
  if (page == nullptr) return false;
  HWND tabs = TabControl(host);
  TCITEMW item{};
  item.mask = TCIF_TEXT | TCIF_PARAM;
  // pszText is not const, so the title is copied into a writable string that outlives the insert
  // call.
  std::wstring text = title;
  item.pszText = text.data();
  item.lParam = reinterpret_cast<LPARAM>(page);
  TabCtrl_InsertItem(tabs, TabCtrl_GetItemCount(tabs), &item);
  PlacePage(host, page);
  // A new page stays hidden and disabled, out of reach of mouse and keyboard, until ShowPage picks
  // it.
  ShowWindow(page, SW_HIDE);
  EnableWindow(page, FALSE);
  return true;
}

void InitHost(PAGEENV& env) {
  HWND host = env.view.Window();
  // Comes ahead of the pages, whose creation may already run their own initialisation.
  LoadDeviceStrings(host, env.context);
  if (host == nullptr) return;
  ReplaceDlgDispString(host, g_DispDlgCopyProtect);
  StoreStopIconRect(host);
  const int type = DialogType();
  const int second = CompositeMethodTemplate(type);
  // A page that cannot be made ends the dialog as Cancel would.
  if (!AddPage(host, env.context, IDD_COPY_PROTECT_ITEMS_PAGE, &PrintItemsPageProc,
               g_DispDlgCopyProtect[kPrintItemsTitleRow].text) ||
      !AddPage(host, env.context, second, &CompositeMethodPageProc, g_DispDlgCopyProtect[kCompositeMethodTitleRow].text)) {
    // Posted, not sent, so the cancel is handled after initialisation has finished. A first page
    // that was made before the second failed is already in a tab and goes with WM_DESTROY.
    PostMessageW(host, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    return;
  }
  // Setting the selection by message raises no TCN_SELCHANGE, so the first page has to be shown
  // explicitly.
  TabCtrl_SetCurSel(TabControl(host), 0);
  ShowPage(PageAt(host, 0), true);
  // Posted as well, so that the focus moves to the tabs after the dialog manager has set its own
  // initial focus.
  PostMessageW(host, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(TabControl(host)), TRUE);
}

INT_PTR HostMessage(PAGEENV& env, UINT message, WPARAM, LPARAM lParam) {
  HWND host = env.view.Window();
  if (host == nullptr) return 0;
  if (message == WM_NOTIFY && lParam != 0) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->idFrom != IDC_CPE_TABS) return 0;
    if (header->code == TCN_SELCHANGING) {
      // During TCN_SELCHANGING the selection is still the old tab, so this is the page being left.
      HWND page = CurrentPage(host);
      const bool refuse = PageRefusesLeave(page);
      if (!refuse && page != nullptr) {
        ShowWindow(page, SW_HIDE);
        EnableWindow(page, FALSE);
      }
      // The tab control reads TRUE as "keep the old tab". A dialog procedure passes such an answer
      // through DWLP_MSGRESULT and returns TRUE to make it count.
      SetWindowLongPtrW(host, DWLP_MSGRESULT, refuse ? TRUE : FALSE);
      return TRUE;
    }
    // By now the selection has moved, and the same CurrentPage call gives the new page.
    if (header->code == TCN_SELCHANGE) {
      ShowPage(CurrentPage(host), true);
      return TRUE;
    }
    return 0;
  }
  // A parent gets WM_DESTROY before its children are destroyed, so the tab control can still be
  // asked for the page handles.
  if (message == WM_DESTROY) {
    for (int i = TabCtrl_GetItemCount(TabControl(host)) - 1; i >= 0; --i) {
      WindowHandle page(PageAt(host, i));  // the tab's page goes as its turn ends
    }
  }
  return 0;
}

INT_PTR HostCommand(PAGEENV& env, WORD code, WORD id) {
  HWND host = env.view.Window();
  if (host == nullptr || code != BN_CLICKED) return 0;
  // The pages' buttons reached the host (keyboard): the current page takes them.
  for (int button : {IDC_STAMP_DEFAULT, IDC_CPE_DATETIME_EDIT, IDC_CPE_START_EDIT, IDC_CPE_CP_COLOR_SET,
                     IDC_CPE_SS_COLOR_SET}) {
    if (button != id) continue;
    HWND page = CurrentPage(host);
    if (page == nullptr) return 1;
    // The message is rebuilt with the page's own control handle, so it looks to the page like a
    // click on its button.
    SendMessageW(page, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(page, id)));
    return 1;
  }
  return 0;
}

// A true result lets the dialog close. Asking the page to leave also makes it store its controls
// in the record, so this call is more than a check.
bool HostOk(PAGEENV& env) {
  HWND host = env.view.Window();
  return host == nullptr || !PageRefusesLeave(CurrentPage(host));
}

// Owner drawing of both pages.
bool MeasurePageItem(HWND, MEASUREITEMSTRUCT* item) {
  switch (item->CtlID) {
    case IDC_CPE_ANGLE:
    case IDC_CPE_EFFECT:
    case IDC_CPE_CP_PLACE:
    case IDC_CPE_SS_PLACE:
      item->itemHeight = kPictureSide;
      return true;
    case IDC_CPE_CP_COLOR:
    case IDC_CPE_SS_COLOR:
      item->itemHeight = 16;
      return true;
    default:
      return false;
  }
}

// The item data is a pointer to the option row. It is followed only after null and CB_ERR are
// ruled out; both give -1.
LPARAM RowValue(const DRAWITEMSTRUCT* item) {
  const auto* row = reinterpret_cast<const OPTIONITEM*>(item->itemData);
  return row != nullptr && item->itemData != static_cast<ULONG_PTR>(CB_ERR) ? row->value : -1;
}

void DrawPreview(HWND page, const DRAWITEMSTRUCT* item) {
  auto* context = reinterpret_cast<PAGECONTEXT*>(GetWindowLongPtrW(page, DWLP_USER));
  const OEMDEV* oem = GetCurOEMDev(context);
  // Without a record the stamp's picture is drawn.
  const bool pattern = oem != nullptr && oem->bCompositeMethod != 0;
  const int image = MethodPreviewImage(pattern);
  // The background is painted first because the picture may cover only part of the control. It is
  // centred across and aligned to the top: a picture 120 wide in a control 200 wide starts 40 from
  // the left.
  FillRect(item->hDC, &item->rcItem, GetSysColorBrush(COLOR_BTNFACE));
  const SIZE size = ImageBitmapSize(image);
  RECT area = item->rcItem;
  area.left += ((item->rcItem.right - item->rcItem.left) - size.cx) / 2;
  area.right = area.left + size.cx;
  area.bottom = area.top + size.cy;
  DrawMaskedBitmap(item->hDC, area, image, image + 1);
}

// A false result leaves the item to other handling. AngleFrame or MethodListFrame turns a row's
// value into the frame of the picture strip to draw.
bool DrawPageItem(HWND page, const DRAWITEMSTRUCT* item) {
  switch (item->CtlID) {
    case IDC_CPE_DISTRIBUTION_STOP:
      ReqDrawStopInfoIcon(page, IDC_CPE_DISTRIBUTION_STOP, item);
      return true;
    case IDC_CPE_PREVIEW:
      DrawPreview(page, item);
      return true;
    case IDC_CPE_ANGLE:
      return DrawPictureComboItem(item, 11100, 11101, AngleFrame(RowValue(item))) != FALSE;
    // The composite method's pictures give way to the unavailable icon.
    case IDC_CPE_EFFECT:
      if (ItemUnavailable(item)) return DrawOptionComboItem(item) != FALSE;
      return DrawPictureComboItem(item, 11106, 11107, MethodListFrame(RowValue(item))) != FALSE;
    case IDC_CPE_CP_PLACE:
    case IDC_CPE_SS_PLACE:
      if (ItemUnavailable(item)) return DrawOptionComboItem(item) != FALSE;
      return DrawPictureComboItem(item, 11104, 11105, MethodListFrame(RowValue(item))) != FALSE;
    case IDC_CPE_CP_COLOR:
      return DrawColourSwatchItem(item, false) != FALSE;
    case IDC_CPE_SS_COLOR:
      return DrawColourSwatchItem(item, true) != FALSE;
    default:
      return false;
  }
}

}  // namespace

// Type 2 alone gets the reduced template; every other value falls back to the full one.
int CompositeMethodTemplate(int dialogType) {
  return dialogType == kReducedType ? IDD_COPY_PROTECT_METHOD_REDUCED_PAGE : IDD_COPY_PROTECT_METHOD_PAGE;
}

INT_PTR CALLBACK CopyProtectDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("CopyProtectDlgProc", 0, [&]() -> INT_PTR {
    // The host itself has no record values to show or check; its steps only manage the pages.
    static const SUBDIALOGSTEPS steps = {&InitHost, &HostOk, &HostCommand, &HostMessage, nullptr, false};
    static const SUBDIALOGHELP help = {kHostHelpIds, kHelpTopic};
    return RunSubDialogProc(IDD_COPY_PROTECT, steps, dialog, message, wParam, lParam, &help);
  });
}

INT_PTR CALLBACK PrintItemsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("PrintItemsPageProc", 0, [&]() -> INT_PTR {
    // Owner-draw messages are answered before the page steps, and what AnswerOwnerItems handles
    // goes no further.
    if (AnswerOwnerItems(page, message, lParam, &MeasurePageItem, &DrawPageItem)) return TRUE;
    // A new PrintItemsPage is built for each step, so a value kept in a member would be gone by
    // the next message; what has to last belongs in the record or the controls.
    static const TABPAGESTEPS steps = {
        [](PAGEENV& env) { PrintItemsPage(env, DialogType()).Init(); },
        [](PAGEENV& env) { PrintItemsPage(env, DialogType()).Enter(); },
        [](PAGEENV& env) { return PrintItemsPage(env, DialogType()).Leave(); },
        [](PAGEENV& env, WORD code, WORD id) { return PrintItemsPage(env, DialogType()).Command(code, id); }};
    static const SUBDIALOGHELP help = {PrintItemsHelpIds(), kHelpTopic};
    return RunTabPageProc(IDD_COPY_PROTECT_ITEMS_PAGE, steps, page, message, wParam, lParam, &help);
  });
}

INT_PTR CALLBACK CompositeMethodPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("CompositeMethodPageProc", 0, [&]() -> INT_PTR {
    if (AnswerOwnerItems(page, message, lParam, &MeasurePageItem, &DrawPageItem)) return TRUE;
    static const TABPAGESTEPS steps = {
        [](PAGEENV& env) { CompositeMethodPage(env, DialogType()).Init(); },
        [](PAGEENV& env) { CompositeMethodPage(env, DialogType()).Enter(); },
        [](PAGEENV& env) { return CompositeMethodPage(env, DialogType()).Leave(); },
        [](PAGEENV& env, WORD code, WORD id) { return CompositeMethodPage(env, DialogType()).Command(code, id); }};
    static const SUBDIALOGHELP help = {CompositeMethodHelpIds(), kHelpTopic};
    // The template id comes from the same function InitHost used to create the page, so the two
    // agree for either type of dialog.
    return RunTabPageProc(CompositeMethodTemplate(DialogType()), steps, page, message, wParam, lParam, &help);
  });
}
