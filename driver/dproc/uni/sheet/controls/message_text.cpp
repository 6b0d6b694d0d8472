// Message texts and boxes.
#include "dproc/uni/sheet/controls/message_text.h"

#include <cstring>
#include <cwchar>

namespace {

constexpr size_t kMessageChars = kMsgSlotChars - 1;  // 289

// `length` is written only on a match, so in a chain of || tests it holds the length of the
// conversion that matched.
bool AtConversion(const WCHAR* p, const WCHAR* conv, size_t* length) {
  size_t n = std::wcslen(conv);
  if (std::wcsncmp(p, conv, n) != 0) return false;
  *length = n;
  return true;
}

}  // namespace

void LoadMessageString(const MSGSTRBLOCK* block, int slot, WCHAR* dst, size_t size) {
  if (dst == nullptr || size == 0) return;
  std::memset(dst, 0, size * sizeof(WCHAR));
  if (block == nullptr || slot < 0 || static_cast<size_t>(slot) >= kMsgSlots) return;
  // Two limits apply, the caller's buffer and the slot, each less one place for the terminator;
  // the smaller wins.
  size_t limit = size - 1 < kMsgSlotChars - 1 ? size - 1 : kMsgSlotChars - 1;
  const WCHAR* text = block->Text(static_cast<size_t>(slot));
  // Bounded by `limit`, so a slot that fills all its characters without a terminator is not read
  // past its end.
  const size_t length = wcsnlen(text, limit);
  std::wmemcpy(dst, text, length);
  dst[length] = L'\0';
  // Marker and replacement are both two characters, so the text is rewritten in place at the same
  // length: A, backslash, n, B becomes A, blank, line feed, B.
  for (WCHAR* p = dst; p[0] != L'\0' && p[1] != L'\0'; ++p) {
    if (p[0] == L'\\' && p[1] == L'n') {
      p[0] = L' ';
      p[1] = L'\n';
      ++p;
    }
  }
}

// The argument's own `isText` decides how it is written, not the conversion letter: a number that
// meets %s comes out as digits, so a format that disagrees with its arguments never reads a number
// as a pointer.
std::wstring FormatMessageArgs(const WCHAR* format, const MESSAGEARG (&args)[2]) {
  std::wstring out;
  size_t next = 0;
  for (const WCHAR* p = format != nullptr ? format : L""; *p != L'\0' && out.size() < kMessageChars;) {
    size_t n = 0;
    if (p[0] == L'%' && p[1] == L'%') {
      out += L'%';
      p += 2;
      continue;
    }
    bool number = AtConversion(p, L"%d", &n) || AtConversion(p, L"%i", &n) || AtConversion(p, L"%u", &n) ||
                  AtConversion(p, L"%ld", &n);
    bool text = !number && (AtConversion(p, L"%s", &n) || AtConversion(p, L"%ls", &n));
    if (!number && !text) {
      out += *p++;
      continue;
    }
    p += n;
    // A third or later conversion is dropped from the output.
    if (next >= 2) continue;
    const MESSAGEARG& arg = args[next++];
    if (arg.isText) {
      // A null text adds nothing but still uses up its argument.
      if (arg.text != nullptr) out += arg.text;
    } else {
      out += std::to_wstring(arg.number);
    }
  }
  // The loop tests the length only before each addition, so a long text argument can overshoot.
  if (out.size() > kMessageChars) out.resize(kMessageChars);
  return out;
}

void BuildMessageBoxTexts(const MSGSTRBLOCK* block, int caption, int text, int extra, const MESSAGEARG (&args)[2],
                          std::wstring* captionText, std::wstring* messageText) {
  WCHAR buffer[kMsgSlotChars];
  LoadMessageString(block, caption, buffer, kMsgSlotChars);
  if (captionText != nullptr) *captionText = buffer;
  LoadMessageString(block, text, buffer, kMsgSlotChars);
  std::wstring format = buffer;
  // Only the room left is offered: after 280 characters the size passed is 10, which lets 9 more
  // in and makes 289 in all. Slot 0 cannot be an extra.
  if (extra > 0 && format.size() < kMessageChars) {
    LoadMessageString(block, extra, buffer, kMsgSlotChars - format.size());
    format += buffer;
  }
  // The arguments are filled in after joining, so they run on from the text into the extra slot;
  // the caption is never formatted.
  if (messageText != nullptr) *messageText = FormatMessageArgs(format.c_str(), args);
}

int ShowMessageBoxNum(const MSGSTRBLOCK* block, HWND owner, int caption, int text, int extra, UINT style, int32_t a,
                      int32_t b) {
  const MESSAGEARG args[2] = {{false, a, nullptr}, {false, b, nullptr}};
  std::wstring c, m;
  BuildMessageBoxTexts(block, caption, text, extra, args, &c, &m);
  return MessageBoxW(owner, m.c_str(), c.c_str(), style);
}

int ShowMessageBoxText(const MSGSTRBLOCK* block, HWND owner, int caption, int text, int extra, UINT style,
                       const WCHAR* a, const WCHAR* b) {
  const MESSAGEARG args[2] = {{true, 0, a}, {true, 0, b}};
  std::wstring c, m;
  BuildMessageBoxTexts(block, caption, text, extra, args, &c, &m);
  return MessageBoxW(owner, m.c_str(), c.c_str(), style);
}
