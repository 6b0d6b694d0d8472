// The built-in stop icons of the stamps: the device prints its own copy
// protection, date and time, page numbers and header and footer.
#include "dproc/uni/marks/stamps/stamps_page_row.h"

#include <iterator>

namespace {

void CopyProtect(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.deviceCopyProtect) r.Add(160);
}

void DateTime(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.deviceDateTime) r.Add(161);
}

void PageNumber(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.devicePageNumber) r.Add(162);
}

void HeaderFooter(const STOPICONFACTS& f, STOPICONROW& r, STOPICONEFFECTS&) {
  if (f.deviceHeaderFooter) r.Add(66);
}

constexpr STOPICONRULE kRules[] = {
    {2191, &CopyProtect}, {2192, &DateTime},   {2195, &DateTime},
    {2193, &PageNumber},  {2196, &PageNumber}, {2194, &HeaderFooter},
};

}  // namespace

const PAGEROW kStampsPageRow = {"marks/stamps", kRules, std::size(kRules), nullptr, nullptr, {}, nullptr};
