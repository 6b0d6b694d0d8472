// The code page of the separator texts from the model's country number
// (section "Country", first value). The description's Country field is the
// model's language instead; see the device description reader.
#include "cps/umode/data/device_sections.h"
#include "common/xqf/xqf_walk.h"

namespace {

// Country numbers 1 to 25; 0 is the system's ANSI code page.
constexpr UINT kCodePages[26] = {
    0,                                   // (no country 0)
    1252, 1252, 1252, 1252, 1252, 1252,  // 1-6
    932,  936,  950,  949,               // 7-10
    1250, 1255, 1250, 1250, 1252,        // 11-15
    1251, 1250, 1256,                    // 16-18
    1252, 1252, 1252, 1252, 1252,        // 19-23
    1250, 0,                             // 24, 25
};

UINT g_code_page = 0;

}  // namespace

void ResetCountryCodePage() { g_code_page = 0; }

void ReadCountryCodePage(XQFHANDLE* file) {
  XqfItems items;
  uint32_t country = 0;
  if (!XqfOpenItems(file, "Country", &items)) return;
  const DWORD record = XqfItemAt(file, items, 0);
  if (record == 0 || !XqfReadWhole(file, record, sizeof country, &country)) return;
  if (country >= 1 && country <= 25) g_code_page = kCodePages[country];
}

UINT SeparatorCodePage() { return g_code_page; }
