// Paper geometry from the description's paper rows and the record's sizes.
#include "common/settings/paper_geometry.h"

#include <cstring>

#include "common/oemdev/kept_ranges.h"
#include "common/oemdev/record_facts.h"
#include "common/xqf/xqf_reader.h"

namespace {

// Turns the paper ids and sizes of a record into sheet extents, margins and the automatic zoom.
// IsModelPaperId decides where a measure comes from: a model paper has a row in the description,
// while user and custom sizes live in the record. Output codes such as same-as-original name no
// paper, so ResolveOutPaperId must replace them before a row is looked up. A missing row comes
// back as FALSE, and CalcAutoZoom answers that with 100.
bool IsModelPaperId(int id) { return id != kPaperUserSize && !IsCustomPaperId(id); }

// Widened so that a doubled side fits: 20000 doubled exceeds what 16 bits hold.
OEMSIZE32 Size32(const OEMSIZE16& s) { return {s.cx, s.cy}; }

// Extent of one page on a two-page sheet of `size`: the sheet halved along
// its length and turned, with the look of the model's user-size paper.
BOOL HalfOfUserSheet(const DEVDESC& desc, const OEMSIZE16& size, PAPEREXTENT* extent) {
  // A sheet of 2970 x 4200 gives a page of 2100 x 2970. Custom papers borrow the user-size row's
  // margins as well, so a model without that row gets FALSE.
  const PAPERROW* user = FindPaperSizeRow(desc, kPaperUserSize);
  if (user == nullptr) return FALSE;
  extent->width = size.cy / 2;
  extent->length = size.cx;
  std::memcpy(extent->margins, user->margins, sizeof extent->margins);
  std::memcpy(extent->groupD, user->groupD, sizeof extent->groupD);
  std::memcpy(extent->area, user->area, sizeof extent->area);
  return TRUE;
}

// round(100 * out / in); -1 when the original's extent is empty.
int64_t Percent(int64_t out, int64_t in) {
  if (in <= 0) return -1;
  // Margins wider than the sheet make the output negative; -1 tells CalcAutoZoom to give up.
  if (out < 0) return -1;
  return (out * 100 + in / 2) / in;
}

}  // namespace

// The first row with the id wins. The pointer leads into the description's own table, so it lasts
// only as long as that table.
const PAPERROW* FindPaperSizeRow(const DEVDESC& desc, int paperId) {
  if (desc.PaperSizeRows == nullptr) return nullptr;
  for (const PAPERROW* row = desc.PaperSizeRows; row->head.keyword[0] != '\0'; ++row) {
    if (row->head.value == paperId) return row;
  }
  return nullptr;
}

int FindDoublePaperId(const DEVDESC& desc, int paperId) {
  // User and custom ids have no double row and come back unchanged; GetOutPaperExtent doubles
  // their measures instead.
  if (!IsModelPaperId(paperId)) return paperId;
  const PAPERROW* half = FindPaperSizeRow(desc, paperId);
  if (half == nullptr) return 0;
  for (const PAPERROW* row = desc.PaperSizeRows; row->head.keyword[0] != '\0'; ++row) {
    // The link runs from the large paper to the small one: a row's altKeyword names the paper that
    // is its half. The list is known to be non-null here, because the half was found in it.
    if (row->altKeyword[0] != '\0' && XqfNameEquals(row->altKeyword, half->head.keyword)) return row->head.value;
  }
  return 0;
}

int ResolveOutPaperId(const DEVDESC& desc, int originalId, int outputId) {
  if (outputId == kOutSameAsOriginal || outputId == kOutSameAsOriginal2) return originalId;
  if (outputId == kOutDoubleSize) {
    int id = FindDoublePaperId(desc, originalId);
    // A paper without a double falls back to the original itself.
    return id != 0 ? id : originalId;
  }
  return outputId;
}

BOOL GetOutPaperExtent(const DEVDESC& desc, const OEMDEV& oem, OEMSIZE32* size) {
  int r = ResolveOutPaperId(desc, oem.nPaperSize, oem.nOutPaperSize);
  OEMSIZE32 s;
  if (IsModelPaperId(r)) {
    const PAPERROW* row = FindPaperSizeRow(desc, r);
    if (row == nullptr) return FALSE;
    *size = {row->width, row->length};
    return TRUE;
  }
  if (r == kPaperUserSize) {
    // An id that came from the original through a same-size or double code must take the
    // original's measures; the output fields count only when the output itself names the user
    // size.
    s = Size32(oem.nOutPaperSize == kPaperUserSize ? oem.sizOutUserDefPaperMM : oem.sizInUserDefPaperMM);
  } else {
    s = Size32(r == oem.nOutPaperSize ? oem.sizOutPaper : oem.sizServerPaper);
  }
  // Reverses the halving: 2100 x 2970 becomes 2970 x 4200. Model papers have returned by now,
  // since their id was already resolved to the double's row.
  if (oem.nOutPaperSize == kOutDoubleSize) s = {s.cy, 2 * s.cx};
  *size = s;
  return TRUE;
}

BOOL GetHalfSheetExtent(const DEVDESC& desc, int paperId, bool output, const OEMDEV& oem, PAPEREXTENT* extent) {
  if (extent == nullptr) return FALSE;
  if (paperId == kPaperUserSize) {
    return HalfOfUserSheet(desc, output ? oem.sizOutUserDefPaperMM : oem.sizInUserDefPaperMM, extent);
  }
  if (!IsModelPaperId(paperId)) return HalfOfUserSheet(desc, output ? oem.sizOutPaper : oem.sizPaper, extent);
  const PAPERROW* row = FindPaperSizeRow(desc, paperId);
  // A model paper's half comes from its row, not from division, and needs altDefined; the margins
  // are still those of the full sheet.
  if (row == nullptr || row->altDefined == 0) return FALSE;
  extent->width = row->altValues[1];
  extent->length = row->altValues[2];
  std::memcpy(extent->margins, row->margins, sizeof extent->margins);
  std::memcpy(extent->groupD, row->groupD, sizeof extent->groupD);
  std::memcpy(extent->area, row->area, sizeof extent->area);
  return TRUE;
}

BOOL GetBookletOutExtent(const DEVDESC& desc, const OEMDEV& oem, PAPEREXTENT* extent) {
  bool driverBooklet = desc.sw(DevSwitch::BookletPrint) != 0;
  // A booklet counts as two pages a sheet only when the BookletPrint switch is off; layout and
  // adhesive binding count regardless.
  bool twoPages = oem.bLayout != 0 || oem.bMusenToji != 0 || (IsBooklet(oem) && !driverBooklet);
  if (!twoPages) return FALSE;
  int out = oem.nOutPaperSize;
  // Codes from kOutSameAsOriginal to kOutDoubleSize carry no size of their own, so a user or
  // custom paper is then measured from the original's fields.
  bool output = out < kOutSameAsOriginal || out > kOutDoubleSize;
  return GetHalfSheetExtent(desc, ResolveOutPaperId(desc, oem.nPaperSize, out), output, oem, extent);
}

BOOL GetPaperImageableArea(const DEVDESC& desc, const OEMDEV& oem, int paperId, bool output, OEMSIZE32* size,
                           int32_t margins[4]) {
  // These margins serve user and custom papers; a model paper replaces them with its row's.
  const int32_t* from = desc.UserPaperMargins;
  OEMSIZE32 s;
  if (paperId == kPaperUserSize) {
    s = Size32(output ? oem.sizOutUserDefPaperMM : oem.sizInUserDefPaperMM);
  } else if (IsModelPaperId(paperId)) {
    const PAPERROW* row = FindPaperSizeRow(desc, paperId);
    if (row == nullptr) return FALSE;
    s = {row->width, row->length};
    from = row->margins;
  } else {
    s = Size32(output ? oem.sizOutPaper : oem.sizServerPaper);
  }
  if (size != nullptr) *size = s;
  if (margins != nullptr) std::memcpy(margins, from, 4 * sizeof(int32_t));
  return TRUE;
}

int CalcAutoZoom(const DEVDESC& desc, const OEMDEV& oem) {
  OEMSIZE32 in{};
  int32_t inMargins[4] = {};
  if (!GetPaperImageableArea(desc, oem, oem.nPaperSize, false, &in, inMargins)) return 100;

  OEMSIZE32 out{};
  int32_t outMargins[4] = {};
  int outId = oem.nOutPaperSize;
  if (outId == kOutDoubleSize) return 100;
  PAPEREXTENT half{};
  // Tested before same-as-original, because two pages on an unchanged sheet still have to shrink.
  if (GetBookletOutExtent(desc, oem, &half)) {
    out = {half.width, half.length};
    std::memcpy(outMargins, half.margins, sizeof outMargins);
  } else if (outId == kOutSameAsOriginal || outId == kOutSameAsOriginal2) {
    return 100;
  } else if (!GetPaperImageableArea(desc, oem, outId, true, &out, outMargins)) {
    return 100;
  }

  // Margins 0 and 2 lie across the width, 1 and 3 along the length. With 50 on every side, 2100 x
  // 2970 onto 1480 x 2100 gives 1380/2000, 69 percent, and 2000/2870, 70 percent.
  int64_t byWidth =
      Percent(int64_t{out.cx} - outMargins[2] - outMargins[0], int64_t{in.cx} - inMargins[2] - inMargins[0]);
  int64_t byLength =
      Percent(int64_t{out.cy} - outMargins[1] - outMargins[3], int64_t{in.cy} - inMargins[1] - inMargins[3]);
  if (byWidth < 0 || byLength < 0) return 100;
  // The smaller figure, 69 in that case, lets both directions fit. A result outside the zoom range
  // becomes 100 and is not clamped to the nearest limit.
  int64_t zoom = byWidth < byLength ? byWidth : byLength;
  return (zoom >= kZoomRange.low && zoom <= kZoomRange.high) ? static_cast<int>(zoom) : 100;
}

int32_t UserSizeInch(int32_t tenthsMm, bool mfpFigure) {
  const int32_t k = mfpFigure ? 1000 : 100;
  // 254 tenths of a millimetre make an inch, and 127 rounds to nearest: 2100 gives 827 in
  // hundredths, or 8268 in thousandths with mfpFigure.
  return (tenthsMm * k + 127) / 254;
}

void TakeUserPaperSize(const DEVDESC& desc, OEMDEV* oem, int width, int length) {
  // Without the model's data there are no limits to hold the size to: the record's stays.
  if (IsEmptyDevDesc(desc) || oem == nullptr || width <= 0 || length <= 0) return;
  // Clamps before narrowing, so an oversized int ends at the model's limit instead of wrapping.
  auto hold = [](int v, int low, int high) { return static_cast<int16_t>(v < low ? low : (v > high ? high : v)); };
  const OEMSIZE16 size{hold(width, desc.UserPaperWidthMin, desc.UserPaperWidthMax),
                     hold(length, desc.UserPaperLengthMin, desc.UserPaperLengthMax)};
  // An unchanged size leaves the record's inch figures alone too, so they are not replaced by
  // rounded conversions.
  if (size.cx == oem->sizInUserDefPaperMM.cx && size.cy == oem->sizInUserDefPaperMM.cy) return;
  oem->sizInUserDefPaperMM = size;
  const bool mfp = desc.PaperFigureMFP != 0;
  oem->sizInUserDefPaperIN = {UserSizeInch(size.cx, mfp), UserSizeInch(size.cy, mfp)};
}
