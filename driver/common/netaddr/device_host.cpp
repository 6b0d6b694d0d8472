// Syntax checks of device hosts.
#include "common/netaddr/device_host.h"

#include <cstring>
#include <cwchar>
#include <string>

namespace {

constexpr size_t kMaxHostChars = 253;
constexpr size_t kMaxLabelChars = 63;

bool IsDigit(WCHAR c) { return c >= L'0' && c <= L'9'; }
bool IsHexDigit(WCHAR c) { return IsDigit(c) || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F'); }
bool IsLetter(WCHAR c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'); }

// [begin, end) is an IPv4 address.
bool IsIPv4Range(const WCHAR* begin, const WCHAR* end) {
  int parts = 0;
  const WCHAR* p = begin;
  while (true) {
    int value = 0;
    int digits = 0;
    while (p < end && IsDigit(*p)) {
      value = value * 10 + (*p - L'0');
      // Stopping at a fourth digit or above 255 also keeps value from overflowing on a long run of
      // digits.
      if (++digits > 3 || value > 255) {
        return false;
      }
      ++p;
    }
    // An empty part, as in "1..2.3" or after a trailing dot.
    if (digits == 0) {
      return false;
    }
    ++parts;
    if (p == end) {
      return parts == 4;
    }
    if (*p != L'.' || parts == 4) {
      return false;
    }
    ++p;
  }
}

}  // namespace

bool IsIPv4Literal(const WCHAR* text) { return text != nullptr && IsIPv4Range(text, text + wcslen(text)); }

bool IsIPv6Literal(const WCHAR* text) {
  if (text == nullptr) {
    return false;
  }
  const WCHAR* end = text + wcslen(text);
  if (end - text < 2) {
    return false;
  }
  int groups = 0;  // 16-bit groups written out (an IPv4 tail counts two)
  bool compressed = false;
  const WCHAR* p = text;
  // A leading colon is valid only as half of "::". Both are consumed here, so the loop starts at a
  // group, or does not run at all for "::" alone.
  if (p[0] == L':') {
    if (p[1] != L':') {
      return false;
    }
    compressed = true;
    p += 2;
  }
  while (p < end) {
    const WCHAR* start = p;
    while (p < end && IsHexDigit(*p)) {
      ++p;
    }
    // The hexadecimal scan has already passed the first decimal part, so the IPv4 check goes back
    // to start.
    if (p < end && *p == L'.') {
      // The last 32 bits written as an IPv4 address.
      if (!IsIPv4Range(start, end)) {
        return false;
      }
      groups += 2;
      p = end;
      break;
    }
    if (p == start || p - start > 4) {
      return false;
    }
    ++groups;
    if (p == end) {
      break;
    }
    if (*p != L':') {
      return false;
    }
    ++p;
    if (p < end && *p == L':') {
      // With a second "::" the number of zero groups each one stands for could not be told.
      if (compressed) {
        return false;
      }
      compressed = true;
      ++p;
    } else if (p == end) {
      return false;  // a single trailing colon
    }
  }
  // "::" must stand for at least one group, so at most 7 may be written beside it: "fe80::1"
  // passes with 2.
  return compressed ? groups <= 7 : groups == 8;
}

bool IsHostName(const WCHAR* text) {
  if (text == nullptr) {
    return false;
  }
  size_t length = wcslen(text);
  if (length > 0 && text[length - 1] == L'.') {
    --length;  // the root's dot of a fully qualified name
  }
  if (length == 0 || length > kMaxHostChars) {
    return false;
  }
  size_t labelStart = 0;
  for (size_t i = 0; i <= length; ++i) {
    // The end of the text is treated as one more dot, so the last label goes through the same
    // checks as the others.
    const WCHAR c = i < length ? text[i] : L'.';
    if (c == L'.') {
      const size_t labelLength = i - labelStart;
      // The empty-label test must come first: it keeps text[i - 1] from being read when i is 0.
      if (labelLength == 0 || labelLength > kMaxLabelChars || text[labelStart] == L'-' || text[i - 1] == L'-') {
        return false;
      }
      labelStart = i + 1;
    } else if (!IsLetter(c) && !IsDigit(c) && c != L'-' && c != L'_') {
      return false;
    }
  }
  return true;
}

bool IsValidDeviceHost(const WCHAR* host) {
  if (host == nullptr || host[0] == 0) {
    return false;
  }
  const size_t length = wcslen(host);
  if (host[0] == L'[') {
    // "[]" has length 2 and fails here; at least one character must stand between the brackets.
    if (length < 3 || host[length - 1] != L']') {
      return false;
    }
    const std::wstring inner(host + 1, length - 2);
    return IsIPv6Literal(inner.c_str());
  }
  return IsIPv4Literal(host) || IsIPv6Literal(host) || IsHostName(host);
}

bool IsValidDeviceHostA(const char* host) {
  if (host == nullptr) {
    return false;
  }
  std::wstring wide;
  for (const char* p = host; *p != 0; ++p) {
    const auto byte = static_cast<unsigned char>(*p);
    if (byte >= 0x80) {
      return false;
    }
    wide.push_back(static_cast<WCHAR>(byte));
  }
  return IsValidDeviceHost(wide.c_str());
}

bool FormatUrlHost(const char* host, char* out, size_t capacity) {
  if (out == nullptr || capacity == 0) {
    return false;
  }
  out[0] = 0;
  if (!IsValidDeviceHostA(host)) {
    return false;
  }
  // Widening byte by byte is exact because the check above lets only ASCII through.
  std::wstring wide(host, host + strlen(host));
  // A host already in brackets fails this bare-address test and so gets no second pair. "::1"
  // needs 3 + 2 + 1 = 6 bytes.
  const bool bracket = IsIPv6Literal(wide.c_str());
  const size_t needed = strlen(host) + (bracket ? 2 : 0) + 1;
  if (needed > capacity) {
    return false;
  }
  size_t at = 0;
  if (bracket) {
    out[at++] = '[';
  }
  for (const char* p = host; *p != 0; ++p) {
    out[at++] = *p;
  }
  if (bracket) {
    out[at++] = ']';
  }
  out[at] = 0;
  return true;
}
