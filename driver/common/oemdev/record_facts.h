// Facts the settings record implies, each decided here once: whether its
// N-up is a poster, the N-up that lays pages out, pages per sheet, one-sided,
// two-sided and booklet printing, secure print; and the named values of its
// fields (the double-sides choices, the automatic tray). Pages, the job, the
// public DEVMODE fields and the preset details all read them from here.
#pragma once

#include <cstdint>

#include "common/oemdev/oemdev.h"

// N-up values 7, 8 and 9 print one page as a poster over 2x2, 3x3 or 4x4
// sheets rather than pages to a sheet.
inline constexpr bool IsPosterNupValue(int nup) { return nup >= 7 && nup <= 9; }

// The record asks for a poster: N-up on, with a poster value.
inline bool IsPosterNup(const OEMDEV& oem) { return oem.bNup != 0 && IsPosterNupValue(oem.nNup); }

// An N-up value as it lays out pages: a poster value counts as 0 (one page).
inline constexpr int NupWithoutPoster(int nup) { return IsPosterNupValue(nup) ? 0 : nup; }

// The N-up value the sheet is laid out by: nNup while bNup is on, else 0;
// poster values count 0.
inline int NupValue(const OEMDEV& oem) { return oem.bNup != 0 ? NupWithoutPoster(oem.nNup) : 0; }

// Pages on one side of a sheet for an N-up value (0 to 5); 1 for any other.
inline constexpr int PagesPerSheet(int nup) {
  constexpr int kPages[] = {1, 2, 4, 6, 9, 16};
  return nup >= 0 && nup < 6 ? kPages[nup] : 1;
}

// Values of the record's fields that code asks for by name.
// nDuplex ("DoubleSides"): one side, both sides, a booklet.
inline constexpr int kDuplexOneSided = 1;
inline constexpr int kDuplexTwoSided = 2;
inline constexpr int kDuplexBooklet = 3;
// nDefaultSource, and the value of the "InTrayAuto" tray row: the printer
// picks the tray.
inline constexpr int16_t kTrayAuto = 7;
// nOutPaperSize: the output paper is the original's.
inline constexpr int16_t kOutPaperSameAsOriginal = 357;

// Double sides of 1: one side of each sheet.
inline bool IsOneSided(const OEMDEV& oem) { return oem.nDuplex == kDuplexOneSided; }

// Double sides of 2: both sides of each sheet, not a booklet.
inline bool IsTwoSided(const OEMDEV& oem) { return oem.nDuplex == kDuplexTwoSided; }

// Double sides of 3: a booklet (by the driver or the device, as the model says).
inline bool IsBooklet(const OEMDEV& oem) { return oem.nDuplex == kDuplexBooklet; }

// Output method 3: the job is held at the printer until its password is
// entered there, so it needs a job password.
inline bool IsSecurePrint(const OEMDEV& oem) { return oem.nOutputMethod == 3; }
