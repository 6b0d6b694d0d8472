/*
 * Turns each call on the view into a window message or dialog call for one control, found by its
 * id in the dialog handed to the constructor. Nothing is cached, so the controls themselves hold
 * the state and each read asks them again. Combo calls go through Send, and a missing control or
 * failed message reads as zero items or no selection.
 */
#include "ddproc/uni/coloursetting/win32_colour_view.h"

LRESULT Win32ColourView::Send(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
  return SendDlgItemMessageW(dialog_, id, message, wParam, lParam);
}

bool Win32ColourView::Has(int id) const { return GetDlgItem(dialog_, id) != nullptr; }

void Win32ColourView::Reset(int id) { Send(id, CB_RESETCONTENT); }

void Win32ColourView::Append(int id, const std::wstring& text, LPARAM data) {
  const LRESULT index = Send(id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  // The data goes to the index CB_ADDSTRING returned, since a sorting combo may not put the item
  // last; a negative index is an error.
  if (index >= 0) Send(id, CB_SETITEMDATA, static_cast<WPARAM>(index), data);
}

int Win32ColourView::Count(int id) const {
  const LRESULT n = Send(id, CB_GETCOUNT);
  return n > 0 ? static_cast<int>(n) : 0;
}

LPARAM Win32ColourView::Data(int id, int index) const {
  return Send(id, CB_GETITEMDATA, static_cast<WPARAM>(index));
}

int Win32ColourView::Selected(int id) const {
  const LRESULT selected = Send(id, CB_GETCURSEL);
  // CB_ERR becomes -1.
  return selected >= 0 ? static_cast<int>(selected) : -1;
}

void Win32ColourView::Select(int id, int index) { Send(id, CB_SETCURSEL, static_cast<WPARAM>(index)); }

bool Win32ColourView::Checked(int id) const { return IsDlgButtonChecked(dialog_, id) == BST_CHECKED; }

void Win32ColourView::Check(int id, bool on) { CheckDlgButton(dialog_, id, on ? BST_CHECKED : BST_UNCHECKED); }

void Win32ColourView::Enable(int id, bool on) {
  if (HWND control = GetDlgItem(dialog_, id)) EnableWindow(control, on ? TRUE : FALSE);
}

void Win32ColourView::Show(int id, bool on) {
  if (HWND control = GetDlgItem(dialog_, id)) ShowWindow(control, on ? SW_SHOW : SW_HIDE);
}
