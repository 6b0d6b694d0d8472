/*
 * Reads window and item texts in two steps: ask for the length, then fetch into a buffer with room
 * for the terminator. The item readers pick their messages by window class, and a control that is
 * not a ComboBox gets the list box ones. Failed queries end as an empty text or a count of 0.
 */
#include "common/controls/window_text.h"

#include <vector>

namespace {

// The item messages of a combo box or of a list box.
struct ITEMMESSAGES {
  UINT count, textLen, text;
};

bool IsComboBox(HWND control) {
  WCHAR name[32] = {};
  return GetClassNameW(control, name, ARRAYSIZE(name)) != 0 &&
         CompareStringOrdinal(name, -1, L"ComboBox", -1, TRUE) == CSTR_EQUAL;
}

ITEMMESSAGES MessagesOf(HWND control) {
  return IsComboBox(control) ? ITEMMESSAGES{CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT}
                             : ITEMMESSAGES{LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT};
}

}  // namespace

std::wstring WindowText(HWND window) {
  if (window == nullptr) {
    return {};
  }
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const int got = GetWindowTextW(window, text.data(), length + 1);
  // Drops the terminator and any surplus: length 5 makes 6 characters, and 5 copied leaves 5.
  text.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return text;
}

int ItemCountOf(HWND control) {
  if (control == nullptr) return 0;
  const LRESULT count = SendMessageW(control, MessagesOf(control).count, 0, 0);
  // CB_ERR and LB_ERR are -1, so a failed query counts as no items.
  return count < 0 ? 0 : static_cast<int>(count);
}

std::wstring ItemTextAt(HWND control, int index) {
  if (control == nullptr || index < 0) return {};
  const ITEMMESSAGES m = MessagesOf(control);
  const LRESULT length = SendMessageW(control, m.textLen, static_cast<WPARAM>(index), 0);
  if (length < 0) return {};  // CB_ERR and LB_ERR
  std::vector<WCHAR> buffer(static_cast<size_t>(length) + 1, L'\0');
  const LRESULT got = SendMessageW(control, m.text, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
  if (got < 0) return {};
  return std::wstring(buffer.data(), static_cast<size_t>(got < length ? got : length));
}
