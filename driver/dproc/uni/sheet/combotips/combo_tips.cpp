/*
 * Shows two kinds of tracking tooltip beside the highlighted item of a dropped combo list, and
 * restores a cancelled selection. CmnDlgComboTipProc sees the dialog's messages: opening a list
 * starts a timer whose ticks look up the reason for the highlighted item and place the tip, and
 * closing it ends both. That state sits in g_drop and the saved selection in g_keep, one of each
 * for the process. The full-text tip works without a timer: a subclassed combo updates it whenever
 * its list asks for colours, with its state held in window properties.
 */
#include "dproc/uni/sheet/combotips/combo_tips.h"

#include <commctrl.h>

#include <iterator>
#include <string>

#include "common/handles/held_handle.h"
#include "common/trace/barrier.h"
#include "dproc/uni/constraints/constraints_attach.h"
#include "dproc/uni/model/attach/ui_library.h"
#include "dproc/uni/sheet/actctx/library_activation.h"
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"
#include "dproc/uni/sheet/hints/hint_text.h"
#include "dproc/uni/sheet/hints/item_reasons.h"
#include "dproc/uni/sheet/hints/stop_icon_windows.h"

namespace {

// One list can be dropped at a time.
struct DROPSTATE {
  // Doubles as the running flag: null makes a timer tick return at once.
  HWND combo = nullptr;
  UINT_PTR timer = 0;
  HWND tip = nullptr;
  int lastIndex = -1;
  // Owned here because the tool structure carries only a pointer to the text.
  std::wstring tipText;
};
constinit DROPSTATE g_drop;
constinit COMBOSELKEEP g_keep;

// A subclassed combo keeps its replaced procedure and its item tip as
// properties of its own window, so every open sheet has its own.
constexpr WCHAR kListTipOriginalProp[] = L"ZeplorListTipOriginal";
constexpr WCHAR kListTipWindowProp[] = L"ZeplorListTipWindow";

WNDPROC ListTipOriginal(HWND combo) { return reinterpret_cast<WNDPROC>(GetPropW(combo, kListTipOriginalProp)); }

bool IsComboWithDropDown(HWND child) {
  return IsComboBoxWindow(child) && (GetWindowLongW(child, GWL_STYLE) & 3) != 0;
}

// ComboSelKeep ignores a combo without the extended interface, so this pass also decides which
// combos get their selection restored.
BOOL CALLBACK SetExtendedUi(HWND child, LPARAM) {
  return Barrier("SetExtendedUi", FALSE, [&]() -> BOOL {
    if (IsComboWithDropDown(child)) SendMessageW(child, CB_SETEXTENDEDUI, TRUE, 0);
    return TRUE;
  });
}

void DestroyTip() { ReleaseHeld<WindowHandle>(g_drop.tip); }

// A tooltip knows a tool by its hwnd and uId together, so the structure can be built afresh for
// each message as long as the owner is the same. The text is not copied here and must outlive the
// send.
TTTOOLINFOW TrackTool(HWND owner, WCHAR* text) {
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
  tool.hwnd = owner;
  tool.uId = 0;
  tool.lpszText = text;
  return tool;
}

HWND CreateTrackTip(HWND owner, WCHAR* text, DWORD style) {
  // Must be in force while the window is created, so that the tooltip class comes from the common
  // controls version the library's manifest asks for.
  LibraryActivation activation;
  HWND tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, style, CW_USEDEFAULT, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, ImageModule(), nullptr);
  if (tip == nullptr) return nullptr;
  TTTOOLINFOW tool = TrackTool(owner, text);
  SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  // Setting a maximum width is what lets a tooltip wrap its text over several lines.
  SendMessageW(tip, TTM_SETMAXTIPWIDTH, 0, kTooltipMaxWidth);
  return tip;
}

// The dropped list's window: the visible top-level "ComboLBox" of this combo.
HWND DroppedList(HWND combo) {
  COMBOBOXINFO info{};
  info.cbSize = sizeof(info);
  return GetComboBoxInfo(combo, &info) ? info.hwndList : nullptr;
}

}  // namespace

// With item 2 selected, CBN_DROPDOWN saves 2; if the highlight moves to 5 and the list is
// cancelled, the answer is 2 and the saved value returns to -1. CBN_SELENDOK forgets it, so a
// later cancel restores nothing. A list opened with no selection saves -1, which also restores
// nothing.
int ComboSelKeepStep(COMBOSELKEEP& keep, int notification, int currentSelection) {
  switch (notification) {
    case CBN_DROPDOWN:
      keep.saved = currentSelection;
      return -1;
    case CBN_SELENDCANCEL: {
      const int restore = keep.saved;
      keep.saved = -1;
      return restore;
    }
    case CBN_SELENDOK:
      keep.saved = -1;
      return -1;
    default:
      return -1;
  }
}

int32_t ComboItemValue(int controlId, LPARAM itemData) {
  bool featureControl = false;
  const int32_t value = FeatureItemValue(controlId, itemData, &featureControl);
  return featureControl ? value : static_cast<int32_t>(itemData);
}

void ComboSelKeep(HWND, WPARAM wParam, HWND control) {
  if (!IsComboBoxWindow(control) || SendMessageW(control, CB_GETEXTENDEDUI, 0, 0) == FALSE) return;
  const int current = static_cast<int>(SendMessageW(control, CB_GETCURSEL, 0, 0));
  const int restore = ComboSelKeepStep(g_keep, HIWORD(wParam), current);
  // Posted rather than sent, so the combo finishes the cancel it is still notifying about before
  // its selection is set.
  if (restore >= 0) PostMessageW(control, CB_SETCURSEL, static_cast<WPARAM>(restore), 0);
}

void CmnDlgComboTipProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    EnumChildWindows(dialog, &SetExtendedUi, 0);
    return;
  }
  if (message != WM_COMMAND) return;
  const int id = LOWORD(wParam);
  switch (HIWORD(wParam)) {
    case CBN_DROPDOWN:
      g_drop.combo = GetDlgItem(dialog, id);
      g_drop.lastIndex = -1;
      // The control id serves as the timer id, which is how CBN_CLOSEUP can stop the same timer.
      g_drop.timer = SetTimer(dialog, static_cast<UINT_PTR>(id), kComboTipTickMs, &ComboListTipTimerProc);
      break;
    case CBN_CLOSEUP:
      // Cleared because KillTimer does not remove a WM_TIMER already in the queue; such a late
      // tick finds null and does nothing.
      g_drop.combo = nullptr;
      DestroyTip();
      KillTimer(dialog, static_cast<UINT_PTR>(id));
      g_drop.timer = 0;
      break;
    default:
      break;
  }
  ComboSelKeep(dialog, wParam, reinterpret_cast<HWND>(lParam));
}

void CALLBACK ComboListTipTimerProc(HWND dialog, UINT, UINT_PTR, DWORD) {
  Barrier("ComboListTipTimerProc", [&] {
    HWND combo = g_drop.combo;
    if (combo == nullptr) return;
    const int index = static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0));
    const bool changed = index != g_drop.lastIndex;
    g_drop.lastIndex = index;
    const ITEMREASON* node = nullptr;
    if (index >= 0) {
      const LPARAM data = SendMessageW(combo, CB_GETITEMDATA, static_cast<WPARAM>(index), 0);
      // CB_ERR is -1, so an item whose data is -1 counts as having no reason.
      if (data != CB_ERR) node = FindItemReason(GetDlgCtrlID(combo), ComboItemValue(GetDlgCtrlID(combo), data));
    }
    if (node == nullptr || node->text[0] == L'\0') {
      DestroyTip();
      return;
    }
    RECT listRect{};
    HWND list = DroppedList(combo);
    int y = 0;
    if (list != nullptr && GetWindowRect(list, &listRect)) {
      y = listRect.top;
    } else {
      GetWindowRect(combo, &listRect);
      y = listRect.bottom;
    }
    const int top = static_cast<int>(SendMessageW(combo, CB_GETTOPINDEX, 0, 0));
    // Adds up the heights of the rows from the first visible one to the highlight. With the list's
    // top at 300, first visible item 4, highlight 6 and rows of 16 pixels, y becomes 332.
    for (int i = top; i < index; ++i) {
      y += static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(i), 0));
    }
    const int x = listRect.right;
    g_drop.tipText = TooltipText(node->text);
    if (g_drop.tip == nullptr) {
      g_drop.tip = CreateTrackTip(dialog, g_drop.tipText.data(), WS_POPUP);
      if (g_drop.tip == nullptr) return;
    }
    TTTOOLINFOW tool = TrackTool(dialog, g_drop.tipText.data());
    // Hiding and new text happen only when the highlight moved; doing so on each 100 ms tick would
    // make the tip flicker.
    if (changed) {
      SendMessageW(g_drop.tip, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
      SendMessageW(g_drop.tip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    SendMessageW(g_drop.tip, TTM_TRACKPOSITION, 0, MAKELPARAM(x, y));
    SendMessageW(g_drop.tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
  });
}

void SubclassComboListTip(HWND combo) {
  if (combo == nullptr || ListTipOriginal(combo) != nullptr) return;
  const auto original = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(combo, GWLP_WNDPROC));
  // A combo that already runs this procedure must not record it as the original, or each message
  // would call itself without end.
  if (original == nullptr || original == &ComboListTipWndProc) return;
  // Stored before the procedure is swapped, so the first message that arrives can find the
  // original. If it cannot be stored, the combo is left as it was.
  if (!SetPropW(combo, kListTipOriginalProp, reinterpret_cast<HANDLE>(original))) return;
  SetWindowLongPtrW(combo, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ComboListTipWndProc));
}

void RestoreComboListTip(HWND combo) {
  if (combo == nullptr) return;
  DestroyComboListTip(combo);
  const WNDPROC original = ListTipOriginal(combo);
  if (original == nullptr) return;
  SetWindowLongPtrW(combo, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
  RemovePropW(combo, kListTipOriginalProp);
}

bool IsComboListTipSubclassed(HWND combo) { return combo != nullptr && ListTipOriginal(combo) != nullptr; }

void DestroyComboListTip(HWND combo) {
  if (combo == nullptr) return;
  WindowHandle tip(static_cast<HWND>(RemovePropW(combo, kListTipWindowProp)));
}

LRESULT CALLBACK ComboListTipWndProc(HWND combo, UINT message, WPARAM wParam, LPARAM lParam) {
  return Barrier("ComboListTipWndProc", 0, [&]() -> LRESULT {
    // Read first, because the WM_NCDESTROY branch removes the property while the message must
    // still reach the original procedure.
    const WNDPROC original = ListTipOriginal(combo);
    if (message == WM_CTLCOLORLISTBOX) {
      static WCHAR empty[] = L"";
      auto tip = static_cast<HWND>(GetPropW(combo, kListTipWindowProp));
      if (tip == nullptr) {
        // The combo's property owns the tip from here; one it cannot hold goes.
        WindowHandle made(CreateTrackTip(combo, empty, TTS_ALWAYSTIP));
        if (made && SetPropW(combo, kListTipWindowProp, made.get())) tip = made.release();
      }
      if (tip != nullptr) ShowComboItemTrackTip(combo, reinterpret_cast<HWND>(lParam), tip);
    } else if (message == WM_NCDESTROY) {
      // The window goes with its properties: put the procedure back first.
      RestoreComboListTip(combo);
    }
    return original != nullptr ? CallWindowProcW(original, combo, message, wParam, lParam)
                               : DefWindowProcW(combo, message, wParam, lParam);
  });
}

void ShowComboItemTrackTip(HWND combo, HWND list, HWND tip) {
  const int height = static_cast<int>(SendMessageW(combo, CB_GETITEMHEIGHT, 0, 0));
  const int top = static_cast<int>(SendMessageW(combo, CB_GETTOPINDEX, 0, 0));
  const int selection = static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0));
  RECT comboRect{};
  RECT listRect{};
  GetWindowRect(combo, &comboRect);
  GetWindowRect(list, &listRect);
  // With the combo's bottom at 200, first visible item 3, selection 5 and rows of 18 pixels, y is
  // 236. The sum assumes a list below the combo with equal rows.
  const int y = comboRect.bottom + (selection - top) * height;
  const int x = comboRect.right;
  static std::wstring text;
  TTTOOLINFOW tool = TrackTool(combo, nullptr);
  // Hidden before the range test, so an early return leaves no tip for an item that has scrolled
  // out of view.
  SendMessageW(tip, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
  if (selection < 0 || y < listRect.top || y > listRect.bottom - height) return;
  // The item's text by its length: the item message takes no buffer size.
  Win32DlgView view(GetParent(combo));
  text = view.ItemText(GetDlgCtrlID(combo), selection);
  if (text.size() > 256) text.resize(256);
  tool.lpszText = text.data();
  SendMessageW(tip, TTM_TRACKPOSITION, 0, MAKELPARAM(x, y));
  SendMessageW(tip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
  SendMessageW(tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
}

HWND ComboReasonTipWindow() { return g_drop.tip; }
