#include "dproc/uni/sheet/filedialog/file_dialog_part.h"

namespace {

constexpr int kFileTypeLabel = 1089, kFileTypeCombo = 1136;

void Shift(HWND part, const int* ids, size_t count, int dx) {
  for (size_t i = 0; i < count; ++i) {
    HWND control = GetDlgItem(part, ids[i]);
    if (control == nullptr) continue;
    RECT r;
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, part, reinterpret_cast<POINT*>(&r), 2);
    SetWindowPos(control, nullptr, r.left + dx, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

}  // namespace

std::wstring FileDialogFilterList(const WCHAR* text, size_t maxChars) {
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
  Shift(part, labels, labelCount, labelRect.left - firstLabel.left);
  Shift(part, fields, fieldCount, comboRect.right - firstField.right);
}

void BringOwnerlessFileDialogForward(HWND part, WPARAM shown, HWND owner) {
  if (shown == FALSE || owner != nullptr) return;
  HWND fileDialog = GetParent(part);
  SetWindowPos(fileDialog, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
  SetForegroundWindow(fileDialog);
}
