#include "common/cliptest/clip_test_dialog.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "common/cliptest/clip_test.h"
#include "common/controls/window_text.h"
#include "common/handles/handles.h"

namespace {

constexpr int kOwnerItemIconRoom = 20;
constexpr int kPictureItemHeight = 32;
constexpr WCHAR kItemRoomProperty[] = L"ZeplorClipItemRoom";

// The room a list or combo box told (SetClipTestItemRoom); -1 when it told none.
int ToldItemRoom(HWND control) {
  HANDLE told = GetPropW(control, kItemRoomProperty);
  return told != nullptr ? static_cast<int>(reinterpret_cast<INT_PTR>(told)) : -1;
}

// An owner-drawn combo writes its items behind the room of an icon, or of a
// 32 x 32 picture half a base unit in when its items are that tall.
int OwnerItemRoom(HWND control) {
  if (const int told = ToldItemRoom(control); told >= 0) return told;
  if ((GetWindowLongW(control, GWL_STYLE) & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) == 0) return 0;
  const LRESULT height = SendMessageW(control, CB_GETITEMHEIGHT, 0, 0);
  if (height >= kPictureItemHeight) return LOWORD(GetDialogBaseUnits()) + kPictureItemHeight;
  return kOwnerItemIconRoom;
}

bool ClassIs(HWND control, const WCHAR* name) {
  WCHAR cls[32] = {};
  GetClassNameW(control, cls, ARRAYSIZE(cls));
  return CompareStringOrdinal(cls, -1, name, -1, TRUE) == CSTR_EQUAL;
}

// A label as tall as two lines or more wraps its text by design.
bool IsOneLine(HWND control) {
  RECT r{};
  GetClientRect(control, &r);
  const WindowDc dcOwner(control);
  HDC dc = dcOwner.get();
  if (dc == nullptr) return true;
  HFONT font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  HGDIOBJ old = font != nullptr ? SelectObject(dc, font) : nullptr;
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  if (old != nullptr) SelectObject(dc, old);
  return r.bottom - r.top < 2 * metrics.tmHeight;
}

}  // namespace

int ClipTestKindOf(HWND control) {
  const LONG style = GetWindowLongW(control, GWL_STYLE);
  if (ClassIs(control, L"Button")) {
    switch (style & BS_TYPEMASK) {
      case BS_PUSHBUTTON:
      case BS_DEFPUSHBUTTON:
        return kClipButton;
      case BS_CHECKBOX:
      case BS_AUTOCHECKBOX:
      case BS_3STATE:
      case BS_AUTO3STATE:
      case BS_RADIOBUTTON:
      case BS_AUTORADIOBUTTON:
        // One that wraps its text is measured as the wrapping text it draws.
        return (style & BS_MULTILINE) != 0 && !IsOneLine(control) ? kClipWrappedCheck : kClipCheck;
      case BS_GROUPBOX:
        return kClipGroupBox;
      default:
        return 0;
    }
  }
  if (ClassIs(control, L"Static")) {
    const LONG type = style & SS_TYPEMASK;
    const bool text = type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_SIMPLE ||
                      type == SS_LEFTNOWORDWRAP;
    if (!text) return 0;
    const bool wraps = type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT;
    return IsOneLine(control) ? kClipStatic : (wraps ? kClipWrapped : 0);
  }
  if (ClassIs(control, WC_LISTVIEWW)) return kClipListView;
  if (ClassIs(control, L"ComboBox")) return kClipComboItem;
  if (ClassIs(control, L"ListBox")) return kClipListItem;
  return 0;
}

namespace {

// A dialog held inside another (a page of a tab dialog).
bool IsHeldDialog(HWND control) { return ClassIs(control, L"#32770"); }

// The texts of the dialog's controls and of the dialogs it holds: a page the
// user has not turned to is shown for the time it is measured, since only
// texts in sight are measured, and hidden again.
void ClipTestControls(HWND dialog, int mode) {
  for (HWND control = GetWindow(dialog, GW_CHILD); control != nullptr; control = GetWindow(control, GW_HWNDNEXT)) {
    if (IsHeldDialog(control)) {
      const bool hidden = !IsWindowVisible(control);
      if (hidden) ShowWindow(control, SW_SHOWNA);
      ClipTestControls(control, mode);
      if (hidden) ShowWindow(control, SW_HIDE);
      continue;
    }
    const int kind = ClipTestKindOf(control);
    const int id = GetDlgCtrlID(control);
    const std::wstring label = std::to_wstring(id);
    if (kind == kClipComboItem) {
      ClipTestComboControl(dialog, id, label.c_str(), OwnerItemRoom(control), mode);
    } else if (kind == kClipListItem) {
      ClipTestListControl(dialog, id, label.c_str(), std::max(ToldItemRoom(control), 0), mode);
    } else if (kind == kClipWrapped) {
      ClipTestWrappedText(dialog, control, mode);
    } else if (kind == kClipWrappedCheck) {
      ClipTestWrappedText(dialog, control, mode, ClipTestMargin(kClipCheck));
    } else if (kind == kClipListView) {
      ClipTestListViewColumns(dialog, control, mode);
    } else if (kind != 0 && !WindowText(control).empty()) {  // an empty text cannot be cut
      ClipTestWindow(dialog, control, kind, mode);
    }
  }
}

}  // namespace

void SetClipTestItemRoom(HWND control, int room) {
  // A room of 0 is the list box's own guess and needs no telling.
  if (control != nullptr && room > 0) SetPropW(control, kItemRoomProperty, reinterpret_cast<HANDLE>(static_cast<INT_PTR>(room)));
}

void ClipTestDialog(HWND dialog, const WCHAR* name, int mode) {
  ClipTestBanner(name, true);
  ClipTestControls(dialog, mode);
  ClipTestBanner(name, false);
}

bool RunClipTestIfAsked(HWND dialog, HANDLE printer) {
  const int mode = IsClipTestMode(dialog, printer);
  if (mode == 0) return false;
  ClipTestDialog(dialog, WindowText(dialog).c_str(), mode);
  return true;
}
