/*
 * Holds the offsets that the field codec follows in both directions; changing a number here
 * changes the stored format. The common rows fill stored bytes 0 to 435, and each type part starts
 * again at 436, so the parts share that space and one record holds only one of them.
 * FindCiTypePart picks the part for a type byte.
 */
#include "dproc/uni/printer/middleserver/field_codec_tables.h"

#include <array>
#include <iterator>

#include "dproc/uni/printer/middleserver/middle_server_setting.h"

namespace {

// Gives a table's pointer and row count together, so the count follows when rows are added.
#define CI_ROWS(table) table, std::size(table)

// The int16 length sits at the next even offset after the stored text: 436 + 401 = 837, so 838,
// and the plain bytes follow at 840.
const CITEXTROW kTextDefault[] = {{0, 256, 255, 436, 401, 838}};
const CIBYTESROW kTextBytes[] = {{256, 840, 4}};  // style, class, minimum, one byte

const CINUMBERROW kNumberDefault[] = {{0, CI_INT32, 436, 33, 470}};
// Field bytes 6 and 7 are not copied, and stored bytes 474 and 475 stay 0.
const CIBYTESROW kNumberBytes[] = {{4, 472, 2}, {8, 476, 4}, {12, 480, 4}};  // style and byte, minimum, maximum

const CINUMBERROW kYesNoDefault[] = {{0, CI_FLAG, 436, 17, 454}};
const CITEXTROW kYesNoTexts[] = {{1, 32, 31, 456, 49, 506}, {33, 32, 31, 508, 49, 558}};

const CINUMBERROW kDateYear[] = {{0, CI_INT16, 436, 17, 454}};
// Month, day, hour, minute, zone hours and zone minutes.
const CITEXTROW kDateTexts[] = {{2, 8, 7, 456, 17, 474},  {10, 8, 7, 476, 17, 494}, {18, 8, 7, 496, 17, 514},
                                {26, 8, 7, 516, 17, 534}, {34, 8, 7, 536, 17, 554}, {42, 8, 7, 556, 17, 574}};
const CIBYTESROW kDateBytes[] = {{50, 576, 2}};  // date kind, keep-previous

const CITEXTROW kListKey[] = {{0, 32, 31, 436, 49, 486}};
const CIBYTESROW kListBytes[] = {{32, 488, 1}};

// Here the lengths stand together behind all the texts. Row 2 has its field at 65, its stored text
// at 535 and its length at 1422; the last text ends just before 1418. All rows are packed,
// whatever byte 0 of the part holds.
constexpr std::array<CITEXTROW, kMsMaxOptions> SetTexts() {
  std::array<CITEXTROW, kMsMaxOptions> rows{};
  for (uint16_t k = 0; k < kMsMaxOptions; ++k)
    rows[k] = {static_cast<uint16_t>(1 + 32 * k), 32, 31, static_cast<uint16_t>(437 + 49 * k), 49,
               static_cast<uint16_t>(1418 + 2 * k)};
  return rows;
}
constexpr std::array<CITEXTROW, kMsMaxOptions> kSetTexts = SetTexts();
const CIBYTESROW kSetBytes[] = {{0, 436, 1}, {641, 1458, 1}};

const CITEXTROW kExtTexts[] = {{0, 256, 255, 436, 401, 838}, {257, 32, 31, 842, 49, 892}, {289, 16, 15, 894, 33, 928}};
const CIBYTESROW kExtBytes[] = {{256, 840, 1}, {305, 930, 3}};  // one byte; class, minimum, last byte

// Option list offsets are made relative to the part's base by the subtraction, as the codec adds
// them to that base. kSetTexts is a std::array, which does not turn into a pointer, hence data()
// and size().
const CITYPEPART kTypeParts[] = {
    {MSF_TEXT, kMsfTextPart, CI_ROWS(kTextDefault), nullptr, 0, CI_ROWS(kTextBytes), kNoOptionList, 0},
    {MSF_NUMBER, kMsfNumberPart, nullptr, 0, CI_ROWS(kNumberDefault), CI_ROWS(kNumberBytes), kNoOptionList, 0},
    {MSF_YESNO, kMsfYesNoPart, CI_ROWS(kYesNoTexts), CI_ROWS(kYesNoDefault), nullptr, 0, kNoOptionList, 0},
    {MSF_DATE, kMsfDatePart, CI_ROWS(kDateTexts), CI_ROWS(kDateYear), CI_ROWS(kDateBytes), kNoOptionList, 0},
    {MSF_FIXED, kMsfFixedPart, CI_ROWS(kTextDefault), nullptr, 0, nullptr, 0, kNoOptionList, 0},
    {MSF_LIST, kMsfListPart, CI_ROWS(kListKey), nullptr, 0, CI_ROWS(kListBytes), kMsfListOptions - kMsfListPart, 490},
    {MSF_OPTIONSET, kMsfSetPart, kSetTexts.data(), kSetTexts.size(), nullptr, 0, CI_ROWS(kSetBytes),
     kMsfSetOptions - kMsfSetPart, 1460},
    {MSF_EXTTEXT1, kMsfExt1Part, CI_ROWS(kExtTexts), nullptr, 0, CI_ROWS(kExtBytes), kNoOptionList, 0},
    {MSF_EXTTEXT2, kMsfExt2Part, CI_ROWS(kExtTexts), nullptr, 0, CI_ROWS(kExtBytes), kNoOptionList, 0},
};

}  // namespace

const CITEXTROW kCiCommonTexts[] = {
    {kMsfLabel, 64, 63, 1, 81, 82},
    {kMsfDescription, 256, 255, 84, 273, 358},
    {kMsfKey, 32, 31, 360, 49, 410},
    {kMsfShortText, 8, 7, 414, 17, 432},
};
const size_t kCiCommonTextCount = std::size(kCiCommonTexts);
const CIBYTESROW kCiCommonBytes[] = {{0, 0, 1}, {kMsfVisibility, 412, 1}, {kMsfInputRule, 434, 1}, {kMsfType, 435, 1}};
const size_t kCiCommonByteCount = std::size(kCiCommonBytes);

// Both texts with their lengths take 200 bytes, the last length being at 198; this must agree with
// the stored entry size.
const CITEXTROW kCiOptionTexts[] = {{0, 32, 31, 0, 49, 50},
                                    {kMsOptionText, kMsOptionTextBytes, kMsOptionTextKept, 52, 145, 198}};
const size_t kCiOptionTextCount = std::size(kCiOptionTexts);

const CITYPEPART* FindCiTypePart(uint8_t type) {
  for (const CITYPEPART& part : kTypeParts)
    if (part.type == type) return &part;
  return nullptr;
}
