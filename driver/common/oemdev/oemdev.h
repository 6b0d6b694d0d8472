// OEMDEV: the driver's private part of every DEVMODE. Applications keep it
// in their documents, the printer keeps it in its printer data, presets and
// settings files carry it, and every library of the set reads it: its byte
// layout is a persisted format. Fields sit at fixed offsets without padding
// (16-bit fields at odd offsets occur), little-endian; reserved bytes are
// carried unchanged. Field names are also the settings-file keys.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#include "common/oemdev/oemdev_records.h"

inline constexpr uint32_t kOEMDevSize = 10592;
inline constexpr uint32_t kOEMDevSignature = 0x584C5053;  // the bytes "SPLX"
inline constexpr uint32_t kOEMDevVersion = 1;
inline constexpr uint32_t kOEMDevChecksumWords = 2646;  // bytes 0..10583
inline constexpr int kPTInfoTrays = 10;
inline constexpr int kFontSubstRows = 27;
inline constexpr int16_t kTrayNoneChosen = 32767;

#pragma pack(push, 1)

struct OEMDEV {
  uint32_t dwSize;            // header: 10592
  uint32_t dwSignature;       // header: "SPLX"
  uint32_t dwVersion;         // header: 1
  uint32_t dwOEMDevSize;      // 10592 again
  char szModel[16];           // "M5X"
  char szPDL[12];             // "PS"
  int32_t bSettingsImported;  // set by a settings import, cleared when a document sheet commits it
  int32_t bPassthruOff;       // application PostScript pass-through off
  uint8_t reserved52[4];
  uint64_t hPrinterSlot;  // carried only: never used as a handle, zeroed whenever a record comes from outside
  uint8_t nOrientation;   // 1 portrait, 2 landscape
  uint8_t reserved65[1];
  int16_t nPaperSize;  // DMPAPER id; 256 user size
  OEMSIZE16 sizPaper;
  OEMRECT16 rcMargin;
  uint8_t byUnitInUserDefPaper;  // 0 mm, 1 inch
  OEMSIZE16 sizInUserDefPaperMM;
  uint8_t reserved85[3];
  OEMSIZE32 sizInUserDefPaperIN;
  int16_t nOutPaperSize;  // 356/357 same as the original, 358 twice its length
  OEMSIZE16 sizOutPaper;
  uint8_t byUnitOutUserDefPaper;
  OEMSIZE16 sizOutUserDefPaperMM;
  uint8_t reserved107[1];
  OEMSIZE32 sizOutUserDefPaperIN;
  uint8_t bScaleAuto;
  uint8_t reserved117[1];
  int16_t nScale;          // percent, 25..400
  int16_t nDefaultSource;  // DMBIN; 7 automatic
  int16_t nMediaType;      // DMMEDIA
  PTINFO PTInfoAuto;
  PTINFO PTInfoEach[10];
  uint8_t reserved597[1];
  uint16_t nCopies;
  uint8_t bCollate;
  uint8_t bJobOffset;
  uint8_t nPrintPosition;
  uint8_t nOutputMethod;  // 3 requires the job password
  uint8_t nJobNameMode;   // 0 automatic, 1 szJobName
  uint8_t reserved605[1];
  WCHAR szJobName[65];
  uint8_t bHidePassword;
  char szJobPassword[73];  // enciphered
  int16_t nJobPasswordLen;
  uint8_t bPaperOption1;
  uint8_t bPaperOption2;
  uint8_t bUserAuth;
  uint8_t nBoxHoldType;
  char szQVUserName[193];
  char szQVUserKey[73];  // user password text of the settings-file set
  uint8_t bAccountTrack;
  char szQVSectionName[9];
  char szQVSectionKey[17];  // department password text of the settings-file set
  uint8_t reserved1109[1];
  int16_t nServerSetting;  // 1..20
  char szTreeDomainName[81];
  char szExpenseCode[9];
  char szExpenseCodePassword[73];  // enciphered
  uint8_t reserved1275[1];
  int16_t nExpenseCodePasswordLen;
  int16_t wBasicCheck;  // the Basic page has no such check box: always stored 0
  uint8_t bNup;
  uint8_t nNup;
  uint8_t nPageLayout;
  uint8_t bNupBorder_ui;
  uint8_t bPageBorder;
  uint8_t nPosterMarginLine;
  uint8_t bRotate180;
  uint8_t bStopBlankPaper;
  uint8_t bChapterMode;
  char szChapterPage[161];
  uint8_t nDuplex;  // 1 single, 2 double, 3 booklet
  uint8_t bMusenToji;
  uint8_t nBookletOrder;
  uint8_t bBookletBorder;
  uint8_t bPrintOrder;
  uint8_t byNupPages;
  uint8_t byNupOrder;
  uint8_t bNupBorder;
  uint8_t byPosterPages;
  uint8_t bPosterBorder;
  uint8_t byBookletOrder;
  uint8_t reserved1461[1];
  uint16_t wBookletSheets;
  uint16_t wBookletMargin;
  uint8_t bBinding;
  uint8_t nBinding;  // 0..7 printer type, 14..17 multifunction type
  uint8_t bBindingSame;
  uint8_t byBindingUnit;
  int16_t nBindingUp;
  int16_t nBindingDown;
  int16_t nBindingUp_Inch;
  int16_t nBindingDown_Inch;
  uint8_t nBindingMode;
  uint8_t bImgShift;
  uint8_t byImageShiftUnit;
  uint8_t reserved1481[1];
  int16_t nFrontImgShiftX;
  int16_t nFrontImgShiftY;
  int16_t nBackImgShiftX;
  int16_t nBackImgShiftY;
  int16_t nFrontImgShiftX_Inch;
  int16_t nFrontImgShiftY_Inch;
  int16_t nBackImgShiftX_Inch;
  int16_t nBackImgShiftY_Inch;
  int16_t nFrontImgShiftGap;
  int16_t nFrontImgShiftOutOfs;
  int16_t nBackImgShiftGap;
  int16_t nBackImgShiftOutOfs;
  uint8_t bStaple;
  uint8_t nStapleMode;
  uint8_t bPunch;
  uint8_t nPunchNum;
  int16_t nOutBin;
  uint8_t nOutputMode;
  uint8_t bCenterStapleFold;
  uint8_t bCenterErase;
  uint8_t bFolding;
  uint8_t nFoldingMode;
  uint8_t bTrim;
  uint8_t bLayout;
  uint8_t nLayoutMode;
  uint8_t bPageLoop;
  uint8_t reserved1521[1];
  int16_t nPageLoopNum;
  uint8_t bPileMode;
  uint8_t bTandem;
  uint8_t bPerfectBinding;
  uint8_t bTabImageShift;
  uint8_t bPaperArrangement;
  uint8_t nPBCoverMode;
  uint8_t nPBCoverTray;
  uint8_t nPBCoverDuplex;
  uint8_t nPBCoverTrimming;
  uint8_t byPBUnit;
  int16_t nPBSpinWidth;
  int16_t nPBSpinWidth_Inch;
  uint8_t byTabImageShiftUnit;
  uint8_t reserved1539[1];
  int16_t nTabImageShift;
  int16_t nTabImageShift_Inch;
  uint8_t bFrontCover;
  uint8_t nFrontCoverMode;
  int16_t nFrontCoverTray;  // 32767: none chosen
  uint8_t bBackCover;
  uint8_t nBackCoverMode;
  int16_t nBackCoverTray;  // 32767: none chosen
  uint8_t bOHP;
  uint8_t nOHPMode;
  int16_t nOHPTray;
  COVERPRINTER CoverPrinter;
  uint8_t bWmk;
  uint16_t wWmkListPos;
  WMKINFO WmkInfo;
  uint8_t bHeadFooter;
  uint8_t bNumbering;
  uint8_t nNumberingType;
  uint8_t nNumberingDensity;
  uint8_t nNumberingColor;
  uint8_t nNumberingMode;
  uint8_t reserved2019[1];
  int16_t nNumberingStartNum;
  uint8_t bDateStamp;
  uint8_t nDateStampType;
  uint8_t nDateStampMode;
  uint8_t bPageStamp;
  uint8_t nPageStampMode;
  uint8_t reserved2027[1];
  int16_t nPageStampStartPage;
  int16_t nPageStampStartNum;
  int16_t nHFE_DevSetting;
  uint8_t bHFE_PrintHeader;
  uint8_t bHFE_PrintFooter;
  int32_t dwHFE_StartNumber;
  uint8_t bHFE_Digit;
  uint8_t nHFE_PagetoPrint;
  int16_t nHFE_TextColor;
  uint8_t bCopyProtect;
  uint8_t bStamp;
  uint8_t nStampType;
  uint8_t nFixedStamp;
  uint8_t nRecordStamp;
  uint8_t bTimeDate;
  uint8_t nDateFormat;
  uint8_t nTimeFormat;
  uint8_t nPattern;
  uint8_t nPatternSize;
  int16_t nAngle;
  uint8_t bSerialNo;
  uint8_t bDistributionNumber;
  uint8_t bJobNumber;
  uint8_t bCompositeMethod;
  uint8_t nCPE_CP_Placement;
  uint8_t nCPE_SS_Placement;
  uint8_t nBackPattern;
  uint8_t reserved2063[1];
  int16_t nCPE_CP_Color;
  int16_t nCPE_CP_Density;
  int16_t nCPE_CP_Contrast;
  int16_t nCPE_SS_Color;
  int16_t nCPE_SS_Density;
  DATETIMEPAGENO DateTimePageNo;
  STAMPDATETIME CP_DateTime;
  STAMPDATETIME DPE_DateTime;
  uint8_t reserved2113[3];
  int32_t dwStartNumber;
  int32_t bDigit;
  uint8_t bOverlay;
  uint8_t reserved2125[1];
  int16_t nFormListPos;  // -1: none
  uint8_t bCreateForm;
  char szOvlFname_PS[41];
  uint8_t reserved2170[2];
  int32_t dwOvlSrcType;
  uint8_t nOverlay;
  uint8_t nFormLaying;
  uint8_t nColorMode;
  uint8_t nColorMatch;
  uint8_t reserved2180[4];
  COLORADJUSTMFP ColorAdjustMFP;
  int8_t nMonoDensity;
  int8_t nMonoBrightness;
  int8_t nMonoContrast;
  uint8_t nSelectTwoColors;
  COLORICM ColorICM;
  uint8_t byResolution;
  int16_t nResoH;
  int16_t nResoV;
  int16_t nResoHV;
  int16_t nResoBit;
  uint8_t nColorPattern;
  uint8_t nCompressMode;
  uint8_t bGlossyMode;
  uint8_t bTonerSave;
  uint8_t bPoint4Char;
  uint8_t bDiminBarcode;
  uint8_t bColorSeparation;
  uint8_t bSmoothing;
  uint8_t nSmoothing;
  uint8_t bDraftPrint;
  uint8_t bThinning;
  uint8_t nThinning;
  uint8_t bPrintBlack;
  uint8_t nPrintBlack;
  uint8_t bEdgeType;
  uint8_t nEdgeType;
  COLOROBJECT ColorImage;
  COLOROBJECT ColorChar;
  COLOROBJECT ColorGraphics;
  uint8_t nColorGraphics;  // graphics follow 0 text, 1 photo
  uint8_t reserved2265[1];
  int16_t nSimProfileMode;
  PROFILEENTRY SimProfile;
  int16_t nDestProfileMode;
  PROFILEENTRY DestProfile;
  uint8_t reserved2614[2];
  int32_t dwProfSrcType;
  int16_t nCommonRGBColor;
  int16_t nImageRGBColor;
  int16_t nCharRGBColor;
  int16_t nGraphicsRGBColor;
  PROFILEENTRY CharRGBSc;
  PROFILEENTRY ImageRGBSc;
  PROFILEENTRY GraphRGBSc;
  int16_t nCharDestColor;
  int16_t nImageDestColor;
  int16_t nGraphDestColor;
  PROFILEENTRY CharDestSc;
  PROFILEENTRY ImageDestSc;
  PROFILEENTRY GraphDestSc;
  uint8_t nImgEdge;
  uint8_t nTextEdge;
  uint8_t nGraphEdge;
  uint8_t bMatchPaperColor;
  int16_t nSimCMYKGray;
  uint8_t nJpegCompressRatio;
  uint8_t nJpegSamplingRate;
  uint8_t nTTFont;
  uint8_t nFontDownLoad;
  char SubTTFontName[27][32];
  uint8_t bySubPrnFontIndex[27];
  char SubPrnFontName[27][32];
  uint8_t reserved5431[1];
  uint16_t SubFontEntryNum;  // rows of the font substitution table in use
  uint8_t reserved5434[2];
  int32_t SubTTFontNameNumber[27];  // byte sum of SubTTFontName of the row
  int32_t bPPTRmvWhiteBkg;
  uint8_t bRectOutMode;
  uint8_t bUserAuthentication;
  uint8_t bAccountTracking;
  uint8_t bEmailNotify;
  char szEmailAddress[129];  // empty, or one at-sign neither first nor last
  uint8_t nUserAuthType;     // 0 public user, 1 recorded user
  WCHAR szRecipientUserName[81];
  char szRecipientPassword[81];  // enciphered
  uint8_t reserved5925[1];
  int16_t nRecipientPasswordLen;
  char szDepartmentName[9];
  char szDepartmentPassword[73];  // enciphered
  int16_t nDepartmentPasswordLen;
  char szAccessNumber[5];
  uint8_t reserved6017[3];
  CUSTOMFIELDBLOCK CustomFields;
  uint8_t nLowDensity;
  OEMSIZE16 sizServerPaper;
  uint8_t bRotate270;        // landscape rotation reported: 0 is 90 degrees, other 270
  uint8_t reserved10478[1];  // built-in 128
  uint8_t nPresetKind;       // 0 default preset, 1 shared, 2 personal, 3 untitled
  WCHAR szPresetName[32];
  WCHAR szHostProcessName[16];  // file name of the last process that handed the record on
  uint8_t reserved10576[8];
  uint32_t dwCheckSum;  // sum of the 2646 DWORDs before it
  uint8_t reserved10588[4];
};

#pragma pack(pop)

static_assert(sizeof(OEMDEV) == kOEMDevSize);
static_assert(offsetof(OEMDEV, dwCheckSum) == kOEMDevChecksumWords * 4);
// Every other field offset is checked in oemdev_layout.cpp.
