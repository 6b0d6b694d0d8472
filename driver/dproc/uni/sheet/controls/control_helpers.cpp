// Control helpers.
#include "dproc/uni/sheet/controls/control_helpers.h"

#include <shellapi.h>

#include <cwchar>
#include <memory>
#include <vector>

#include "common/netaddr/device_host.h"
#include "common/netaddr/url_host.h"

namespace {

// Only the prefix's length is compared; a shorter text differs at its terminator and does not
// match.
bool StartsWithNoCase(const WCHAR* text, const WCHAR* prefix) {
  size_t n = std::wcslen(prefix);
  return _wcsnicmp(text, prefix, n) == 0;
}

}  // namespace

BOOL ShowDlgItem(HWND dialog, int controlId, BOOL show) {
  HWND control = GetDlgItem(dialog, controlId);
  if (control == nullptr) return FALSE;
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
  if (!enable) {
    EnableWindow(window, FALSE);
    return;
  }
  // ShowWindow answers whether the window was visible before.
  if (!ShowWindow(window, SW_SHOW)) {
    // Asking through ShowWindow has just shown a hidden window, so it must be hidden again.
    ShowWindow(window, SW_HIDE);
    EnableWindow(window, FALSE);
  } else {
    EnableWindow(window, TRUE);
  }
}

// Converts by way of UTF-16, since Windows has no direct step from the ANSI code page to UTF-8.
BOOL AnsiToUtf8(int count, char* out, int outSize, const char* text) {
  if (out == nullptr || outSize <= 0) return FALSE;
  if (count < 0 || text == nullptr) return FALSE;
  // The extra zero ends the text, because MultiByteToWideChar adds no terminator when it is given
  // an explicit count.
  std::vector<WCHAR> wide(static_cast<size_t>(count) + 1, L'\0');
  int chars = MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, text, count, wide.data(), count);
  // A count of 0 ends here too: the answer is TRUE and `out` is left untouched.
  if (chars <= 0) return TRUE;
  int bytes = WideCharToMultiByte(CP_UTF8, 0, wide.data(), -1, nullptr, 0, nullptr, nullptr);
  // A letter that takes two UTF-8 bytes needs 3 with the terminator, so an outSize of 2 is refused
  // before anything is written.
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
  // LOGPALETTE already contains one entry, so 16 colours need room for only 15 more.
  size_t size = sizeof(LOGPALETTE) + (entries > 0 ? entries - 1 : 0) * sizeof(PALETTEENTRY);
  std::unique_ptr<BYTE[]> buffer(new (std::nothrow) BYTE[size]());
  if (!buffer) return nullptr;
  auto* palette = reinterpret_cast<LOGPALETTE*>(buffer.get());
  palette->palVersion = 0x300;
  palette->palNumEntries = static_cast<WORD>(entries);
  for (DWORD i = 0; i < entries; ++i) {
    // Copied by field name because the two layouts differ: RGBQUAD starts with blue, PALETTEENTRY
    // with red.
    palette->palPalEntry[i] = {info->bmiColors[i].rgbRed, info->bmiColors[i].rgbGreen, info->bmiColors[i].rgbBlue, 0};
  }
  return CreatePalette(palette);
}

std::wstring DeviceWebPageUrl(const char* host) {
  char authority[260] = {};  // a host name of 253 characters, or an IPv6 address in brackets
  if (host == nullptr || !FormatUrlHost(host, authority, sizeof authority)) return {};
  std::wstring url = L"http://";
  // The step through unsigned char keeps a byte above 0x7F from being sign-extended into another
  // wide character.
  for (const char* p = authority; *p != '\0'; ++p) url += static_cast<WCHAR>(static_cast<unsigned char>(*p));
  return url + L"/";
}

bool IsOpenableWebUrl(const WCHAR* target) {
  if (target == nullptr || !(StartsWithNoCase(target, L"http://") || StartsWithNoCase(target, L"https://"))) {
    return false;
  }
  for (const WCHAR* p = target; *p != L'\0'; ++p) {
    // The first comparison covers the blank and the control characters below it; 0x7F is the one
    // control character above.
    if (*p <= L' ' || *p == L'"' || *p == L'\'' || *p == L'\\' || *p == 0x7F) return false;
  }
  WCHAR host[256] = {};
  return ParseUrlHostOwn(target, host, 256) && IsValidDeviceHost(host);
}

BOOL OpenURL(HWND window, const WCHAR* target, HANDLE* process) {
  // Cleared first, so that the caller finds null after each failing return.
  if (process != nullptr) *process = nullptr;
  if (!IsOpenableWebUrl(target)) return FALSE;
  WCHAR directory[MAX_PATH + 1] = {};
  DWORD n = GetCurrentDirectoryW(MAX_PATH, directory);
  // When the buffer is too small, GetCurrentDirectoryW returns the size it needs, not a length.
  // Such a result, like 0 for a failure, leaves the directory null.
  const WCHAR* workDir = (n > 0 && n < MAX_PATH) ? directory : nullptr;
  SHELLEXECUTEINFOW run{};
  run.cbSize = sizeof run;
  // The process handle is requested only if the caller takes it, as nobody else would close it.
  // The second flag keeps the system from showing its own error box.
  run.fMask = (process != nullptr ? SEE_MASK_NOCLOSEPROCESS : 0) | SEE_MASK_FLAG_NO_UI;
  run.hwnd = window;
  run.lpVerb = L"open";
  run.lpFile = target;
  run.lpDirectory = workDir;
  run.nShow = SW_SHOW;
  if (!ShellExecuteExW(&run)) return FALSE;
  if (process != nullptr) *process = run.hProcess;
  return TRUE;
}
