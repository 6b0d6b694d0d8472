#include "dproc/uni/sheet/hints/stop_icon_windows.h"

#include <commctrl.h>

#include <cwchar>
#include <map>
#include <string>
#include <utility>

#include "common/contracts/dproc_funcs.h"
#include "common/handles/handles.h"
#include "common/trace/barrier.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/sheet/actctx/library_activation.h"
#include "dproc/uni/sheet/hints/hint_text.h"
#include "dproc/uni/sheet/hints/stop_icon_table.h"
#include "dproc/uni/sheet/stopicons/masked_bitmap.h"
#include "dproc/uni/sheet/controls/control_helpers.h"
#include "dproc/uni/sheet/controls/page_controls.h"

static_assert(sizeof(TTTOOLINFOW) == 72, "the tool record the tooltip windows expect on x64");

namespace {

constexpr int kSummaryControl = 1123;
// Summary cells share the page as their owner, so each cell's tool carries its
// own id in this range (the stop icons and controls keep id 0 on their own
// windows); a drawing first removes the cells of the drawing before.
constexpr UINT_PTR kPictureToolBase = UINT_PTR{0x1123} << 16;
constexpr UINT_PTR kPictureToolMask = ~UINT_PTR{0xFFFF};

void ApplyTooltipSettings(HWND tooltip) {
  SendMessageW(tooltip, TTM_SETMAXTIPWIDTH, 0, kTooltipMaxWidth);
  SendMessageW(tooltip, TTM_SETDELAYTIME, TTDT_INITIAL, 0);
  SendMessageW(tooltip, TTM_SETDELAYTIME, TTDT_AUTOPOP, kTooltipAutoPopMs);
}

void AddTool(HWND owner, HWND tooltip, const std::wstring& text, const RECT& rect, UINT_PTR id = 0) {
  if (owner == nullptr || tooltip == nullptr) {
    return;
  }
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.uFlags = TTF_SUBCLASS;
  tool.hwnd = owner;
  tool.uId = id;
  tool.rect = rect;
  tool.hinst = ImageModule();
  tool.lpszText = const_cast<WCHAR*>(text.c_str());
  SendMessageW(tooltip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  ApplyTooltipSettings(tooltip);
}

// Takes the page's Summary cell tools off the tooltip window, walking its
// tools from the last to the first.
void RemovePictureTools(HWND page, HWND tooltip) {
  const LRESULT count = SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0);
  for (LRESULT i = count - 1; i >= 0; --i) {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    if (SendMessageW(tooltip, TTM_ENUMTOOLSW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&tool)) == 0) {
      continue;
    }
    if (tool.hwnd != page || (tool.uId & kPictureToolMask) != kPictureToolBase) {
      continue;
    }
    TTTOOLINFOW gone{};
    gone.cbSize = sizeof(gone);
    gone.hwnd = page;
    gone.uId = tool.uId;
    SendMessageW(tooltip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&gone));
  }
}

// The first cell id of the page that no tool of the window has: the cells
// of a drawing take the ids from 0 on, so it is found by asking for the
// page's cells only, not by walking every tool of a window that holds the
// tips of the sheet's other pages too. 0x10000 when every id is taken.
UINT_PTR NextPictureToolId(HWND page, HWND tooltip) {
  for (UINT_PTR n = 0; n <= 0xFFFF; ++n) {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.hwnd = page;
    tool.uId = kPictureToolBase | n;
    if (SendMessageW(tooltip, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool)) == 0) return n;
  }
  return 0x10000;
}

// The text and place each icon's tool was last given, by tooltip window and
// icon: a pass that gives an icon the tip it has leaves the tool alone
// instead of taking it off and adding it again (each pass, every icon).
struct GivenTip {
  bool added = false;
  std::wstring text;
  RECT rect{};
};
std::map<std::pair<HWND, HWND>, GivenTip>& GivenTips() {
  static std::map<std::pair<HWND, HWND>, GivenTip> tips;
  return tips;
}

// Forgets what was given to `tooltip` (only for the controls of `page` when
// one is named: the window serves other pages too) and to gone windows.
void ForgetGivenTips(HWND tooltip, HWND page = nullptr) {
  auto& tips = GivenTips();
  for (auto it = tips.begin(); it != tips.end();) {
    const auto [window, control] = it->first;
    const bool forget = !IsWindow(window) ||
                        (window == tooltip && (page == nullptr || GetAncestor(control, GA_PARENT) == page ||
                                               !IsWindow(control)));
    it = forget ? tips.erase(it) : std::next(it);
  }
}

// Marks the windows the stop icons made for themselves; a window lent to
// them (a page's or the sheet's, holding other tips too) is never theirs to
// destroy. The mark goes with the window, so a handle that comes back for
// another window does not carry it.
constexpr WCHAR kIconsOwnWindowProp[] = L"ZeplorStopIconsOwnTooltip";

HWND CreateIconsOwnToolWnd(HWND page) {
  HWND tooltip = CreateToolTipWnd(page);
  if (tooltip != nullptr) SetPropW(tooltip, kIconsOwnWindowProp, reinterpret_cast<HANDLE>(1));
  return tooltip;
}

// Takes the icon control's tool off the window; the icon starts again with none.
void TakeIconToolOff(HWND tooltip, HWND control) {
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.hwnd = control;
  SendMessageW(tooltip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  GivenTips().erase({tooltip, control});
}

// The icon's control leaves the tooltip window of its row: the window goes
// when the icons made it, else only the control's tool is taken off it.
void LeaveIconToolWnd(HWND tooltip, HWND control) {
  if (IsWindow(tooltip) && GetPropW(tooltip, kIconsOwnWindowProp) == nullptr) {
    TakeIconToolOff(tooltip, control);
    return;
  }
  if (IsWindow(tooltip)) {
    RemovePropW(tooltip, kIconsOwnWindowProp);
    WindowHandle made(tooltip);  // the icons' own window goes here
  }
  ForgetGivenTips(tooltip);
}

// The control's place in its parent's client area.
RECT PlaceOf(HWND control) {
  RECT r{};
  GetWindowRect(control, &r);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

void MoveOutOfSight(HWND control) {
  const RECT now = PlaceOf(control);
  if (now.right > now.left || now.bottom > now.top) MoveWindow(control, 0, 0, 0, 0, TRUE);
  EnableWindow(control, FALSE);
}

}  // namespace

RECT GetDlgItemClientRect(HWND page, int controlId) {
  HWND control = GetDlgItem(page, controlId);
  return control != nullptr ? PlaceOf(control) : RECT{};
}

void StoreStopIconRect(HWND page) {
  const PageControls controls(page);
  for (STOPICONINFO* row = StopIconTable(); row->id != 0; ++row) {
    if (HWND control = controls.Find(row->id)) row->position = PlaceOf(control);
  }
}

HWND CreateToolTipWnd(HWND owner) {
  InitCommonControlsInLibraryContext();
  LibraryActivation activation;
  return CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                         CW_USEDEFAULT, owner, nullptr, ImageModule(), nullptr);
}

void CreateStopIconToolWnds(HWND page, HWND shared) {
  // The page's stop icons share one tooltip window, a tool for each icon:
  // a window per icon made every page's set-up pay for dozens of windows.
  // Those of an earlier set-up go first, all of them, before the new one;
  // what was given to a gone window is forgotten even when the window is
  // already destroyed, as its handle may come back for a new window.
  const PageControls controls(page);
  bool any = false;
  for (STOPICONINFO* row = StopIconTable(); row->id != 0; ++row) {
    HWND control = controls.Find(row->id);
    if (control == nullptr) {
      continue;
    }
    any = true;
    if (row->tooltip != nullptr && row->tooltip != shared) LeaveIconToolWnd(row->tooltip, control);
    row->tooltip = nullptr;
  }
  if (!any) {
    return;
  }
  if (shared != nullptr) {
    ForgetGivenTips(shared, page);
  } else {
    shared = CreateIconsOwnToolWnd(page);
  }
  for (STOPICONINFO* row = StopIconTable(); row->id != 0; ++row) {
    if (controls.Find(row->id) != nullptr) {
      row->tooltip = shared;
    }
  }
}

HWND RecreateStopIconToolWnd(HWND page, int iconId) {
  HWND control = GetDlgItem(page, iconId);
  if (control == nullptr) {
    return nullptr;
  }
  for (STOPICONINFO* row = StopIconTable(); row->id != 0; ++row) {
    if (row->id != iconId) {
      continue;
    }
    if (row->tooltip != nullptr && IsWindow(row->tooltip)) {
      // The window serves the page's other icons too: only this icon's tool goes.
      TakeIconToolOff(row->tooltip, control);
    } else {
      row->tooltip = CreateIconsOwnToolWnd(page);
    }
    return row->tooltip;
  }
  return nullptr;
}

void DrawStopInfoIcon(HWND control, int bitmap, int mask) {
  const WindowDc dcOwner(control);
  HDC dc = dcOwner.get();
  if (dc == nullptr) {
    return;
  }
  RECT client{};
  GetClientRect(control, &client);
  DrawMaskedBitmap(dc, client, bitmap, mask);
}

void DrawStopIconRow(const STOPICONINFO& row, HWND control, const DRAWITEMSTRUCT* item) {
  if (row.shown != 0) {
    const RECT& r = row.position;
    // An icon already in its place was drawn there and is painted again by
    // its own WM_DRAWITEM; a call of that paint (item not null) draws.
    const RECT now = PlaceOf(control);
    const bool moved = !EqualRect(&r, &now);
    if (moved) MoveWindow(control, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
    EnableIfVisible(control, TRUE);
    if (moved || item != nullptr) DrawStopInfoIcon(control, row.bitmap, row.mask);
  } else {
    MoveOutOfSight(control);
  }
}

void ReqDrawStopInfoIcon(HWND page, int iconId, const DRAWITEMSTRUCT* item) {
  HWND control = GetDlgItem(page, iconId);
  if (control == nullptr) {
    return;
  }
  for (STOPICONINFO* row = StopIconTable(); row->id != 0; ++row) {
    if (row->id == iconId) DrawStopIconRow(*row, control, item);
  }
}

void DrawStopIconAt(HWND page, int controlId, const DRAWITEMSTRUCT*, const RECT& rect, int show) {
  HWND control = GetDlgItem(page, controlId);
  if (control == nullptr) {
    return;
  }
  if (show == 0) {
    MoveOutOfSight(control);
    return;
  }
  MoveWindow(control, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
  EnableIfVisible(control, TRUE);
  DrawStopInfoIcon(control, 198, 199);
}

void SetStopIconToolTips(HWND page) { SetStopIconToolTips(PageControls(page)); }

void SetStopIconToolTips(const PageControls& controls) {
  for (STOPICONINFO* row = StopIconTable(); row->id != 0; ++row) {
    HWND control = controls.Find(row->id);
    if (control == nullptr || row->tooltip == nullptr) {
      continue;
    }
    RECT client{};
    GetClientRect(control, &client);
    std::wstring text = TooltipText(row->reason);
    const auto given = GivenTips().find({row->tooltip, control});
    const bool added = given != GivenTips().end() && given->second.added;
    if (text.empty()) {
      // A tip without text shows nothing, so an icon without a reason has no
      // tool: each tool subclasses its control, which every page's set-up
      // paid for all of its icons.
      if (added) TakeIconToolOff(row->tooltip, control);
      continue;
    }
    if (added && given->second.text == text && EqualRect(&given->second.rect, &client)) continue;
    AddTool(control, row->tooltip, text, client);
    GivenTips()[{row->tooltip, control}] = GivenTip{true, std::move(text), client};
  }
}

void SetControlToolTipRow(HWND control, HWND tooltip, int row) {
  if (control == nullptr || row < 0) {
    return;
  }
  RECT client{};
  GetClientRect(control, &client);
  AddTool(control, tooltip, TooltipText(MessageRow(MsgBlock::ToolTip, row).c_str()), client);
}

void AddToolTipRect(HWND owner, HWND tooltip, const WCHAR* text, const RECT& rect) {
  AddTool(owner, tooltip, TooltipText(text), rect);
}

namespace {

constexpr WCHAR kListRowTipProp[] = L"ZeplorListRowTip";

void TakeToolOff(HWND tooltip, HWND owner, UINT_PTR id) {
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.hwnd = owner;
  tool.uId = id;
  SendMessageW(tooltip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// The list's tools (other than `keep`) whose place meets `place`, walked
// from the last to the first, taken off.
void TakeOffToolsAt(HWND tooltip, HWND list, const RECT& place, UINT_PTR keep) {
  for (LRESULT i = SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0) - 1; i >= 0; --i) {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    if (SendMessageW(tooltip, TTM_ENUMTOOLSW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&tool)) == 0) continue;
    RECT common{};
    if (tool.hwnd == list && tool.uId != keep && IntersectRect(&common, &tool.rect, &place)) {
      TakeToolOff(tooltip, list, tool.uId);
    }
  }
}

// Whether the list's tool `id` already says `text` over `place`: a row drawn
// again with the tip it has keeps its tool (and a tip in sight stays).
bool ToolSays(HWND tooltip, HWND list, UINT_PTR id, const std::wstring& text, const RECT& place) {
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.hwnd = list;
  tool.uId = id;
  if (SendMessageW(tooltip, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool)) == 0) return false;
  if (!EqualRect(&tool.rect, &place)) return false;
  std::vector<WCHAR> now(text.size() + 2, L'\0');
  tool.lpszText = now.data();
  SendMessageW(tooltip, TTM_GETTEXTW, now.size(), reinterpret_cast<LPARAM>(&tool));
  return text == now.data();
}

}  // namespace

void SetListRowToolTip(HWND list, int row, const std::wstring& text, const RECT& place) {
  if (list == nullptr || row < 0) return;
  HWND tooltip = ListRowToolTipWnd(list);
  if (tooltip == nullptr) {
    if (text.empty()) return;
    tooltip = CreateToolTipWnd(GetParent(list));
    if (tooltip == nullptr) return;
    SetPropW(list, kListRowTipProp, tooltip);
  }
  const UINT_PTR id = static_cast<UINT_PTR>(row) + 1;
  TakeOffToolsAt(tooltip, list, place, id);
  if (text.empty()) {
    TakeToolOff(tooltip, list, id);
    return;
  }
  if (ToolSays(tooltip, list, id, text, place)) return;
  AddTool(list, tooltip, text, place, id);
}

HWND ListRowToolTipWnd(HWND list) {
  return list != nullptr ? static_cast<HWND>(GetPropW(list, kListRowTipProp)) : nullptr;
}

void DropListRowToolTips(HWND list) {
  if (list == nullptr) return;
  // The dialog's owned windows may be gone already.
  auto tooltip = static_cast<HWND>(RemovePropW(list, kListRowTipProp));
  WindowHandle made(tooltip != nullptr && IsWindow(tooltip) ? tooltip : nullptr);
}

std::wstring PictureAreaTipText(const std::vector<int>& rows, const WCHAR* watermarkTitle, size_t titleChars) {
  // The title field may lack its terminator: at most 31 characters of it.
  std::wstring title;
  if (watermarkTitle != nullptr) {
    const size_t limit = titleChars < 31 ? titleChars : 31;
    title.assign(watermarkTitle, wcsnlen(watermarkTitle, limit));
  }
  std::wstring text;
  for (int row : rows) {
    std::wstring line = MessageRow(MsgBlock::ViewTip, row);
    if (row == 151 || row == 152) {
      // One "%s" takes the title as plain text, never as a format.
      const size_t at = line.find(L"%s");
      if (at != std::wstring::npos) {
        line.replace(at, 2, title);
      }
    }
    if (!text.empty()) {
      text += L"\r\n";
    }
    text += line;
  }
  return text;
}

void SetPictureAreaToolTip(HWND page, HWND tooltip, const RECT& rect, const std::vector<int>& rows,
                           const WCHAR* watermarkTitle, size_t titleChars) {
  if (page == nullptr || tooltip == nullptr) {
    return;
  }
  const RECT summary = GetDlgItemClientRect(page, kSummaryControl);
  RECT r = rect;
  OffsetRect(&r, summary.left, summary.top);
  const UINT_PTR next = NextPictureToolId(page, tooltip);
  if (next > 0xFFFF) {
    return;
  }
  AddTool(page, tooltip, TooltipText(PictureAreaTipText(rows, watermarkTitle, titleChars).c_str()), r,
          kPictureToolBase | next);
}

void ClearPictureAreaToolTips(HWND page, HWND tooltip) {
  if (page != nullptr && tooltip != nullptr) {
    RemovePictureTools(page, tooltip);
  }
}

extern "C" void WINAPI StoreStopIconRectExp(HWND page) {
  Barrier("StoreStopIconRectExp", [&] { StoreStopIconRect(page); });
}

extern "C" HWND WINAPI CreateToolWnd(HWND page) {
  return Barrier("CreateToolWnd", nullptr, [&]() -> HWND {
    CreateStopIconToolWnds(page);
    return CreateToolTipWnd(page);
  });
}

extern "C" void WINAPI ReqDrawStopInfoIconExp(HWND page, int iconId, const DRAWITEMSTRUCT* item) {
  Barrier("ReqDrawStopInfoIconExp", [&] { ReqDrawStopInfoIcon(page, iconId, item); });
}
