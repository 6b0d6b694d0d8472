#include "dproc/uni/sheet/prologue/view_proc.h"

#include <commctrl.h>
#include <prsht.h>

#include <cstring>

#include "common/devdesc/devdesc.h"
#include "common/netaddr/device_host_resolve.h"
#include "common/session/session_accessors.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/sheet/controls/control_helpers.h"
#include "dproc/uni/sheet/hints/hint_text.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"
#include "dproc/uni/sheet/controls/web_address.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"
#include "dproc/uni/sheet/pagerows/page_rows.h"
#include "dproc/uni/sheet/prologue/dlg_context.h"
#include "dproc/uni/sheet/prologue/tab_tips.h"
#include "dproc/uni/sheet/views/setting_view.h"

namespace {

std::wstring HostUrl(PAGECONTEXT* context) {
  const SESSIONWORK* work = GetSessionWork(context);
  return work == nullptr ? std::wstring() : WebPageUrlOfHost(work->deviceHost, sizeof(work->deviceHost));
}

// The page's tooltip window that says why the web-page button is grey.
constexpr WCHAR kWebPageTipProp[] = L"ZeplorWebPageTip";
constexpr int kNoAddressTipRow = 282;  // the printer's address is not known

// A grey button gets no mouse of its own: its reason is a tool of the page
// over the button's place, there while the button is grey and shown. The
// button's own visible style decides, not whether it is in sight: the pages
// set their buttons while the sheet has not shown them yet (at their set-up
// and each time they are activated).
void ShowWhyGrey(HWND page, HWND button, bool grey) {
  auto tip = static_cast<HWND>(GetPropW(page, kWebPageTipProp));
  if (tip != nullptr) {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = page;
    SendMessageW(tip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
  if (!grey || (GetWindowLongPtrW(button, GWL_STYLE) & WS_VISIBLE) == 0) return;
  if (tip == nullptr) {
    // In a sheet, the window that serves the page's other tools over the
    // page (its Summary cells): a tool of the page in a window of its own
    // would never hear of the pointer, as only one tooltip window at a time
    // watches the page's mouse messages.
    tip = PropSheetTabTooltip(page);
    if (tip == nullptr) tip = CreateToolTipWnd(page);
    if (tip == nullptr) return;
    SetPropW(page, kWebPageTipProp, tip);
  }
  AddToolTipRect(page, tip, MessageRow(MsgBlock::ToolTip, kNoAddressTipRow).c_str(),
                 GetDlgItemClientRect(page, kWebPageButton));
}

}  // namespace

std::wstring WebPageUrlOfHost(const char* host, size_t hostChars) {
  if (host == nullptr || hostChars == 0) return {};
  // The host field may lack its terminator: at most its own length is read.
  char copy[kDeviceHostChars + 1] = {};
  std::memcpy(copy, host, hostChars < kDeviceHostChars ? hostChars : kDeviceHostChars);
  return copy[0] == '\0' ? std::wstring() : DeviceWebPageUrl(copy);
}

void CmnPageViewProc(int pageId, HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && HIWORD(wParam) == 0) {
    PAGECONTEXT* context = GetDlgContext(page);
    SESSIONWORK* work = GetSessionWork(context);
    if (LOWORD(wParam) == kViewToggleButton && work != nullptr) {
      work->printerView = work->printerView != 0 ? 0 : 1;
      SetViewToggleCaption(pageId, page, work->printerView);
      InvalidateRect(page, nullptr, FALSE);
    } else if (LOWORD(wParam) == kWebPageButton) {
      const std::wstring url = HostUrl(context);
      Win32DlgView view(page);
      if (!url.empty()) OpenWebAddress(view, url);
    }
  } else if (message == WM_NOTIFY && lParam != 0 &&
             reinterpret_cast<const NMHDR*>(lParam)->code == static_cast<UINT>(PSN_SETACTIVE)) {
    const SESSIONWORK* work = GetSessionWork(GetDlgContext(page));
    SetViewToggleCaption(pageId, page, work != nullptr ? work->printerView : 0);
  } else if (message == WM_DESTROY) {
    // The tooltip window is the sheet's and goes with it.
    RemovePropW(page, kWebPageTipProp);
  } else if (message == WM_INITDIALOG) {
    auto* context = reinterpret_cast<PAGECONTEXT*>(lParam);
    SESSIONWORK* work = GetSessionWork(context);
    if (work != nullptr && work->hostResolved == 0) {
      FillDeviceHostAddr(page, context);
      work->hostResolved = 1;
    }
    RunPageOpeningServices(page, context);
  }
}

void EnableWebPageButton(HWND page, PAGECONTEXT* context) {
  HWND button = GetDlgItem(page, kWebPageButton);
  if (button == nullptr) return;
  const bool grey = HostUrl(context).empty();
  EnableIfVisible(button, grey ? FALSE : TRUE);
  ShowWhyGrey(page, button, grey);
}

HWND WebPageButtonTip(HWND page) { return static_cast<HWND>(GetPropW(page, kWebPageTipProp)); }
