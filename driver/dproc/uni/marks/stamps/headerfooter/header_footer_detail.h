// What the Header / Footer Detail dialog's read-only list says about the
// chosen preset: for the text, the date and time, the serial number, the
// job number and the user name, what the header and the footer print, as
// the device last reported the preset.
#pragma once

#include <windows.h>

#include <array>
#include <string>

#include "dproc/uni/marks/stamps/headerfooter/header_footer_presets.h"

struct HFDETAILTEXTS {
  std::wstring on;
  std::wstring off;
  std::wstring unknown;
};

struct HFDETAILROW {
  std::wstring header;
  std::wstring footer;
};

// The list's rows in their order: text, date and time, serial number, job
// number, user name.
inline constexpr size_t kHfDetailRows = 5;
using HFDETAIL = std::array<HFDETAILROW, kHfDetailRows>;

// The rows for slot `slot` (0 to 19): unknown in every cell while the
// device has not answered, empty when it reported no preset, off in both
// columns for a preset it did not report.
HFDETAIL HeaderFooterDetail(const HFDEVICE& device, size_t slot, const HFDETAILTEXTS& texts);
