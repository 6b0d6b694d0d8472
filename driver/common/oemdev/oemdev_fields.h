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
// Columns of X(member, offset, form, key, bind, range, job):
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
//   job     job("name", ...): what of the print job the field takes part in
//           deciding, by name: the entries of the PJL header whose lines its
//           value chooses (header_rules_<area>.cpp) and the PJL values its
//           value is written into (the macro value table); every name is
//           checked to exist. Fields the header does not read (those that
//           shape the pages themselves, and the sheet's own) say nojob.
//           OEMDEV_JOB(job) gives the names, each followed by a comma.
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

#define OEMDEV_JOB(job) OEMDEV_JOB_##job
#define OEMDEV_JOB_nojob
#define OEMDEV_JOB_job(...) __VA_ARGS__,

// clang-format off
#define OEMDEV_FIELDS(X) \
  X(dwSize, 0, u32, nokey, nobind, norange, nojob) \
  X(dwSignature, 4, u32, nokey, nobind, norange, nojob) \
  X(dwVersion, 8, u32, nokey, nobind, norange, nojob) \
  X(dwOEMDevSize, 12, u32, nokey, nobind, norange, nojob) \
  X(szModel, 16, ansi(16), nokey, nobind, norange, nojob) \
  X(szPDL, 32, ansi(12), nokey, nobind, norange, nojob) \
  X(bSettingsImported, 44, s32, nokey, nobind, norange, nojob) \
  X(bPassthruOff, 48, s32, key(None), nobind, norange, nojob) \
  X(reserved52, 52, bytes, nokey, nobind, norange, nojob) \
  X(hPrinterSlot, 56, u64, nokey, nobind, norange, nojob) \
  X(nOrientation, 64, u8, key(PaperFlag), bind(U8, "Orientation"), kept(fixed(1, 2)), job("Binding", "BindingEdge", "Orientation")) \
  X(reserved65, 65, bytes, nokey, nobind, norange, nojob) \
  X(nPaperSize, 66, s16, key(PaperFlag), bind(I16, "PaperSize"), known(Paper), job("Binding", "BindingEdge", "CustomPaperHeightI", "CustomPaperHeightM", "CustomPaperWidthI", "CustomPaperWidthM", "OutPaperSize", "PrintPositionSetting")) \
  X(sizPaper.cx, 68, s16, key(PaperFlag), nobind, norange, job("CustomPaperHeightI", "CustomPaperHeightM", "CustomPaperWidthI", "CustomPaperWidthM", "OutPaperSize")) \
  X(sizPaper.cy, 70, s16, key(PaperFlag), nobind, norange, job("CustomPaperHeightI", "CustomPaperHeightM", "CustomPaperWidthI", "CustomPaperWidthM", "OutPaperSize")) \
  X(rcMargin.left, 72, s16, key(PaperFlag), nobind, norange, job("CustomPaperHeightI", "CustomPaperHeightM", "CustomPaperWidthI", "CustomPaperWidthM", "OutPaperSize")) \
  X(rcMargin.top, 74, s16, key(PaperFlag), nobind, norange, job("CustomPaperHeightI", "CustomPaperHeightM", "CustomPaperWidthI", "CustomPaperWidthM", "OutPaperSize")) \
  X(rcMargin.right, 76, s16, key(PaperFlag), nobind, norange, job("CustomPaperHeightI", "CustomPaperHeightM", "CustomPaperWidthI", "CustomPaperWidthM", "OutPaperSize")) \
  X(rcMargin.bottom, 78, s16, key(PaperFlag), nobind, norange, job("CustomPaperHeightI", "CustomPaperHeightM", "CustomPaperWidthI", "CustomPaperWidthM", "OutPaperSize")) \
  X(byUnitInUserDefPaper, 80, u8, key(None), nobind, norange, job("OutPaperSize")) \
  X(sizInUserDefPaperMM.cx, 81, s16, key(None), bind(I16, "UserPaper_Width"), norange, job("CustomPaperHeightI", "CustomPaperHeightM", "CustomPaperWidthI", "CustomPaperWidthM", "OutPaperSize")) \
  X(sizInUserDefPaperMM.cy, 83, s16, key(None), bind(I16, "UserPaper_Length"), norange, job("CustomPaperHeightI", "CustomPaperHeightM", "CustomPaperWidthI", "CustomPaperWidthM", "OutPaperSize")) \
  X(reserved85, 85, bytes, nokey, nobind, norange, nojob) \
  X(sizInUserDefPaperIN.cx, 88, s32, key(None), nobind, norange, nojob) \
  X(sizInUserDefPaperIN.cy, 92, s32, key(None), nobind, norange, nojob) \
  X(nOutPaperSize, 96, s16, key(None), bind(I16, "OutPaperSize"), known(OutPaper), job("Binding", "BindingEdge", "CustomPaperHeightI", "CustomPaperHeightM", "CustomPaperWidthI", "CustomPaperWidthM", "OutPaperSize", "PrintPositionSetting")) \
  X(sizOutPaper.cx, 98, s16, key(None), nobind, norange, job("CustomPaperHeightI", "CustomPaperHeightM", "CustomPaperWidthI", "CustomPaperWidthM", "OutPaperSize")) \
  X(sizOutPaper.cy, 100, s16, key(None), nobind, norange, job("CustomPaperHeightI", "CustomPaperHeightM", "CustomPaperWidthI", "CustomPaperWidthM", "OutPaperSize")) \
  X(byUnitOutUserDefPaper, 102, u8, key(None), nobind, norange, nojob) \
  X(sizOutUserDefPaperMM.cx, 103, s16, key(None), bind(I16, "OutUserPaper_Width"), norange, job("CustomPaperHeightI", "CustomPaperHeightM", "CustomPaperWidthI", "CustomPaperWidthM", "OutPaperSize")) \
  X(sizOutUserDefPaperMM.cy, 105, s16, key(None), bind(I16, "OutUserPaper_Length"), norange, job("CustomPaperHeightI", "CustomPaperHeightM", "CustomPaperWidthI", "CustomPaperWidthM", "OutPaperSize")) \
  X(reserved107, 107, bytes, nokey, nobind, norange, nojob) \
  X(sizOutUserDefPaperIN.cx, 108, s32, key(None), nobind, norange, nojob) \
  X(sizOutUserDefPaperIN.cy, 112, s32, key(None), nobind, norange, nojob) \
  X(bScaleAuto, 116, u8, key(None), bind(U8, "Zoom"), norange, nojob) \
  X(reserved117, 117, bytes, nokey, nobind, norange, nojob) \
  X(nScale, 118, s16, key(None), bind(I16, "ZoomValue"), kept(fixed(25, 400)), nojob) \
  X(nDefaultSource, 120, s16, key(None), bind(I16, "InTray"), list(INTRAYROW, InTrayRows), job("BackCoverTray", "FrontCoverTray", "InTray", "MediaColor", "MediaPrepunched", "MediaType", "MediaType_cb", "MediaWeight", "OHPOpTray", "TrayChain")) \
  X(nMediaType, 122, s16, key(None), nobind, list(CMDROW, MediaTypeRows), job("MediaColor", "MediaType", "MediaType_cb", "MediaWeight")) \
  X(PTInfoAuto.szKey, 124, ansi(32), key(PaperTypeFlag), nobind, norange, job("MediaColor", "MediaType", "MediaType_cb", "MediaWeight")) \
  X(PTInfoAuto.nValue, 156, s32, key(PaperTypeFlag), nobind, norange, job("MediaColor", "MediaType", "MediaType_cb", "MediaWeight")) \
  X(PTInfoAuto.nPaperType2, 160, s16, key(PaperTypeFlag), nobind, norange, job("MediaColor", "MediaType", "MediaType_cb", "MediaWeight")) \
  X(PTInfoAuto.nPaperWeight, 162, s16, key(PaperTypeFlag), nobind, norange, job("MediaColor", "MediaType", "MediaType_cb", "MediaWeight")) \
  X(PTInfoAuto.nPaperColor, 164, s16, key(PaperTypeFlag), nobind, norange, job("MediaColor", "MediaType", "MediaType_cb", "MediaWeight")) \
  X(PTInfoAuto.nPaperPrePunched, 166, u8, key(PaperTypeFlag), nobind, norange, job("MediaColor", "MediaPrepunched", "MediaType", "MediaType_cb", "MediaWeight")) \
  X(PTInfoEach, 167, trays(10), key(PaperTypeFlag), nobind, norange, job("MediaColor", "MediaPrepunched", "MediaType", "MediaType_cb", "MediaWeight")) \
  X(reserved597, 597, bytes, nokey, nobind, norange, nojob) \
  X(nCopies, 598, u16, key(CopiesFlag), bind(U16, "Copies"), kept(copies), job("Copies")) \
  X(bCollate, 600, u8, key(None), bind(U8, "Collate"), onoff, job("Collate")) \
  X(bJobOffset, 601, u8, key(None), bind(U8, "JobOffset"), onoff, job("JobOffset")) \
  X(nPrintPosition, 602, u8, key(None), bind(U8, "PrintPosition"), option("PrintPosition"), job("PrintPositionSetting")) \
  X(nOutputMethod, 603, u8, key(OutputMethod), bind(U8, "OutputMethod"), known(OutputMethod), job("BoxHold", "JobRetention", "OutputMethod", "UserAuthentication")) \
  X(nJobNameMode, 604, u8, nokey, bind(U8, "JobName"), option("JobName"), job("JobName")) \
  X(reserved605, 605, bytes, nokey, nobind, norange, nojob) \
  X(szJobName, 606, utf16(65), nokey, nobind, norange, job("JobNameCustom")) \
  X(bHidePassword, 736, u8, nokey, bind(U8, "HidePassword"), norange, nojob) \
  X(szJobPassword, 737, bytes, nokey, nobind, norange, job("Password")) \
  X(nJobPasswordLen, 810, s16, nokey, nobind, norange, job("Password")) \
  X(bPaperOption1, 812, u8, key(None), bind(U8, "PaperOption1"), onoff, job("PaperOption1")) \
  X(bPaperOption2, 813, u8, key(None), bind(U8, "PaperOption2"), norange, nojob) \
  X(bUserAuth, 814, u8, key(None), nobind, norange, nojob) \
  X(nBoxHoldType, 815, u8, key(None), nobind, norange, nojob) \
  X(szQVUserName, 816, ansi(193), key(None), nobind, norange, nojob) \
  X(szQVUserKey, 1009, ansi(73), secret(None), nobind, norange, nojob) \
  X(bAccountTrack, 1082, u8, key(None), nobind, norange, nojob) \
  X(szQVSectionName, 1083, ansi(9), key(None), nobind, norange, nojob) \
  X(szQVSectionKey, 1092, ansi(17), secret(None), nobind, norange, nojob) \
  X(reserved1109, 1109, bytes, nokey, nobind, norange, nojob) \
  X(nServerSetting, 1110, s16, nokey, bind(I16, "ServerSetting"), option("ServerSetting"), job("ServerSetting")) \
  X(szTreeDomainName, 1112, ansi(81), nokey, nobind, norange, job("TreeDomainName")) \
  X(szExpenseCode, 1193, ansi(9), nokey, nobind, norange, job("ExpenseCode")) \
  X(szExpenseCodePassword, 1202, bytes, nokey, nobind, norange, job("ExpenseCodePassword")) \
  X(reserved1275, 1275, bytes, nokey, nobind, norange, nojob) \
  X(nExpenseCodePasswordLen, 1276, s16, nokey, nobind, norange, job("ExpenseCodePassword")) \
  X(wBasicCheck, 1278, s16, nokey, nobind, norange, nojob) \
  X(bNup, 1280, u8, key(None), bind(U8, "Nup"), onoff, job("BindingEdge", "Nup", "Orientation")) \
  X(nNup, 1281, u8, key(None), bind(U8, "Nup_op"), fixed(0, 9), job("BindingEdge", "Nup", "Orientation")) \
  X(nPageLayout, 1282, u8, key(None), bind(U8, "NupStyle"), option("NupStyle"), nojob) \
  X(bNupBorder_ui, 1283, u8, key(None), bind(U8, "BorderLine"), norange, nojob) \
  X(bPageBorder, 1284, u8, key(None), bind(U8, "BorderLine_op"), norange, nojob) \
  X(nPosterMarginLine, 1285, u8, key(None), bind(U8, "PosterMarginLine"), norange, nojob) \
  X(bRotate180, 1286, u8, key(None), bind(U8, "Rotate180"), norange, nojob) \
  X(bStopBlankPaper, 1287, u8, key(None), bind(U8, "SaveBlankPaper"), norange, nojob) \
  X(bChapterMode, 1288, u8, key(None), bind(U8, "Chapter"), onoff, job("Chapter")) \
  X(szChapterPage, 1289, ansi(161), key(None), nobind, norange, job("Chapter")) \
  X(nDuplex, 1450, u8, key(None), bind(U8, "DoubleSides"), kept(fixed(1, 3)), job("Binding", "BindingEdge", "CustomPaperHeightI", "CustomPaperHeightM", "CustomPaperWidthI", "CustomPaperWidthM", "Duplex", "Layout", "Orientation", "OutPaperSize")) \
  X(nBookletOrder, 1452, u8, key(None), bind(U8, "BookletBinding"), norange, nojob) \
  X(bBookletBorder, 1453, u8, key(None), bind(U8, "BookletBorder"), norange, nojob) \
  X(bPrintOrder, 1454, u8, key(None), nobind, norange, nojob) \
  X(byNupPages, 1455, u8, key(None), nobind, norange, nojob) \
  X(byNupOrder, 1456, u8, key(None), nobind, norange, nojob) \
  X(bNupBorder, 1457, u8, key(None), nobind, norange, nojob) \
  X(byPosterPages, 1458, u8, key(None), nobind, norange, nojob) \
  X(bPosterBorder, 1459, u8, key(None), nobind, norange, nojob) \
  X(byBookletOrder, 1460, u8, key(None), nobind, norange, nojob) \
  X(reserved1461, 1461, bytes, nokey, nobind, norange, nojob) \
  X(wBookletSheets, 1462, u16, key(None), nobind, norange, nojob) \
  X(wBookletMargin, 1464, u16, key(None), nobind, norange, nojob) \
  X(bBinding, 1466, u8, key(None), bind(U8, "BindingShift"), onoff, nojob) \
  X(nBinding, 1467, u8, key(None), nobind, option("BindingEdge"), job("Binding", "BindingEdge")) \
  X(bBindingSame, 1468, u8, key(None), bind(U8, "BindShift_Same"), norange, nojob) \
  X(byBindingUnit, 1469, u8, key(None), bind(U8, "BindShift_Unit"), norange, nojob) \
  X(nBindingUp, 1470, s16, key(None), nobind, shift(4, false), nojob) \
  X(nBindingDown, 1472, s16, key(None), nobind, shift(5, false), nojob) \
  X(nBindingUp_Inch, 1474, s16, key(None), nobind, shift(4, true), nojob) \
  X(nBindingDown_Inch, 1476, s16, key(None), nobind, shift(5, true), nojob) \
  X(nBindingMode, 1478, u8, key(None), bind(U8, "BindShift_Mode"), option("BindShift_Mode"), nojob) \
  X(bImgShift, 1479, u8, key(None), bind(U8, "ImageShift"), onoff, nojob) \
  X(byImageShiftUnit, 1480, u8, key(None), bind(U8, "ImgShiftPrn_Unit"), norange, nojob) \
  X(reserved1481, 1481, bytes, nokey, nobind, norange, nojob) \
  X(nFrontImgShiftX, 1482, s16, key(None), nobind, shift(0, false), job("ImgShiftMFP_FrontH")) \
  X(nFrontImgShiftY, 1484, s16, key(None), nobind, shift(1, false), job("ImgShiftMFP_FrontV")) \
  X(nBackImgShiftX, 1486, s16, key(None), nobind, shift(2, false), job("ImgShiftMFP_BackH")) \
  X(nBackImgShiftY, 1488, s16, key(None), nobind, shift(3, false), job("ImgShiftMFP_BackV")) \
  X(nFrontImgShiftX_Inch, 1490, s16, key(None), nobind, shift(0, true), nojob) \
  X(nFrontImgShiftY_Inch, 1492, s16, key(None), nobind, shift(1, true), nojob) \
  X(nBackImgShiftX_Inch, 1494, s16, key(None), nobind, shift(2, true), nojob) \
  X(nBackImgShiftY_Inch, 1496, s16, key(None), nobind, shift(3, true), nojob) \
  X(nFrontImgShiftGap, 1498, s16, key(None), nobind, norange, job("ImgShiftMFP_FrontI")) \
  X(nFrontImgShiftOutOfs, 1500, s16, key(None), nobind, norange, job("ImgShiftMFP_FrontO")) \
  X(nBackImgShiftGap, 1502, s16, key(None), nobind, norange, job("ImgShiftMFP_BackI")) \
  X(nBackImgShiftOutOfs, 1504, s16, key(None), nobind, norange, job("ImgShiftMFP_BackO")) \
  X(bStaple, 1506, u8, key(None), bind(U8, "Staple"), onoff, job("Finish", "Staple")) \
  X(nStapleMode, 1507, u8, key(None), bind(U8, "Staple_op"), whileon(bStaple, list(POSITIONROW, StapleRows)), job("Finish", "Staple")) \
  X(bPunch, 1508, u8, key(None), bind(U8, "HolePunch"), onoff, job("HolePunch")) \
  X(nPunchNum, 1509, u8, key(None), bind(U8, "HolePunch_op"), whileon(bPunch, known(Punch)), job("HolePunch")) \
  X(nOutBin, 1510, s16, key(None), bind(I16, "OutputTray"), list(WIDECMDROW, OutputTrayRows), job("OutputTray")) \
  X(nOutputMode, 1512, u8, key(None), bind(U8, "OutputOrder"), list(CMDROW, OutputOrderRows), job("OutputOrder")) \
  X(bCenterStapleFold, 1513, u8, key(None), bind(U8, "CenterStaple"), onoff, job("Finish", "Folding", "Staple")) \
  X(bCenterErase, 1514, u8, key(None), bind(U8, "CenterErase"), onoff, job("CenterErase")) \
  X(bFolding, 1515, u8, key(None), bind(U8, "Folding"), onoff, job("Folding")) \
  X(nFoldingMode, 1516, u8, key(None), bind(U8, "Folding_op"), whileon(bFolding, list(CMDROW, FoldingRows)), job("Folding")) \
  X(bMusenToji, 1451, u8, key(None), bind(U8, "AdhesiveBind"), onoff, job("CustomPaperHeightI", "CustomPaperHeightM", "CustomPaperWidthI", "CustomPaperWidthM", "Layout", "OutPaperSize")) \
  X(bTrim, 1517, u8, key(None), bind(U8, "Trim"), onoff, job("Trim")) \
  X(bLayout, 1518, u8, key(None), bind(U8, "Combination"), onoff, job("Binding", "BindingEdge", "CustomPaperHeightI", "CustomPaperHeightM", "CustomPaperWidthI", "CustomPaperWidthM", "Layout", "Orientation", "OutPaperSize")) \
  X(nLayoutMode, 1519, u8, key(None), bind(U8, "Combination_op"), whileon(bLayout, list(CMDROW, CombinationRows)), job("Layout")) \
  X(bPageLoop, 1520, u8, key(None), bind(U8, "DivideOutput"), onoff, job("DivideFinish")) \
  X(reserved1521, 1521, bytes, nokey, nobind, norange, nojob) \
  X(nPageLoopNum, 1522, s16, key(None), bind(I16, "DivideFinish"), divide, job("DivideFinish")) \
  X(bPileMode, 1524, u8, key(None), bind(U8, "PileMode"), onoff, job("PileMode")) \
  X(bTandem, 1525, u8, key(None), bind(U8, "Tandem"), onoff, job("Tandem")) \
  X(bPerfectBinding, 1526, u8, nokey, bind(U8, "PerfectBinding"), norange, nojob) \
  X(bTabImageShift, 1527, u8, nokey, bind(U8, "TABImageShift"), norange, nojob) \
  X(bPaperArrangement, 1528, u8, key(None), bind(U8, "PaperArrangement"), norange, job("PaperArrangement")) \
  X(nPBCoverMode, 1529, u8, nokey, bind(U8, "PBCoverMode"), norange, nojob) \
  X(nPBCoverTray, 1530, u8, nokey, bind(U8, "PBCoverTray"), norange, nojob) \
  X(nPBCoverDuplex, 1531, u8, nokey, bind(U8, "PBCoverDuplex"), norange, nojob) \
  X(nPBCoverTrimming, 1532, u8, nokey, bind(U8, "PBCoverTriming"), norange, nojob) \
  X(byPBUnit, 1533, u8, nokey, bind(U8, "PerfectBinding_Unit"), norange, nojob) \
  X(nPBSpinWidth, 1534, s16, nokey, nobind, norange, nojob) \
  X(nPBSpinWidth_Inch, 1536, s16, nokey, nobind, norange, nojob) \
  X(byTabImageShiftUnit, 1538, u8, nokey, bind(U8, "TABImageShift_Unit"), norange, nojob) \
  X(reserved1539, 1539, bytes, nokey, nobind, norange, nojob) \
  X(nTabImageShift, 1540, s16, nokey, nobind, norange, nojob) \
  X(nTabImageShift_Inch, 1542, s16, nokey, nobind, norange, nojob) \
  X(bFrontCover, 1544, u8, key(None), bind(U8, "FrontCover"), onoff, job("FrontCover")) \
  X(nFrontCoverMode, 1545, u8, key(None), bind(U8, "FrontCover_op"), fixed(1, 5), job("FrontCover")) \
  X(nFrontCoverTray, 1546, s16, key(None), bind(I16, "FCoverTray"), whileon(bFrontCover, known(TrayOrNone)), job("FCTrayMediaColor", "FCTrayMediaPrePunched", "FCTrayMediaType", "FCTrayMediaWeight", "FrontCoverTray")) \
  X(bBackCover, 1548, u8, key(None), bind(U8, "BackCover"), onoff, job("BackCover")) \
  X(nBackCoverMode, 1549, u8, key(None), bind(U8, "BackCover_op"), fixed(1, 5), job("BackCover")) \
  X(nBackCoverTray, 1550, s16, key(None), bind(I16, "BCoverTray"), whileon(bBackCover, known(TrayOrNone)), job("BCTrayMediaColor", "BCTrayMediaPrePunched", "BCTrayMediaType", "BCTrayMediaWeight", "BackCoverTray")) \
  X(bOHP, 1552, u8, key(None), bind(U8, "OHP_Interleave"), onoff, job("OHP_Interleave")) \
  X(nOHPMode, 1553, u8, key(None), bind(U8, "OHP_Interleave_op"), fixed(1, 2), job("OHP_Interleave")) \
  X(nOHPTray, 1554, s16, key(None), bind(I16, "OHPIntTray"), whileon(bOHP, known(TrayOrNone)), job("OHPOpTray")) \
  X(CoverPrinter.bSeparator, 1556, u8, key(None), bind(U8, "SeparatePage"), onoff, nojob) \
  X(CoverPrinter.nSeparatorMode, 1557, u8, key(None), bind(U8, "SeparatePage_op"), option("SeparatePage_op"), job("Collate", "WithHeaderPage")) \
  X(CoverPrinter.nSeparatorTray, 1558, s16, key(None), bind(I16, "SeparatePageTray"), whileon(CoverPrinter.bSeparator, known(TrayOrNone)), nojob) \
  X(CoverPrinter.nSeparatorPageSource, 1560, u8, key(None), nobind, norange, nojob) \
  X(bWmk, 1561, u8, key(None), bind(U8, "Watermark"), onoff, nojob) \
  X(wWmkListPos, 1562, u16, key(None), bind(U16, "Watermark_op"), norange, nojob) \
  X(WmkInfo.szKey, 1564, ansi(32), key(None), nobind, norange, nojob) \
  X(WmkInfo.szWmkTitle, 1596, utf16(32), key(None), nobind, norange, nojob) \
  X(WmkInfo.szWmkStr, 1660, utf16(129), key(None), nobind, norange, nojob) \
  X(WmkInfo.szFontName, 1918, utf16(32), key(None), nobind, norange, nojob) \
  X(WmkInfo.nStyle, 1982, s16, key(None), bind(I16, "WM_Style"), option("WM_Style"), nojob) \
  X(WmkInfo.wSize, 1984, u16, key(None), bind(U16, "WM_Size"), fixed(7, 600), nojob) \
  X(WmkInfo.crColor, 1986, s32, key(None), bind(I32ReadOnly, "WM_Color"), norange, nojob) \
  X(WmkInfo.nAngle, 1990, s16, key(None), bind(I16, "WM_Angle"), fixed(-180, 180), nojob) \
  X(WmkInfo.ptWmkPos.x, 1992, s32, key(None), bind(I32, "WM_Pos_X"), fixed(-100, 100), nojob) \
  X(WmkInfo.ptWmkPos.y, 1996, s32, key(None), bind(I32, "WM_Pos_Y"), fixed(-100, 100), nojob) \
  X(WmkInfo.ptStrPOS.x, 2000, s32, key(None), nobind, norange, nojob) \
  X(WmkInfo.ptStrPOS.y, 2004, s32, key(None), nobind, norange, nojob) \
  X(WmkInfo.wFrame, 2008, u16, key(None), bind(U16, "WM_Box"), norange, nojob) \
  X(WmkInfo.bBkGrnd, 2010, u8, key(None), bind(U8, "WM_Transparent"), norange, nojob) \
  X(WmkInfo.bFstPg, 2011, u8, key(None), bind(U8, "WM_FirstPage"), norange, nojob) \
  X(WmkInfo.bMultiStamp, 2012, u8, key(None), bind(U8, "WM_Repeat"), norange, nojob) \
  X(bHeadFooter, 2013, u8, key(None), bind(U8, "HeaderFooter"), onoff, job("DateStamp", "HFE_FootDistNum", "HFE_FootStartNum", "HFE_HeadDistNum", "HFE_HeadStartNum", "HFE_PagetoPrint", "HFE_SelectDevSetting", "HFE_TextColor", "HeaderFooter", "Numbering", "PageStamp")) \
  X(bNumbering, 2014, u8, key(None), bind(U8, "Numbering", "HF_Numbering"), norange, job("Numbering")) \
  X(nNumberingType, 2015, u8, key(None), bind(U8, "HF_Type"), option("HF_Type"), job("Numbering")) \
  X(nNumberingDensity, 2016, u8, key(None), nobind, norange, job("NumberingDensity")) \
  X(nNumberingColor, 2017, u8, key(None), bind(U8, "HF_Color"), option("HF_Color"), job("NumberingColor")) \
  X(nNumberingMode, 2018, u8, key(None), bind(U8, "HF_PagetoPrint"), option("HF_PagetoPrint"), job("Numbering")) \
  X(reserved2019, 2019, bytes, nokey, nobind, norange, nojob) \
  X(nNumberingStartNum, 2020, s16, key(None), bind(I16, "HF_StartNumber"), startnumber, job("NumberingStartNumber")) \
  X(bDateStamp, 2022, u8, key(None), nobind, norange, nojob) \
  X(nDateStampType, 2023, u8, key(None), nobind, norange, nojob) \
  X(nDateStampMode, 2024, u8, key(None), nobind, fixed(1, 2), job("DateStamp")) \
  X(bPageStamp, 2025, u8, key(None), nobind, norange, job("PageStamp")) \
  X(nPageStampMode, 2026, u8, key(None), nobind, fixed(0, 2), job("PageStamp")) \
  X(reserved2027, 2027, bytes, nokey, nobind, norange, nojob) \
  X(nPageStampStartPage, 2028, s16, key(None), nobind, startnumber, job("PageStampStartPage")) \
  X(nPageStampStartNum, 2030, s16, key(None), nobind, startnumber, job("PageStampStartNumber")) \
  X(nHFE_DevSetting, 2032, s16, key(None), nobind, option("HFE_SelectDevSetting"), job("HFE_SelectDevSetting")) \
  X(bHFE_PrintHeader, 2034, u8, key(None), bind(U8, "HFE_PrintHeader"), norange, job("HFE_HeadDistNum", "HFE_HeadStartNum")) \
  X(bHFE_PrintFooter, 2035, u8, key(None), bind(U8, "HFE_PrintFooter"), norange, job("HFE_FootDistNum", "HFE_FootStartNum")) \
  X(dwHFE_StartNumber, 2036, s32, key(None), nobind, startnumber, job("HFE_FootStartNum", "HFE_HeadStartNum")) \
  X(bHFE_Digit, 2040, u8, key(None), nobind, norange, job("HFE_FootDistNum", "HFE_HeadDistNum")) \
  X(nHFE_PagetoPrint, 2041, u8, key(None), nobind, option("HFE_PagetoPrint"), job("HFE_PagetoPrint")) \
  X(nHFE_TextColor, 2042, s16, key(None), bind(I16, "HFE_TextColor"), option("HFE_TextColor"), job("HFE_TextColor")) \
  X(bCopyProtect, 2044, u8, key(None), bind(U8, "CopyProtect"), onoff, job("CPE_CP_Pattern", "CPE_CompositeMethod", "CP_DateTime", "CP_PatIdx", "CP_Pattern", "CP_Pattern2", "CP_PatternIndex", "CP_StampText", "CopyProtect", "StartNumber")) \
  X(bStamp, 2045, u8, key(None), bind(U8, "CP_StampText"), norange, job("CPE_CP_Pattern", "CPE_CompositeMethod", "CP_PatIdx", "CP_Pattern", "CP_Pattern2", "CP_PatternIndex", "CP_StampText", "CopyProtect", "StartNumber")) \
  X(nStampType, 2046, u8, key(None), bind(U8, "CP_StampType"), option("CP_StampType"), job("CP_PatIdx", "CP_Pattern", "CP_Pattern2")) \
  X(nFixedStamp, 2047, u8, key(None), bind(U8, "CP_FixedStamp_op"), option("CP_FixedStamp_op"), job("CP_PatIdx")) \
  X(nRecordStamp, 2048, u8, key(None), bind(U8, "CP_RegistStamp_op"), option("CP_RegistStamp_op"), job("CP_PatIdx")) \
  X(bTimeDate, 2049, u8, key(None), bind(U8, "CP_DateTime"), norange, job("CPE_CP_Pattern", "CPE_CompositeMethod", "CP_Date", "CP_Date2", "CP_DateTime", "CP_Pattern", "CP_Pattern2", "CP_StampText", "CP_Time", "CP_Time2", "CopyProtect", "StartNumber")) \
  X(nDateFormat, 2050, u8, key(None), nobind, option("CP_Date"), job("CP_Date")) \
  X(nTimeFormat, 2051, u8, key(None), nobind, option("CP_Time"), job("CP_Pattern", "CP_Pattern2", "CP_Time")) \
  X(nPattern, 2052, u8, key(None), bind(U8, "CP_Pattern"), option("CP_Pattern"), job("CP_Effect")) \
  X(nPatternSize, 2053, u8, key(None), bind(U8, "CP_PatternSize"), option("CP_PatternSize"), job("CP_PatSize")) \
  X(nAngle, 2054, s16, key(None), bind(U8, "CP_Angle"), option("CP_Angle"), job("CP_Angle")) \
  X(bSerialNo, 2056, u8, key(None), bind(U8, "CP_SerialNumber"), norange, job("CPE_CP_Pattern", "CPE_CompositeMethod", "CP_Pattern", "CP_Pattern2", "CP_StampText", "CopyProtect", "StartNumber")) \
  X(bDistributionNumber, 2057, u8, key(None), bind(U8, "CPE_DistributionNumber"), norange, job("CPE_CP_Pattern", "CPE_CompositeMethod", "CP_Pattern", "CP_Pattern2", "CP_StampText", "CopyProtect", "StartNumber")) \
  X(bJobNumber, 2058, u8, key(None), bind(U8, "CPE_JobNumber"), norange, job("CPE_CP_Pattern", "CPE_CompositeMethod", "CP_Pattern", "CP_Pattern2", "CP_StampText", "CopyProtect", "StartNumber")) \
  X(bCompositeMethod, 2059, u8, key(None), bind(U8, "CPE_CompositeMethod"), norange, job("CPE_CP_Pattern", "CPE_CompositeMethod", "CP_Color", "CP_Composition", "CP_Contrast", "CP_Density")) \
  X(nCPE_CP_Placement, 2060, u8, key(None), bind(U8, "CPE_CP_Placement"), norange, job("CP_Composition")) \
  X(nCPE_SS_Placement, 2061, u8, key(None), bind(U8, "CPE_SS_Placement"), norange, job("CP_Composition")) \
  X(nBackPattern, 2062, u8, key(None), bind(U8, "CPE_CP_Pattern"), fixed(0, 8), job("CPE_CP_Pattern")) \
  X(reserved2063, 2063, bytes, nokey, nobind, norange, nojob) \
  X(nCPE_CP_Color, 2064, s16, key(None), bind(U8, "CPE_CP_Color"), norange, job("CP_Color")) \
  X(nCPE_CP_Density, 2066, s16, key(None), bind(I8, "CPE_CP_Density"), norange, job("CP_Density")) \
  X(nCPE_CP_Contrast, 2068, s16, key(None), nobind, norange, job("CP_Contrast")) \
  X(nCPE_SS_Color, 2070, s16, key(None), bind(U8, "CPE_SS_Color"), option("CPE_SS_Color"), job("CP_Color")) \
  X(nCPE_SS_Density, 2072, s16, key(None), bind(I8, "CPE_SS_Density"), norange, job("CP_Density")) \
  X(DateTimePageNo.bDateTime, 2074, u8, key(None), bind(U8, "DateTime", "DPE_DateTime"), norange, job("DPE_DateTime", "DPE_DateTimeColor", "DPE_DateTimeDate", "DPE_DateTimePagetoPrint", "DPE_DateTimePosition", "DPE_DateTimeTime", "DateStamp")) \
  X(DateTimePageNo.nDT_PagetoPrint, 2075, s16, key(None), bind(I16, "DPE_DateTimePagetoPrint"), option("DPE_DateTimePagetoPrint"), job("DPE_DateTimeColor", "DPE_DateTimeDate", "DPE_DateTimePagetoPrint", "DPE_DateTimePosition", "DPE_DateTimeTime")) \
  X(DateTimePageNo.nDT_Color, 2077, s16, key(None), bind(U8, "DPE_DateTimeColor"), option("DPE_DateTimeColor"), job("DPE_DateTimeColor", "DPE_DateTimeDate", "DPE_DateTimePagetoPrint", "DPE_DateTimePosition", "DPE_DateTimeTime")) \
  X(DateTimePageNo.nDT_Position, 2079, s16, key(None), nobind, norange, job("DPE_DateTimeColor", "DPE_DateTimeDate", "DPE_DateTimePagetoPrint", "DPE_DateTimePosition", "DPE_DateTimeTime")) \
  X(DateTimePageNo.bPageNo, 2081, u8, key(None), bind(U8, "PageNumber", "DPE_PageNumber"), norange, job("DPE_PageNumColor", "DPE_PageNumPosition", "DPE_PageNumber")) \
  X(DateTimePageNo.nPN_StartPage, 2082, s32, key(None), bind(I32, "DPE_PageNumStartPage"), startnumber, job("DPE_PageNumStartPage")) \
  X(DateTimePageNo.nPN_StartNum, 2086, s32, key(None), bind(I32, "DPE_PageNumStartNum"), startnumber, job("DPE_PageNumStartNum")) \
  X(DateTimePageNo.bPN_PrintCoverCK, 2090, u8, key(None), nobind, norange, job("DPE_PageNumber")) \
  X(DateTimePageNo.nPN_PrintCover, 2091, s16, key(None), nobind, norange, job("DPE_PageNumber")) \
  X(DateTimePageNo.nPN_PrintNumColor, 2093, s16, key(None), bind(U8, "DPE_PageNumColor"), option("DPE_PageNumColor"), job("DPE_PageNumColor")) \
  X(DateTimePageNo.nPN_PrintNumPos, 2095, s16, key(None), nobind, norange, job("DPE_PageNumPosition")) \
  X(CP_DateTime.wDateFormat, 2097, u16, key(None), nobind, norange, job("CP_Date2")) \
  X(CP_DateTime.bTimeFormat, 2099, s32, key(None), nobind, norange, job("CP_Pattern", "CP_Pattern2", "CP_Time2")) \
  X(CP_DateTime.wTimeFormat, 2103, u16, key(None), nobind, norange, job("CP_Time2")) \
  X(DPE_DateTime.wDateFormat, 2105, u16, key(None), nobind, norange, job("DPE_DateTimeDate")) \
  X(DPE_DateTime.bTimeFormat, 2107, s32, key(None), nobind, norange, job("DPE_DateTimeTime")) \
  X(DPE_DateTime.wTimeFormat, 2111, u16, key(None), nobind, norange, job("DPE_DateTimeTime")) \
  X(reserved2113, 2113, bytes, nokey, nobind, norange, nojob) \
  X(dwStartNumber, 2116, s32, key(None), nobind, startnumber, job("StartNumber")) \
  X(bDigit, 2120, s32, key(None), nobind, norange, job("StartNumber")) \
  X(bOverlay, 2124, u8, key(None), bind(U8, "Overlay"), norange, nojob) \
  X(reserved2125, 2125, bytes, nokey, nobind, norange, nojob) \
  X(nFormListPos, 2126, s16, key(None), bind(I16, "Overlay_op"), norange, nojob) \
  X(bCreateForm, 2128, u8, key(None), bind(U8, "Ovl_Create"), norange, nojob) \
  X(szOvlFname_PS, 2129, ansi(41), key(None), nobind, norange, nojob) \
  X(reserved2170, 2170, bytes, nokey, nobind, norange, nojob) \
  X(dwOvlSrcType, 2172, s32, key(None), bind(I32ReadOnly, "OvlForm_Location"), norange, nojob) \
  X(nOverlay, 2176, u8, key(None), bind(U8, "Ovl_Pages"), option("Ovl_Pages"), nojob) \
  X(nFormLaying, 2177, u8, key(None), bind(U8, "Ovl_Placement"), option("Ovl_Placement"), nojob) \
  X(nColorMode, 2178, u8, key(None), nobind, option("SelectColor"), job("SelectColor", "SelectColorMFP", "TwoColors")) \
  X(nColorMatch, 2179, u8, key(None), bind(U8, "ColorSetting"), fixed(0, 9), job("ColorMatching", "Graph_Edge", "Graph_Halftone", "Graph_RGBColorMatch", "Graph_RGBGray", "Graph_RGBProf", "Graphics", "HPProfile", "Img_Edge", "Img_Halftone", "Img_RGBColorMatch", "Img_RGBGray", "Img_RGBProf", "Text_Edge", "Text_Halftone", "Text_RGBColorMatch", "Text_RGBGray", "Text_RGBProf")) \
  X(reserved2180, 2180, bytes, nokey, nobind, norange, nojob) \
  X(ColorAdjustMFP.nMatchSettings, 2184, u8, key(None), bind(U8, "ColAdj_Object"), norange, nojob) \
  X(ColorAdjustMFP.nMatchType, 2185, u8, key(None), bind(U8, "ColAdj_EachObject_op"), norange, nojob) \
  X(ColorAdjustMFP.MatchAll.nType, 2186, u8, key(None), nobind, norange, nojob) \
  X(ColorAdjustMFP.MatchAll.nBrightness, 2187, s8, key(None), nobind, norange, nojob) \
  X(ColorAdjustMFP.MatchAll.nContrast, 2188, s8, key(None), nobind, norange, nojob) \
  X(ColorAdjustMFP.MatchAll.nSaturation, 2189, s8, key(None), nobind, norange, nojob) \
  X(ColorAdjustMFP.BalanceAll.nCyan, 2190, s8, key(None), nobind, norange, nojob) \
  X(ColorAdjustMFP.BalanceAll.nMagenta, 2191, s8, key(None), nobind, norange, nojob) \
  X(ColorAdjustMFP.BalanceAll.nYellow, 2192, s8, key(None), nobind, norange, nojob) \
  X(ColorAdjustMFP.BalanceAll.nBlack, 2193, s8, key(None), nobind, norange, nojob) \
  X(ColorAdjustMFP.OthersAll.nPureBlack, 2194, s8, key(None), nobind, norange, nojob) \
  X(ColorAdjustMFP.OthersAll.nScreen, 2195, s8, key(None), nobind, norange, nojob) \
  X(ColorAdjustMFP.OthersAll.nSmoothing, 2196, s8, key(None), nobind, norange, nojob) \
  X(ColorAdjustMFP.EachText.Match.nType, 2197, u8, key(None), nobind, norange, nojob) \
  X(ColorAdjustMFP.EachText.Match.nBrightness, 2198, s8, key(None), nobind, norange, nojob) \
  X(ColorAdjustMFP.EachText.Match.nContrast, 2199, s8, key(None), nobind, norange, nojob) \
  X(ColorAdjustMFP.EachText.Match.nSaturation, 2200, s8, key(None), nobind, norange, nojob) \
  X(ColorAdjustMFP.EachText.Balance.nCyan, 2201, s8, key(None), nobind, norange, nojob) \
  X(ColorAdjustMFP.EachText.Balance.nMagenta, 2202, s8, key(None), nobind, norange, nojob) \
  X(ColorAdjustMFP.EachText.Balance.nYellow, 2203, s8, key(None), nobind, norange, nojob) \
  X(ColorAdjustMFP.EachText.Balance.nBlack, 2204, s8, key(None), nobind, norange, nojob) \
  X(ColorAdjustMFP.EachText.Others.nPureBlack, 2205, s8, key(None), nobind, norange, nojob) \
  X(ColorAdjustMFP.EachText.Others.nScreen, 2206, s8, key(None), nobind, norange, nojob) \
  X(ColorAdjustMFP.EachText.Others.nSmoothing, 2207, s8, key(None), nobind, norange, nojob) \
  X(ColorAdjustMFP.EachPhoto.Match.nType, 2208, u8, key(None), nobind, norange, nojob) \
  X(ColorAdjustMFP.EachPhoto.Match.nBrightness, 2209, s8, key(None), nobind, norange, nojob) \
  X(ColorAdjustMFP.EachPhoto.Match.nContrast, 2210, s8, key(None), nobind, norange, nojob) \
  X(ColorAdjustMFP.EachPhoto.Match.nSaturation, 2211, s8, key(None), nobind, norange, nojob) \
  X(ColorAdjustMFP.EachPhoto.Balance.nCyan, 2212, s8, key(None), nobind, norange, nojob) \
  X(ColorAdjustMFP.EachPhoto.Balance.nMagenta, 2213, s8, key(None), nobind, norange, nojob) \
  X(ColorAdjustMFP.EachPhoto.Balance.nYellow, 2214, s8, key(None), nobind, norange, nojob) \
  X(ColorAdjustMFP.EachPhoto.Balance.nBlack, 2215, s8, key(None), nobind, norange, nojob) \
  X(ColorAdjustMFP.EachPhoto.Others.nPureBlack, 2216, s8, key(None), nobind, norange, nojob) \
  X(ColorAdjustMFP.EachPhoto.Others.nScreen, 2217, s8, key(None), nobind, norange, nojob) \
  X(ColorAdjustMFP.EachPhoto.Others.nSmoothing, 2218, s8, key(None), nobind, norange, nojob) \
  X(ColorAdjustMFP.EachEtc.nMatchBalance, 2219, s8, key(None), bind(U8, "ColAdj_MatchBalance"), norange, nojob) \
  X(ColorAdjustMFP.EachEtc.nScreenSmooth, 2220, s8, key(None), bind(U8, "ColAdj_ScreenSmooth"), norange, nojob) \
  X(nMonoDensity, 2221, s8, key(None), bind(I8, "Dnst_Density"), desc(DensityMin, DensityMax, -5, 1), job("LowDensity")) \
  X(nMonoBrightness, 2222, s8, key(None), nobind, desc(BrightnessMin, BrightnessMax, -15, 15), job("ColAdj_Brightness")) \
  X(nMonoContrast, 2223, s8, key(None), nobind, desc(ContrastMin, ContrastMax, -15, 15), job("ColAdj_Contrast")) \
  X(nSelectTwoColors, 2224, u8, key(None), nobind, option("TwoColors"), job("TwoColors")) \
  X(ColorICM.nMethod, 2225, u8, key(None), bind(U8, "ICM_Method"), norange, nojob) \
  X(ColorICM.nIntent, 2226, u8, key(None), bind(U8, "ICM_Intent"), norange, nojob) \
  X(byResolution, 2227, u8, key(None), bind(U8, "Resolution"), list(RESOLUTIONROW, ResolutionRows), job("Resolution")) \
  X(nResoH, 2228, s16, key(None), nobind, norange, nojob) \
  X(nResoV, 2230, s16, key(None), nobind, norange, nojob) \
  X(nResoHV, 2232, s16, key(None), nobind, norange, nojob) \
  X(nResoBit, 2234, s16, key(None), nobind, norange, nojob) \
  X(nColorPattern, 2236, u8, key(None), bind(U8, "Pattern"), norange, nojob) \
  X(nCompressMode, 2237, u8, key(None), bind(U8, "ImageCompression"), norange, nojob) \
  X(bGlossyMode, 2238, u8, key(None), bind(U8, "GlossyMode"), onoff, job("GlossyMode")) \
  X(bTonerSave, 2239, u8, key(None), bind(U8, "TonerSave"), onoff, job("Graph_Edge", "Text_Edge", "TonerSave")) \
  X(bPoint4Char, 2240, u8, key(None), bind(U8, "Point4Character"), onoff, job("Point4Character")) \
  X(bDiminBarcode, 2241, u8, key(None), bind(U8, "DiminBarcode"), onoff, job("DiminBarcode")) \
  X(bColorSeparation, 2242, u8, key(None), bind(U8, "ColorSeparation"), onoff, job("ColorSeparation")) \
  X(bSmoothing, 2243, u8, key(None), nobind, onoff, job("Smoothing")) \
  X(bThinning, 2246, u8, key(None), nobind, norange, nojob) \
  X(nThinning, 2247, u8, key(None), nobind, norange, nojob) \
  X(bPrintBlack, 2248, u8, key(None), nobind, norange, nojob) \
  X(nPrintBlack, 2249, u8, key(None), nobind, norange, nojob) \
  X(bEdgeType, 2250, u8, key(None), bind(U8, "EdgeType"), onoff, job("EdgeType_op")) \
  X(nEdgeType, 2251, u8, key(None), bind(U8, "EdgeType_op"), option("EdgeType_op"), job("EdgeType_op")) \
  X(ColorImage.nColorChg, 2252, u8, key(None), bind(U8, "Img_RGBColorMatch"), option("Img_RGBColorMatch"), nojob) \
  X(ColorImage.nScreen, 2253, u8, key(None), bind(U8, "Img_Halftone"), option("Img_Halftone"), nojob) \
  X(ColorImage.nMkBlack, 2254, u8, key(None), bind(U8, "Img_RGBGray"), option("Img_RGBGray"), nojob) \
  X(ColorImage.nDestProfile, 2255, u8, key(None), nobind, norange, nojob) \
  X(ColorChar.nColorChg, 2256, u8, key(None), bind(U8, "Text_RGBColorMatch"), option("Text_RGBColorMatch"), nojob) \
  X(ColorChar.nScreen, 2257, u8, key(None), bind(U8, "Text_Halftone"), option("Text_Halftone"), nojob) \
  X(ColorChar.nMkBlack, 2258, u8, key(None), bind(U8, "Text_RGBGray"), option("Text_RGBGray"), nojob) \
  X(ColorChar.nDestProfile, 2259, u8, key(None), nobind, norange, nojob) \
  X(ColorGraphics.nColorChg, 2260, u8, key(None), bind(U8, "Graph_RGBColorMatch"), option("Graph_RGBColorMatch"), nojob) \
  X(ColorGraphics.nScreen, 2261, u8, key(None), bind(U8, "Graph_Halftone"), option("Graph_Halftone"), nojob) \
  X(ColorGraphics.nMkBlack, 2262, u8, key(None), bind(U8, "Graph_RGBGray"), option("Graph_RGBGray"), nojob) \
  X(ColorGraphics.nDestProfile, 2263, u8, key(None), nobind, norange, nojob) \
  X(nColorGraphics, 2264, u8, key(None), bind(U8, "Graphics"), option("Graphics"), job("Graphics")) \
  X(reserved2265, 2265, bytes, nokey, nobind, norange, nojob) \
  X(nSimProfileMode, 2266, s16, key(None), nobind, norange, nojob) \
  X(SimProfile.szProfileName, 2268, utf16(41), key(None), nobind, norange, nojob) \
  X(SimProfile.szDownloadName, 2350, utf16(41), key(None), nobind, norange, nojob) \
  X(SimProfile.dwSrcType, 2432, s32, key(None), nobind, norange, nojob) \
  X(SimProfile.reserved, 2436, bytes, nokey, nobind, norange, nojob) \
  X(nDestProfileMode, 2440, s16, key(None), bind(I16, "DestinationProf"), norange, nojob) \
  X(DestProfile.szProfileName, 2442, utf16(41), key(None), nobind, norange, nojob) \
  X(DestProfile.szDownloadName, 2524, utf16(41), key(None), nobind, norange, nojob) \
  X(DestProfile.dwSrcType, 2606, s32, key(None), nobind, norange, nojob) \
  X(DestProfile.reserved, 2610, bytes, nokey, nobind, norange, nojob) \
  X(reserved2614, 2614, bytes, nokey, nobind, norange, nojob) \
  X(dwProfSrcType, 2616, s32, key(None), nobind, norange, nojob) \
  X(nCommonRGBColor, 2620, s16, key(None), bind(I16, "RGBProf"), norange, job("HPProfile")) \
  X(nImageRGBColor, 2622, s16, key(None), nobind, norange, nojob) \
  X(nCharRGBColor, 2624, s16, key(None), nobind, norange, nojob) \
  X(nGraphicsRGBColor, 2626, s16, key(None), nobind, norange, nojob) \
  X(CharRGBSc.szProfileName, 2628, utf16(41), key(None), nobind, norange, nojob) \
  X(CharRGBSc.szDownloadName, 2710, utf16(41), key(None), nobind, norange, nojob) \
  X(CharRGBSc.dwSrcType, 2792, s32, key(None), nobind, norange, nojob) \
  X(CharRGBSc.reserved, 2796, bytes, nokey, nobind, norange, nojob) \
  X(ImageRGBSc.szProfileName, 2800, utf16(41), key(None), nobind, norange, nojob) \
  X(ImageRGBSc.szDownloadName, 2882, utf16(41), key(None), nobind, norange, nojob) \
  X(ImageRGBSc.dwSrcType, 2964, s32, key(None), nobind, norange, nojob) \
  X(ImageRGBSc.reserved, 2968, bytes, nokey, nobind, norange, nojob) \
  X(GraphRGBSc.szProfileName, 2972, utf16(41), key(None), nobind, norange, nojob) \
  X(GraphRGBSc.szDownloadName, 3054, utf16(41), key(None), nobind, norange, nojob) \
  X(GraphRGBSc.dwSrcType, 3136, s32, key(None), nobind, norange, nojob) \
  X(GraphRGBSc.reserved, 3140, bytes, nokey, nobind, norange, nojob) \
  X(nCharDestColor, 3144, s16, key(None), nobind, norange, nojob) \
  X(nImageDestColor, 3146, s16, key(None), nobind, norange, nojob) \
  X(nGraphDestColor, 3148, s16, key(None), nobind, norange, nojob) \
  X(CharDestSc.szProfileName, 3150, utf16(41), key(None), nobind, norange, nojob) \
  X(CharDestSc.szDownloadName, 3232, utf16(41), key(None), nobind, norange, nojob) \
  X(CharDestSc.dwSrcType, 3314, s32, key(None), nobind, norange, nojob) \
  X(CharDestSc.reserved, 3318, bytes, nokey, nobind, norange, nojob) \
  X(ImageDestSc.szProfileName, 3322, utf16(41), key(None), nobind, norange, nojob) \
  X(ImageDestSc.szDownloadName, 3404, utf16(41), key(None), nobind, norange, nojob) \
  X(ImageDestSc.dwSrcType, 3486, s32, key(None), nobind, norange, nojob) \
  X(ImageDestSc.reserved, 3490, bytes, nokey, nobind, norange, nojob) \
  X(GraphDestSc.szProfileName, 3494, utf16(41), key(None), nobind, norange, nojob) \
  X(GraphDestSc.szDownloadName, 3576, utf16(41), key(None), nobind, norange, nojob) \
  X(GraphDestSc.dwSrcType, 3658, s32, key(None), nobind, norange, nojob) \
  X(GraphDestSc.reserved, 3662, bytes, nokey, nobind, norange, nojob) \
  X(nImgEdge, 3666, u8, nokey, nobind, norange, job("Img_Edge")) \
  X(nTextEdge, 3667, u8, nokey, nobind, norange, job("Text_Edge")) \
  X(nGraphEdge, 3668, u8, nokey, nobind, norange, job("Graph_Edge")) \
  X(bMatchPaperColor, 3669, u8, key(None), nobind, norange, nojob) \
  X(nSimCMYKGray, 3670, s16, key(None), nobind, norange, nojob) \
  X(nJpegCompressRatio, 3672, u8, key(None), nobind, norange, nojob) \
  X(nJpegSamplingRate, 3673, u8, key(None), nobind, norange, nojob) \
  X(nTTFont, 3674, u8, key(None), bind(U8, "FontSubstitute"), norange, nojob) \
  X(nFontDownLoad, 3675, u8, key(None), bind(U8, "FontDownload"), norange, nojob) \
  X(SubTTFontName, 3676, rows(27, ansi(32)), key(None), nobind, norange, nojob) \
  X(bySubPrnFontIndex, 4540, rows(27, u8), key(None), nobind, norange, nojob) \
  X(SubPrnFontName, 4567, rows(27, ansi(32)), key(None), nobind, norange, nojob) \
  X(reserved5431, 5431, bytes, nokey, nobind, norange, nojob) \
  X(SubFontEntryNum, 5432, u16, key(None), nobind, norange, nojob) \
  X(reserved5434, 5434, bytes, nokey, nobind, norange, nojob) \
  X(SubTTFontNameNumber, 5436, rows(27, s32), key(None), nobind, norange, nojob) \
  X(bPPTRmvWhiteBkg, 5544, s32, key(None), nobind, norange, nojob) \
  X(bRectOutMode, 5548, u8, key(None), nobind, norange, nojob) \
  X(bUserAuthentication, 5549, u8, nokey, bind(U8, "UserAuthentication"), norange, nojob) \
  X(bAccountTracking, 5550, u8, nokey, bind(U8, "AccountTrack"), norange, nojob) \
  X(bEmailNotify, 5551, u8, nokey, bind(U8, "EmailNotify"), onoff, job("EmailNotify")) \
  X(szEmailAddress, 5552, ansi(129), nokey, nobind, norange, job("EmailAddress")) \
  X(nUserAuthType, 5681, u8, nokey, bind(U8, "UserAuthentication_RB"), norange, job("AccountTrack", "UserAuthentication")) \
  X(szRecipientUserName, 5682, utf16(81), nokey, nobind, norange, job("RecipientUserName")) \
  X(szRecipientPassword, 5844, bytes, nokey, nobind, norange, job("RecipientPassword")) \
  X(reserved5925, 5925, bytes, nokey, nobind, norange, nojob) \
  X(nRecipientPasswordLen, 5926, s16, nokey, nobind, norange, job("RecipientPassword")) \
  X(szDepartmentName, 5928, ansi(9), nokey, nobind, norange, job("DepartmentName")) \
  X(szDepartmentPassword, 5937, bytes, nokey, nobind, norange, job("DepartmentPassword")) \
  X(nDepartmentPasswordLen, 6010, s16, nokey, nobind, norange, job("DepartmentPassword")) \
  X(szAccessNumber, 6012, ansi(5), nokey, nobind, norange, nojob) \
  X(reserved6017, 6017, bytes, nokey, nobind, norange, nojob) \
  X(CustomFields, 6020, bytes, nokey, nobind, norange, job("DepartmentPassword", "ExpenseCodePassword", "InpControlCount", "InpControlID", "InpControlType", "InpDateTimeDay", "InpDateTimeHour", "InpDateTimeMinute", "InpDateTimeMonth", "InpDateTimeTZHour", "InpDateTimeTZMinute", "InpDateTimeYear", "InpNumericValue", "InpSelectionID", "InpStringValue", "InpToggleValue", "InterimScreenID", "Password", "RecipientPassword", "UserAuthentication")) \
  X(bDraftPrint, 2245, u8, key(None), nobind, onoff, job("TonerSave")) \
  X(nLowDensity, 10472, u8, key(None), nobind, norange, nojob) \
  X(nSmoothing, 2244, u8, key(None), nobind, whileon(bSmoothing, list(OPTIONITEM144, SmoothingRows)), job("Smoothing")) \
  X(sizServerPaper.cx, 10473, s16, key(None), nobind, norange, nojob) \
  X(sizServerPaper.cy, 10475, s16, key(None), nobind, norange, nojob) \
  X(bRotate270, 10477, u8, nokey, nobind, norange, nojob) \
  X(reserved10478, 10478, bytes, nokey, nobind, norange, nojob) \
  X(nPresetKind, 10479, u8, nokey, nobind, norange, nojob) \
  X(szPresetName, 10480, utf16(32), nokey, nobind, norange, nojob) \
  X(szHostProcessName, 10544, utf16(16), nokey, nobind, norange, nojob) \
  X(reserved10576, 10576, bytes, nokey, nobind, norange, nojob) \
  X(dwCheckSum, 10584, u32, nokey, nobind, norange, nojob) \
  X(reserved10588, 10588, bytes, nokey, nobind, norange, nojob)

// The members of one per-tray record (PTINFO), for trays(n) rows: X(member, offset, form).
#define OEMDEV_PTINFO_FIELDS(X) \
  X(szKey, 0, ansi(32)) \
  X(nValue, 32, s32) \
  X(nPaperType2, 36, s16) \
  X(nPaperWeight, 38, s16) \
  X(nPaperColor, 40, s16) \
  X(nPaperPrePunched, 42, u8)
// clang-format on
