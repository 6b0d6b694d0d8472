/*
 * Shows the colour-adjust view in a dialog of its own and lets scripted actions work it.
 * ColAdjCommand loads the libraries, builds the session and opens the dialog; Init then creates
 * the pages, and HostProc answers both the user's commands and the property-sheet messages the
 * pages send to their parent. One ViewHost, reached through the dialog's user data, carries all
 * state. The pages and the view edit the session's OEMDEV in place, so Cancel works by copying a
 * snapshot back.
 */
#include "coladjust_host.h"

#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "caller_libraries.h"
#include "caller_session.h"
#include "common/contracts/dproc_funcs.h"
#include "common/features/option_item.h"
#include "common/loader/bind_export.h"

namespace {

constexpr int kTemplate = 146;
constexpr int kAllObjects = 1740, kEachObject = 1741, kObjectList = 1739, kTabs = 1877, kFrame = 1890;
constexpr UINT kValidate = WM_APP + 1002, kRefresh = WM_APP + 1003;
constexpr int kTabCount = 3;  // the view's pages take three tabs

// What the host keeps while its dialog lives.
struct ViewHost {
  HMODULE dialogs = nullptr;
  PFN_ColAdjView_Pages pagesOf = nullptr;
  PFN_ColAdjView_SetHost setHost = nullptr;
  PFN_ColAdjView_SetObject setObject = nullptr;
  PFN_ColAdjView_Update update = nullptr;
  PFN_ColAdjView_HostMessage hostMessage = nullptr;
  PROPSHEETPAGEW context{};  // the page context: its lParam is the session record
  OEMDEV* record = nullptr;
  OEMDEV snapshot{};         // put back on Cancel
  std::vector<HWND> pages;
  // Shorter than kTabCount when two view tabs show the same page, so strip positions and view tab
  // numbers must be converted by ViewTab and StripTab.
  std::vector<int> tabs;     // the view's tab number behind each tab of the strip
  int result = 0;            // IDOK or IDCANCEL once closed
  int changes = 0;           // PSM_CHANGED from the pages
  std::wstring* out = nullptr;
};

PAGECONTEXT* ContextOf(ViewHost& h) { return &h.context; }

// Goes to hidden pages as well, so a page is up to date when its tab is turned to.
void Refresh(ViewHost& h) {
  for (HWND page : h.pages) SendMessageW(page, kRefresh, 0, 0);
}

void HideAll(ViewHost& h) {
  for (HWND page : h.pages) ShowWindow(page, SW_HIDE);
}

// The page the view shows (its own visible style: the host itself may not
// be on the screen yet).
HWND PageInSight(const ViewHost& h) {
  for (HWND page : h.pages) {
    if ((GetWindowLongW(page, GWL_STYLE) & WS_VISIBLE) != 0) return page;
  }
  return nullptr;
}

// Takes the view's own tab number, not the strip's. All pages are hidden first; the view then
// brings out the one that belongs to the tab.
void TurnTo(HWND host, ViewHost& h, int tab) {
  HideAll(h);
  h.setHost(ContextOf(h), host, tab);
  h.update(ContextOf(h));
}

// The record follows the radio pair and the object list.
void ObjectChanged(HWND host, ViewHost& h) {
  const int settings = IsDlgButtonChecked(host, kEachObject) == BST_CHECKED ? 1 : 0;
  const LRESULT selected = SendDlgItemMessageW(host, kObjectList, CB_GETCURSEL, 0, 0);
  // Each list entry carries a pointer to its OPTIONITEM. With nothing selected the index is -1, no
  // row is read, and the object already in the record is used again.
  const auto* row = selected >= 0 ? reinterpret_cast<const OPTIONITEM*>(
                                        SendDlgItemMessageW(host, kObjectList, CB_GETITEMDATA, selected, 0))
                                  : nullptr;
  const int object = row != nullptr ? row->value : h.record->ColorAdjustMFP.nMatchType;
  // A refusal is only reported; the pages are redrawn from the record either way.
  if (!h.setObject(ContextOf(h), settings, object)) *h.out += L"the view refused the object choice\n";
  HideAll(h);
  Refresh(h);
  h.update(ContextOf(h));
}

// Each tab is labelled with the caption of the page it shows; a view tab
// that shows a page an earlier tab already shows gets no tab of its own.
void LabelTabs(HWND host, ViewHost& h) {
  HWND tabs = GetDlgItem(host, kTabs);
  std::vector<HWND> shown;
  for (int t = 0; t < kTabCount; ++t) {
    TurnTo(host, h, t);
    HWND page = PageInSight(h);
    if (page != nullptr && std::find(shown.begin(), shown.end(), page) != shown.end()) continue;
    shown.push_back(page);
    WCHAR caption[64] = L"";
    if (page != nullptr) GetWindowTextW(page, caption, ARRAYSIZE(caption));
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = caption;
    SendMessageW(tabs, TCM_INSERTITEMW, h.tabs.size(), reinterpret_cast<LPARAM>(&item));
    *h.out += (h.tabs.empty() ? L"view tabs: " : L" | ") + std::wstring(caption);
    h.tabs.push_back(t);
  }
  *h.out += L"\n";
}

// The view's tab number behind a tab of the strip, and the strip's tab of a view tab number.
int ViewTab(const ViewHost& h, LRESULT strip) {
  return strip >= 0 && static_cast<size_t>(strip) < h.tabs.size() ? h.tabs[static_cast<size_t>(strip)] : 0;
}
// The reverse lookup: with {0, 2}, view tab 2 gives position 1, and view tab 1, which has no label
// of its own, falls back to 0.
WPARAM StripTab(const ViewHost& h, int view) {
  const auto at = std::find(h.tabs.begin(), h.tabs.end(), view);
  return at != h.tabs.end() ? static_cast<WPARAM>(at - h.tabs.begin()) : 0;
}

// The pages sit in the tab control's display area, below its labels.
void PlacePages(HWND host, ViewHost& h) {
  HWND tabs = GetDlgItem(host, kTabs);
  RECT area{};
  GetWindowRect(tabs, &area);
  // The two corners are mapped from screen to dialog coordinates, because the pages are children
  // of the dialog and not of the tab control.
  MapWindowPoints(nullptr, host, reinterpret_cast<POINT*>(&area), 2);
  SendMessageW(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
  for (HWND page : h.pages) SetWindowPos(page, HWND_TOP, area.left, area.top, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
}

// The order matters: the pages must exist before the view takes its host, and the labels must
// exist before the pages are placed. A page that cannot be created is reported and left out.
bool Init(HWND host, ViewHost& h) {
  HWND tabs = GetDlgItem(host, kTabs);
  int32_t count = 0;
  const COLADJPAGEROW* rows = h.pagesOf(&count);
  for (int32_t i = 0; rows != nullptr && i < count; ++i) {
    if (rows[i].procedure == nullptr) continue;
    // Each page gets the shared page context as its lParam, as a property sheet would pass it, and
    // reaches the session record through that. The context must therefore outlive the pages.
    HWND page = CreateDialogParamW(h.dialogs, MAKEINTRESOURCEW(rows[i].templateId), host, rows[i].procedure,
                                   reinterpret_cast<LPARAM>(ContextOf(h)));
    if (page == nullptr) {
      *h.out += L"page " + std::to_wstring(rows[i].templateId) + L" did not open\n";
      continue;
    }
    ShowWindow(page, SW_HIDE);
    h.pages.push_back(page);
  }
  if (!h.setHost(ContextOf(h), host, 0)) return false;
  Refresh(h);
  LabelTabs(host, h);
  PlacePages(host, h);  // the labels make the display area
  SendMessageW(tabs, TCM_SETCURSEL, 0, 0);
  TurnTo(host, h, 0);
  return true;
}

// Asks hidden pages too and stops at the first that leaves 0 as its message result, which keeps
// the dialog open.
bool AllPagesValid(ViewHost& h) {
  for (HWND page : h.pages) {
    SendMessageW(page, kValidate, 0, 0);
    if (GetWindowLongPtrW(page, DWLP_MSGRESULT) == 0) return false;
  }
  return true;
}

// The record is restored and the result stored before the window goes, since ColAdjCommand reads
// both afterwards. The view is told that it has no host while the dialog still exists.
void Close(HWND host, ViewHost& h, int result) {
  if (result == IDCANCEL) *h.record = h.snapshot;
  h.result = result;
  h.setHost(ContextOf(h), nullptr, 0);
  DestroyWindow(host);
}

// A dialog procedure hands a message's result back through DWLP_MSGRESULT; the TRUE it returns
// only says that the message was handled.
INT_PTR Answer(HWND host, LRESULT value) {
  SetWindowLongPtrW(host, DWLP_MSGRESULT, value);
  return TRUE;
}

INT_PTR CALLBACK HostProc(HWND host, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* h = reinterpret_cast<ViewHost*>(GetWindowLongPtrW(host, DWLP_USER));
  if (message == WM_INITDIALOG) {
    h = reinterpret_cast<ViewHost*>(lParam);
    // Stored before Init runs, because pages may send sheet messages to this dialog while they are
    // being created.
    SetWindowLongPtrW(host, DWLP_USER, lParam);
    if (!Init(host, *h)) *h->out += L"the view did not take its host\n";
    return TRUE;
  }
  // Messages that arrive before WM_INITDIALOG find no state yet.
  if (h == nullptr) return FALSE;
  switch (message) {
    case PSM_CHANGED:
      ++h->changes;
      return Answer(host, 0);
    case PSM_GETCURRENTPAGEHWND:
      // The dialog names itself as the current page, so a caller that asks finds the object choice
      // and the buttons, with the pages as child windows below.
      return Answer(host, reinterpret_cast<LRESULT>(host));
    case PSM_GETTABCONTROL:
      return Answer(host, reinterpret_cast<LRESULT>(GetDlgItem(host, kTabs)));
    case PSM_SETCURSEL:
      // The message carries a view tab number. Setting the selection by message raises no
      // TCN_SELCHANGE, so the view has to be turned separately.
      SendDlgItemMessageW(host, kTabs, TCM_SETCURSEL, StripTab(*h, static_cast<int>(wParam)), 0);
      TurnTo(host, *h, static_cast<int>(wParam));
      return Answer(host, TRUE);
    case PSM_PRESSBUTTON: {
      // Every button other than Cancel and Help counts as OK, Apply included. The click is posted,
      // so the sender gets its answer before the dialog can be destroyed.
      const WORD button = wParam == PSBTN_CANCEL ? IDCANCEL : wParam == PSBTN_HELP ? IDHELP : IDOK;
      PostMessageW(host, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
      return Answer(host, 0);
    }
    case WM_NOTIFY: {
      const auto* n = reinterpret_cast<const NMHDR*>(lParam);
      if (n != nullptr && n->idFrom == static_cast<UINT_PTR>(kTabs) && n->code == TCN_SELCHANGE) {
        TurnTo(host, *h, ViewTab(*h, SendDlgItemMessageW(host, kTabs, TCM_GETCURSEL, 0, 0)));
        return TRUE;
      }
      // The help a sheet's page is asked for (drive's clip test asks so):
      // the view's Help button.
      if (n != nullptr && n->code == static_cast<UINT>(PSN_HELP)) {
        h->hostMessage(ContextOf(*h), WM_COMMAND, MAKEWPARAM(IDHELP, BN_CLICKED), 0);
        return TRUE;
      }
      return FALSE;
    }
    case WM_HELP:
    case WM_CONTEXTMENU:
      return h->hostMessage(ContextOf(*h), message, wParam, lParam) ? TRUE : FALSE;
    case WM_COMMAND: {
      const WORD id = LOWORD(wParam), code = HIWORD(wParam);
      // Manage Profiles..., Download Manager and Help are the view's to answer.
      if (h->hostMessage(ContextOf(*h), message, wParam, lParam)) return TRUE;
      if ((id == kAllObjects || id == kEachObject) && code == BN_CLICKED) {
        ObjectChanged(host, *h);
      } else if (id == kObjectList && code == CBN_SELENDOK) {
        ObjectChanged(host, *h);
      } else if (id == IDOK) {
        if (AllPagesValid(*h)) Close(host, *h, IDOK);
      } else if (id == IDCANCEL) {
        Close(host, *h, IDCANCEL);
      } else {
        return FALSE;
      }
      return TRUE;
    }
    default:
      return FALSE;
  }
}

}  // namespace

// Picks out --session and leaves the rest, in order, to drive's parser. A --session with no value
// after it goes there too, and of several the last one counts.
bool ParseColAdjArguments(const std::vector<std::wstring>& args, COLADJREQUEST* r, std::wstring* error) {
  std::vector<std::wstring> drive;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == L"--session" && i + 1 < args.size()) {
      r->session = args[++i];
      if (r->session != L"document" && r->session != L"printer" && r->session != L"outside") {
        *error = L"coladjust: the view takes a document, printer or outside session, not " + r->session;
        return false;
      }
    } else {
      drive.push_back(args[i]);
    }
  }
  return ParseDriveArguments(drive, &r->drive, error);
}

int ColAdjCommand(const COLADJREQUEST& request, std::wstring* out) {
  // Declared first so that it is destroyed last: the libraries stay loaded while the session and
  // the view's state go.
  CallerLibraries libs;
  if (!OpenCallerLibraries(request.drive.printer, &libs, out)) return 1;
  auto host = std::make_unique<ViewHost>();
  host->dialogs = libs.dialogs;
  host->out = out;
  host->pagesOf = ZEPLOR_BIND_DPROC(libs.ui, ColAdjView_Pages);
  host->setHost = ZEPLOR_BIND_DPROC(libs.ui, ColAdjView_SetHost);
  host->setObject = ZEPLOR_BIND_DPROC(libs.ui, ColAdjView_SetObject);
  host->update = ZEPLOR_BIND_DPROC(libs.ui, ColAdjView_Update);
  host->hostMessage = ZEPLOR_BIND_DPROC(libs.ui, ColAdjView_HostMessage);
  if (host->pagesOf == nullptr || host->setHost == nullptr || host->setObject == nullptr || host->update == nullptr ||
      host->hostMessage == nullptr) {
    *out += L"ZEPLOR_U lacks the colour-adjust view's exports\n";
    return 1;
  }
  auto session = std::make_unique<CallerSession>();
  if (!StartCallerSettings(libs.ui, request.drive.printer, session.get(), out)) return 1;
  host->context.dwSize = sizeof host->context;
  host->context.lParam = reinterpret_cast<LPARAM>(BuildSession(request.session, libs.printer, session.get()));
  host->record = SessionOEMDev(request.session, *session);
  // Taken before the dialog opens, because from then on the pages may change the record.
  host->snapshot = *host->record;
  HWND window = CreateDialogParamW(libs.dialogs, MAKEINTRESOURCEW(kTemplate), nullptr, &HostProc,
                                   reinterpret_cast<LPARAM>(host.get()));
  if (window == nullptr) {
    *out += L"the colour-adjust view of template 146 did not open\n";
    return 1;
  }
  *out += L"colour-adjust view: session " + request.session + L"\n";
  // The first tab is passed as an ordinary action ahead of the others: a page index of 2 becomes
  // page=2 at the front, and the index itself is cleared to -1.
  DRIVEREQUEST drive = request.drive;
  drive.pageIndex = -1;
  if (request.drive.pageIndex >= 0) drive.actions.insert(drive.actions.begin(), L"page=" + std::to_wstring(request.drive.pageIndex));
  const int failed = DriveSheet(window, drive, out);
  // The window survives when the closing press was not accepted, for example when a page failed
  // validation. It is then destroyed without going through Close, so the record is not put back.
  if (IsWindow(window)) {
    *out += L"pressed " + request.drive.press + L": the view stays open\n";
    DestroyWindow(window);
  } else {
    *out += L"pressed " + request.drive.press + (host->result == IDOK ? L": accepted\n" : L": cancelled\n");
  }
  *out += L"pages marked the view changed " + std::to_wstring(host->changes) + L" times\n";
  // Written after the dialog is gone: the file holds the edited record after OK and the starting
  // record after Cancel.
  if (!request.drive.oemDevFile.empty() &&
      !WriteRecordFile(request.drive.oemDevFile, host->record, sizeof(OEMDEV), out)) {
    return 1;
  }
  return failed == 0 ? 0 : 1;
}
