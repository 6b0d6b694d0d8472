/*
 * Checks watermark records against the limits the dialog keeps. FindWatermarkFault tests one
 * record and reports the first field that fails, with the reason in words; FindRepeatedTitle
 * compares titles across a list. Neither changes what it is given.
 */
#include "dproc/uni/marks/watermark/watermark_limits.h"

#include <cwchar>
#include <iterator>

#include "common/features/option_keywords.h"

namespace {

std::wstring Between(const WatermarkRange& range) {
  return L"must be a whole number from " + std::to_wstring(range.low) + L" to " + std::to_wstring(range.high);
}

// Both ends belong to the range.
bool In(int value, const WatermarkRange& range) { return value >= range.low && value <= range.high; }

}  // namespace

WatermarkFault FindWatermarkFault(const WMKINFO& w) {
  // The bounded length keeps the test inside the array even when no terminator is there.
  if (wcsnlen(w.szWmkTitle, std::size(w.szWmkTitle)) == 0) return {L"szWmkTitle", L"a watermark needs a title"};
  if (wcsnlen(w.szWmkStr, std::size(w.szWmkStr)) == 0) return {L"szWmkStr", L"a watermark needs a text"};
  if (!In(w.wSize, kWatermarkSizeRange)) return {L"wSize", L"the size " + Between(kWatermarkSizeRange)};
  if (!In(w.nAngle, kWatermarkAngleRange)) return {L"nAngle", L"the angle " + Between(kWatermarkAngleRange)};
  if (!In(w.ptWmkPos.x, kWatermarkPositionRange))
    return {L"ptWmkPos.x", L"the position " + Between(kWatermarkPositionRange)};
  if (!In(w.ptWmkPos.y, kWatermarkPositionRange))
    return {L"ptWmkPos.y", L"the position " + Between(kWatermarkPositionRange)};
  // A style or border of none of the dialog's rows (0 among them) would
  // leave the Edit Watermark dialog's list without a choice, and its OK
  // could not close on the watermark.
  if (FeatureOptionKeyword("WM_Style", w.nStyle) == nullptr) return {L"nStyle", L"the style is none of the dialog's"};
  if (FeatureOptionKeyword("WM_Box", w.wFrame) == nullptr) return {L"wFrame", L"the border is none of the dialog's"};
  // The upper limit 16777215 is 24 bits, eight for each of the three colours.
  if (w.crColor < 0 || w.crColor > kWatermarkColourMax)
    return {L"crColor", L"the colour must be a red, green and blue value from 0 to 16777215"};
  if (w.bBkGrnd > 1) return {L"bBkGrnd", L"the value must be 0 or 1"};
  if (w.bFstPg > 1) return {L"bFstPg", L"the value must be 0 or 1"};
  if (w.bMultiStamp > 1) return {L"bMultiStamp", L"the value must be 0 or 1"};
  // A null field name is the sign that nothing was wrong.
  return {nullptr, {}};
}

// Gives the index of the first title that repeats an earlier one: A, B, B, A gives 2. Case counts,
// and an empty or one-entry list gives -1.
int FindRepeatedTitle(const std::vector<WMKINFO>& list) {
  for (size_t i = 1; i < list.size(); ++i) {
    for (size_t k = 0; k < i; ++k) {
      if (wcsncmp(list[i].szWmkTitle, list[k].szWmkTitle, kWatermarkTitleChars) == 0) return static_cast<int>(i);
    }
  }
  return -1;
}
