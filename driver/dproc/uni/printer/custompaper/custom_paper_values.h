// How the Custom Paper Setting dialog shows and reads a paper size: sizes
// are kept in micrometres (whole multiples of 100); the dialog shows them in
// one of four kinds, by the entry's unit and whether the model gives sizes
// to a tenth of a millimetre. Ranges are in tenths of a millimetre.
#pragma once

#include <cstdint>
#include <string>

enum class PaperShown : int {
  kMillimetre = 1,       // whole millimetres
  kTenthMillimetre = 2,  // "%d.%d" millimetres
  kHundredthInch = 3,    // two decimals of an inch
  kThousandthInch = 4,   // three decimals of an inch
};

// unit 0 millimetres, 1 inches.
PaperShown PaperShownFor(int unit, bool tenthsOfMillimetre);
bool IsInchKind(PaperShown kind);

// The size in units of `kind` (millimetres, tenths, hundredths or thousandths
// of an inch), rounded to the nearest.
int32_t MicronsToShown(int32_t microns, PaperShown kind);
// As an edit shows it: an inch size at or beyond the range's ends shows the
// end rounded into the range.
int32_t MicronsToEditValue(int32_t microns, PaperShown kind, int32_t minTenths, int32_t maxTenths);
// The range's ends in units of `kind`: the minimum rounded up and the
// maximum rounded down for inches.
int32_t ShownMinimum(PaperShown kind, int32_t minTenths);
int32_t ShownMaximum(PaperShown kind, int32_t maxTenths);
// A value typed in units of `kind` into micrometres; whole millimetres next
// to a range end that is not whole snap to the end itself.
int32_t ShownToMicrons(int32_t shown, PaperShown kind, int32_t minTenths, int32_t maxTenths);

// The text of a value in units of `kind`: "210", "210.5", "8.27", "8.268".
std::wstring ShownText(int32_t shown, PaperShown kind);
// The number a text of `kind` holds, in units of `kind` (an empty text is 0).
int32_t ParseShown(const std::wstring& text, PaperShown kind);

// A list row: the name, a tab, and "(w x lmm)" or "(w x linch)" in the kind.
std::wstring CustomPaperListText(const std::wstring& name, int32_t widthMicrons, int32_t lengthMicrons,
                                 PaperShown kind);
