// The ranges of the numbers a person types on the Layout and Finishing pages
// (binding margins, image shifts, divided output, the finishing dialogs'
// widths and insert pages), and the one reader of their device data
// sections. The pages offer these ranges and a print job is held to the same
// ones, so a value the pages accept is a value the job prints, with or
// without the sections. Built-in ranges stand until a section replaces its
// pair.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/xqf/xqf_reader.h"

struct LIMITPAIR {
  int32_t min;
  int32_t max;
};

struct FINISHINGLIMITS {
  LIMITPAIR divideFinish;       // sets of the divided output
  LIMITPAIR tabImageShift;      // 0.1 mm
  LIMITPAIR pbSpinWidth;        // spine width of the perfect binding, 0.1 mm
  LIMITPAIR piFrontInsertPage;  // page the post-inserter's front cover goes before
  LIMITPAIR piBackInsertPage;
};

inline constexpr size_t kImageShiftLimits = 12;

struct SHIFTLIMITS {
  LIMITPAIR bindShiftFront;  // whole millimetres, as the record keeps them
  LIMITPAIR bindShiftBack;
  // 0.1 mm, in the order printer front H, V, back H, V; device front H, V,
  // I, O, back H, V, I, O.
  LIMITPAIR imageShift[kImageShiftLimits];
};

static_assert(sizeof(LIMITPAIR) == 8);
static_assert(sizeof(FINISHINGLIMITS) == 5 * sizeof(LIMITPAIR));
static_assert(sizeof(SHIFTLIMITS) == 14 * sizeof(LIMITPAIR));

// Both sets, as a print job is checked against them.
struct PAGELIMITS {
  SHIFTLIMITS shift;
  FINISHINGLIMITS finishing;
};

// Without a section: 1 to 9999 sets (a page number can be as high as a job
// has copies), a tab shift of 10.0 to 15.0 mm, a spine of 1.0 to 30.0 mm,
// binding margins of 0 to 50 mm and image shifts of -100.0 to +100.0 mm.
inline constexpr FINISHINGLIMITS kBuiltinFinishingLimits = {{1, 9999}, {100, 150}, {10, 300}, {1, 9999}, {1, 9999}};

constexpr SHIFTLIMITS BuiltinShiftLimits() {
  SHIFTLIMITS s{};
  s.bindShiftFront = s.bindShiftBack = {0, 50};
  for (LIMITPAIR& p : s.imageShift) p = {-1000, 1000};
  return s;
}
inline constexpr SHIFTLIMITS kBuiltinShiftLimits = BuiltinShiftLimits();
inline constexpr PAGELIMITS kBuiltinPageLimits = {kBuiltinShiftLimits, kBuiltinFinishingLimits};

// Each reader replaces the pairs whose sections the file has ("BindShift_Front",
// "BindShift_Back" as stored, the twelve "ImgShiftPrn_..." and "ImgShiftMFP_..."
// image shifts from whole millimetres into 0.1 mm; "DivideFinish",
// "TABImageShift", "PBSpinWidth"; "PIFInsertPage", "PIBInsertPage"). A
// section whose range cannot be read, runs backwards or does not fit the
// record's 16-bit fields leaves its pair as it was.
void ReadShiftLimits(XQFHANDLE* file, SHIFTLIMITS* limits);
void ReadFinishingLimits(XQFHANDLE* file, FINISHINGLIMITS* limits);
void ReadCoverInsertLimits(XQFHANDLE* file, FINISHINGLIMITS* limits);
// All of the above.
void ReadPageLimits(XQFHANDLE* file, PAGELIMITS* limits);

// Both units of a margin or shift are stored, each computed from the other.
// Binding margins: whole millimetres and hundredths of an inch.
int BindMmToInch(int mm);
int BindInchToMm(int hundredths);
// Image shifts: tenths of a millimetre and hundredths of an inch, both ways
// rounded half away from zero so that a shift left and the same shift right
// store the same magnitude.
int ShiftTenthsToInch(int tenths);
int ShiftInchToTenths(int hundredths);

// The inch range a dialog offers, rounded inwards (each end within the
// millimetre range); a shift range whose ends have one magnitude stays
// symmetric in inches.
LIMITPAIR BindInchRange(const LIMITPAIR& mm);
LIMITPAIR ShiftInchRange(const LIMITPAIR& tenths);
// The inch values a record may hold: those typed within the inch range and
// the inch twins of the millimetre values typed within the millimetre range.
LIMITPAIR BindInchTwinRange(const LIMITPAIR& mm);
LIMITPAIR ShiftInchTwinRange(const LIMITPAIR& tenths);
