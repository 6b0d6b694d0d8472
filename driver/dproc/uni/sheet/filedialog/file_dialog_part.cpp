/*
 * Helps a child dialog embedded in the system's file dialog, which is reached as the parent of
 * `part`. The path check works by subclassing that parent: a heap-allocated guard carries the
 * message and extension, LongPathGuardProc sees OK before the dialog does, and the guard is freed
 * when the dialog's window goes. The other functions prepare the filter, line up controls and
 * raise the window, and share no state.
 */
#include "dproc/uni/sheet/filedialog/file_dialog_part.h"

#include <commctrl.h>
#include <commdlg.h>
#include <dlgs.h>

#include <cwchar>
#include <new>
#include <string>

#include "common/controls/window_text.h"
#include "common/trace/barrier.h"

// Declared ahead because GuardWork needs its address to remove the subclass.
LRESULT CALLBACK LongPathGuardProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                   DWORD_PTR data);

namespace {

constexpr int kFileTypeLabel = 1089, kFileTypeCombo = 1136;

void Shift(HWND part, const int* ids, size_t count, int dx) {
  for (size_t i = 0; i < count; ++i) {
    HWND control = GetDlgItem(part, ids[i]);
    if (control == nullptr) continue;
    RECT r;
    GetWindowRect(control, &r);
    // SetWindowPos takes a child's position in its parent's client coordinates, while
    // GetWindowRect answers in screen coordinates.
    MapWindowPoints(nullptr, part, reinterpret_cast<POINT*>(&r), 2);
    SetWindowPos(control, nullptr, r.left + dx, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

// What the guard of a file dialog shows and adds.
struct LongPathGuard {
  std::wstring message;
  std::wstring extension;
};

// Estimates the length of the full path the dialog would build from the typed name. A relative
// name of 6 characters in a folder of 250, with a 3-character extension to add, counts 6 + 251 + 4
// = 261 and is refused. An empty name is left to the dialog.
bool TooLongPath(HWND dialog, const LongPathGuard& guard) {
  const std::wstring name = WindowText(GetDlgItem(dialog, cmb13));
  if (name.empty()) return false;
  const bool absolute = (name.size() >= 2 && name[1] == L':') || name[0] == L'\\' || name[0] == L'/';
  size_t length = name.size();
  if (!absolute) {
    WCHAR folder[MAX_PATH * 2] = {};
    SendMessageW(dialog, CDM_GETFOLDERPATH, MAX_PATH * 2, reinterpret_cast<LPARAM>(folder));
    // The 1 is for the separator between folder and name.
    length += wcsnlen(folder, MAX_PATH * 2) + 1;
  }
  const size_t slash = name.find_last_of(L"\\/");
  const size_t dot = name.find_last_of(L'.');
  // A dot before the last slash belongs to a folder's name, so the file itself still gets the dot
  // and the extension.
  if (dot == std::wstring::npos || (slash != std::wstring::npos && dot < slash)) length += 1 + guard.extension.size();
  // MAX_PATH includes the terminating NUL, so a path of exactly that many characters no longer
  // fits.
  return length >= MAX_PATH;
}

LRESULT GuardWork(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR data) {
  auto* guard = reinterpret_cast<LongPathGuard*>(data);
  // The last message the window receives: the subclass is removed before its guard is deleted, and
  // the message still goes down the chain.
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(dialog, &LongPathGuardProc, id);
    delete guard;
    return DefSubclassProc(dialog, message, wParam, lParam);
  }
  if (message == WM_COMMAND && LOWORD(wParam) == IDOK && guard != nullptr && TooLongPath(dialog, *guard)) {
    MessageBoxW(dialog, guard->message.c_str(), WindowText(dialog).c_str(), MB_OK | MB_ICONWARNING);
    // Returning without DefSubclassProc keeps the dialog from seeing OK, so it stays open with the
    // name as typed.
    return 0;
  }
  return DefSubclassProc(dialog, message, wParam, lParam);
}

}  // namespace

LRESULT CALLBACK LongPathGuardProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                   DWORD_PTR data) {
  return Barrier("LongPathGuardProc", LRESULT{0}, [&] { return GuardWork(dialog, message, wParam, lParam, id, data); });
}

void RefuseLongFileDialogPaths(HWND part, const WCHAR* message, const WCHAR* extension) {
  auto* guard =
      new (std::nothrow) LongPathGuard{message != nullptr ? message : L"", extension != nullptr ? extension : L""};
  if (guard == nullptr) return;
  // Once installed, the subclass owns the guard until WM_NCDESTROY; when installing fails, it must
  // be freed here. Call this once per dialog, as the fixed id 1 makes a second call replace the
  // data pointer.
  if (!SetWindowSubclass(GetParent(part), &LongPathGuardProc, 1, reinterpret_cast<DWORD_PTR>(guard))) delete guard;
}

std::wstring FileDialogFilterList(const WCHAR* text, size_t maxChars) {
  // The limit cuts only after the text's length is taken, so the text must end with a NUL even
  // when it is longer than maxChars.
  std::wstring list(text != nullptr ? text : L"", 0, maxChars);
  for (WCHAR& c : list) {
    if (c == L'|') c = L'\0';
  }
  list.append(2, L'\0');
  return list;
}

void AlignPartWithFileType(HWND part, const int* labels, size_t labelCount, const int* fields, size_t fieldCount) {
  HWND fileDialog = GetParent(part);
  HWND label = GetDlgItem(fileDialog, kFileTypeLabel);
  HWND combo = GetDlgItem(fileDialog, kFileTypeCombo);
  if (label == nullptr || combo == nullptr || labelCount == 0 || fieldCount == 0) return;
  RECT labelRect, comboRect, firstLabel, firstField;
  GetWindowRect(label, &labelRect);
  GetWindowRect(combo, &comboRect);
  GetWindowRect(GetDlgItem(part, labels[0]), &firstLabel);
  GetWindowRect(GetDlgItem(part, fields[0]), &firstField);
  // One distance, taken from the first control, moves the whole set, so the first label and the
  // first field must exist in the part.
  Shift(part, labels, labelCount, labelRect.left - firstLabel.left);
  Shift(part, fields, fieldCount, comboRect.right - firstField.right);
}

void BringOwnerlessFileDialogForward(HWND part, WPARAM shown, HWND owner) {
  if (shown == FALSE || owner != nullptr) return;
  HWND fileDialog = GetParent(part);
  SetWindowPos(fileDialog, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  SetForegroundWindow(fileDialog);
}
