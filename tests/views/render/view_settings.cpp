/*
 * Supplies named variations of a print settings record for drawing previews. Small functions each
 * overwrite a few fields of an OEMDEV, constant tables pair them with names, and the accessors at
 * the end hand out those tables as spans. Fields a function doesn't assign keep their earlier
 * values, so apply each row to a fresh default record, or settings from one row carry into the
 * next.
 */
#include "views/render/view_settings.h"

#include <cwchar>

namespace {

void OneUpPortrait(OEMDEV& o) {
  o.nOrientation = 1;
  o.nCopies = 1;
}

// nNup is a code, not a page count: 1 means 2-up here, and 2 means 4-up in FourUp.
void TwoUpLandscape(OEMDEV& o) {
  o.nOrientation = 2;
  o.bNup = 1, o.nNup = 1, o.nPageLayout = 2;
  o.bNupBorder_ui = 1, o.bPageBorder = 1;
  o.nCopies = 2;
}

// On a landscape sheet, the label tests expect order 4 to number the cells 1, 2, 3, 4 and order 5
// to number them 1, 3, 2, 4.
void FourUp(OEMDEV& o, int order) {
  o.nOrientation = 1;
  o.bNup = 1, o.nNup = 2, o.nPageLayout = static_cast<uint8_t>(order);
  o.bNupBorder_ui = 1, o.bPageBorder = 1;
}
void FourUpAcross(OEMDEV& o) { FourUp(o, 4); }
void FourUpDown(OEMDEV& o) { FourUp(o, 5); }

// nDuplex 3 selects the booklet, whose portrait pages are drawn on a landscape sheet.
void Booklet(OEMDEV& o) {
  o.nOrientation = 1;
  o.nDuplex = 3, o.nBinding = 15, o.nBookletOrder = 1;
  o.bStaple = 1, o.bFolding = 1, o.nFoldingMode = 1;
}

void Poster(OEMDEV& o) {
  o.nOrientation = 1;
  o.bNup = 1, o.nNup = 7, o.nPosterMarginLine = 1;
}

void StapledAndPunched(OEMDEV& o) {
  o.nOrientation = 1;
  o.nDuplex = 2, o.nBinding = 15;
  o.bStaple = 1, o.nStapleMode = 2;
  o.bPunch = 1, o.nPunchNum = 2;
}

void Watermarked(OEMDEV& o) {
  o.nOrientation = 1;
  o.bWmk = 1;
  o.WmkInfo.nAngle = 45;
  o.WmkInfo.crColor = RGB(255, 0, 0);
  o.WmkInfo.bBkGrnd = 0;
  o.WmkInfo.ptWmkPos = {0, 0};
}

void WithOverlay(OEMDEV& o) {
  o.nOrientation = 2;
  o.bOverlay = 1;
}

// The empty body gives the row a callable pointer while leaving the record unchanged.
void SummaryDefaults(OEMDEV&) {}

void SummaryFinished(OEMDEV& o) {
  o.nOutputMethod = 3;
  o.bFrontCover = 1, o.nFrontCoverMode = 1;
  o.bBackCover = 1, o.nBackCoverMode = 2;
  o.bFolding = 1, o.nFoldingMode = 5;
  o.bImgShift = 1;
  o.bWmk = 1, o.WmkInfo.bBkGrnd = 1;
  o.nColorMode = 1, o.nColorMatch = 6;
}

void QualityColourPhoto(OEMDEV& o) {
  o.nColorMode = 0;
  o.nColorMatch = 8;  // Custom: index 2 of the picture table
}

void QualityMonochrome(OEMDEV& o) {
  o.nColorMode = 1;
  o.nColorMatch = 0;
}

void QualityTwoColour(OEMDEV& o) {
  o.nColorMode = 2;
  o.nColorMatch = 3;
  // The paper view draws a two-colour mark only for selections 0 to 5.
  o.nSelectTwoColors = 0;
}

constexpr VIEWSETTING kPaperViews[] = {
    {L"paper-1up-portrait", OneUpPortrait},
    {L"paper-2up-landscape", TwoUpLandscape},
    {L"paper-4up-across", FourUpAcross},
    {L"paper-4up-down", FourUpDown},
    {L"paper-booklet", Booklet},
    {L"paper-poster", Poster},
    {L"paper-stapled-punched", StapledAndPunched},
    {L"paper-watermark", Watermarked},
    {L"paper-overlay", WithOverlay},
};

constexpr VIEWSETTING kSummaries[] = {
    {L"summary-defaults", SummaryDefaults},
    {L"summary-finished", SummaryFinished},
};

constexpr VIEWSETTING kQualityViews[] = {
    {L"quality-colour-photo", QualityColourPhoto},
    {L"quality-monochrome", QualityMonochrome},
    {L"quality-two-colour", QualityTwoColour},
};

// Template arguments instead of captures let each instantiation fit VIEWSETTING's plain function
// pointer.
template <int Brightness, int Contrast, int Chroma>
void ColourAdjusted(OEMDEV& oem) {
  oem.ColorAdjustMFP.nMatchSettings = 0;
  oem.ColorAdjustMFP.MatchAll.nBrightness = Brightness;
  oem.ColorAdjustMFP.MatchAll.nContrast = Contrast;
  oem.ColorAdjustMFP.MatchAll.nSaturation = Chroma;
}

constexpr VIEWSETTING kColourAdjustViews[] = {
    {L"coladjust-unchanged", ColourAdjusted<0, 0, 0>},
    {L"coladjust-lowest", ColourAdjusted<-9, -9, -9>},
    {L"coladjust-highest", ColourAdjusted<9, 9, 9>},
    {L"coladjust-between", ColourAdjusted<4, -5, 5>},
};

}  // namespace

// The spans refer to static arrays, so they stay valid after return.
std::span<const VIEWSETTING> ColourAdjustSettings() { return kColourAdjustViews; }
std::span<const VIEWSETTING> QualitySettings() { return kQualityViews; }
std::span<const VIEWSETTING> PaperViewSettings() { return kPaperViews; }
std::span<const VIEWSETTING> SummarySettings() { return kSummaries; }
