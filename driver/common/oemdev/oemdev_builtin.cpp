#include "common/oemdev/oemdev_builtin.h"

#include <cstring>

#include "common/oemdev/oemdev_checksum.h"
#include "common/oemdev/oemdev_text.h"
#include "common/oemdev/record_facts.h"

// The Japanese faces are stored in code page 932, as the host's font
// enumeration names them on a Japanese system.
const FontSubstRow kBuiltinFontSubstRows[kBuiltinFontSubstRowCount] = {
    {"Arial", "Arial", 5},
    {"Courier New", "Courier", 11},
    {"Times New Roman", "Times New Roman", 23},
    {"Symbol", "Symbol", 20},
    {"Wingdings", "Wingdings", 26},
    {"\x82\x6C\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4E", "HGGothic-Bold", 29},           // MS Gothic
    {"\x82\x6C\x82\x72\x20\x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E", "HGPGothic-Bold", 30},  // MS PGothic
    {"\x82\x6C\x82\x72\x20\x96\xBE\x92\xA9", "HGMincho-Light", 31},                          // MS Mincho
    {"\x82\x6C\x82\x72\x20\x82\x6F\x96\xBE\x92\xA9", "HGPMincho-Light", 32},                 // MS PMincho
};

void StampOEMDevHeader(OEMDEV* oem) {
  oem->dwSize = kOEMDevSize;
  oem->dwSignature = kOEMDevSignature;
  oem->dwVersion = kOEMDevVersion;
  oem->dwOEMDevSize = kOEMDevSize;
}

int32_t FontFaceByteSum(const char (&face)[32]) {
  int32_t sum = 0;
  for (char c : face) sum += static_cast<uint8_t>(c);
  return sum;
}

void WriteBuiltinFontTable(OEMDEV* oem) {
  std::memset(oem->SubTTFontName, 0, sizeof oem->SubTTFontName);
  std::memset(oem->bySubPrnFontIndex, 0, sizeof oem->bySubPrnFontIndex);
  std::memset(oem->SubPrnFontName, 0, sizeof oem->SubPrnFontName);
  std::memset(oem->SubTTFontNameNumber, 0, sizeof oem->SubTTFontNameNumber);
  for (int i = 0; i < kBuiltinFontSubstRowCount; ++i) {
    const FontSubstRow& row = kBuiltinFontSubstRows[i];
    SetFieldTextA(oem->SubTTFontName[i], row.ttFace);
    SetFieldTextA(oem->SubPrnFontName[i], row.printerFont);
    oem->bySubPrnFontIndex[i] = row.printerFontIndex;
    oem->SubTTFontNameNumber[i] = FontFaceByteSum(oem->SubTTFontName[i]);
  }
  oem->SubFontEntryNum = kBuiltinFontSubstRowCount;
}

static void InitPTInfo(PTINFO* p) {
  p->nPaperType2 = 256;
  p->nPaperWeight = 257;
  p->nPaperColor = 257;
}

void InitBuiltinOEMDev(OEMDEV* d) {
  std::memset(d, 0, sizeof *d);
  StampOEMDevHeader(d);
  SetFieldTextA(d->szModel, "M5X");
  SetFieldTextA(d->szPDL, "PS");

  d->nOrientation = 1;
  d->nPaperSize = 9;  // A4
  d->sizPaper = {2100, 2970};
  d->rcMargin = {43, 43, 43, 43};
  d->sizInUserDefPaperMM = {2100, 2970};
  d->sizInUserDefPaperIN = {827, 1169};
  d->nOutPaperSize = 357;
  d->sizOutPaper = {2100, 2970};
  d->sizOutUserDefPaperMM = {2100, 2970};
  d->sizOutUserDefPaperIN = {827, 1169};
  d->bScaleAuto = 1;
  d->nScale = 100;
  d->nDefaultSource = 7;
  d->nMediaType = 257;
  InitPTInfo(&d->PTInfoAuto);
  for (PTINFO& p : d->PTInfoEach) InitPTInfo(&p);
  d->nCopies = 1;
  d->bHidePassword = 1;
  d->nServerSetting = 1;

  d->nNup = 1;
  d->bPageBorder = 1;
  d->nDuplex = kDuplexOneSided;
  d->nBookletOrder = 1;
  d->bPrintOrder = 1;
  d->byNupPages = 1;
  d->byNupOrder = 1;
  d->byPosterPages = 1;
  d->byBookletOrder = 1;
  d->wBookletMargin = 1;
  d->bBindingSame = 1;
  d->nStapleMode = 1;
  d->nPunchNum = 1;
  d->nOutBin = 257;
  d->nFoldingMode = 3;
  d->nPageLoopNum = 1;
  d->nPBCoverMode = 1;
  d->nPBCoverTray = 1;
  d->nPBSpinWidth = 100;
  d->nPBSpinWidth_Inch = 100;
  d->nTabImageShift = 125;
  d->nTabImageShift_Inch = 125;
  d->nFrontCoverMode = 1;
  d->nFrontCoverTray = kTrayNoneChosen;
  d->nBackCoverMode = 1;
  d->nBackCoverTray = kTrayNoneChosen;
  d->nOHPMode = 1;
  d->nOHPTray = 257;
  d->CoverPrinter.nSeparatorMode = 2;
  d->CoverPrinter.nSeparatorTray = kTrayNoneChosen;

  d->WmkInfo.nStyle = 1;
  d->WmkInfo.wSize = 72;
  d->WmkInfo.crColor = 255;
  d->WmkInfo.wFrame = 1;
  d->WmkInfo.bBkGrnd = 1;
  d->nNumberingDensity = 1;
  d->nNumberingStartNum = 1;
  d->nDateStampMode = 1;
  d->nPageStampStartPage = 1;
  d->nPageStampStartNum = 1;
  d->nHFE_DevSetting = 1;
  d->bHFE_PrintHeader = 1;
  d->bHFE_PrintFooter = 1;
  d->dwHFE_StartNumber = 1;
  d->bHFE_Digit = 1;
  d->nHFE_TextColor = 1;
  d->bStamp = 1;
  d->nFixedStamp = 1;
  d->nRecordStamp = 1;
  d->nPatternSize = 1;
  d->nAngle = 1;
  d->bCompositeMethod = 1;
  d->nBackPattern = 1;
  d->nCPE_CP_Color = 1;
  d->nCPE_SS_Color = 1;
  DATETIMEPAGENO& dt = d->DateTimePageNo;
  dt.nDT_PagetoPrint = 1;
  dt.nDT_Color = 1;
  dt.nDT_Position = 1;
  dt.nPN_StartPage = 1;
  dt.nPN_StartNum = 1;
  dt.bPN_PrintCoverCK = 1;
  dt.nPN_PrintCover = 1;
  dt.nPN_PrintNumColor = 1;
  dt.nPN_PrintNumPos = 1;
  d->CP_DateTime.wTimeFormat = 1;
  d->DPE_DateTime.wTimeFormat = 1;
  d->dwStartNumber = 1;
  d->bDigit = 1;
  d->nFormListPos = -1;
  d->nOverlay = 2;

  d->nColorMode = 1;
  d->ColorAdjustMFP.EachEtc.nMatchBalance = 1;
  d->ColorAdjustMFP.EachEtc.nScreenSmooth = 1;
  d->ColorICM.nMethod = 1;
  d->ColorICM.nIntent = 2;
  d->nResoH = 600;
  d->nResoV = 600;
  d->nResoHV = 848;
  d->nResoBit = 4;
  d->nColorPattern = 1;
  d->nCompressMode = 4;
  d->nSmoothing = 1;
  d->nThinning = 1;
  d->ColorImage.nColorChg = 1;
  d->ColorImage.nScreen = 1;
  d->ColorChar.nMkBlack = 1;
  d->ColorGraphics.nColorChg = 1;
  d->ColorGraphics.nScreen = 2;
  d->nColorGraphics = 1;
  d->nCommonRGBColor = 1;
  d->nImageRGBColor = 1;
  d->nCharRGBColor = 1;
  d->nGraphicsRGBColor = 1;
  SetFieldTextW(d->CharRGBSc.szProfileName, L"sRGB");
  SetFieldTextW(d->ImageRGBSc.szProfileName, L"sRGB");
  SetFieldTextW(d->GraphRGBSc.szProfileName, L"sRGB");
  d->nJpegCompressRatio = 95;
  d->nJpegSamplingRate = 2;
  WriteBuiltinFontTable(d);

  d->bRectOutMode = 1;
  d->sizServerPaper = {2100, 2970};
  d->reserved10478[0] = 128;
  UpdateOEMDevChecksum(d);
}
