#include "dproc/uni/sheet/fields/email_address.h"

int IsValidEmailAddress(const char* text) { return IsValidEmailAddressIn(text, CP_ACP); }

int IsValidEmailAddressIn(const char* text, UINT codePage) {
  if (text == nullptr || text[0] == '\0') return 1;
  int ats = 0;
  size_t i = 0;
  for (; text[i] != '\0'; ++i) {
    const auto byte = static_cast<BYTE>(text[i]);
    if (IsDBCSLeadByteEx(codePage, byte)) {
      if (text[i + 1] == '\0') break;  // a lead byte cut off at the end: nothing follows it
      ++i;
      continue;
    }
    if (byte != '@') continue;
    // An '@' first, last or a second time makes the address invalid.
    if (i == 0 || text[i + 1] == '\0' || ++ats > 1) return 0;
  }
  return ats == 1 ? 1 : 0;
}
