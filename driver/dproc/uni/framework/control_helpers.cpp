// Control helpers.
#include "framework/control_helpers.h"

#include <memory>
#include <vector>

BOOL ShowDlgItem(HWND dialog, int controlId, BOOL show) {
  HWND control = GetDlgItem(dialog, controlId);
  if (control == nullptr) return FALSE;
  // TRUE answers that the control exists, not that it is now visible.
  ShowEnableWindow(control, show);
  return TRUE;
}

void ShowEnableWindow(HWND window, BOOL show) {
  if (window == nullptr) return;
  ShowWindow(window, show ? SW_SHOW : SW_HIDE);
  EnableWindow(window, show);
}

void EnableIfVisible(HWND window, BOOL enable) {
  if (window == nullptr) return;
  // Disabling needs no look at visibility; only enabling depends on it.
  if (!enable) {
    EnableWindow(window, FALSE);
    return;
  }
  // ShowWindow answers whether the window was visible before.
  if (!ShowWindow(window, SW_SHOW)) {
    // The test itself has just shown the window, so a hidden one must be hidden again.
    ShowWindow(window, SW_HIDE);
    EnableWindow(window, FALSE);
  } else {
    EnableWindow(window, TRUE);
  }
}

void FocusDlgControl(HWND dialog, int controlId) {
  HWND control = GetDlgItem(dialog, controlId);
  if (control == nullptr || GetFocus() == control) return;
  // With TRUE as the last argument the message takes a window handle. Unlike plain SetFocus, it
  // also keeps the dialog's default button right.
  SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
}

std::wstring HelpFilePath(HMODULE module, bool htmlHelp) {
  WCHAR path[MAX_PATH] = {};
  DWORD n = GetModuleFileNameW(module, path, MAX_PATH);
  // A result of MAX_PATH means the path was cut off.
  if (n == 0 || n >= MAX_PATH) return {};
  std::wstring full(path, n);
  size_t slash = full.find_last_of(L"\\/");
  full.resize(slash == std::wstring::npos ? 0 : slash + 1);
  full += htmlHelp ? L"ZEPLOR__.CHM" : L"ZEPLOR__.HLP";
  return full.size() <= MAX_PATH - 1 ? full : std::wstring();
}

BOOL AnsiToUtf8(int count, char* out, int outSize, const char* text) {
  if (out == nullptr || outSize <= 0) return FALSE;
  if (count < 0 || text == nullptr) return FALSE;
  // With an explicit count the conversion adds no terminator; the extra zeroed element supplies it
  // for the -1 lengths below.
  std::vector<WCHAR> wide(static_cast<size_t>(count) + 1, L'\0');
  int chars = MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, text, count, wide.data(), count);
  if (chars <= 0) return TRUE;
  int bytes = WideCharToMultiByte(CP_UTF8, 0, wide.data(), -1, nullptr, 0, nullptr, nullptr);
  // One two-byte character needs outSize 3. A text that starts with a null character gives 1 and
  // is refused.
  if (bytes <= 1 || bytes > outSize) return FALSE;  // the terminator is counted in `bytes`
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), -1, out, outSize, nullptr, nullptr);
  return TRUE;
}

HPALETTE CreateDibPalette(const BITMAPINFO* info) {
  if (info == nullptr) return nullptr;
  const BITMAPINFOHEADER& h = info->bmiHeader;
  DWORD entries = h.biBitCount == 1 ? 2 : h.biBitCount == 4 ? 16 : h.biBitCount == 8 ? 256 : 0;
  // A short colour table is never read past its end.
  if (h.biClrUsed != 0) entries = h.biClrUsed < 256 ? h.biClrUsed : 256;
  // LOGPALETTE already holds one entry, so 16 colours add 15 times 4 bytes.
  size_t size = sizeof(LOGPALETTE) + (entries > 0 ? entries - 1 : 0) * sizeof(PALETTEENTRY);
  std::unique_ptr<BYTE[]> buffer(new (std::nothrow) BYTE[size]());
  if (!buffer) return nullptr;
  auto* palette = reinterpret_cast<LOGPALETTE*>(buffer.get());
  palette->palVersion = 0x300;
  palette->palNumEntries = static_cast<WORD>(entries);
  for (DWORD i = 0; i < entries; ++i) {
    // RGBQUAD stores blue first and PALETTEENTRY red first, so the fields are copied by name.
    palette->palPalEntry[i] = {info->bmiColors[i].rgbRed, info->bmiColors[i].rgbGreen, info->bmiColors[i].rgbBlue, 0};
  }
  // The caller owns the palette and frees it with DeleteObject.
  return CreatePalette(palette);
}
