/*
 * Carries out a page's reads and changes as window messages to the dialog's child controls, and
 * passes a few requests on to the property sheet that is the dialog's parent. Control turns an id
 * into a window through a lookup shared by the methods that take one. Item calls choose their
 * message numbers from one of two tables by the window's class, so combo boxes and list boxes run
 * through the same code. The setters for check state, selection and text compare with the present
 * state first, so a page can apply its whole state repeatedly without needless repaints.
 */
#include "dproc/uni/sheet/dlgview/win32_dlg_view.h"

#include <commctrl.h>
#include <prsht.h>

#include <vector>

namespace {

// One set of message numbers per kind of control. The two tables below fill it by position, so a
// new field must be added to both at the same place.
struct ItemMessages {
  UINT count, add, reset, textLen, text, data, setData, getSel, setSel;
  LRESULT error;
};
constexpr ItemMessages kComboMessages{CB_GETCOUNT,    CB_ADDSTRING,   CB_RESETCONTENT, CB_GETLBTEXTLEN, CB_GETLBTEXT,
                                      CB_GETITEMDATA, CB_SETITEMDATA, CB_GETCURSEL,    CB_SETCURSEL,    CB_ERR};
constexpr ItemMessages kListMessages{LB_GETCOUNT,    LB_ADDSTRING,   LB_RESETCONTENT, LB_GETTEXTLEN, LB_GETTEXT,
                                     LB_GETITEMDATA, LB_SETITEMDATA, LB_GETCURSEL,    LB_SETCURSEL,  LB_ERR};

const ItemMessages& MessagesFor(HWND control) {
  return IsComboBoxWindow(control) ? kComboMessages : kListMessages;
}

}  // namespace

bool IsComboBoxWindow(HWND window) {
  WCHAR name[32] = {};
  if (window == nullptr || GetClassNameW(window, name, ARRAYSIZE(name)) == 0) {
    return false;
  }
  // The comparison ignores case but covers the whole name, so a class such as ComboBoxEx32 does
  // not count as a combo box.
  return CompareStringOrdinal(name, -1, L"ComboBox", -1, TRUE) == CSTR_EQUAL;
}

bool Win32DlgView::HasControl(int id) const { return Control(id) != nullptr; }

int Win32DlgView::GetCheck(int id) const {
  HWND control = Control(id);
  return control != nullptr ? static_cast<int>(SendMessageW(control, BM_GETCHECK, 0, 0)) : 0;
}

// A control already showing what it is given is left alone: setting it again
// would repaint it, and an edit field would tell its page of a change no one
// made, which the page answers with its whole round of rules and redrawing.
void Win32DlgView::SetCheck(int id, int state) {
  HWND control = Control(id);
  if (control == nullptr || SendMessageW(control, BM_GETCHECK, 0, 0) == state) return;
  SendMessageW(control, BM_SETCHECK, static_cast<WPARAM>(state), 0);
}

int Win32DlgView::ItemCount(int id) const { return ItemCountOf(Control(id)); }

int Win32DlgView::AddItem(int id, const std::wstring& text, LPARAM data) {
  HWND control = Control(id);
  if (control == nullptr) {
    return kNoItem;
  }
  const ItemMessages& m = MessagesFor(control);
  const LRESULT index = SendMessageW(control, m.add, 0, reinterpret_cast<LPARAM>(text.c_str()));
  // The controls report an error as -1 and a lack of memory as -2, so every negative result is
  // taken as failure.
  if (index < 0) {
    return kNoItem;
  }
  // The value goes to the index the control returned, because a sorted control may have put the
  // text anywhere in its list.
  SendMessageW(control, m.setData, static_cast<WPARAM>(index), data);
  return static_cast<int>(index);
}

void Win32DlgView::ClearItems(int id) {
  HWND control = Control(id);
  if (control != nullptr) {
    SendMessageW(control, MessagesFor(control).reset, 0, 0);
  }
}

std::wstring Win32DlgView::ItemText(int id, int index) const { return ItemTextAt(Control(id), index); }

LPARAM Win32DlgView::ItemData(int id, int index) const {
  HWND control = Control(id);
  if (control == nullptr || index < 0 || index >= ItemCount(id)) {
    return 0;
  }
  const ItemMessages& m = MessagesFor(control);
  const LRESULT data = SendMessageW(control, m.data, static_cast<WPARAM>(index), 0);
  // The error value is -1, so an item that really carries -1 reads as 0 too.
  return data == m.error ? 0 : data;
}

int Win32DlgView::GetSel(int id) const {
  HWND control = Control(id);
  if (control == nullptr) {
    return kNoItem;
  }
  const LRESULT sel = SendMessageW(control, MessagesFor(control).getSel, 0, 0);
  return sel < 0 ? kNoItem : static_cast<int>(sel);
}

void Win32DlgView::SetSel(int id, int index) {
  HWND control = Control(id);
  if (control != nullptr) {
    const ItemMessages& messages = MessagesFor(control);
    const LRESULT now = SendMessageW(control, messages.getSel, 0, 0);
    // Any negative index means no selection, so clearing a selection that is already empty sends
    // nothing.
    if (now == index || (now < 0 && index < 0)) return;
    // The control sends its parent no selection-change notice for this message, so whatever
    // depends on the new choice has to be started by the caller.
    SendMessageW(control, messages.setSel, static_cast<WPARAM>(index), 0);
  }
}

std::wstring Win32DlgView::GetText(int id) const { return WindowText(Control(id)); }

void Win32DlgView::SetText(int id, const std::wstring& text) {
  HWND control = Control(id);
  if (control != nullptr && WindowText(control) == text) return;
  if (control != nullptr) SetWindowTextW(control, text.c_str());
}

void Win32DlgView::SetEditSel(int id, int start, int end) {
  // A start of 0 with an end of -1 selects the whole text, and a start of -1 removes the
  // selection.
  SendMessageW(Control(id), EM_SETSEL, static_cast<WPARAM>(start), static_cast<LPARAM>(end));
}

void Win32DlgView::GetEditSel(int id, int* start, int* end) const {
  DWORD s = 0;
  DWORD e = 0;
  // The positions come back through pointers because the message's return value has only 16 bits
  // for each. Without a control both stay 0.
  SendMessageW(Control(id), EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
  if (start != nullptr) {
    *start = static_cast<int>(s);
  }
  if (end != nullptr) {
    *end = static_cast<int>(e);
  }
}

void Win32DlgView::LimitText(int id, int characters) {
  // An edit control takes a limit of 0 as its largest possible length, so zero and negative
  // numbers lift the limit rather than forbid input.
  SendMessageW(Control(id), EM_LIMITTEXT, static_cast<WPARAM>(characters < 0 ? 0 : characters), 0);
}

void Win32DlgView::Enable(int id, bool enable) {
  HWND control = Control(id);
  if (control != nullptr) {
    EnableWindow(control, enable ? TRUE : FALSE);
  }
}

bool Win32DlgView::IsEnabled(int id) const {
  HWND control = Control(id);
  return control != nullptr && IsWindowEnabled(control) != FALSE;
}

void Win32DlgView::Show(int id, bool show) {
  HWND control = Control(id);
  if (control != nullptr) {
    ShowWindow(control, show ? SW_SHOW : SW_HIDE);
  }
}

bool Win32DlgView::IsVisible(int id) const {
  HWND control = Control(id);
  // The control's own style bit is read rather than IsWindowVisible, which also looks at the
  // parents: a control set to show counts as visible even while its page is still hidden.
  return control != nullptr && (GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) != 0;
}

void Win32DlgView::Focus(int id) {
  HWND control = Control(id);
  if (control != nullptr) {
    // The dialog manager moves the focus here and keeps the default button in step, which a bare
    // SetFocus would not do. TRUE says that WPARAM is a window handle and not a direction.
    SendMessageW(dialog_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
  }
}

int Win32DlgView::FocusedControl() const {
  HWND focus = GetFocus();
  // A combo box's edit holds the focus for its combo.
  while (focus != nullptr && focus != dialog_ && GetParent(focus) != dialog_) focus = GetParent(focus);
  // Zero means that the focus is on the dialog itself, outside it, or on no window of this thread.
  return focus != nullptr && focus != dialog_ ? GetDlgCtrlID(focus) : 0;
}

void Win32DlgView::FocusNextAfter(int id, bool backwards) {
  HWND control = Control(id);
  if (control == nullptr) return;
  // The dialog manager walks the tab order from the control, skipping those
  // disabled or hidden; the move waits for the message being handled.
  HWND next = GetNextDlgTabItem(dialog_, control, backwards ? TRUE : FALSE);
  // When there is no other tab stop the search comes back to the control itself, and nothing is
  // posted.
  if (next != nullptr && next != control) PostMessageW(dialog_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(next), TRUE);
}

int Win32DlgView::ShowMessage(const std::wstring& text, const std::wstring& caption, UINT style) {
  return MessageBoxW(dialog_, text.c_str(), caption.c_str(), style);
}

void Win32DlgView::SheetChanged() {
  HWND sheet = GetParent(dialog_);
  if (sheet != nullptr) {
    // The sheet marks this page as changed and enables its Apply button.
    SendMessageW(sheet, PSM_CHANGED, reinterpret_cast<WPARAM>(dialog_), 0);
  }
}

void Win32DlgView::PressSheetButton(int button) {
  HWND sheet = GetParent(dialog_);
  if (sheet != nullptr) {
    // The press is posted, not sent, because a button such as OK can close the sheet, and the
    // handler now running must return before its page is destroyed.
    PostMessageW(sheet, PSM_PRESSBUTTON, static_cast<WPARAM>(button), 0);
  }
}

void Win32DlgView::MoveSheet(int x, int y, int width, int height) {
  HWND sheet = GetParent(dialog_);
  if (sheet != nullptr) {
    // The flags keep the sheet's place in the stacking order and do not activate it.
    SetWindowPos(sheet, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

// The pictures of a page (preview, Summary, setting icons) are controls of
// their own: they are repainted with the page.
void Win32DlgView::Invalidate() { RedrawWindow(dialog_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN); }

HWND Win32DlgView::Control(int id) const {
  // The lookup is built inside a const method so that getters can trigger it too, which is why the
  // member is mutable.
  if (!controls_) controls_.emplace(dialog_);
  return controls_->Find(id);
}
