/*
 * Turns numeric settings into the names of PJL template lines, for the stamp rules and the
 * identity rules. Positions and colours are arrays indexed by the value less one, where a value
 * out of range falls back to the first line, so those functions always return a line. Languages
 * are sparse and are searched by exact value, with null for an unknown one. All the strings are
 * constants, so callers may keep the pointers and must not free them.
 */
#include "cps/umode/pjl/pjl_tables.h"

#include <cstddef>

namespace {

struct NumberedLine {
  int value;
  const char* line;
};

// Scans from the front, so the first row with the value wins and the order of distinct rows does
// not matter. The table's size is deduced from the array.
template <size_t N>
const char* Lookup(const NumberedLine (&table)[N], int value, const char* otherwise) {
  for (const NumberedLine& row : table)
    if (row.value == value) return row.line;
  return otherwise;
}

// Positions 2..9; any other value is the top left corner.
const char* const kDateTimePositionLines[] = {
    "DPE_DateTimeTopLeft",    "DPE_DateTimeTop",    "DPE_DateTimeTopRight",
    "DPE_DateTimeLeft",       "DPE_DateTimeCenter", "DPE_DateTimeRight",
    "DPE_DateTimeBottomLeft", "DPE_DateTimeBottom", "DPE_DateTimeBottomRight"};
// Must keep the order of kDateTimePositionLines, because Position applies the same index rule to
// both.
const char* const kPageNumberPositionLines[] = {"DPE_PageNumTopLeft",    "DPE_PageNumTop",    "DPE_PageNumTopRight",
                                                "DPE_PageNumLeft",       "DPE_PageNumCenter", "DPE_PageNumRight",
                                                "DPE_PageNumBottomLeft", "DPE_PageNumBottom", "DPE_PageNumBottomRight"};

// Colours 2..7; any other value is black.
const char* const kDateTimeColorLines[] = {"DPE_DateTimeBlack", "DPE_DateTimeRed",    "DPE_DateTimeGreen",
                                           "DPE_DateTimeBlue",  "DPE_DateTimeYellow", "DPE_DateTimeMagenta",
                                           "DPE_DateTimeCyan"};
// The colour arrays share one order, black first, because Color treats them alike.
const char* const kPageNumberColorLines[] = {"DPE_PageNumBlack", "DPE_PageNumRed",    "DPE_PageNumGreen",
                                             "DPE_PageNumBlue",  "DPE_PageNumYellow", "DPE_PageNumMagenta",
                                             "DPE_PageNumCyan"};
const char* const kHeaderFooterColorLines[] = {"HFE_TextColorBlack", "HFE_TextColorRed",    "HFE_TextColorGreen",
                                               "HFE_TextColorBlue",  "HFE_TextColorYellow", "HFE_TextColorMagenta",
                                               "HFE_TextColorCyan"};

// Value 5 reads lines[4], the centre; 0, 1 and 10 all read lines[0]. The parameter is a reference
// to exactly nine entries, so an array of another size does not compile.
const char* Position(const char* const (&lines)[9], int value) {
  return value >= 2 && value <= 9 ? lines[value - 1] : lines[0];
}
// The same scheme with seven entries: 7 reads lines[6], cyan, and 8 falls back to black. A new
// colour needs the array size and the upper bound changed together.
const char* Color(const char* const (&lines)[7], int value) {
  return value >= 2 && value <= 7 ? lines[value - 1] : lines[0];
}

// The language lines by Windows language identifier.
const NumberedLine kLanguages[] = {
    {1, "DrvLanguageArabic"},     {2, "DrvLanguageBulgarian"},     {3, "DrvLanguageCatalan"},
    {5, "DrvLanguageCzech"},      {6, "DrvLanguageDanish"},        {7, "DrvLanguageGerman"},
    {8, "DrvLanguageGreek"},      {9, "DrvLanguageUSA"},           {10, "DrvLanguageSpanish"},
    {11, "DrvLanguageFinnish"},   {12, "DrvLanguageFrench"},       {13, "DrvLanguageHebrew"},
    {14, "DrvLanguageHungarian"}, {15, "DrvLanguageIcelandic"},    {16, "DrvLanguageItalian"},
    {17, "DrvLanguageJapanese"},  {18, "DrvLanguageKorean"},       {19, "DrvLanguageDutch"},
    {20, "DrvLanguageNorwegian"}, {21, "DrvLanguagePolish"},       {22, "DrvLanguagePortuguese"},
    {24, "DrvLanguageRomanian"},  {25, "DrvLanguageRussian"},      {26, "DrvLanguageCroatian"},
    {27, "DrvLanguageSlovak"},    {29, "DrvLanguageSwedish"},      {30, "DrvLanguageThai"},
    {31, "DrvLanguageTurkish"},   {32, "DrvLanguageUrdu"},         {33, "DrvLanguageIndonesian"},
    {34, "DrvLanguageUkrainian"}, {35, "DrvLanguageBelarusian"},   {36, "DrvLanguageSlovenian"},
    {37, "DrvLanguageEstonian"},  {38, "DrvLanguageLatvian"},      {39, "DrvLanguageLithuanian"},
    {41, "DrvLanguagePersian"},   {42, "DrvLanguageVietnamese"},   {54, "DrvLanguageAfrikaans"},
    {57, "DrvLanguageHindi"},     {58, "DrvLanguageMaltese"},      {62, "DrvLanguageMalay"},
    {80, "DrvLanguageMongolian"}, {1028, "DrvLanguageChinese_tw"}, {1033, "DrvLanguageEnglishUSA"},
    {2052, "DrvLanguageChinese"}, {2057, "DrvLanguageEnglishUK"},
};

}  // namespace

const char* DateTimePositionLine(int value) { return Position(kDateTimePositionLines, value); }
const char* PageNumberPositionLine(int value) { return Position(kPageNumberPositionLines, value); }
const char* DateTimeColorLine(int value) { return Color(kDateTimeColorLines, value); }
const char* PageNumberColorLine(int value) { return Color(kPageNumberColorLines, value); }
const char* HeaderFooterColorLine(int value) { return Color(kHeaderFooterColorLines, value); }

// The match is exact, and a full identifier is not reduced to its primary language. German is
// found as 7, but 1031, German for Germany, has no row and gives null. English has separate rows
// for 9, 1033 and 2057.
const char* LanguageLine(int language) { return Lookup(kLanguages, language, nullptr); }
