/*
 * Holds the vendor word in one fixed buffer; a pointer handed out earlier shows the new text after
 * a replacement.
 */
#include "common/facts/vendor_word.h"

#include <cwchar>

namespace {
WCHAR g_vendor[kVendorWordChars] = L"VELMORA";
}

const WCHAR* GetVendorWord() { return g_vendor; }

BOOL SetVendorWord(const WCHAR* vendor) {
  if (vendor == nullptr || vendor[0] == L'\0') return FALSE;
  // A length of 256 means no terminator was found in range; such a word is refused, not cut.
  const size_t length = wcsnlen(vendor, kVendorWordChars);
  if (length >= kVendorWordChars) return FALSE;
  wmemcpy(g_vendor, vendor, length + 1);
  return TRUE;
}
