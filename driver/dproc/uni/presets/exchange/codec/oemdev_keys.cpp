#include "dproc/uni/presets/exchange/codec/oemdev_keys.h"

#include <cstddef>
#include <cwchar>
#include <type_traits>
#include <utility>

#include "common/oemdev/oemdev.h"

namespace {

template <typename T>
constexpr bool kSigned = std::is_signed_v<std::remove_all_extents_t<std::remove_cvref_t<T>>>;

struct TableBuilder {
  std::vector<OemKey> rows;
  OemKeyGate gate = OemKeyGate::None;

  void Add(std::wstring key, FieldForm form, size_t offset, size_t chars, size_t bytes, bool isSigned) {
    rows.push_back({std::move(key), {form, static_cast<uint32_t>(offset), static_cast<uint16_t>(chars)}, gate,
                    static_cast<uint16_t>(bytes), isSigned});
  }
  void MarkSecret() { rows.back().secret = true; }
};

#define FIELD_OF(field) std::declval<OEMDEV&>().field
// An integer field; a UTF-16 text of n characters; an ANSI text of n bytes.
#define KI(field, form) \
  b.Add(L"" #field, FieldForm::form, offsetof(OEMDEV, field), 0, sizeof(FIELD_OF(field)), kSigned<decltype(FIELD_OF(field))>)
#define KT(field, n) b.Add(L"" #field, FieldForm::Text, offsetof(OEMDEV, field), n, sizeof(FIELD_OF(field)), false)
#define KA(field, n) b.Add(L"" #field, FieldForm::TextA, offsetof(OEMDEV, field), n, sizeof(FIELD_OF(field)), true)

// Keys of an element of an array field: "<array>[i].<member>" or "<array>[i]".
std::wstring Indexed(const wchar_t* array, int i, const wchar_t* member) {
  wchar_t key[64];
  swprintf(key, 64, member != nullptr ? L"%ls[%d].%ls" : L"%ls[%d]", array, i, member);
  return key;
}

#define PT_OF(member) std::declval<PTINFO&>().member
#define KPT(i, member, form, n)                                                                                 \
  b.Add(Indexed(L"PTInfoEach", i, L"" #member), FieldForm::form,                                                 \
        offsetof(OEMDEV, PTInfoEach) + (i) * sizeof(PTINFO) + offsetof(PTINFO, member), n, sizeof(PT_OF(member)), \
        kSigned<decltype(PT_OF(member))>)
#define KROW(array, i, form, n)                                                                                 \
  b.Add(Indexed(L"" #array, i, nullptr), FieldForm::form, offsetof(OEMDEV, array) + (i) * sizeof(FIELD_OF(array)[0]), \
        n, sizeof(FIELD_OF(array)[0]), kSigned<decltype(FIELD_OF(array)[0])>)

std::vector<OemKey> BuildTable() {
  TableBuilder b;
  KI(bPassthruOff, S32);
  b.gate = OemKeyGate::PaperFlag;
  KI(nOrientation, U8);
  KI(nPaperSize, S16), KI(sizPaper.cx, S16), KI(sizPaper.cy, S16);
  KI(rcMargin.left, S16), KI(rcMargin.top, S16), KI(rcMargin.right, S16), KI(rcMargin.bottom, S16);
  b.gate = OemKeyGate::None;
  KI(byUnitInUserDefPaper, U8);
  KI(sizInUserDefPaperMM.cx, S16), KI(sizInUserDefPaperMM.cy, S16);
  KI(sizInUserDefPaperIN.cx, S32), KI(sizInUserDefPaperIN.cy, S32);
  KI(nOutPaperSize, S16), KI(sizOutPaper.cx, S16), KI(sizOutPaper.cy, S16);
  KI(byUnitOutUserDefPaper, U8);
  KI(sizOutUserDefPaperMM.cx, S16), KI(sizOutUserDefPaperMM.cy, S16);
  KI(sizOutUserDefPaperIN.cx, S32), KI(sizOutUserDefPaperIN.cy, S32);
  KI(bScaleAuto, U8);
  KI(nScale, S16), KI(nDefaultSource, S16), KI(nMediaType, S16);
  b.gate = OemKeyGate::PaperTypeFlag;
  KA(PTInfoAuto.szKey, 32);
  KI(PTInfoAuto.nValue, S32);
  KI(PTInfoAuto.nPaperType2, S16), KI(PTInfoAuto.nPaperWeight, S16), KI(PTInfoAuto.nPaperColor, S16);
  KI(PTInfoAuto.nPaperPrePunched, U8);
  for (int i = 0; i < kPTInfoTrays; ++i) {
    KPT(i, szKey, TextA, 32);
    KPT(i, nValue, S32, 0);
    KPT(i, nPaperType2, S16, 0), KPT(i, nPaperWeight, S16, 0), KPT(i, nPaperColor, S16, 0);
    KPT(i, nPaperPrePunched, U8, 0);
  }
  b.gate = OemKeyGate::CopiesFlag;
  KI(nCopies, U16);
  b.gate = OemKeyGate::None;
  KI(bCollate, U8), KI(bJobOffset, U8), KI(nPrintPosition, U8);
  b.gate = OemKeyGate::OutputMethod;
  KI(nOutputMethod, U8);
  b.gate = OemKeyGate::None;
  KI(bPaperOption1, U8), KI(bPaperOption2, U8), KI(bUserAuth, U8), KI(nBoxHoldType, U8);
  KA(szQVUserName, 193);
  KA(szQVUserKey, 73);
  b.MarkSecret();
  KI(bAccountTrack, U8);
  KA(szQVSectionName, 9);
  KA(szQVSectionKey, 17);
  b.MarkSecret();
  KI(bNup, U8), KI(nNup, U8), KI(nPageLayout, U8), KI(bNupBorder_ui, U8), KI(bPageBorder, U8);
  KI(nPosterMarginLine, U8), KI(bRotate180, U8), KI(bStopBlankPaper, U8), KI(bChapterMode, U8);
  KA(szChapterPage, 161);
  KI(nDuplex, U8), KI(nBookletOrder, U8), KI(bBookletBorder, U8), KI(bPrintOrder, U8), KI(byNupPages, U8);
  KI(byNupOrder, U8), KI(bNupBorder, U8), KI(byPosterPages, U8), KI(bPosterBorder, U8), KI(byBookletOrder, U8);
  KI(wBookletSheets, U16), KI(wBookletMargin, U16);
  KI(bBinding, U8), KI(nBinding, U8), KI(bBindingSame, U8), KI(byBindingUnit, U8);
  KI(nBindingUp, S16), KI(nBindingDown, S16), KI(nBindingUp_Inch, S16), KI(nBindingDown_Inch, S16);
  KI(nBindingMode, U8), KI(bImgShift, U8), KI(byImageShiftUnit, U8);
  KI(nFrontImgShiftX, S16), KI(nFrontImgShiftY, S16), KI(nBackImgShiftX, S16), KI(nBackImgShiftY, S16);
  KI(nFrontImgShiftX_Inch, S16), KI(nFrontImgShiftY_Inch, S16), KI(nBackImgShiftX_Inch, S16);
  KI(nBackImgShiftY_Inch, S16), KI(nFrontImgShiftGap, S16), KI(nFrontImgShiftOutOfs, S16);
  KI(nBackImgShiftGap, S16), KI(nBackImgShiftOutOfs, S16);
  KI(bStaple, U8), KI(nStapleMode, U8), KI(bPunch, U8), KI(nPunchNum, U8);
  KI(nOutBin, S16);
  KI(nOutputMode, U8), KI(bCenterStapleFold, U8), KI(bCenterErase, U8), KI(bFolding, U8), KI(nFoldingMode, U8);
  KI(bMusenToji, U8), KI(bTrim, U8), KI(bLayout, U8), KI(nLayoutMode, U8), KI(bPageLoop, U8);
  KI(nPageLoopNum, S16);
  KI(bPileMode, U8), KI(bTandem, U8), KI(bPaperArrangement, U8), KI(bFrontCover, U8), KI(nFrontCoverMode, U8);
  KI(nFrontCoverTray, S16);
  KI(bBackCover, U8), KI(nBackCoverMode, U8);
  KI(nBackCoverTray, S16);
  KI(bOHP, U8), KI(nOHPMode, U8);
  KI(nOHPTray, S16);
  KI(CoverPrinter.bSeparator, U8), KI(CoverPrinter.nSeparatorMode, U8);
  KI(CoverPrinter.nSeparatorTray, S16);
  KI(CoverPrinter.nSeparatorPageSource, U8), KI(bWmk, U8);
  KI(wWmkListPos, U16);
  KA(WmkInfo.szKey, 32);
  KT(WmkInfo.szWmkTitle, 32);
  KT(WmkInfo.szWmkStr, 129);
  KT(WmkInfo.szFontName, 32);
  KI(WmkInfo.nStyle, S16);
  KI(WmkInfo.wSize, U16);
  KI(WmkInfo.crColor, S32);
  KI(WmkInfo.nAngle, S16);
  KI(WmkInfo.ptWmkPos.x, S32), KI(WmkInfo.ptWmkPos.y, S32), KI(WmkInfo.ptStrPOS.x, S32), KI(WmkInfo.ptStrPOS.y, S32);
  KI(WmkInfo.wFrame, U16);
  KI(WmkInfo.bBkGrnd, U8), KI(WmkInfo.bFstPg, U8), KI(WmkInfo.bMultiStamp, U8), KI(bHeadFooter, U8);
  KI(bNumbering, U8), KI(nNumberingType, U8), KI(nNumberingDensity, U8), KI(nNumberingColor, U8);
  KI(nNumberingMode, U8);
  KI(nNumberingStartNum, S16);
  KI(bDateStamp, U8), KI(nDateStampType, U8), KI(nDateStampMode, U8), KI(bPageStamp, U8), KI(nPageStampMode, U8);
  KI(nPageStampStartPage, S16), KI(nPageStampStartNum, S16), KI(nHFE_DevSetting, S16);
  KI(bHFE_PrintHeader, U8), KI(bHFE_PrintFooter, U8);
  KI(dwHFE_StartNumber, S32);
  KI(bHFE_Digit, U8), KI(nHFE_PagetoPrint, U8);
  KI(nHFE_TextColor, S16);
  KI(bCopyProtect, U8), KI(bStamp, U8), KI(nStampType, U8), KI(nFixedStamp, U8), KI(nRecordStamp, U8);
  KI(bTimeDate, U8), KI(nDateFormat, U8), KI(nTimeFormat, U8), KI(nPattern, U8), KI(nPatternSize, U8);
  KI(nAngle, S16);
  KI(bSerialNo, U8), KI(bDistributionNumber, U8), KI(bJobNumber, U8), KI(bCompositeMethod, U8);
  KI(nCPE_CP_Placement, U8), KI(nCPE_SS_Placement, U8), KI(nBackPattern, U8);
  KI(nCPE_CP_Color, S16), KI(nCPE_CP_Density, S16), KI(nCPE_CP_Contrast, S16), KI(nCPE_SS_Color, S16);
  KI(nCPE_SS_Density, S16);
  KI(DateTimePageNo.bDateTime, U8);
  KI(DateTimePageNo.nDT_PagetoPrint, S16), KI(DateTimePageNo.nDT_Color, S16), KI(DateTimePageNo.nDT_Position, S16);
  KI(DateTimePageNo.bPageNo, U8);
  KI(DateTimePageNo.nPN_StartPage, S32), KI(DateTimePageNo.nPN_StartNum, S32);
  KI(DateTimePageNo.bPN_PrintCoverCK, U8);
  KI(DateTimePageNo.nPN_PrintCover, S16), KI(DateTimePageNo.nPN_PrintNumColor, S16);
  KI(DateTimePageNo.nPN_PrintNumPos, S16);
  KI(CP_DateTime.wDateFormat, U16);
  KI(CP_DateTime.bTimeFormat, S32);
  KI(CP_DateTime.wTimeFormat, U16), KI(DPE_DateTime.wDateFormat, U16);
  KI(DPE_DateTime.bTimeFormat, S32);
  KI(DPE_DateTime.wTimeFormat, U16);
  KI(dwStartNumber, S32), KI(bDigit, S32);
  KI(bOverlay, U8);
  KI(nFormListPos, S16);
  KI(bCreateForm, U8);
  KA(szOvlFname_PS, 41);
  KI(dwOvlSrcType, S32);
  KI(nOverlay, U8), KI(nFormLaying, U8), KI(nColorMode, U8), KI(nColorMatch, U8);
  KI(ColorAdjustMFP.nMatchSettings, U8), KI(ColorAdjustMFP.nMatchType, U8), KI(ColorAdjustMFP.MatchAll.nType, U8);
  KI(ColorAdjustMFP.MatchAll.nBrightness, S8), KI(ColorAdjustMFP.MatchAll.nContrast, S8);
  KI(ColorAdjustMFP.MatchAll.nSaturation, S8), KI(ColorAdjustMFP.BalanceAll.nCyan, S8);
  KI(ColorAdjustMFP.BalanceAll.nMagenta, S8), KI(ColorAdjustMFP.BalanceAll.nYellow, S8);
  KI(ColorAdjustMFP.BalanceAll.nBlack, S8), KI(ColorAdjustMFP.OthersAll.nPureBlack, S8);
  KI(ColorAdjustMFP.OthersAll.nScreen, S8), KI(ColorAdjustMFP.OthersAll.nSmoothing, S8);
  KI(ColorAdjustMFP.EachText.Match.nType, U8);
  KI(ColorAdjustMFP.EachText.Match.nBrightness, S8), KI(ColorAdjustMFP.EachText.Match.nContrast, S8);
  KI(ColorAdjustMFP.EachText.Match.nSaturation, S8), KI(ColorAdjustMFP.EachText.Balance.nCyan, S8);
  KI(ColorAdjustMFP.EachText.Balance.nMagenta, S8), KI(ColorAdjustMFP.EachText.Balance.nYellow, S8);
  KI(ColorAdjustMFP.EachText.Balance.nBlack, S8), KI(ColorAdjustMFP.EachText.Others.nPureBlack, S8);
  KI(ColorAdjustMFP.EachText.Others.nScreen, S8), KI(ColorAdjustMFP.EachText.Others.nSmoothing, S8);
  KI(ColorAdjustMFP.EachPhoto.Match.nType, U8);
  KI(ColorAdjustMFP.EachPhoto.Match.nBrightness, S8), KI(ColorAdjustMFP.EachPhoto.Match.nContrast, S8);
  KI(ColorAdjustMFP.EachPhoto.Match.nSaturation, S8), KI(ColorAdjustMFP.EachPhoto.Balance.nCyan, S8);
  KI(ColorAdjustMFP.EachPhoto.Balance.nMagenta, S8), KI(ColorAdjustMFP.EachPhoto.Balance.nYellow, S8);
  KI(ColorAdjustMFP.EachPhoto.Balance.nBlack, S8), KI(ColorAdjustMFP.EachPhoto.Others.nPureBlack, S8);
  KI(ColorAdjustMFP.EachPhoto.Others.nScreen, S8), KI(ColorAdjustMFP.EachPhoto.Others.nSmoothing, S8);
  KI(ColorAdjustMFP.EachEtc.nMatchBalance, S8), KI(ColorAdjustMFP.EachEtc.nScreenSmooth, S8);
  KI(nMonoDensity, S8), KI(nMonoBrightness, S8), KI(nMonoContrast, S8);
  KI(nSelectTwoColors, U8), KI(ColorICM.nMethod, U8), KI(ColorICM.nIntent, U8), KI(byResolution, U8);
  KI(nResoH, S16), KI(nResoV, S16), KI(nResoHV, S16), KI(nResoBit, S16);
  KI(nColorPattern, U8), KI(nCompressMode, U8), KI(bGlossyMode, U8), KI(bTonerSave, U8), KI(bPoint4Char, U8);
  KI(bDiminBarcode, U8), KI(bColorSeparation, U8), KI(bSmoothing, U8), KI(bThinning, U8), KI(nThinning, U8);
  KI(bPrintBlack, U8), KI(nPrintBlack, U8), KI(bEdgeType, U8), KI(nEdgeType, U8);
  KI(ColorImage.nColorChg, U8), KI(ColorImage.nScreen, U8), KI(ColorImage.nMkBlack, U8);
  KI(ColorImage.nDestProfile, U8), KI(ColorChar.nColorChg, U8), KI(ColorChar.nScreen, U8);
  KI(ColorChar.nMkBlack, U8), KI(ColorChar.nDestProfile, U8), KI(ColorGraphics.nColorChg, U8);
  KI(ColorGraphics.nScreen, U8), KI(ColorGraphics.nMkBlack, U8), KI(ColorGraphics.nDestProfile, U8);
  KI(nColorGraphics, U8);
  KI(nSimProfileMode, S16);
  KT(SimProfile.szProfileName, 41), KT(SimProfile.szDownloadName, 41);
  KI(SimProfile.dwSrcType, S32);
  KI(nDestProfileMode, S16);
  KT(DestProfile.szProfileName, 41), KT(DestProfile.szDownloadName, 41);
  KI(DestProfile.dwSrcType, S32), KI(dwProfSrcType, S32);
  KI(nCommonRGBColor, S16), KI(nImageRGBColor, S16), KI(nCharRGBColor, S16), KI(nGraphicsRGBColor, S16);
  KT(CharRGBSc.szProfileName, 41), KT(CharRGBSc.szDownloadName, 41);
  KI(CharRGBSc.dwSrcType, S32);
  KT(ImageRGBSc.szProfileName, 41), KT(ImageRGBSc.szDownloadName, 41);
  KI(ImageRGBSc.dwSrcType, S32);
  KT(GraphRGBSc.szProfileName, 41), KT(GraphRGBSc.szDownloadName, 41);
  KI(GraphRGBSc.dwSrcType, S32);
  KI(nCharDestColor, S16), KI(nImageDestColor, S16), KI(nGraphDestColor, S16);
  KT(CharDestSc.szProfileName, 41), KT(CharDestSc.szDownloadName, 41);
  KI(CharDestSc.dwSrcType, S32);
  KT(ImageDestSc.szProfileName, 41), KT(ImageDestSc.szDownloadName, 41);
  KI(ImageDestSc.dwSrcType, S32);
  KT(GraphDestSc.szProfileName, 41), KT(GraphDestSc.szDownloadName, 41);
  KI(GraphDestSc.dwSrcType, S32);
  KI(bMatchPaperColor, U8);
  KI(nSimCMYKGray, S16);
  KI(nJpegCompressRatio, U8), KI(nJpegSamplingRate, U8), KI(nTTFont, U8), KI(nFontDownLoad, U8);
  for (int i = 0; i < kFontSubstRows; ++i) KROW(SubTTFontName, i, TextA, 32);
  for (int i = 0; i < kFontSubstRows; ++i) KROW(bySubPrnFontIndex, i, U8, 0);
  for (int i = 0; i < kFontSubstRows; ++i) KROW(SubPrnFontName, i, TextA, 32);
  KI(SubFontEntryNum, U16);
  for (int i = 0; i < kFontSubstRows; ++i) KROW(SubTTFontNameNumber, i, S32, 0);
  KI(bPPTRmvWhiteBkg, S32);
  KI(bRectOutMode, U8), KI(bDraftPrint, U8), KI(nLowDensity, U8), KI(nSmoothing, U8);
  KI(sizServerPaper.cx, S16), KI(sizServerPaper.cy, S16);
  return std::move(b.rows);
}

}  // namespace

const std::vector<OemKey>& OemDevKeys() {
  static const std::vector<OemKey> table = BuildTable();
  return table;
}
