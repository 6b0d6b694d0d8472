/*
 * Turns dotted text into arcs. ParseOidText does the checking into a caller's array, and
 * OwnSnmpStrToOid copies the result to the heap for the SNMP structures.
 */
#include "ddproc/uni/snmp/oid_text.h"

#include <cstdint>
#include <cstring>

bool ParseOidText(const char* text, UINT* arcs, size_t capacity, size_t* count) {
  *count = 0;
  if (text == nullptr) return false;
  size_t n = 0;
  uint64_t arc = 0;
  int digits = 0;
  for (const char* p = text;; ++p) {
    char c = *p;
    if (c >= '0' && c <= '9') {
      arc = arc * 10 + static_cast<unsigned>(c - '0');
      // The digit limit also counts leading zeros and keeps the 64-bit sum from overflowing.
      if (++digits > 10 || arc > 0xFFFFFFFFu) return false;
      continue;
    }
    if (c != '.' && c != '\0') return false;
    // Without digits a dot closes nothing, so ".1..3" gives 1 and 3.
    if (digits > 0) {
      if (n >= capacity) return false;
      arcs[n++] = static_cast<UINT>(arc);
      arc = 0;
      digits = 0;
    }
    if (c == '\0') break;
  }
  if (n < 2 || arcs[0] > 2 || arcs[1] > 39) return false;
  *count = n;
  return true;
}

BOOL WINAPI OwnSnmpStrToOid(LPSTR text, AsnObjectIdentifier* oid) {
  if (oid == nullptr) return FALSE;
  UINT arcs[kMaxTextArcs];
  size_t count = 0;
  if (!ParseOidText(text, arcs, kMaxTextArcs, &count)) return FALSE;
  // The oid is touched only after this succeeds, so a failure leaves it unchanged.
  UINT* copy = static_cast<UINT*>(LocalAlloc(LPTR, count * sizeof(UINT)));
  if (copy == nullptr) return FALSE;
  std::memcpy(copy, arcs, count * sizeof(UINT));
  oid->ids = copy;
  oid->idLength = static_cast<UINT>(count);
  return TRUE;
}
