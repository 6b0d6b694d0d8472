// Value and text helpers.
#include "dproc/uni/sheet/controls/value_text.h"

#include <winspool.h>

#include <cstring>
#include <cwchar>

#include "common/facts/printer_facts.h"
#include "common/handles/handles.h"

namespace {

// Digits beyond this stop adding: the value saturates instead of overflowing.
constexpr int64_t kFixedLimit = INT32_MAX;

// Reads a decimal text as an integer scaled by its places: "-1.25" with 2 places has whole 1 and
// fraction 25 and gives -125. Reading ends quietly at the first character that does not fit, so a
// text without digits gives 0.
int32_t ParseFixed(const WCHAR* text, int places) {
  if (text == nullptr) return 0;
  const WCHAR* p = text;
  while (*p == L' ') ++p;
  int64_t sign = 1;
  if (*p == L'-') {
    sign = -1;
    ++p;
  } else if (*p == L'+') {
    ++p;
  }
  int64_t whole = 0;
  for (; *p >= L'0' && *p <= L'9'; ++p) {
    // Further digits are still stepped over, so the point is found; `whole` stays below about
    // 2.2e10, and its product with the scale fits 64 bits.
    if (whole <= kFixedLimit) whole = whole * 10 + (*p - L'0');
  }
  int64_t fraction = 0;
  if (*p == L'.') {
    ++p;
    // Always runs `places` rounds, so missing digits count as zeros: "1.5" with 3 places gives
    // fraction 500. Digits beyond are dropped, not rounded.
    for (int i = 0; i < places; ++i) {
      fraction *= 10;
      if (*p == L'\0') continue;
      if (*p >= L'0' && *p <= L'9') fraction += *p - L'0';
      ++p;
    }
  }
  // Serves 2 and 3 places only.
  int64_t scale = places == 2 ? 100 : 1000;
  int64_t v = whole * scale + fraction;
  // The magnitude is limited before the sign is applied, so the lowest result is -INT32_MAX.
  if (v > kFixedLimit) v = kFixedLimit;
  return static_cast<int32_t>(sign * v);
}

// `places` must be 1 to 3, as it indexes the format tables. The minus sign stands in the format
// because the whole part can be 0: -5 with 2 places gives "-0.05".
WCHAR* FormatFixed(int32_t value, int places, WCHAR* dst, size_t size) {
  if (dst == nullptr || size == 0) return dst;
  static const WCHAR* const kPos[] = {nullptr, L"%d.%01d", L"%d.%02d", L"%d.%03d"};
  static const WCHAR* const kNeg[] = {nullptr, L"-%d.%01d", L"-%d.%02d", L"-%d.%03d"};
  int64_t scale = places == 1 ? 10 : (places == 2 ? 100 : 1000);
  // Widened before negating, since INT32_MIN has no positive counterpart in 32 bits.
  int64_t magnitude = value < 0 ? -int64_t{value} : value;
  WCHAR work[32];
  swprintf(work, 32, value < 0 ? kNeg[places] : kPos[places], static_cast<int>(magnitude / scale),
           static_cast<int>(magnitude % scale));
  // The count includes the terminator, so a short buffer gets a cut but terminated text.
  lstrcpynW(dst, work, static_cast<int>(size < 32 ? size : 32));
  return dst;
}

// The 46 language rows, searched in this order: primary-language ids and
// full ids side by side, so 0x0009 gives "EN" while 0x0409 gives "EN-US".
struct LanguageRow {
  int32_t id;
  const WCHAR* tag;
};
constexpr LanguageRow kLanguages[] = {
    {0x0009, L"EN"}, {0x0409, L"EN-US"}, {0x0809, L"EN-GB"}, {0x000c, L"FR"},    {0x0007, L"DE"}, {0x0010, L"IT"},
    {0x000a, L"ES"}, {0x0011, L"JA"},    {0x0804, L"ZH-CN"}, {0x0404, L"ZH-TW"}, {0x0012, L"KO"}, {0x0005, L"CS"},
    {0x000d, L"HE"}, {0x000e, L"HU"},    {0x0015, L"PL"},    {0x0016, L"PT"},    {0x0019, L"RU"}, {0x001b, L"SK"},
    {0x0001, L"AR"}, {0x0006, L"DA"},    {0x001d, L"SV"},    {0x000b, L"FI"},    {0x0014, L"NO"}, {0x0013, L"NL"},
    {0x0018, L"RO"}, {0x001f, L"TR"},    {0x0008, L"EL"},    {0x0027, L"LT"},    {0x0025, L"ET"}, {0x0026, L"LV"},
    {0x0024, L"SL"}, {0x0022, L"UK"},    {0x001a, L"HR"},    {0x003e, L"MS"},    {0x0021, L"ID"}, {0x001e, L"TH"},
    {0x002a, L"VI"}, {0x0020, L"UR"},    {0x0039, L"HI"},    {0x0050, L"MN"},    {0x0036, L"AF"}, {0x0003, L"CA"},
    {0x0029, L"FA"}, {0x0023, L"BE"},    {0x0002, L"BG"},    {0x003a, L"MT"},
};
static_assert(sizeof(kLanguages) / sizeof(kLanguages[0]) == 46);

}  // namespace

int32_t ParseFixed2(const WCHAR* text) { return ParseFixed(text, 2); }
int32_t ParseFixed3(const WCHAR* text) { return ParseFixed(text, 3); }
WCHAR* FormatFixed1(int32_t value, WCHAR* dst, size_t size) { return FormatFixed(value, 1, dst, size); }
WCHAR* FormatFixed2(int32_t value, WCHAR* dst, size_t size) { return FormatFixed(value, 2, dst, size); }
WCHAR* FormatFixed3(int32_t value, WCHAR* dst, size_t size) { return FormatFixed(value, 3, dst, size); }

// LPTR zeroes the block, which supplies the terminator. The caller owns the copy and releases it
// with LocalFree.
WCHAR* DupString(const WCHAR* text) {
  if (text == nullptr) return nullptr;
  size_t n = std::wcslen(text);
  auto* copy = static_cast<WCHAR*>(LocalAlloc(LPTR, (n + 2) * sizeof(WCHAR)));
  if (copy != nullptr) std::memcpy(copy, text, n * sizeof(WCHAR));
  return copy;
}

// The caller goes on with the returned block, as `a` is handed over to `taken`. With a null `b`
// the function returns before that, and `a` stays with the caller.
WCHAR* AppendString(WCHAR* a, const WCHAR* b) {
  if (a == nullptr || b == nullptr) return nullptr;
  LocalBlock<WCHAR> taken(a);
  size_t na = std::wcslen(a);
  size_t nb = std::wcslen(b);
  auto* joined = static_cast<WCHAR*>(LocalAlloc(LPTR, (na + nb + 2) * sizeof(WCHAR)));
  if (joined != nullptr) {
    std::memcpy(joined, a, na * sizeof(WCHAR));
    std::memcpy(joined + na, b, nb * sizeof(WCHAR));
  }
  return joined;
}

// Cuts the text at the first character not allowed instead of removing just that one: "12a3"
// becomes "12". The control is written only after a cut, so a change handler that calls this again
// with the shortened text finds nothing more to do.
void FilterNumericEditText(HWND dialog, int controlId, WCHAR* text, bool allowMinus, bool allowPoint) {
  if (text == nullptr) return;
  for (WCHAR* p = text; *p != L'\0'; ++p) {
    bool allowed = (*p >= L'0' && *p <= L'9') || (*p == L'-' && allowMinus) || (*p == L'.' && allowPoint);
    if (allowed) continue;
    *p = L'\0';
    SetDlgItemTextW(dialog, controlId, text);
    LPARAM at = static_cast<LPARAM>(p - text);
    // Setting the text resets the caret, so it is put back at the cut.
    SendDlgItemMessageW(dialog, controlId, EM_SETSEL, static_cast<WPARAM>(at), at);
    return;
  }
}

// `name` and `value` must hold kSplitNameChars and kSplitValueChars characters, as both are
// cleared in full. Only the first comma splits: "a,b,c" gives "a" and "b,c". Without a comma both
// stay empty.
void SplitCommaString(const WCHAR* text, WCHAR* name, WCHAR* value) {
  if (text == nullptr) return;
  if (name != nullptr) std::memset(name, 0, kSplitNameChars * sizeof(WCHAR));
  if (value != nullptr) std::memset(value, 0, kSplitValueChars * sizeof(WCHAR));
  const WCHAR* comma = std::wcschr(text, L',');
  if (comma == nullptr) return;
  size_t n = static_cast<size_t>(comma - text);
  // Copies at most one character less than the buffer holds; the zeros written above terminate it.
  if (name != nullptr) std::wmemcpy(name, text, n < kSplitNameChars - 1 ? n : kSplitNameChars - 1);
  if (value != nullptr) lstrcpynW(value, comma + 1, static_cast<int>(kSplitValueChars));
}

void LanguageTagOf(int32_t languageId, WCHAR (&tag)[64]) {
  std::memset(tag, 0, sizeof tag);
  for (const LanguageRow& row : kLanguages) {
    if (row.id == languageId) {
      lstrcpynW(tag, row.tag, 64);
      return;
    }
  }
  // Ids match whole, with no fallback to the primary language: 0x040c is not in the table and
  // gives "040C", not "FR".
  swprintf(tag, 64, L"%04X", static_cast<unsigned>(languageId));
}

const WCHAR* GetPrinterDriverName(HANDLE printer) {
  // One buffer serves every call, so a caller that keeps the name must copy it before the next
  // call.
  static WCHAR name[kDriverNameChars];
  QueryDriverName(printer, name);  // leaves the buffer empty when it fails
  return name;
}

BOOL HasPrinterAdminAccess(const WCHAR* printerName) {
  // Opening with this access right is itself the test; Windows refuses the handle to a user who
  // lacks it.
  PRINTER_DEFAULTSW defaults{nullptr, nullptr, PRINTER_ACCESS_ADMINISTER};
  PrinterHandle printer;
  return printerName != nullptr && OpenPrinterW(const_cast<WCHAR*>(printerName), printer.out(), &defaults);
}
