// OEMDEV's fields, one row each: the one description of the private
// settings record from which its layout checks, the settings-file keys,
// the constraint engine's binding, the job's range check and the DevMode
// merge's range keeping are made. A new field is one new row (and its
// member in oemdev.h).
//
// Rows stand in the order the settings file writes its keys (a persisted
// order: changing it changes every exported file); rows without a key
// follow the field before them in the record. Together the rows cover every
// byte of the record exactly once (checked in oemdev_layout.cpp).
//
// Columns of X(member, offset, form, key, bind, range):
//   member  the field's path inside OEMDEV (also its settings-file key)
//   offset  its persisted byte offset
//   form    u8 s8 u16 s16 u32 s32 u64: an integer of that width and sign;
//           ansi(n), utf16(n): a text of n bytes or n UTF-16 units;
//           bytes: carried as they are (reserved, enciphered, whole blocks);
//           trays(n): n per-tray records, their members in OEMDEV_PTINFO_FIELDS;
//           rows(n, form): an array of n rows of one form
//   key     key(gate): a settings-file key, read only when its gate lets
//           (None, PaperFlag, CopiesFlag, PaperTypeFlag, OutputMethod);
//           secret(gate): a password text, never written out; nokey
//   bind    bind(width, keyword...): the constraint keywords whose value is
//           this field, read and written with that width (U8, I8, U16, I16,
//           I32, I32ReadOnly); nobind
//   range   the values a job may carry; out of range the field takes the
//           model's default: fixed(low, high); onoff (0 or 1); copies (1 to
//           the device's most, held to it); shift(i, inch) and divide (the
//           model's shift and divided-output limits); desc(Min, Max, low,
//           high) (the description's members, low to high without them);
//           startnumber (the description's start-number range); list(Row,
//           Rows) (a value of the description's list Rows); known(test) (a
//           test of the description: papers, trays, methods, punch
//           positions); option("feature") (a choice of the feature's
//           options); kept(range): also kept by the DevMode merge of both
//           plug-ins and required of an imported settings file;
//           whileon(flag, range): a choice that reaches the job only while
//           the switch `flag` is on (while it is off, the value the built-in
//           record holds for a feature left off stands too); norange.
//           OEMDEV_RANGE(range) gives the column as a value of oemrange.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "common/devdesc/devdesc.h"
#include "common/oemdev/oemdev.h"

// The declared type of a row's member (an array type for texts and rows).
#define OEMDEV_MEMBER_TYPE(member) std::remove_reference_t<decltype(std::declval<OEMDEV&>().member)>

// The settings-file gate of a key: a restore flag of the preset (0 paper
// size and orientation, 1 copies, 2 paper type information), or the
// output-method switch of settings files.
enum class OemKeyGate : int8_t { None = -1, PaperFlag = 0, CopiesFlag = 1, PaperTypeFlag = 2, OutputMethod = 8 };

// The range column as values: each consumer takes the kinds it checks and
// passes over the others.
namespace oemrange {
struct None {};
struct Fixed {
  int low, high;
};
struct Copies {};
template <int Index, bool Inch>
struct Shift {};
struct Divide {};
template <int32_t DEVDESC::*Min, int32_t DEVDESC::*Max, int Low, int High>
struct Desc {};
struct StartNumber {};
template <class Row, Row* DEVDESC::*Rows>
struct List {};
enum class Test { Paper, OutPaper, OutputMethod, Punch, TrayOrNone };
struct Known {
  Test test;
};
struct Option {
  const char* feature;
};
template <class Range>
struct Kept {
  Range range;
};
template <class Range>
struct WhileOn {
  size_t flag;  // offset of the switch byte
  Range range;
};
}  // namespace oemrange

#define OEMDEV_RANGE(range) OEMDEV_RANGE_##range
#define OEMDEV_RANGE_norange oemrange::None{}
#define OEMDEV_RANGE_fixed(low, high) oemrange::Fixed{low, high}
#define OEMDEV_RANGE_onoff oemrange::Fixed{0, 1}
#define OEMDEV_RANGE_copies oemrange::Copies{}
#define OEMDEV_RANGE_shift(index, inch) oemrange::Shift<index, inch>{}
#define OEMDEV_RANGE_divide oemrange::Divide{}
#define OEMDEV_RANGE_desc(min, max, low, high) oemrange::Desc<&DEVDESC::min, &DEVDESC::max, low, high>{}
#define OEMDEV_RANGE_startnumber oemrange::StartNumber{}
#define OEMDEV_RANGE_list(Row, Rows) oemrange::List<Row, &DEVDESC::Rows>{}
#define OEMDEV_RANGE_known(test) oemrange::Known{oemrange::Test::test}
#define OEMDEV_RANGE_option(feature) oemrange::Option{feature}
#define OEMDEV_RANGE_kept(range) oemrange::Kept{OEMDEV_RANGE_##range}
#define OEMDEV_RANGE_whileon(flag, range) oemrange::WhileOn{offsetof(OEMDEV, flag), OEMDEV_RANGE_##range}

// clang-format off
#define OEMDEV_FIELDS(X) \
  X(dwSize, 0, u32, nokey, nobind, norange) \
  X(dwSignature, 4, u32, nokey, nobind, norange) \
  X(dwVersion, 8, u32, nokey, nobind, norange) \
  X(dwOEMDevSize, 12, u32, nokey, nobind, norange) \
  X(szModel, 16, ansi(16), nokey, nobind, norange) \
  X(szPDL, 32, ansi(12), nokey, nobind, norange) \
  X(bSettingsImported, 44, s32, nokey, nobind, norange) \
  X(bPassthruOff, 48, s32, key(None), nobind, norange) \
  X(reserved52, 52, bytes, nokey, nobind, norange) \
  X(hPrinterSlot, 56, u64, nokey, nobind, norange) \
  X(nOrientation, 64, u8, key(PaperFlag), bind(U8, "Orientation"), kept(fixed(1, 2))) \
  X(reserved65, 65, bytes, nokey, nobind, norange) \
  X(nPaperSize, 66, s16, key(PaperFlag), bind(I16, "PaperSize"), known(Paper)) \
  X(sizPaper.cx, 68, s16, key(PaperFlag), nobind, norange) \
  X(sizPaper.cy, 70, s16, key(PaperFlag), nobind, norange) \
  X(rcMargin.left, 72, s16, key(PaperFlag), nobind, norange) \
  X(rcMargin.top, 74, s16, key(PaperFlag), nobind, norange) \
  X(rcMargin.right, 76, s16, key(PaperFlag), nobind, norange) \
  X(rcMargin.bottom, 78, s16, key(PaperFlag), nobind, norange) \
  X(byUnitInUserDefPaper, 80, u8, key(None), nobind, norange) \
  X(sizInUserDefPaperMM.cx, 81, s16, key(None), bind(I16, "UserPaper_Width"), norange) \
  X(sizInUserDefPaperMM.cy, 83, s16, key(None), bind(I16, "UserPaper_Length"), norange) \
  X(reserved85, 85, bytes, nokey, nobind, norange) \
  X(sizInUserDefPaperIN.cx, 88, s32, key(None), nobind, norange) \
  X(sizInUserDefPaperIN.cy, 92, s32, key(None), nobind, norange) \
  X(nOutPaperSize, 96, s16, key(None), bind(I16, "OutPaperSize"), known(OutPaper)) \
  X(sizOutPaper.cx, 98, s16, key(None), nobind, norange) \
  X(sizOutPaper.cy, 100, s16, key(None), nobind, norange) \
  X(byUnitOutUserDefPaper, 102, u8, key(None), nobind, norange) \
  X(sizOutUserDefPaperMM.cx, 103, s16, key(None), bind(I16, "OutUserPaper_Width"), norange) \
  X(sizOutUserDefPaperMM.cy, 105, s16, key(None), bind(I16, "OutUserPaper_Length"), norange) \
  X(reserved107, 107, bytes, nokey, nobind, norange) \
  X(sizOutUserDefPaperIN.cx, 108, s32, key(None), nobind, norange) \
  X(sizOutUserDefPaperIN.cy, 112, s32, key(None), nobind, norange) \
  X(bScaleAuto, 116, u8, key(None), bind(U8, "Zoom"), norange) \
  X(reserved117, 117, bytes, nokey, nobind, norange) \
  X(nScale, 118, s16, key(None), bind(I16, "ZoomValue"), kept(fixed(25, 400))) \
  X(nDefaultSource, 120, s16, key(None), bind(I16, "InTray"), list(INTRAYROW, InTrayRows)) \
  X(nMediaType, 122, s16, key(None), nobind, list(CMDROW, MediaTypeRows)) \
  X(PTInfoAuto.szKey, 124, ansi(32), key(PaperTypeFlag), nobind, norange) \
  X(PTInfoAuto.nValue, 156, s32, key(PaperTypeFlag), nobind, norange) \
  X(PTInfoAuto.nPaperType2, 160, s16, key(PaperTypeFlag), nobind, norange) \
  X(PTInfoAuto.nPaperWeight, 162, s16, key(PaperTypeFlag), nobind, norange) \
  X(PTInfoAuto.nPaperColor, 164, s16, key(PaperTypeFlag), nobind, norange) \
  X(PTInfoAuto.nPaperPrePunched, 166, u8, key(PaperTypeFlag), nobind, norange) \
  X(PTInfoEach, 167, trays(10), key(PaperTypeFlag), nobind, norange) \
  X(reserved597, 597, bytes, nokey, nobind, norange) \
  X(nCopies, 598, u16, key(CopiesFlag), bind(U16, "Copies"), kept(copies)) \
  X(bCollate, 600, u8, key(None), bind(U8, "Collate"), onoff) \
  X(bJobOffset, 601, u8, key(None), bind(U8, "JobOffset"), onoff) \
  X(nPrintPosition, 602, u8, key(None), bind(U8, "PrintPosition"), option("PrintPosition")) \
  X(nOutputMethod, 603, u8, key(OutputMethod), bind(U8, "OutputMethod"), known(OutputMethod)) \
  X(nJobNameMode, 604, u8, nokey, bind(U8, "JobName"), option("JobName")) \
  X(reserved605, 605, bytes, nokey, nobind, norange) \
  X(szJobName, 606, utf16(65), nokey, nobind, norange) \
  X(bHidePassword, 736, u8, nokey, bind(U8, "HidePassword"), norange) \
  X(szJobPassword, 737, bytes, nokey, nobind, norange) \
  X(nJobPasswordLen, 810, s16, nokey, nobind, norange) \
  X(bPaperOption1, 812, u8, key(None), bind(U8, "PaperOption1"), onoff) \
  X(bPaperOption2, 813, u8, key(None), bind(U8, "PaperOption2"), norange) \
  X(bUserAuth, 814, u8, key(None), nobind, norange) \
  X(nBoxHoldType, 815, u8, key(None), nobind, norange) \
  X(szQVUserName, 816, ansi(193), key(None), nobind, norange) \
  X(szQVUserKey, 1009, ansi(73), secret(None), nobind, norange) \
  X(bAccountTrack, 1082, u8, key(None), nobind, norange) \
  X(szQVSectionName, 1083, ansi(9), key(None), nobind, norange) \
  X(szQVSectionKey, 1092, ansi(17), secret(None), nobind, norange) \
  X(reserved1109, 1109, bytes, nokey, nobind, norange) \
  X(nServerSetting, 1110, s16, nokey, bind(I16, "ServerSetting"), option("ServerSetting")) \
  X(szTreeDomainName, 1112, ansi(81), nokey, nobind, norange) \
  X(szExpenseCode, 1193, ansi(9), nokey, nobind, norange) \
  X(szExpenseCodePassword, 1202, bytes, nokey, nobind, norange) \
  X(reserved1275, 1275, bytes, nokey, nobind, norange) \
  X(nExpenseCodePasswordLen, 1276, s16, nokey, nobind, norange) \
  X(wBasicCheck, 1278, s16, nokey, nobind, norange) \
  X(bNup, 1280, u8, key(None), bind(U8, "Nup"), onoff) \
  X(nNup, 1281, u8, key(None), bind(U8, "Nup_op"), fixed(0, 9)) \
  X(nPageLayout, 1282, u8, key(None), bind(U8, "NupStyle"), option("NupStyle")) \
  X(bNupBorder_ui, 1283, u8, key(None), bind(U8, "BorderLine"), norange) \
  X(bPageBorder, 1284, u8, key(None), bind(U8, "BorderLine_op"), norange) \
  X(nPosterMarginLine, 1285, u8, key(None), bind(U8, "PosterMarginLine"), norange) \
  X(bRotate180, 1286, u8, key(None), bind(U8, "Rotate180"), norange) \
  X(bStopBlankPaper, 1287, u8, key(None), bind(U8, "SaveBlankPaper"), norange) \
  X(bChapterMode, 1288, u8, key(None), bind(U8, "Chapter"), onoff) \
  X(szChapterPage, 1289, ansi(161), key(None), nobind, norange) \
  X(nDuplex, 1450, u8, key(None), bind(U8, "DoubleSides"), kept(fixed(1, 3))) \
  X(nBookletOrder, 1452, u8, key(None), bind(U8, "BookletBinding"), norange) \
  X(bBookletBorder, 1453, u8, key(None), bind(U8, "BookletBorder"), norange) \
  X(bPrintOrder, 1454, u8, key(None), nobind, norange) \
  X(byNupPages, 1455, u8, key(None), nobind, norange) \
  X(byNupOrder, 1456, u8, key(None), nobind, norange) \
  X(bNupBorder, 1457, u8, key(None), nobind, norange) \
  X(byPosterPages, 1458, u8, key(None), nobind, norange) \
  X(bPosterBorder, 1459, u8, key(None), nobind, norange) \
  X(byBookletOrder, 1460, u8, key(None), nobind, norange) \
  X(reserved1461, 1461, bytes, nokey, nobind, norange) \
  X(wBookletSheets, 1462, u16, key(None), nobind, norange) \
  X(wBookletMargin, 1464, u16, key(None), nobind, norange) \
  X(bBinding, 1466, u8, key(None), bind(U8, "BindingShift"), onoff) \
  X(nBinding, 1467, u8, key(None), nobind, option("BindingEdge")) \
  X(bBindingSame, 1468, u8, key(None), bind(U8, "BindShift_Same"), norange) \
  X(byBindingUnit, 1469, u8, key(None), bind(U8, "BindShift_Unit"), norange) \
  X(nBindingUp, 1470, s16, key(None), nobind, shift(4, false)) \
  X(nBindingDown, 1472, s16, key(None), nobind, shift(5, false)) \
  X(nBindingUp_Inch, 1474, s16, key(None), nobind, shift(4, true)) \
  X(nBindingDown_Inch, 1476, s16, key(None), nobind, shift(5, true)) \
  X(nBindingMode, 1478, u8, key(None), bind(U8, "BindShift_Mode"), option("BindShift_Mode")) \
  X(bImgShift, 1479, u8, key(None), bind(U8, "ImageShift"), onoff) \
  X(byImageShiftUnit, 1480, u8, key(None), bind(U8, "ImgShiftPrn_Unit"), norange) \
  X(reserved1481, 1481, bytes, nokey, nobind, norange) \
  X(nFrontImgShiftX, 1482, s16, key(None), nobind, shift(0, false)) \
  X(nFrontImgShiftY, 1484, s16, key(None), nobind, shift(1, false)) \
  X(nBackImgShiftX, 1486, s16, key(None), nobind, shift(2, false)) \
  X(nBackImgShiftY, 1488, s16, key(None), nobind, shift(3, false)) \
  X(nFrontImgShiftX_Inch, 1490, s16, key(None), nobind, shift(0, true)) \
  X(nFrontImgShiftY_Inch, 1492, s16, key(None), nobind, shift(1, true)) \
  X(nBackImgShiftX_Inch, 1494, s16, key(None), nobind, shift(2, true)) \
  X(nBackImgShiftY_Inch, 1496, s16, key(None), nobind, shift(3, true)) \
  X(nFrontImgShiftGap, 1498, s16, key(None), nobind, norange) \
  X(nFrontImgShiftOutOfs, 1500, s16, key(None), nobind, norange) \
  X(nBackImgShiftGap, 1502, s16, key(None), nobind, norange) \
  X(nBackImgShiftOutOfs, 1504, s16, key(None), nobind, norange) \
  X(bStaple, 1506, u8, key(None), bind(U8, "Staple"), onoff) \
  X(nStapleMode, 1507, u8, key(None), bind(U8, "Staple_op"), whileon(bStaple, list(POSITIONROW, StapleRows))) \
  X(bPunch, 1508, u8, key(None), bind(U8, "HolePunch"), onoff) \
  X(nPunchNum, 1509, u8, key(None), bind(U8, "HolePunch_op"), whileon(bPunch, known(Punch))) \
  X(nOutBin, 1510, s16, key(None), bind(I16, "OutputTray"), list(WIDECMDROW, OutputTrayRows)) \
  X(nOutputMode, 1512, u8, key(None), bind(U8, "OutputOrder"), list(CMDROW, OutputOrderRows)) \
  X(bCenterStapleFold, 1513, u8, key(None), bind(U8, "CenterStaple"), onoff) \
  X(bCenterErase, 1514, u8, key(None), bind(U8, "CenterErase"), onoff) \
  X(bFolding, 1515, u8, key(None), bind(U8, "Folding"), onoff) \
  X(nFoldingMode, 1516, u8, key(None), bind(U8, "Folding_op"), whileon(bFolding, list(CMDROW, FoldingRows))) \
  X(bMusenToji, 1451, u8, key(None), bind(U8, "AdhesiveBind"), onoff) \
  X(bTrim, 1517, u8, key(None), bind(U8, "Trim"), onoff) \
  X(bLayout, 1518, u8, key(None), bind(U8, "Combination"), onoff) \
  X(nLayoutMode, 1519, u8, key(None), bind(U8, "Combination_op"), whileon(bLayout, list(CMDROW, CombinationRows))) \
  X(bPageLoop, 1520, u8, key(None), bind(U8, "DivideOutput"), onoff) \
  X(reserved1521, 1521, bytes, nokey, nobind, norange) \
  X(nPageLoopNum, 1522, s16, key(None), bind(I16, "DivideFinish"), divide) \
  X(bPileMode, 1524, u8, key(None), bind(U8, "PileMode"), onoff) \
  X(bTandem, 1525, u8, key(None), bind(U8, "Tandem"), onoff) \
  X(bPerfectBinding, 1526, u8, nokey, bind(U8, "PerfectBinding"), norange) \
  X(bTabImageShift, 1527, u8, nokey, bind(U8, "TABImageShift"), norange) \
  X(bPaperArrangement, 1528, u8, key(None), bind(U8, "PaperArrangement"), norange) \
  X(nPBCoverMode, 1529, u8, nokey, bind(U8, "PBCoverMode"), norange) \
  X(nPBCoverTray, 1530, u8, nokey, bind(U8, "PBCoverTray"), norange) \
  X(nPBCoverDuplex, 1531, u8, nokey, bind(U8, "PBCoverDuplex"), norange) \
  X(nPBCoverTrimming, 1532, u8, nokey, bind(U8, "PBCoverTriming"), norange) \
  X(byPBUnit, 1533, u8, nokey, bind(U8, "PerfectBinding_Unit"), norange) \
  X(nPBSpinWidth, 1534, s16, nokey, nobind, norange) \
  X(nPBSpinWidth_Inch, 1536, s16, nokey, nobind, norange) \
  X(byTabImageShiftUnit, 1538, u8, nokey, bind(U8, "TABImageShift_Unit"), norange) \
  X(reserved1539, 1539, bytes, nokey, nobind, norange) \
  X(nTabImageShift, 1540, s16, nokey, nobind, norange) \
  X(nTabImageShift_Inch, 1542, s16, nokey, nobind, norange) \
  X(bFrontCover, 1544, u8, key(None), bind(U8, "FrontCover"), onoff) \
  X(nFrontCoverMode, 1545, u8, key(None), bind(U8, "FrontCover_op"), fixed(1, 5)) \
  X(nFrontCoverTray, 1546, s16, key(None), bind(I16, "FCoverTray"), whileon(bFrontCover, known(TrayOrNone))) \
  X(bBackCover, 1548, u8, key(None), bind(U8, "BackCover"), onoff) \
  X(nBackCoverMode, 1549, u8, key(None), bind(U8, "BackCover_op"), fixed(1, 5)) \
  X(nBackCoverTray, 1550, s16, key(None), bind(I16, "BCoverTray"), whileon(bBackCover, known(TrayOrNone))) \
  X(bOHP, 1552, u8, key(None), bind(U8, "OHP_Interleave"), onoff) \
  X(nOHPMode, 1553, u8, key(None), bind(U8, "OHP_Interleave_op"), fixed(1, 2)) \
  X(nOHPTray, 1554, s16, key(None), bind(I16, "OHPIntTray"), whileon(bOHP, known(TrayOrNone))) \
  X(CoverPrinter.bSeparator, 1556, u8, key(None), bind(U8, "SeparatePage"), onoff) \
  X(CoverPrinter.nSeparatorMode, 1557, u8, key(None), bind(U8, "SeparatePage_op"), option("SeparatePage_op")) \
  X(CoverPrinter.nSeparatorTray, 1558, s16, key(None), bind(I16, "SeparatePageTray"), whileon(CoverPrinter.bSeparator, known(TrayOrNone))) \
  X(CoverPrinter.nSeparatorPageSource, 1560, u8, key(None), nobind, norange) \
  X(bWmk, 1561, u8, key(None), bind(U8, "Watermark"), onoff) \
  X(wWmkListPos, 1562, u16, key(None), bind(U16, "Watermark_op"), norange) \
  X(WmkInfo.szKey, 1564, ansi(32), key(None), nobind, norange) \
  X(WmkInfo.szWmkTitle, 1596, utf16(32), key(None), nobind, norange) \
  X(WmkInfo.szWmkStr, 1660, utf16(129), key(None), nobind, norange) \
  X(WmkInfo.szFontName, 1918, utf16(32), key(None), nobind, norange) \
  X(WmkInfo.nStyle, 1982, s16, key(None), bind(I16, "WM_Style"), option("WM_Style")) \
  X(WmkInfo.wSize, 1984, u16, key(None), bind(U16, "WM_Size"), fixed(7, 600)) \
  X(WmkInfo.crColor, 1986, s32, key(None), bind(I32ReadOnly, "WM_Color"), norange) \
  X(WmkInfo.nAngle, 1990, s16, key(None), bind(I16, "WM_Angle"), fixed(-180, 180)) \
  X(WmkInfo.ptWmkPos.x, 1992, s32, key(None), bind(I32, "WM_Pos_X"), fixed(-100, 100)) \
  X(WmkInfo.ptWmkPos.y, 1996, s32, key(None), bind(I32, "WM_Pos_Y"), fixed(-100, 100)) \
  X(WmkInfo.ptStrPOS.x, 2000, s32, key(None), nobind, norange) \
  X(WmkInfo.ptStrPOS.y, 2004, s32, key(None), nobind, norange) \
  X(WmkInfo.wFrame, 2008, u16, key(None), bind(U16, "WM_Box"), norange) \
  X(WmkInfo.bBkGrnd, 2010, u8, key(None), bind(U8, "WM_Transparent"), norange) \
  X(WmkInfo.bFstPg, 2011, u8, key(None), bind(U8, "WM_FirstPage"), norange) \
  X(WmkInfo.bMultiStamp, 2012, u8, key(None), bind(U8, "WM_Repeat"), norange) \
  X(bHeadFooter, 2013, u8, key(None), bind(U8, "HeaderFooter"), onoff) \
  X(bNumbering, 2014, u8, key(None), bind(U8, "Numbering", "HF_Numbering"), norange) \
  X(nNumberingType, 2015, u8, key(None), bind(U8, "HF_Type"), option("HF_Type")) \
  X(nNumberingDensity, 2016, u8, key(None), nobind, norange) \
  X(nNumberingColor, 2017, u8, key(None), bind(U8, "HF_Color"), option("HF_Color")) \
  X(nNumberingMode, 2018, u8, key(None), bind(U8, "HF_PagetoPrint"), option("HF_PagetoPrint")) \
  X(reserved2019, 2019, bytes, nokey, nobind, norange) \
  X(nNumberingStartNum, 2020, s16, key(None), bind(I16, "HF_StartNumber"), startnumber) \
  X(bDateStamp, 2022, u8, key(None), nobind, norange) \
  X(nDateStampType, 2023, u8, key(None), nobind, norange) \
  X(nDateStampMode, 2024, u8, key(None), nobind, fixed(1, 2)) \
  X(bPageStamp, 2025, u8, key(None), nobind, norange) \
  X(nPageStampMode, 2026, u8, key(None), nobind, fixed(0, 2)) \
  X(reserved2027, 2027, bytes, nokey, nobind, norange) \
  X(nPageStampStartPage, 2028, s16, key(None), nobind, startnumber) \
  X(nPageStampStartNum, 2030, s16, key(None), nobind, startnumber) \
  X(nHFE_DevSetting, 2032, s16, key(None), nobind, option("HFE_SelectDevSetting")) \
  X(bHFE_PrintHeader, 2034, u8, key(None), bind(U8, "HFE_PrintHeader"), norange) \
  X(bHFE_PrintFooter, 2035, u8, key(None), bind(U8, "HFE_PrintFooter"), norange) \
  X(dwHFE_StartNumber, 2036, s32, key(None), nobind, startnumber) \
  X(bHFE_Digit, 2040, u8, key(None), nobind, norange) \
  X(nHFE_PagetoPrint, 2041, u8, key(None), nobind, option("HFE_PagetoPrint")) \
  X(nHFE_TextColor, 2042, s16, key(None), bind(I16, "HFE_TextColor"), option("HFE_TextColor")) \
  X(bCopyProtect, 2044, u8, key(None), bind(U8, "CopyProtect"), onoff) \
  X(bStamp, 2045, u8, key(None), bind(U8, "CP_StampText"), norange) \
  X(nStampType, 2046, u8, key(None), bind(U8, "CP_StampType"), option("CP_StampType")) \
  X(nFixedStamp, 2047, u8, key(None), bind(U8, "CP_FixedStamp_op"), option("CP_FixedStamp_op")) \
  X(nRecordStamp, 2048, u8, key(None), bind(U8, "CP_RegistStamp_op"), option("CP_RegistStamp_op")) \
  X(bTimeDate, 2049, u8, key(None), bind(U8, "CP_DateTime"), norange) \
  X(nDateFormat, 2050, u8, key(None), nobind, option("CP_Date")) \
  X(nTimeFormat, 2051, u8, key(None), nobind, option("CP_Time")) \
  X(nPattern, 2052, u8, key(None), bind(U8, "CP_Pattern"), option("CP_Pattern")) \
  X(nPatternSize, 2053, u8, key(None), bind(U8, "CP_PatternSize"), option("CP_PatternSize")) \
  X(nAngle, 2054, s16, key(None), bind(U8, "CP_Angle"), option("CP_Angle")) \
  X(bSerialNo, 2056, u8, key(None), bind(U8, "CP_SerialNumber"), norange) \
  X(bDistributionNumber, 2057, u8, key(None), bind(U8, "CPE_DistributionNumber"), norange) \
  X(bJobNumber, 2058, u8, key(None), bind(U8, "CPE_JobNumber"), norange) \
  X(bCompositeMethod, 2059, u8, key(None), bind(U8, "CPE_CompositeMethod"), norange) \
  X(nCPE_CP_Placement, 2060, u8, key(None), bind(U8, "CPE_CP_Placement"), norange) \
  X(nCPE_SS_Placement, 2061, u8, key(None), bind(U8, "CPE_SS_Placement"), norange) \
  X(nBackPattern, 2062, u8, key(None), bind(U8, "CPE_CP_Pattern"), fixed(0, 8)) \
  X(reserved2063, 2063, bytes, nokey, nobind, norange) \
  X(nCPE_CP_Color, 2064, s16, key(None), bind(U8, "CPE_CP_Color"), norange) \
  X(nCPE_CP_Density, 2066, s16, key(None), bind(I8, "CPE_CP_Density"), norange) \
  X(nCPE_CP_Contrast, 2068, s16, key(None), nobind, norange) \
  X(nCPE_SS_Color, 2070, s16, key(None), bind(U8, "CPE_SS_Color"), option("CPE_SS_Color")) \
  X(nCPE_SS_Density, 2072, s16, key(None), bind(I8, "CPE_SS_Density"), norange) \
  X(DateTimePageNo.bDateTime, 2074, u8, key(None), bind(U8, "DateTime", "DPE_DateTime"), norange) \
  X(DateTimePageNo.nDT_PagetoPrint, 2075, s16, key(None), bind(I16, "DPE_DateTimePagetoPrint"), option("DPE_DateTimePagetoPrint")) \
  X(DateTimePageNo.nDT_Color, 2077, s16, key(None), bind(U8, "DPE_DateTimeColor"), option("DPE_DateTimeColor")) \
  X(DateTimePageNo.nDT_Position, 2079, s16, key(None), nobind, norange) \
  X(DateTimePageNo.bPageNo, 2081, u8, key(None), bind(U8, "PageNumber", "DPE_PageNumber"), norange) \
  X(DateTimePageNo.nPN_StartPage, 2082, s32, key(None), bind(I32, "DPE_PageNumStartPage"), startnumber) \
  X(DateTimePageNo.nPN_StartNum, 2086, s32, key(None), bind(I32, "DPE_PageNumStartNum"), startnumber) \
  X(DateTimePageNo.bPN_PrintCoverCK, 2090, u8, key(None), nobind, norange) \
  X(DateTimePageNo.nPN_PrintCover, 2091, s16, key(None), nobind, norange) \
  X(DateTimePageNo.nPN_PrintNumColor, 2093, s16, key(None), bind(U8, "DPE_PageNumColor"), option("DPE_PageNumColor")) \
  X(DateTimePageNo.nPN_PrintNumPos, 2095, s16, key(None), nobind, norange) \
  X(CP_DateTime.wDateFormat, 2097, u16, key(None), nobind, norange) \
  X(CP_DateTime.bTimeFormat, 2099, s32, key(None), nobind, norange) \
  X(CP_DateTime.wTimeFormat, 2103, u16, key(None), nobind, norange) \
  X(DPE_DateTime.wDateFormat, 2105, u16, key(None), nobind, norange) \
  X(DPE_DateTime.bTimeFormat, 2107, s32, key(None), nobind, norange) \
  X(DPE_DateTime.wTimeFormat, 2111, u16, key(None), nobind, norange) \
  X(reserved2113, 2113, bytes, nokey, nobind, norange) \
  X(dwStartNumber, 2116, s32, key(None), nobind, startnumber) \
  X(bDigit, 2120, s32, key(None), nobind, norange) \
  X(bOverlay, 2124, u8, key(None), bind(U8, "Overlay"), norange) \
  X(reserved2125, 2125, bytes, nokey, nobind, norange) \
  X(nFormListPos, 2126, s16, key(None), bind(I16, "Overlay_op"), norange) \
  X(bCreateForm, 2128, u8, key(None), bind(U8, "Ovl_Create"), norange) \
  X(szOvlFname_PS, 2129, ansi(41), key(None), nobind, norange) \
  X(reserved2170, 2170, bytes, nokey, nobind, norange) \
  X(dwOvlSrcType, 2172, s32, key(None), nobind, norange) \
  X(nOverlay, 2176, u8, key(None), bind(U8, "Ovl_Pages"), option("Ovl_Pages")) \
  X(nFormLaying, 2177, u8, key(None), bind(U8, "Ovl_Placement"), option("Ovl_Placement")) \
  X(nColorMode, 2178, u8, key(None), nobind, option("SelectColor")) \
  X(nColorMatch, 2179, u8, key(None), bind(U8, "ColorSetting"), fixed(0, 9)) \
  X(reserved2180, 2180, bytes, nokey, nobind, norange) \
  X(ColorAdjustMFP.nMatchSettings, 2184, u8, key(None), bind(U8, "ColAdj_Object"), norange) \
  X(ColorAdjustMFP.nMatchType, 2185, u8, key(None), bind(U8, "ColAdj_EachObject_op"), norange) \
  X(ColorAdjustMFP.MatchAll.nType, 2186, u8, key(None), nobind, norange) \
  X(ColorAdjustMFP.MatchAll.nBrightness, 2187, s8, key(None), nobind, norange) \
  X(ColorAdjustMFP.MatchAll.nContrast, 2188, s8, key(None), nobind, norange) \
  X(ColorAdjustMFP.MatchAll.nSaturation, 2189, s8, key(None), nobind, norange) \
  X(ColorAdjustMFP.BalanceAll.nCyan, 2190, s8, key(None), nobind, norange) \
  X(ColorAdjustMFP.BalanceAll.nMagenta, 2191, s8, key(None), nobind, norange) \
  X(ColorAdjustMFP.BalanceAll.nYellow, 2192, s8, key(None), nobind, norange) \
  X(ColorAdjustMFP.BalanceAll.nBlack, 2193, s8, key(None), nobind, norange) \
  X(ColorAdjustMFP.OthersAll.nPureBlack, 2194, s8, key(None), nobind, norange) \
  X(ColorAdjustMFP.OthersAll.nScreen, 2195, s8, key(None), nobind, norange) \
  X(ColorAdjustMFP.OthersAll.nSmoothing, 2196, s8, key(None), nobind, norange) \
  X(ColorAdjustMFP.EachText.Match.nType, 2197, u8, key(None), nobind, norange) \
  X(ColorAdjustMFP.EachText.Match.nBrightness, 2198, s8, key(None), nobind, norange) \
  X(ColorAdjustMFP.EachText.Match.nContrast, 2199, s8, key(None), nobind, norange) \
  X(ColorAdjustMFP.EachText.Match.nSaturation, 2200, s8, key(None), nobind, norange) \
  X(ColorAdjustMFP.EachText.Balance.nCyan, 2201, s8, key(None), nobind, norange) \
  X(ColorAdjustMFP.EachText.Balance.nMagenta, 2202, s8, key(None), nobind, norange) \
  X(ColorAdjustMFP.EachText.Balance.nYellow, 2203, s8, key(None), nobind, norange) \
  X(ColorAdjustMFP.EachText.Balance.nBlack, 2204, s8, key(None), nobind, norange) \
  X(ColorAdjustMFP.EachText.Others.nPureBlack, 2205, s8, key(None), nobind, norange) \
  X(ColorAdjustMFP.EachText.Others.nScreen, 2206, s8, key(None), nobind, norange) \
  X(ColorAdjustMFP.EachText.Others.nSmoothing, 2207, s8, key(None), nobind, norange) \
  X(ColorAdjustMFP.EachPhoto.Match.nType, 2208, u8, key(None), nobind, norange) \
  X(ColorAdjustMFP.EachPhoto.Match.nBrightness, 2209, s8, key(None), nobind, norange) \
  X(ColorAdjustMFP.EachPhoto.Match.nContrast, 2210, s8, key(None), nobind, norange) \
  X(ColorAdjustMFP.EachPhoto.Match.nSaturation, 2211, s8, key(None), nobind, norange) \
  X(ColorAdjustMFP.EachPhoto.Balance.nCyan, 2212, s8, key(None), nobind, norange) \
  X(ColorAdjustMFP.EachPhoto.Balance.nMagenta, 2213, s8, key(None), nobind, norange) \
  X(ColorAdjustMFP.EachPhoto.Balance.nYellow, 2214, s8, key(None), nobind, norange) \
  X(ColorAdjustMFP.EachPhoto.Balance.nBlack, 2215, s8, key(None), nobind, norange) \
  X(ColorAdjustMFP.EachPhoto.Others.nPureBlack, 2216, s8, key(None), nobind, norange) \
  X(ColorAdjustMFP.EachPhoto.Others.nScreen, 2217, s8, key(None), nobind, norange) \
  X(ColorAdjustMFP.EachPhoto.Others.nSmoothing, 2218, s8, key(None), nobind, norange) \
  X(ColorAdjustMFP.EachEtc.nMatchBalance, 2219, s8, key(None), bind(U8, "ColAdj_MatchBalance"), norange) \
  X(ColorAdjustMFP.EachEtc.nScreenSmooth, 2220, s8, key(None), bind(U8, "ColAdj_ScreenSmooth"), norange) \
  X(nMonoDensity, 2221, s8, key(None), bind(I8, "Dnst_Density"), desc(DensityMin, DensityMax, -5, 1)) \
  X(nMonoBrightness, 2222, s8, key(None), nobind, desc(BrightnessMin, BrightnessMax, -15, 15)) \
  X(nMonoContrast, 2223, s8, key(None), nobind, desc(ContrastMin, ContrastMax, -15, 15)) \
  X(nSelectTwoColors, 2224, u8, key(None), nobind, option("TwoColors")) \
  X(ColorICM.nMethod, 2225, u8, key(None), bind(U8, "ICM_Method"), norange) \
  X(ColorICM.nIntent, 2226, u8, key(None), bind(U8, "ICM_Intent"), norange) \
  X(byResolution, 2227, u8, key(None), bind(U8, "Resolution"), list(RESOLUTIONROW, ResolutionRows)) \
  X(nResoH, 2228, s16, key(None), nobind, norange) \
  X(nResoV, 2230, s16, key(None), nobind, norange) \
  X(nResoHV, 2232, s16, key(None), nobind, norange) \
  X(nResoBit, 2234, s16, key(None), nobind, norange) \
  X(nColorPattern, 2236, u8, key(None), bind(U8, "Pattern"), norange) \
  X(nCompressMode, 2237, u8, key(None), bind(U8, "ImageCompression"), norange) \
  X(bGlossyMode, 2238, u8, key(None), bind(U8, "GlossyMode"), onoff) \
  X(bTonerSave, 2239, u8, key(None), bind(U8, "TonerSave"), onoff) \
  X(bPoint4Char, 2240, u8, key(None), bind(U8, "Point4Character"), onoff) \
  X(bDiminBarcode, 2241, u8, key(None), bind(U8, "DiminBarcode"), onoff) \
  X(bColorSeparation, 2242, u8, key(None), bind(U8, "ColorSeparation"), onoff) \
  X(bSmoothing, 2243, u8, key(None), nobind, onoff) \
  X(bThinning, 2246, u8, key(None), nobind, norange) \
  X(nThinning, 2247, u8, key(None), nobind, norange) \
  X(bPrintBlack, 2248, u8, key(None), nobind, norange) \
  X(nPrintBlack, 2249, u8, key(None), nobind, norange) \
  X(bEdgeType, 2250, u8, key(None), bind(U8, "EdgeType"), onoff) \
  X(nEdgeType, 2251, u8, key(None), bind(U8, "EdgeType_op"), option("EdgeType_op")) \
  X(ColorImage.nColorChg, 2252, u8, key(None), bind(U8, "Img_RGBColorMatch"), option("Img_RGBColorMatch")) \
  X(ColorImage.nScreen, 2253, u8, key(None), bind(U8, "Img_Halftone"), option("Img_Halftone")) \
  X(ColorImage.nMkBlack, 2254, u8, key(None), bind(U8, "Img_RGBGray"), option("Img_RGBGray")) \
  X(ColorImage.nDestProfile, 2255, u8, key(None), nobind, norange) \
  X(ColorChar.nColorChg, 2256, u8, key(None), bind(U8, "Text_RGBColorMatch"), option("Text_RGBColorMatch")) \
  X(ColorChar.nScreen, 2257, u8, key(None), bind(U8, "Text_Halftone"), option("Text_Halftone")) \
  X(ColorChar.nMkBlack, 2258, u8, key(None), bind(U8, "Text_RGBGray"), option("Text_RGBGray")) \
  X(ColorChar.nDestProfile, 2259, u8, key(None), nobind, norange) \
  X(ColorGraphics.nColorChg, 2260, u8, key(None), bind(U8, "Graph_RGBColorMatch"), option("Graph_RGBColorMatch")) \
  X(ColorGraphics.nScreen, 2261, u8, key(None), bind(U8, "Graph_Halftone"), option("Graph_Halftone")) \
  X(ColorGraphics.nMkBlack, 2262, u8, key(None), bind(U8, "Graph_RGBGray"), option("Graph_RGBGray")) \
  X(ColorGraphics.nDestProfile, 2263, u8, key(None), nobind, norange) \
  X(nColorGraphics, 2264, u8, key(None), bind(U8, "Graphics"), option("Graphics")) \
  X(reserved2265, 2265, bytes, nokey, nobind, norange) \
  X(nSimProfileMode, 2266, s16, key(None), nobind, norange) \
  X(SimProfile.szProfileName, 2268, utf16(41), key(None), nobind, norange) \
  X(SimProfile.szDownloadName, 2350, utf16(41), key(None), nobind, norange) \
  X(SimProfile.dwSrcType, 2432, s32, key(None), nobind, norange) \
  X(SimProfile.reserved, 2436, bytes, nokey, nobind, norange) \
  X(nDestProfileMode, 2440, s16, key(None), bind(I16, "DestinationProf"), norange) \
  X(DestProfile.szProfileName, 2442, utf16(41), key(None), nobind, norange) \
  X(DestProfile.szDownloadName, 2524, utf16(41), key(None), nobind, norange) \
  X(DestProfile.dwSrcType, 2606, s32, key(None), nobind, norange) \
  X(DestProfile.reserved, 2610, bytes, nokey, nobind, norange) \
  X(reserved2614, 2614, bytes, nokey, nobind, norange) \
  X(dwProfSrcType, 2616, s32, key(None), nobind, norange) \
  X(nCommonRGBColor, 2620, s16, key(None), bind(I16, "RGBProf"), norange) \
  X(nImageRGBColor, 2622, s16, key(None), nobind, norange) \
  X(nCharRGBColor, 2624, s16, key(None), nobind, norange) \
  X(nGraphicsRGBColor, 2626, s16, key(None), nobind, norange) \
  X(CharRGBSc.szProfileName, 2628, utf16(41), key(None), nobind, norange) \
  X(CharRGBSc.szDownloadName, 2710, utf16(41), key(None), nobind, norange) \
  X(CharRGBSc.dwSrcType, 2792, s32, key(None), nobind, norange) \
  X(CharRGBSc.reserved, 2796, bytes, nokey, nobind, norange) \
  X(ImageRGBSc.szProfileName, 2800, utf16(41), key(None), nobind, norange) \
  X(ImageRGBSc.szDownloadName, 2882, utf16(41), key(None), nobind, norange) \
  X(ImageRGBSc.dwSrcType, 2964, s32, key(None), nobind, norange) \
  X(ImageRGBSc.reserved, 2968, bytes, nokey, nobind, norange) \
  X(GraphRGBSc.szProfileName, 2972, utf16(41), key(None), nobind, norange) \
  X(GraphRGBSc.szDownloadName, 3054, utf16(41), key(None), nobind, norange) \
  X(GraphRGBSc.dwSrcType, 3136, s32, key(None), nobind, norange) \
  X(GraphRGBSc.reserved, 3140, bytes, nokey, nobind, norange) \
  X(nCharDestColor, 3144, s16, key(None), nobind, norange) \
  X(nImageDestColor, 3146, s16, key(None), nobind, norange) \
  X(nGraphDestColor, 3148, s16, key(None), nobind, norange) \
  X(CharDestSc.szProfileName, 3150, utf16(41), key(None), nobind, norange) \
  X(CharDestSc.szDownloadName, 3232, utf16(41), key(None), nobind, norange) \
  X(CharDestSc.dwSrcType, 3314, s32, key(None), nobind, norange) \
  X(CharDestSc.reserved, 3318, bytes, nokey, nobind, norange) \
  X(ImageDestSc.szProfileName, 3322, utf16(41), key(None), nobind, norange) \
  X(ImageDestSc.szDownloadName, 3404, utf16(41), key(None), nobind, norange) \
  X(ImageDestSc.dwSrcType, 3486, s32, key(None), nobind, norange) \
  X(ImageDestSc.reserved, 3490, bytes, nokey, nobind, norange) \
  X(GraphDestSc.szProfileName, 3494, utf16(41), key(None), nobind, norange) \
  X(GraphDestSc.szDownloadName, 3576, utf16(41), key(None), nobind, norange) \
  X(GraphDestSc.dwSrcType, 3658, s32, key(None), nobind, norange) \
  X(GraphDestSc.reserved, 3662, bytes, nokey, nobind, norange) \
  X(nImgEdge, 3666, u8, nokey, nobind, norange) \
  X(nTextEdge, 3667, u8, nokey, nobind, norange) \
  X(nGraphEdge, 3668, u8, nokey, nobind, norange) \
  X(bMatchPaperColor, 3669, u8, key(None), nobind, norange) \
  X(nSimCMYKGray, 3670, s16, key(None), nobind, norange) \
  X(nJpegCompressRatio, 3672, u8, key(None), nobind, norange) \
  X(nJpegSamplingRate, 3673, u8, key(None), nobind, norange) \
  X(nTTFont, 3674, u8, key(None), bind(U8, "FontSubstitute"), norange) \
  X(nFontDownLoad, 3675, u8, key(None), bind(U8, "FontDownload"), norange) \
  X(SubTTFontName, 3676, rows(27, ansi(32)), key(None), nobind, norange) \
  X(bySubPrnFontIndex, 4540, rows(27, u8), key(None), nobind, norange) \
  X(SubPrnFontName, 4567, rows(27, ansi(32)), key(None), nobind, norange) \
  X(reserved5431, 5431, bytes, nokey, nobind, norange) \
  X(SubFontEntryNum, 5432, u16, key(None), nobind, norange) \
  X(reserved5434, 5434, bytes, nokey, nobind, norange) \
  X(SubTTFontNameNumber, 5436, rows(27, s32), key(None), nobind, norange) \
  X(bPPTRmvWhiteBkg, 5544, s32, key(None), nobind, norange) \
  X(bRectOutMode, 5548, u8, key(None), nobind, norange) \
  X(bUserAuthentication, 5549, u8, nokey, bind(U8, "UserAuthentication"), norange) \
  X(bAccountTracking, 5550, u8, nokey, bind(U8, "AccountTrack"), norange) \
  X(bEmailNotify, 5551, u8, nokey, bind(U8, "EmailNotify"), onoff) \
  X(szEmailAddress, 5552, ansi(129), nokey, nobind, norange) \
  X(nUserAuthType, 5681, u8, nokey, bind(U8, "UserAuthentication_RB"), norange) \
  X(szRecipientUserName, 5682, utf16(81), nokey, nobind, norange) \
  X(szRecipientPassword, 5844, bytes, nokey, nobind, norange) \
  X(reserved5925, 5925, bytes, nokey, nobind, norange) \
  X(nRecipientPasswordLen, 5926, s16, nokey, nobind, norange) \
  X(szDepartmentName, 5928, ansi(9), nokey, nobind, norange) \
  X(szDepartmentPassword, 5937, bytes, nokey, nobind, norange) \
  X(nDepartmentPasswordLen, 6010, s16, nokey, nobind, norange) \
  X(szAccessNumber, 6012, ansi(5), nokey, nobind, norange) \
  X(reserved6017, 6017, bytes, nokey, nobind, norange) \
  X(CustomFields, 6020, bytes, nokey, nobind, norange) \
  X(bDraftPrint, 2245, u8, key(None), nobind, onoff) \
  X(nLowDensity, 10472, u8, key(None), nobind, norange) \
  X(nSmoothing, 2244, u8, key(None), nobind, whileon(bSmoothing, list(OPTIONITEM144, SmoothingRows))) \
  X(sizServerPaper.cx, 10473, s16, key(None), nobind, norange) \
  X(sizServerPaper.cy, 10475, s16, key(None), nobind, norange) \
  X(bRotate270, 10477, u8, nokey, nobind, norange) \
  X(reserved10478, 10478, bytes, nokey, nobind, norange) \
  X(nPresetKind, 10479, u8, nokey, nobind, norange) \
  X(szPresetName, 10480, utf16(32), nokey, nobind, norange) \
  X(szHostProcessName, 10544, utf16(16), nokey, nobind, norange) \
  X(reserved10576, 10576, bytes, nokey, nobind, norange) \
  X(dwCheckSum, 10584, u32, nokey, nobind, norange) \
  X(reserved10588, 10588, bytes, nokey, nobind, norange)

// The members of one per-tray record (PTINFO), for trays(n) rows: X(member, offset, form).
#define OEMDEV_PTINFO_FIELDS(X) \
  X(szKey, 0, ansi(32)) \
  X(nValue, 32, s32) \
  X(nPaperType2, 36, s16) \
  X(nPaperWeight, 38, s16) \
  X(nPaperColor, 40, s16) \
  X(nPaperPrePunched, 42, u8)
// clang-format on
