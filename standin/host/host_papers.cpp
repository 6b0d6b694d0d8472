/*
 * Turns a job's DEVMODE into an upright paper size in 0.1 mm, then into the page's device units.
 * A4 is filled in first, so a null DEVMODE or an unlisted paper id still yields a size
 * LayoutForPaper can use.
 */
#include "host_papers.h"

namespace {

struct Form {
  short id;
  int width, length;  // 0.1 mm
};

// The system's forms of the paper ids the model offers.
constexpr Form kForms[] = {
    {DMPAPER_LETTER, 2159, 2794},    {DMPAPER_TABLOID, 2794, 4318},   {DMPAPER_LEGAL, 2159, 3556},
    {DMPAPER_STATEMENT, 1397, 2159}, {DMPAPER_EXECUTIVE, 1842, 2667}, {DMPAPER_A3, 2970, 4200},
    {DMPAPER_A4, 2100, 2970},        {DMPAPER_A5, 1480, 2100},        {DMPAPER_B4, 2570, 3640},
    {DMPAPER_B5, 1820, 2570},        {DMPAPER_10X14, 2540, 3556},     {DMPAPER_FOLIO, 2159, 3302},
    {DMPAPER_ENV_10, 1048, 2413},    {DMPAPER_ENV_DL, 1100, 2200},    {DMPAPER_ENV_C5, 1620, 2290},
    {DMPAPER_ENV_MONARCH, 984, 1905}, {DMPAPER_A6, 1050, 1480},
};

}  // namespace

void DevModePaperSize(const DEVMODEW* dm, int* width, int* length) {
  *width = 2100;
  *length = 2970;
  if (dm == nullptr) return;
  // Both fields must be flagged and positive to win over the paper id; with only one of them the
  // id decides.
  if ((dm->dmFields & DM_PAPERWIDTH) != 0 && (dm->dmFields & DM_PAPERLENGTH) != 0 && dm->dmPaperWidth > 0 &&
      dm->dmPaperLength > 0) {
    *width = dm->dmPaperWidth;
    *length = dm->dmPaperLength;
    return;
  }
  for (const Form& form : kForms) {
    if (form.id == dm->dmPaperSize) {
      *width = form.width;
      *length = form.length;
      return;
    }
  }
}

HostLayout LayoutForPaper(const DEVMODEW* dm) {
  HostLayout layout;
  int width = 0;
  int length = 0;
  DevModePaperSize(dm, &width, &length);
  // The defaults describe A4 as the host always has.
  if (width == 2100 && length == 2970) return layout;
  // 0.1 mm is 1/254 inch, so at a resolution of 600 a Letter width of 2159 becomes 2159 * 600 /
  // 254 = 5100.
  layout.width = width * layout.resolution / 254;
  layout.height = length * layout.resolution / 254;
  return layout;
}
